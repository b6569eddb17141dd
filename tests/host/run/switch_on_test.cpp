// A flight that starts with its radios on: the default panel opens as a pilot leaves it after switching
// everything on, the receivers the flight selects still selected; switching on again changes nothing; and
// without the setting the gauges stay as they come, switched off.
#include "audio_panel/qt1m/numbering.h"
#include "com_radio/numbering.h"
#include "large_navigator/numbering.h"
#include "panel/panel.h"
#include "run/setup.h"
#include "run/switch_on.h"
#include "sim/tokens.h"
#include "transponder/numbering.h"

#include <gtest/gtest.h>

namespace {

const char* const AUDIO = "AUD_Corvane_QT1M";
const char* const COM1 = "COM1_Corvane_QT3";
const char* const XPDR = "XPDR_Corvane_QT9_us";
const char* const GPS = "GPSCOM1_Corvane_RN4";

// The default panel and flight as `run --panel --flight` and the workbench open them.
void open_default(host::Panel& panel, bool radios_on)
{
    host::PanelSetup setup = host::read_setup({}, SOURCE_DIR "/panels/default/panel.cfg",
                                              SOURCE_DIR "/flights/default.toml");
    setup.flight->radios_on = radios_on;
    host::ScriptOptions options;
    options.module_dirs = {GAUGE_DIR};
    host::start_setup(panel, setup, options);
    panel.frame();
}

int frame_of(host::Panel& panel, const char* gauge, int element)
{
    return panel.gauge(gauge).element(element).frame;
}

} // namespace

TEST(SwitchOn, TheDefaultFlightOpensLit)
{
    host::Panel panel;
    open_default(panel, true);
    EXPECT_EQ(frame_of(panel, COM1, com_radio::POWER_KNOB), 1);
    EXPECT_FALSE(panel.gauge(COM1).element(com_radio::ACTIVE_DISPLAY).hidden) << panel.gauge(COM1).describe();
    EXPECT_EQ(frame_of(panel, GPS, large_navigator::POWER_KNOB_IMAGE), 1);
    EXPECT_EQ(frame_of(panel, XPDR, transponder::ALT_LIGHT), 1) << "replying with altitude";
    EXPECT_EQ(frame_of(panel, AUDIO, audio_panel_qt1m::ROTARY_SELECTOR), audio_panel_qt1m::COM_1);
    // The flight listens to NAV1 and the marker: lit, though the panel toggled them off while at OFF.
    EXPECT_EQ(frame_of(panel, AUDIO, audio_panel_qt1m::N1_LIGHT), 2) << panel.gauge(AUDIO).describe();
    EXPECT_EQ(frame_of(panel, AUDIO, audio_panel_qt1m::M_LIGHT), 2);
    EXPECT_EQ(panel.sim().number(host::token::NAV1_AUDIO), 1.0);
    EXPECT_EQ(panel.sim().number(host::token::NAV2_AUDIO), 0.0);
}

TEST(SwitchOn, AgainChangesNothing)
{
    host::Panel panel;
    open_default(panel, true);
    const std::size_t events = panel.events().size();
    host::switch_on_radios(panel);
    panel.frame();
    // The selector, turned to OFF and back within one frame, never let the audio panel switch the receivers
    // off (each would be a key event); every power knob stayed on.
    EXPECT_EQ(panel.events().size(), events);
    EXPECT_EQ(frame_of(panel, COM1, com_radio::POWER_KNOB), 1);
    EXPECT_EQ(frame_of(panel, AUDIO, audio_panel_qt1m::ROTARY_SELECTOR), audio_panel_qt1m::COM_1);
    EXPECT_EQ(frame_of(panel, AUDIO, audio_panel_qt1m::N1_LIGHT), 2);
    EXPECT_EQ(frame_of(panel, XPDR, transponder::ALT_LIGHT), 1);
}

TEST(SwitchOn, WithoutTheSettingTheGaugesComeSwitchedOff)
{
    host::Panel panel;
    open_default(panel, false);
    EXPECT_EQ(panel.frame_count(), 1u) << "nothing ran but the one frame that draws the panel";
    EXPECT_EQ(frame_of(panel, COM1, com_radio::POWER_KNOB), 0);
    EXPECT_EQ(frame_of(panel, XPDR, transponder::ALT_LIGHT), 0);
    EXPECT_EQ(frame_of(panel, AUDIO, audio_panel_qt1m::ROTARY_SELECTOR), audio_panel_qt1m::OFF);
    EXPECT_EQ(panel.sounds().size(), 0u) << "no knob clicked";
}
