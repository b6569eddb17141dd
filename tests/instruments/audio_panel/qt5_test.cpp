// The compact audio panel, as the pilot uses it, through the host's audio model.
#include "audio_fixture.h"
#include "audio_panel/qt5/numbering.h"

using namespace audio_panel_qt5;

class Qt5 : public AudioPanelTest {
protected:
    host::Gauge& aud = panel.load(gauge_path("AUD_Corvane_QT5"));

    void SetUp() override
    {
        at_hand = &aud;
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frame();
    }

    void switch_on()
    {
        press(VOLUME_RIGHT);
        forget();
    }
};

// The first draw leaves the simulation's marker audio selected, whatever it was: off, then toggled on.
TEST_F(Qt5, ResetSelectsTheMarkerAudio)
{
    EXPECT_EQ(new_events(), (Events{key_event::MARKER_AUDIO_OFF, key_event::MARKER_AUDIO_TOGGLE}));
    panel.frame();
    EXPECT_EQ(sim(token::MARKER_AUDIO), 1.0);
    EXPECT_FRAME(aud, MKR_LAMP, 1) << "selected, the knob still off";
    EXPECT_FRAME(aud, COM1_LAMP, 1);
    EXPECT_FRAME(aud, ROTARY_SELECTOR, 0) << "the pointer at Com 1";
    EXPECT_FRAME(aud, VOLUME_KNOB, 0);
    panel.frames(3);
    EXPECT_EQ(new_events(), Events{}) << "only once";
}

TEST_F(Qt5, VolumeKnobClicksOnEveryPress)
{
    forget();
    struct Press { Hotspot half; int knob; };
    for (Press p : {Press{VOLUME_LEFT, 0}, {VOLUME_RIGHT, 1}, {VOLUME_RIGHT, 1}, {VOLUME_LEFT, 0}}) {
        press(p.half);
        EXPECT_EQ(new_sounds(), Sounds{CLICK_SOUND});
        EXPECT_FRAME(aud, VOLUME_KNOB, p.knob);
        EXPECT_FRAME(aud, MKR_LAMP, p.knob ? 2 : 1);
    }
}

// Each receiver key flips its mirror at once, so "nav1" answers the press, and toggles the simulation's
// selection only while powered; its lamp shows the simulation's selection as of the drawing pass.
TEST_F(Qt5, ReceiverKeysWithAndWithoutPower)
{
    panel.frame();   // the reset's marker selection is performed
    panel.sim().set(token::MARKER_DME_SELECT, 2);
    panel.sim().set(token::MARKER_AUDIO, 0.0);
    struct Key { Hotspot key; Element lamp; int32_t token; uint32_t event; };
    const Key keys[] = {
        {NAV1_KEY, NAV1_LAMP, token::NAV1_AUDIO, key_event::NAV1_AUDIO_TOGGLE},
        {NAV2_KEY, NAV2_LAMP, token::NAV2_AUDIO, key_event::NAV2_AUDIO_TOGGLE},
        {MKR_KEY, MKR_LAMP, token::MARKER_AUDIO, key_event::MARKER_AUDIO_TOGGLE},
        {ADF_KEY, ADF_LAMP, token::ADF_AUDIO, key_event::ADF_AUDIO_TOGGLE},
        {DME_KEY, DME_LAMP, token::DME_AUDIO, key_event::DME2_AUDIO_TOGGLE},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE("hotspot " + std::to_string(k.key));
        press(VOLUME_LEFT);
        forget();
        press(k.key);
        EXPECT_EQ(new_sounds(), Sounds{SOFT_CLICK_SOUND});
        EXPECT_EQ(new_events(), Events{});
        EXPECT_FRAME(aud, k.lamp, 0);

        switch_on();
        press(k.key);
        EXPECT_EQ(new_events(), Events{k.event});
        panel.frame();
        EXPECT_EQ(sim(k.token), 1.0);
        EXPECT_FRAME(aud, k.lamp, 2);
        panel.sim().set(token::BUS_POWER, 0.0);
        panel.frames(2);
        EXPECT_EQ(new_events(), Events{}) << "losing power switches nothing off";
        EXPECT_FRAME(aud, k.lamp, 1);
        panel.sim().set(k.token, 0.0);
        panel.sim().set(token::BUS_POWER, 1.0);
    }
}

TEST_F(Qt5, OwnKeysLightByPower)
{
    for (auto [key, lamp] : {std::pair{ICS_KEY, ICS_LAMP}, {AUX_KEY, AUX_LAMP}, {SPR_KEY, SPR_LAMP}}) {
        press(key);
        EXPECT_FRAME(aud, lamp, 1);
        switch_on();
        EXPECT_FRAME(aud, lamp, 2);
        press(key);
        EXPECT_FRAME(aud, lamp, 0);
        press(VOLUME_LEFT);
    }
    forget();
}

// The Com keys and the selector choose the COM radio on the panel alone; Com 2 and Com 1 select again
// after a Com key changed it, the split positions keep it and light the Swap lamp.
TEST_F(Qt5, ComKeysAndRotarySelector)
{
    switch_on();
    struct Step { Hotspot control; Sounds sounds; int pointer, com1, com2, swap; };
    const Step steps[] = {
        {COM1_KEY, {SOFT_CLICK_SOUND}, 0, 0, 0, 0},               // Com1 again: neither selected
        {COM2_KEY, {SOFT_CLICK_SOUND}, 0, 0, 2, 0},
        {COM1_KEY, {SOFT_CLICK_SOUND}, 0, 2, 0, 0},
        {ROTARY_CLOCKWISE, {CLICK_SOUND}, 2, 2, 0, 1},            // Com 1/2
        {COM2_KEY, {SOFT_CLICK_SOUND}, 2, 0, 2, 1},
        {ROTARY_CLOCKWISE, {CLICK_SOUND}, 3, 0, 2, 1},            // Com 2/1
        {ROTARY_CLOCKWISE, {}, 3, 0, 2, 1},                       // at the stop
        {ROTARY_ANTICLOCKWISE, {CLICK_SOUND}, 2, 0, 2, 1},
        {ROTARY_ANTICLOCKWISE, {CLICK_SOUND}, 0, 2, 0, 0},        // Com 1
        {ROTARY_ANTICLOCKWISE, {CLICK_SOUND}, 1, 0, 2, 0},        // Com 2
        {COM1_KEY, {SOFT_CLICK_SOUND}, 1, 2, 0, 0},
        {ROTARY_ANTICLOCKWISE, {}, 1, 0, 2, 0},                   // at the stop, silent, but Com 2 again
    };
    for (const Step& s : steps) {
        press(s.control);
        SCOPED_TRACE("hotspot " + std::to_string(s.control));
        EXPECT_EQ(new_sounds(), s.sounds);
        EXPECT_FRAME(aud, ROTARY_SELECTOR, s.pointer);
        EXPECT_FRAME(aud, COM1_LAMP, s.com1);
        EXPECT_FRAME(aud, COM2_LAMP, s.com2);
        EXPECT_FRAME(aud, SWAP_LAMP, s.swap);
    }
    EXPECT_EQ(new_events(), Events{}) << "no COM key event";
    panel.sim().set(token::BUS_POWER, 0.0);
    panel.frame();
    EXPECT_FRAME(aud, COM2_LAMP, 1);
}
