// The audio panel with its six-position selector, as the pilot uses it, through the host's audio model.
#include "audio_fixture.h"
#include "audio_panel/qt1m/numbering.h"

using namespace audio_panel_qt1m;

class Qt1m : public AudioPanelTest {
protected:
    host::Gauge& aud = panel.load(gauge_path("AUD_Corvane_QT1M"));

    void SetUp() override
    {
        at_hand = &aud;
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frame();
        forget();
    }

    // Turns the selector to `position` a frame a step, forgetting what that sent.
    void turn_to(int position)
    {
        while (aud.element(ROTARY_SELECTOR).frame < position) press(ROTARY_CLOCKWISE);
        while (aud.element(ROTARY_SELECTOR).frame > position) press(ROTARY_ANTICLOCKWISE);
        forget();
    }
};

TEST_F(Qt1m, ComesUpAtOffWithCom1SelectedOnEveryUpdate)
{
    EXPECT_FRAME(aud, ROTARY_SELECTOR, OFF);
    for (Element e : {MARKER_LAMPS, C1_LIGHT, C2_LIGHT, N1_LIGHT, SPLIT_LAMP, XMT_LAMP}) EXPECT_FRAME(aud, e, 0);
    panel.frames(3);
    EXPECT_EQ(new_events(), Events(3, key_event::COM1_TRANSMIT_SELECT));
    EXPECT_EQ(sim(token::COM1_TRANSMIT), 1.0);
    EXPECT_EQ(new_sounds(), Sounds{});
}

// From OFF clockwise to the stop and back: the selector clicks when it turns, powers the panel anywhere but
// OFF, selects COM1 and COM2 on the panel alone and lights the split lamp in positions 3 to 5. The
// simulation's COM selection changes only at OFF, by the update's fall-back to COM1.
TEST_F(Qt1m, RotaryThroughEveryPosition)
{
    struct Step { Hotspot half; int position; bool clicks; int c1, c2, split; };
    const Step steps[] = {
        {ROTARY_CLOCKWISE, COM_1, true, 1, 0, 0},
        {ROTARY_CLOCKWISE, COM_2, true, 0, 1, 0},
        {ROTARY_CLOCKWISE, COM_1_2, true, 0, 1, 1},
        {ROTARY_CLOCKWISE, COM_2_1, true, 0, 1, 1},
        {ROTARY_CLOCKWISE, TEL_COM_1, true, 0, 1, 1},
        {ROTARY_CLOCKWISE, TEL_COM_1, false, 0, 1, 1},   // at the stop
        {ROTARY_ANTICLOCKWISE, COM_2_1, true, 0, 1, 1},
        {ROTARY_ANTICLOCKWISE, COM_1_2, true, 0, 1, 1},
        {ROTARY_ANTICLOCKWISE, COM_2, true, 0, 1, 0},
        {ROTARY_ANTICLOCKWISE, COM_1, true, 1, 0, 0},
        {ROTARY_ANTICLOCKWISE, OFF, true, 0, 0, 0},        // off: every light dark
        {ROTARY_ANTICLOCKWISE, OFF, false, 0, 0, 0},
    };
    for (const Step& s : steps) {
        press(s.half);
        SCOPED_TRACE("position " + std::to_string(s.position));
        EXPECT_EQ(new_sounds(), s.clicks ? Sounds{CLICK_SOUND} : Sounds{});
        EXPECT_FRAME(aud, ROTARY_SELECTOR, s.position);
        EXPECT_FRAME(aud, C1_LIGHT, s.c1);
        EXPECT_FRAME(aud, C2_LIGHT, s.c2);
        EXPECT_FRAME(aud, SPLIT_LAMP, s.split);
        EXPECT_EQ(new_events(), s.position == OFF ? Events{key_event::COM1_TRANSMIT_SELECT} : Events{});
    }
    EXPECT_EQ(sim(token::COM1_TRANSMIT), 1.0) << "the simulation's COM changed only at OFF";
}

// Each receiver key: without power it clicks and flips its mirror until the next update, and the
// simulation keeps its selection; with power it toggles the simulation's selection.
TEST_F(Qt1m, ReceiverKeysWithAndWithoutPower)
{
    panel.sim().set(token::MARKER_DME_SELECT, 1);
    struct Key { Hotspot key; Element light; int32_t token; uint32_t event; };
    const Key keys[] = {
        {N1_KEY, N1_LIGHT, token::NAV1_AUDIO, key_event::NAV1_AUDIO_TOGGLE},
        {N2_KEY, N2_LIGHT, token::NAV2_AUDIO, key_event::NAV2_AUDIO_TOGGLE},
        {M_KEY, M_LIGHT, token::MARKER_AUDIO, key_event::MARKER_AUDIO_TOGGLE},
        {A_KEY, A_LIGHT, token::ADF_AUDIO, key_event::ADF_AUDIO_TOGGLE},
        {D_KEY, D_LIGHT, token::DME_AUDIO, key_event::DME1_AUDIO_TOGGLE},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE("hotspot " + std::to_string(k.key));
        turn_to(OFF);
        press(k.key);
        EXPECT_EQ(new_sounds(), Sounds{SOFT_CLICK_SOUND});
        EXPECT_EQ(new_events(), Events{key_event::COM1_TRANSMIT_SELECT}) << "no receiver event without power";
        EXPECT_EQ(sim(k.token), 0.0);
        EXPECT_FRAME(aud, k.light, 0);

        turn_to(COM_1);
        press(k.key);
        EXPECT_EQ(new_events(), Events{k.event});
        EXPECT_EQ(sim(k.token), 1.0);
        EXPECT_FRAME(aud, k.light, 2);
        turn_to(COM_1_2);   // the split positions switch it off again
        EXPECT_EQ(sim(k.token), 0.0);
        EXPECT_FRAME(aud, k.light, 0);
    }
}

// AX and S are the panel's own: they light with power, show selected-but-unheard without it or in the
// split positions, and tell the simulation nothing.
TEST_F(Qt1m, OwnKeysLightByPowerAndPosition)
{
    for (auto [key, light] : {std::pair{AX_KEY, AX_LIGHT}, std::pair{S_KEY, S_LIGHT}}) {
        press(key);
        EXPECT_FRAME(aud, light, 1);
        turn_to(COM_2);
        EXPECT_FRAME(aud, light, 2);
        turn_to(TEL_COM_1);
        EXPECT_FRAME(aud, light, 1);
        press(key);
        EXPECT_FRAME(aud, light, 0);
        EXPECT_EQ(new_events(), Events{});
        turn_to(OFF);
    }
}

// Losing power, or turning clockwise into a split position, toggles off every receiver the simulation
// still has selected, in a fixed order, each once.
TEST_F(Qt1m, SwitchOffSequence)
{
    panel.sim().set(token::MARKER_DME_SELECT, 2);
    const Events sequence = {key_event::NAV1_AUDIO_TOGGLE, key_event::NAV2_AUDIO_TOGGLE, key_event::MARKER_AUDIO_TOGGLE,
                             key_event::DME2_AUDIO_TOGGLE, key_event::ADF_AUDIO_TOGGLE};
    const auto select_all = [&] {
        select_in_sim({token::NAV1_AUDIO, token::NAV2_AUDIO, token::DME_AUDIO, token::ADF_AUDIO, token::MARKER_AUDIO});
        panel.frame();
    };
    turn_to(COM_2);
    select_all();
    EXPECT_EQ(new_events(), Events{}) << "powered, nothing is switched off";
    EXPECT_FRAME(aud, N1_LIGHT, 2);

    panel.sim().set(token::BUS_POWER, 0.0);
    panel.frame();
    EXPECT_EQ(new_events(), sequence) << "the bus fails";
    panel.frames(2);
    EXPECT_EQ(new_events(), Events{}) << "nothing left to switch off";
    for (int32_t t : {token::NAV1_AUDIO, token::NAV2_AUDIO, token::DME_AUDIO, token::ADF_AUDIO, token::MARKER_AUDIO})
        EXPECT_EQ(sim(t), 0.0) << t;

    panel.sim().set(token::BUS_POWER, 1.0);
    select_all();
    press(ROTARY_CLOCKWISE);   // into COM 1-2
    EXPECT_EQ(new_events(), sequence);
    EXPECT_EQ(new_sounds(), Sounds{CLICK_SOUND});
    turn_to(TEL_COM_1);
    select_all();
    EXPECT_EQ(new_events(), Events{}) << "in a split position only the selector's turn switches off";
    press(ROTARY_CLOCKWISE);   // at the stop: silent, but switches off again
    EXPECT_EQ(new_events(), sequence);
    EXPECT_EQ(new_sounds(), Sounds{});
}

// C1 and C2 select the COM radio, powered or not; at OFF the panel falls back to COM1 on the next update.
TEST_F(Qt1m, ComKeysSelectTheComRadio)
{
    press(C2_KEY);
    EXPECT_EQ(new_sounds(), Sounds{SOFT_CLICK_SOUND});
    EXPECT_EQ(new_events(), (Events{key_event::COM2_TRANSMIT_SELECT, key_event::COM1_TRANSMIT_SELECT}))
        << "the key's COM2, then OFF's COM1 at the update";
    panel.frame();
    EXPECT_EQ(sim(token::COM1_TRANSMIT), 1.0);

    turn_to(COM_1);
    press(C2_KEY);
    panel.frame();
    EXPECT_EQ(new_events(), Events{key_event::COM2_TRANSMIT_SELECT});
    EXPECT_EQ(sim(token::COM2_TRANSMIT), 1.0);
    EXPECT_FRAME(aud, C2_LIGHT, 1);
    EXPECT_FRAME(aud, C1_LIGHT, 0);
    press(C1_KEY);
    panel.frame();
    EXPECT_EQ(new_events(), Events{key_event::COM1_TRANSMIT_SELECT});
    EXPECT_FRAME(aud, C1_LIGHT, 1);
    EXPECT_FRAME(aud, C2_LIGHT, 0);
}

// The XMT lamp lights while either COM radio reads exactly 1.0 as transmitting, and only with power.
TEST_F(Qt1m, XmtLampNeedsExactlyOne)
{
    turn_to(COM_1);
    struct Case { double com1, com2, bus; int lamp; };
    const Case cases[] = {
        {1.0, 0.0, 1, 1}, {0.0, 1.0, 1, 1}, {0.999, 0.0, 1, 0}, {0.0, 1.001, 1, 0}, {0.0, 0.0, 1, 0}, {1.0, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        panel.sim().set(token::COM1_TRANSMIT, c.com1);
        panel.sim().set(token::COM2_TRANSMIT, c.com2);
        panel.sim().set(token::BUS_POWER, c.bus);
        panel.frame();
        EXPECT_FRAME(aud, XMT_LAMP, c.lamp) << c.com1 << " " << c.com2 << " bus " << c.bus;
    }
}
