// The COM radio in both builds, as the pilot uses it, through the host's real frequency model.
#include "com_radio/numbering.h"
#include "panel_fixture.h"

#include <algorithm>

using namespace com_radio;

namespace {

// What the two builds differ in: the simulation's COM1 or COM2 frequencies and tuning events.
struct Build {
    // The gauge's file name, given to gauge_path to load it; its first four characters also name
    // each test instance.
    const char* name;
    // Simulation tokens for the build's active and standby frequencies, set as four BCD digits
    // after the leading 1, so 0x1890 shows as 118.90.
    int32_t active, standby;
    // The events each build's knobs and transfer key are expected to send; the emergency test
    // counts them per case.
    uint32_t mhz_down, mhz_up, khz_down, khz_up, swap;
};

// Lets GoogleTest print a parameter by its name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const Build& b, std::ostream* os) { *os << b.name; }

const Build COM1{"COM1_Corvane_QT3", token::COM1_ACTIVE, token::COM1_STANDBY,
                 key_event::COM1_STANDBY_MHZ_DOWN, key_event::COM1_STANDBY_MHZ_UP, key_event::COM1_STANDBY_KHZ_DOWN,
                 key_event::COM1_STANDBY_KHZ_UP, key_event::COM1_SWAP};
const Build COM2{"COM2_Corvane_QT3", token::COM2_ACTIVE, token::COM2_STANDBY,
                 key_event::COM2_STANDBY_MHZ_DOWN, key_event::COM2_STANDBY_MHZ_UP, key_event::COM2_STANDBY_KHZ_DOWN,
                 key_event::COM2_STANDBY_KHZ_UP, key_event::COM2_SWAP};

// The monitor events are the same for both builds, so they stay outside Build.
constexpr uint32_t MONITOR_ON = key_event::COM_MONITOR_ON, MONITOR_OFF = key_event::COM_MONITOR_OFF;

} // namespace

// Member initialisers run in declaration order: build must come before radio, whose gauge_path
// call reads it.
class ComRadio : public PanelTest, public ::testing::WithParamInterface<Build> {
protected:
    const Build& build = GetParam();
    host::Gauge& radio = panel.load(gauge_path(build.name));

    // Tunes before the first frame so the radio first draws 118.90 over 118.00; the bus is powered
    // but the power knob stays off.
    void SetUp() override
    {
        at_hand = &radio;
        tune(0x1890, 0x1800);
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frame();
    }

    // Writes the simulation only; the emergency test runs a frame after it so the radio reads the
    // new standby before EC is pressed.
    void tune(int32_t active, int32_t standby)
    {
        panel.sim().set(build.active, active);
        panel.sim().set(build.standby, standby);
    }

    // Drains the events and sounds the press produced, so later assertions see only what their own
    // steps cause.
    void switch_on()
    {
        press(POWER_KNOB_RIGHT);
        new_events();
        new_sounds();
    }
};

// The suffix "COM1" or "COM2" comes from the first four characters of the build's name.
INSTANTIATE_TEST_SUITE_P(Builds, ComRadio, ::testing::Values(COM1, COM2),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 4); });

// SetUp powered the bus, yet the radio starts off, with its standby text already written.
TEST_P(ComRadio, ComesUpSwitchedOffWhateverTheBus)
{
    EXPECT_HIDDEN(radio, ACTIVE_DISPLAY, true);
    EXPECT_HIDDEN(radio, STANDBY_DISPLAY, true);
    EXPECT_FRAME(radio, POWER_KNOB, 0);
    EXPECT_TEXT(radio, STANDBY_DISPLAY, "s118.00") << "text is written even while hidden";
}

// In the cases the displays show at 1.0 and 1.5 and hide at 0, 0.99 and 2.0; the final 1.0 leaves
// them shown for the text checks after the loop.
TEST_P(ComRadio, DisplaysShowOnlyWithExactlyOneOnTheBus)
{
    switch_on();
    struct Case { double bus; bool shown; };
    for (Case c : {Case{0.0, false}, {0.99, false}, {1.0, true}, {1.5, true}, {2.0, false}, {1.0, true}}) {
        panel.sim().set(token::BUS_POWER, c.bus);
        panel.frame();
        EXPECT_HIDDEN(radio, ACTIVE_DISPLAY, !c.shown) << "bus " << c.bus;
        EXPECT_HIDDEN(radio, STANDBY_DISPLAY, !c.shown) << "bus " << c.bus;
    }
    EXPECT_TEXT(radio, ACTIVE_DISPLAY, "118.90");
    EXPECT_TEXT(radio, STANDBY_DISPLAY, "s118.00");
}

// Left at OFF is silent; of two right clicks only the first turns the knob and clicks. The knob's
// frame is checked only after a frame.
TEST_P(ComRadio, PowerKnobClicksOnlyWhenItTurns)
{
    panel.click(radio, POWER_KNOB_LEFT);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{});
    panel.click(radio, POWER_KNOB_RIGHT);
    panel.click(radio, POWER_KNOB_RIGHT);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{CLICK_SOUND});
    panel.frame();
    EXPECT_FRAME(radio, POWER_KNOB, 1);
    panel.click(radio, POWER_KNOB_LEFT);
    panel.click(radio, POWER_KNOB_LEFT);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{CLICK_SOUND});
    panel.frame();
    EXPECT_FRAME(radio, POWER_KNOB, 0);
    EXPECT_HIDDEN(radio, ACTIVE_DISPLAY, true);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
}

// The six clicks sound only two soft clicks and send no event; a failing bus after switching on
// blocks the controls the same way.
TEST_P(ComRadio, ControlsDoNothingButClickWhileUnpowered)
{
    for (Hotspot h : {TRANSFER_KEY, OUTER_KNOB_LEFT, INNER_KNOB_LEFT, INNER_KNOB_RIGHT, OUTER_KNOB_RIGHT, EC_KEY})
        panel.click(radio, h);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
    EXPECT_EQ(new_sounds(), (std::vector<std::string>{SOFT_CLICK_SOUND, SOFT_CLICK_SOUND}));

    switch_on();
    panel.sim().set(token::BUS_POWER, 0.0);   // switched on, but the bus fails
    panel.frame();
    panel.click(radio, INNER_KNOB_RIGHT);
    panel.click(radio, EC_KEY);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
}

// Each case sets the standby directly, so cases are independent; 118.00 turned left inside the MHz
// gives 118.97, and 118 turned down by MHz wraps to 136.
TEST_P(ComRadio, KnobsTuneTheStandbyFrequency)
{
    switch_on();
    struct Case { int32_t standby; Hotspot knob; uint32_t event; const char* shows; };
    const Case cases[] = {
        {0x1800, INNER_KNOB_RIGHT, build.khz_up, "s118.02"},
        {0x1802, INNER_KNOB_RIGHT, build.khz_up, "s118.05"},
        {0x1800, INNER_KNOB_LEFT, build.khz_down, "s118.97"},    // inside the MHz, no carry
        {0x1897, INNER_KNOB_RIGHT, build.khz_up, "s118.00"},
        {0x1805, OUTER_KNOB_RIGHT, build.mhz_up, "s119.05"},
        {0x1805, OUTER_KNOB_LEFT, build.mhz_down, "s136.05"},    // wraps to the top of the band
        {0x3697, OUTER_KNOB_RIGHT, build.mhz_up, "s118.97"},
    };
    for (const Case& c : cases) {
        panel.sim().set(build.standby, c.standby);
        press(c.knob);
        EXPECT_EQ(new_events(), std::vector<uint32_t>{c.event}) << c.shows;
        EXPECT_TEXT(radio, STANDBY_DISPLAY, c.shows);
    }
    EXPECT_EQ(new_sounds(), std::vector<std::string>{}) << "tuning knobs make no sound";
}

// After the swap each display holds the other's old frequency: 118.00 active, 118.90 standby.
TEST_P(ComRadio, TransferSwapsActiveAndStandby)
{
    switch_on();
    press(TRANSFER_KEY);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{build.swap});
    EXPECT_EQ(new_sounds(), std::vector<std::string>{SOFT_CLICK_SOUND});
    EXPECT_TEXT(radio, ACTIVE_DISPLAY, "118.00");
    EXPECT_TEXT(radio, STANDBY_DISPLAY, "s118.90");
}

// Unpowered, every click sends OFF; powered, the clicks alternate starting with ON, so three leave
// it on.
TEST_P(ComRadio, MonitorKeyAlternatesWhenPoweredAndOnlyClearsWhenNot)
{
    for (int i = 0; i < 2; ++i) panel.click(radio, MON_KEY);
    EXPECT_EQ(new_events(), (std::vector<uint32_t>{MONITOR_OFF, MONITOR_OFF}));
    switch_on();
    for (int i = 0; i < 3; ++i) panel.click(radio, MON_KEY);
    EXPECT_EQ(new_events(), (std::vector<uint32_t>{MONITOR_ON, MONITOR_OFF, MONITOR_ON}));
    EXPECT_EQ(new_sounds(), std::vector<std::string>(3, SOFT_CLICK_SOUND));
    panel.frame();
    EXPECT_TRUE(panel.sim().com_monitor());

    // Losing power keeps the monitor as last sent; the next click while unpowered switches it off.
    panel.click(radio, POWER_KNOB_LEFT);
    panel.frame();
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
    panel.click(radio, MON_KEY);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{MONITOR_OFF});
}

// For 118.00 EC is expected to send twenty kHz-up steps, three MHz-up steps and the swap; at
// 121.50 already, only the swap.
TEST_P(ComRadio, EmergencyChannelFromAnywhereInTheBand)
{
    switch_on();
    struct Case { int32_t standby; int khz_up, khz_down, mhz_up, mhz_down; };
    const Case cases[] = {
        {0x1800, 20, 0, 3, 0},
        {0x1802, 19, 0, 3, 0},
        {0x2150, 0, 0, 0, 0},
        {0x2152, 0, 1, 0, 0},
        {0x3597, 0, 19, 0, 14},
        {0x3600, 20, 0, 0, 15},   // the top of the band reaches 121.50 too
    };
    for (const Case& c : cases) {
        tune(0x1890, c.standby);
        panel.frame();
        press(EC_KEY);
        // Expected order is kHz up, kHz down, MHz up, MHz down, then swap; in each case at most
        // one direction of each kind is non-zero.
        std::vector<uint32_t> expected;
        expected.insert(expected.end(), c.khz_up, build.khz_up);
        expected.insert(expected.end(), c.khz_down, build.khz_down);
        expected.insert(expected.end(), c.mhz_up, build.mhz_up);
        expected.insert(expected.end(), c.mhz_down, build.mhz_down);
        expected.push_back(build.swap);
        EXPECT_EQ(new_events(), expected) << std::hex << "standby 0x" << c.standby;
        EXPECT_TEXT(radio, ACTIVE_DISPLAY, "121.50");
        EXPECT_TEXT(radio, STANDBY_DISPLAY, "s118.90");
    }
}

// The power switch state survives kill and install; after a frame the displays show again.
TEST_P(ComRadio, KeepsItsSwitchAcrossKillAndReinstall)
{
    switch_on();
    panel.kill(radio);
    panel.install(radio);
    panel.frame();
    EXPECT_FRAME(radio, POWER_KNOB, 1);
    EXPECT_HIDDEN(radio, ACTIVE_DISPLAY, false);
}

// The knob halves lie edge to edge: each box covers x <= px < x + w, so every column of a knob belongs to
// exactly one half, and the pixel just past a box is no longer its.
TEST(ComRadioHotspots, KnobHalvesMeetWithoutSharingAColumn)
{
    // A bare panel with no frame is enough here, since only the hotspot boxes are read; hotspot_at
    // gives 0 outside every box.
    host::Panel panel;
    host::Gauge& radio = panel.load(gauge_path("COM1_Corvane_QT3"));
    struct Case { int x, y, hotspot; };
    const Case cases[] = {
        {522, 51, OUTER_KNOB_LEFT}, {542, 102, OUTER_KNOB_LEFT}, {543, 60, 0}, {522, 103, 0},
        {546, 56, INNER_KNOB_LEFT}, {560, 70, INNER_KNOB_LEFT}, {561, 70, INNER_KNOB_RIGHT},
        {578, 89, INNER_KNOB_RIGHT}, {570, 90, 0}, {570, 55, 0},
        {579, 70, OUTER_KNOB_RIGHT}, {595, 70, OUTER_KNOB_RIGHT}, {596, 70, 0},
        {42, 70, POWER_KNOB_LEFT}, {43, 70, POWER_KNOB_RIGHT}, {62, 97, POWER_KNOB_RIGHT}, {63, 70, 0},
    };
    // Cases pair a box's last column with the first column past it: 542 is the outer left's, 543
    // is none, and inner left's 560 meets inner right's 561.
    for (const Case& c : cases) EXPECT_EQ(radio.hotspot_at(c.x, c.y), c.hotspot) << c.x << "," << c.y;
}
