// The transponder in its three builds, as the pilot uses it, through the host's squawk model.
#include "panel_fixture.h"
#include "transponder/numbering.h"

using namespace transponder;

namespace {

// One parameter per transponder build. vfr_events are the digit events the VFR key sends after it
// has set the code to 0000, and vfr_text is the code the display then shows. For example, US steps
// the thousands up once and the hundreds up twice: 0000, then 1000, then 1100, then 1200.
struct Build {
    const char* name;
    std::vector<uint32_t> vfr_events;   // after setting the code to 0000
    const char* vfr_text;
};

// GoogleTest calls this to print the parameter, so a failing case names its build instead of
// dumping the struct's bytes.
void PrintTo(const Build& b, std::ostream* os) { *os << b.name; }

// The digit events, indexed by the digit the cursor marks: 1 the thousands, 4 the ones.
constexpr uint32_t UP[] = {0, key_event::SQUAWK_THOUSANDS_UP, key_event::SQUAWK_HUNDREDS_UP,
                           key_event::SQUAWK_TENS_UP, key_event::SQUAWK_ONES_UP};
// Slot 0 is a placeholder, so that DOWN[d] and UP[d] line up with cursor digit d from 1 to 4. The
// cursor's "no digit" state is 0 and sends no event.
constexpr uint32_t DOWN[] = {0, key_event::SQUAWK_THOUSANDS_DOWN, key_event::SQUAWK_HUNDREDS_DOWN,
                             key_event::SQUAWK_TENS_DOWN, key_event::SQUAWK_ONES_DOWN};

// GE raises the tens twice and the ones once, so 0000 becomes 0021. EU raises the thousands seven
// times, giving 7000.
const Build GE{"XPDR_Corvane_QT9_ge", {UP[3], UP[3], UP[4]}, "0021"};
const Build EU{"XPDR_Corvane_QT9_eu", std::vector<uint32_t>(7, UP[1]), "7000"};
const Build US{"XPDR_Corvane_QT9_us", {UP[1], UP[2], UP[2]}, "1200"};

using Sounds = std::vector<std::string>;
using Events = std::vector<uint32_t>;

} // namespace

// Runs every test once per build. The gauge is loaded from the build's name when the fixture is
// constructed, before SetUp runs.
class Transponder : public PanelTest, public ::testing::WithParamInterface<Build> {
protected:
    const Build& build = GetParam();
    host::Gauge& xpdr = panel.load(gauge_path(build.name));

    void SetUp() override
    {
        // press, new_events and new_sounds are called here without naming a gauge, so this is set
        // to the transponder first.
        at_hand = &xpdr;
        panel.sim().set(token::BUS_POWER, 1.0);
        // 0x1234 is BCD for the code 1234. 3540 ft shows as "035" in hundreds of feet. Several
        // tests rely on both values.
        panel.sim().set(token::SQUAWK, 0x1234);
        panel.sim().set(token::INDICATED_ALTITUDE, 3540.0);
        // A first frame is drawn before any test body runs, in an even second, so blinking
        // elements start lit.
        at_second(100);
    }

    // The simulation time of the frames to come: its parity decides every blink.
    void clock_at(int second) { panel.sim().set(token::SIMULATION_TIME, second); }

    // A frame in the given second.
    void at_second(int second)
    {
        // The time is set before the frame so that the frame sees the new second.
        clock_at(second);
        panel.frame();
    }

    // Switched on in an even second, in the given mode.
    void switch_on(Hotspot mode_key = ON_KEY)
    {
        // Second 100 is even, so blinking lights and the cursor are lit right after switching on.
        // The two calls after the presses drop the events and sounds that switching on caused, so
        // a test sees only what it does itself.
        clock_at(100);
        press(POWER_KNOB_RIGHT);
        press(mode_key);
        new_events();
        new_sounds();
    }

    // The light elements use frame 1 for lit and 0 for dark.
    int lit(Element light) const { return xpdr.element(light).frame; }
};

// "XPDR_Corvane_QT9_" is 17 characters long, so the test names end in ge, eu or us.
INSTANTIATE_TEST_SUITE_P(Builds, Transponder, ::testing::Values(GE, EU, US),
                         [](const auto& info) { return std::string(info.param.name).substr(17); });

TEST_P(Transponder, ComesUpOffAndShowsOnlyWithPowerAndSwitch)
{
    // Freshly loaded and unpowered, every display element is hidden and every light and the knob
    // are on frame 0.
    for (Element e : {CODE_DISPLAY, ALTITUDE_DISPLAY, DIGIT_CURSOR, DEVIATION_ABOVE, DEVIATION_BELOW, DEVIATION_ALERT})
        EXPECT_HIDDEN(xpdr, e, true);
    for (Element e : {POWER_KNOB, IDENT_LIGHT, SBY_LIGHT, ON_LIGHT, ALT_LIGHT, VFR_LIGHT, HLD_LIGHT})
        EXPECT_FRAME(xpdr, e, 0);
    EXPECT_TEXT(xpdr, CODE_DISPLAY, "1234") << "texts are written even while hidden";

    // The knob is turned on once. After that only the bus voltage changes in the loop.
    panel.click(xpdr, POWER_KNOB_RIGHT);
    struct Case { double bus; bool on; };
    // 1.0 and 1.5 power the unit, while 0.99, 2.0 and 0.0 do not, so the test pins both ends of
    // the working range. The knob keeps frame 1 whatever the bus does.
    for (Case c : {Case{1.0, true}, {0.99, false}, {2.0, false}, {1.5, true}, {0.0, false}}) {
        panel.sim().set(token::BUS_POWER, c.bus);
        at_second(100);
        EXPECT_FRAME(xpdr, POWER_KNOB, 1);
        EXPECT_HIDDEN(xpdr, CODE_DISPLAY, !c.on) << "bus " << c.bus;
        EXPECT_HIDDEN(xpdr, ALTITUDE_DISPLAY, !c.on) << "bus " << c.bus;
        EXPECT_EQ(lit(SBY_LIGHT), c.on ? 1 : 0) << "bus " << c.bus;
    }
    EXPECT_TEXT(xpdr, CODE_DISPLAY, "1234");
    EXPECT_TEXT(xpdr, ALTITUDE_DISPLAY, "035");
}

TEST_P(Transponder, PowerKnobClicksOnlyWhenItTurns)
{
    // Turning left while already off and turning right while already on leave the knob where it
    // is, so only the two real turns click.
    panel.click(xpdr, POWER_KNOB_LEFT);
    panel.click(xpdr, POWER_KNOB_RIGHT);
    panel.click(xpdr, POWER_KNOB_RIGHT);
    panel.click(xpdr, POWER_KNOB_LEFT);
    EXPECT_EQ(new_sounds(), (Sounds{CLICK_SOUND, CLICK_SOUND}));
}

TEST_P(Transponder, ModeKeysChooseTheLitModeOnlyWithPowerButStandbyAlways)
{
    struct Case { Hotspot key; int sby, on, alt; };
    // Unpowered, every key only clicks, and nothing is lit.
    for (Case c : {Case{ON_KEY, 0, 0, 0}, {ALT_KEY, 0, 0, 0}, {SBY_KEY, 0, 0, 0}}) {
        press(c.key);
        EXPECT_EQ(lit(SBY_LIGHT) + lit(ON_LIGHT) + lit(ALT_LIGHT), 0);
    }
    EXPECT_EQ(new_sounds(), Sounds(3, SOFT_CLICK_SOUND));

    panel.click(xpdr, POWER_KNOB_RIGHT);
    at_second(100);
    // ALT is pressed again after SBY to check that a mode can be re-entered from standby. Exactly
    // one of the three lights is lit after each press.
    for (Case c : {Case{ON_KEY, 0, 1, 0}, {ALT_KEY, 0, 0, 1}, {SBY_KEY, 1, 0, 0}, {ALT_KEY, 0, 0, 1}}) {
        press(c.key);
        EXPECT_EQ(lit(SBY_LIGHT), c.sby);
        EXPECT_EQ(lit(ON_LIGHT), c.on);
        EXPECT_EQ(lit(ALT_LIGHT), c.alt);
    }
    // Losing power drops back to standby; it stays there when power returns.
    panel.sim().set(token::BUS_POWER, 0.0);
    // Two frames in the same second, one with the power off and one with it back on, are enough to
    // drop the mode to standby.
    at_second(100);
    panel.sim().set(token::BUS_POWER, 1.0);
    at_second(100);
    EXPECT_EQ(lit(SBY_LIGHT), 1);
    EXPECT_EQ(lit(ALT_LIGHT), 0);
    EXPECT_EQ(new_events(), Events{}) << "modes belong to the transponder alone";
}

TEST_P(Transponder, OuterKnobWalksTheDigitCursor)
{
    switch_on();
    struct Step { Hotspot knob; int digit; bool clicks; };
    // Step 5 passes the ones to "no digit" without a click. Step 6 turns left from there straight
    // to the thousands, also silently. Step 7 turns left at the thousands, where the cursor stays
    // but the knob still clicks.
    const Step walk[] = {
        {OUTER_KNOB_RIGHT, 1, true}, {OUTER_KNOB_RIGHT, 2, true}, {OUTER_KNOB_RIGHT, 3, true},
        {OUTER_KNOB_RIGHT, 4, true}, {OUTER_KNOB_RIGHT, 0, false},   // past the ones: no digit, no click
        {OUTER_KNOB_LEFT, 1, false},                                  // from none straight to the thousands
        {OUTER_KNOB_LEFT, 1, true},                                   // and no further
        {OUTER_KNOB_RIGHT, 2, true}, {OUTER_KNOB_RIGHT, 3, true}, {OUTER_KNOB_RIGHT, 4, true},
        {OUTER_KNOB_LEFT, 3, true}, {OUTER_KNOB_LEFT, 2, true}, {OUTER_KNOB_LEFT, 1, true},
    };
    int n = 0;
    for (const Step& s : walk) {
        ++n;
        // The clock is set back to an even second before each press, because the previous step
        // ended on 101.
        clock_at(100);   // an even second: the cursor is lit
        press(s.knob);
        EXPECT_EQ(new_sounds(), s.clicks ? Sounds{SOFT_CLICK_SOUND} : Sounds{}) << "step " << n;
        EXPECT_HIDDEN(xpdr, DIGIT_CURSOR, s.digit == 0) << "step " << n;
        if (s.digit) EXPECT_FRAME(xpdr, DIGIT_CURSOR, s.digit) << "step " << n;
        // An odd second hides the cursor while a digit stays selected, which the next step's frame
        // then checks again.
        at_second(101);
        EXPECT_HIDDEN(xpdr, DIGIT_CURSOR, true) << "the cursor blinks, dark in odd seconds; step " << n;
    }
    EXPECT_EQ(new_events(), Events{});
}

TEST_P(Transponder, OuterKnobDoesNotMoveWithoutPower)
{
    // The outer knob is clicked before power; once power comes on, no digit is selected and the
    // inner knob sends nothing.
    panel.click(xpdr, OUTER_KNOB_RIGHT);
    EXPECT_EQ(new_sounds(), Sounds{SOFT_CLICK_SOUND}) << "it clicks all the same";
    panel.click(xpdr, POWER_KNOB_RIGHT);
    at_second(100);
    EXPECT_HIDDEN(xpdr, DIGIT_CURSOR, true);
    panel.click(xpdr, INNER_KNOB_RIGHT);
    at_second(100);
    EXPECT_EQ(new_events(), Events{}) << "no digit was selected";
}

TEST_P(Transponder, InnerKnobStepsTheSelectedDigitOfTheSimulationsCode)
{
    switch_on();
    // code is the squawk the simulation holds before the press, and shows is the display after the
    // host has applied the event.
    struct Case { int digit; Hotspot knob; int32_t code; uint32_t event; const char* shows; };
    const Case cases[] = {
        {1, INNER_KNOB_RIGHT, 0x1234, UP[1], "2234"},
        {1, INNER_KNOB_LEFT, 0x1234, DOWN[1], "0234"},
        {2, INNER_KNOB_RIGHT, 0x1234, UP[2], "1334"},
        {2, INNER_KNOB_LEFT, 0x1234, DOWN[2], "1134"},
        {3, INNER_KNOB_RIGHT, 0x1234, UP[3], "1244"},
        {3, INNER_KNOB_LEFT, 0x1234, DOWN[3], "1224"},
        {4, INNER_KNOB_RIGHT, 0x1234, UP[4], "1235"},
        {4, INNER_KNOB_LEFT, 0x1234, DOWN[4], "1233"},
        // A digit wraps within itself like the real knob: 7 up is 0, 0 down is 7, nothing carries.
        {1, INNER_KNOB_RIGHT, 0x7777, UP[1], "0777"},
        {2, INNER_KNOB_RIGHT, 0x0700, UP[2], "0000"},
        {3, INNER_KNOB_LEFT, 0x1200, DOWN[3], "1270"},
        {4, INNER_KNOB_LEFT, 0x0000, DOWN[4], "0007"},
    };
    // Each case presses SBY and then counts its outer-knob clicks up to the digit it wants.
    for (const Case& c : cases) {
        panel.sim().set(token::SQUAWK, c.code);
        press(SBY_KEY);
        for (int i = 0; i < c.digit; ++i) panel.click(xpdr, OUTER_KNOB_RIGHT);
        at_second(100);
        // The outer-knob clicks of this case are discarded here, so the final check hears only the
        // inner knob.
        new_sounds();
        press(c.knob);
        EXPECT_EQ(new_events(), Events{c.event}) << "digit " << c.digit << " shows " << c.shows;
        EXPECT_TEXT(xpdr, CODE_DISPLAY, c.shows);
        EXPECT_EQ(new_sounds(), Sounds{}) << "the inner knob is silent";
    }
}

TEST_P(Transponder, VfrDialsTheBuildsCodeAndLightsUntilPressedAgainOrADigitIsSelected)
{
    switch_on();
    press(VFR_KEY);
    Events expected{key_event::SQUAWK_SET};
    // The expected sequence is SQUAWK_SET followed by the build's digit steps.
    expected.insert(expected.end(), build.vfr_events.begin(), build.vfr_events.end());
    EXPECT_EQ(new_events(), expected);
    // The last event recorded is expected to carry the value 0.
    EXPECT_EQ(panel.events().back().value, 0u);
    EXPECT_TEXT(xpdr, CODE_DISPLAY, build.vfr_text);
    EXPECT_EQ(lit(VFR_LIGHT), 1);

    press(VFR_KEY);   // again: only the light goes out
    EXPECT_EQ(new_events(), Events{});
    EXPECT_EQ(lit(VFR_LIGHT), 0);

    press(VFR_KEY);
    new_events();
    press(OUTER_KNOB_RIGHT);
    press(INNER_KNOB_RIGHT);
    EXPECT_EQ(lit(VFR_LIGHT), 0) << "selecting a digit puts VFR out";
    press(VFR_KEY);
    EXPECT_HIDDEN(xpdr, DIGIT_CURSOR, true) << "VFR deselects the digit";
    new_events();
    press(INNER_KNOB_RIGHT);
    EXPECT_EQ(new_events(), Events{});
    EXPECT_EQ(lit(VFR_LIGHT), 1) << "the inner knob leaves VFR lit";
    // The five sounds are four VFR presses and one outer-knob turn, counted after switch_on
    // cleared the sounds. The two inner-knob turns add none.
    EXPECT_EQ(new_sounds().size(), 5u) << "VFR and the outer knob click; the inner knob does not";
}

TEST_P(Transponder, VfrWhileOffStillSetsTheCode)
{
    // The code is changed to 4321 after each pass, so the second press has to dial the build's
    // code again from a different starting code.
    for (int i = 0; i < 2; ++i) {
        press(VFR_KEY);
        EXPECT_TEXT(xpdr, CODE_DISPLAY, build.vfr_text);
        EXPECT_EQ(lit(VFR_LIGHT), 0);
        // One SQUAWK_SET plus the build's digit events, with no VFR light because the unit is off.
        EXPECT_EQ(new_events().size(), build.vfr_events.size() + 1)
            << "the update cleared the selection, so each press dials again";
        panel.sim().set(token::SQUAWK, 0x4321);
    }
}

TEST_P(Transponder, ReplyLightBlinksInEvenSecondsWhileReplyingAndNoDigitIsEntered)
{
    // Switched off, the reply light stays dark in both even and odd seconds.
    for (int second = 100; second < 104; ++second) {
        at_second(second);
        EXPECT_EQ(lit(IDENT_LIGHT), 0) << "off";
    }
    switch_on(ALT_KEY);
    for (int second = 100; second < 104; ++second) {
        at_second(second);
        // In ALT mode with no digit selected, the light is lit in even seconds and dark in odd
        // ones.
        EXPECT_EQ(lit(IDENT_LIGHT), second % 2 == 0 ? 1 : 0) << "second " << second;
    }
    clock_at(100);
    press(OUTER_KNOB_RIGHT);
    EXPECT_EQ(lit(IDENT_LIGHT), 0) << "entering a digit";
    // The cursor moves from the tens-less "no digit" path back to the thousands, so a digit stays
    // selected through the SBY press.
    press(OUTER_KNOB_LEFT);   // to the thousands
    press(SBY_KEY);
    EXPECT_EQ(lit(IDENT_LIGHT), 0) << "standby";
}

TEST_P(Transponder, IdentHoldsTheLightForTwentySeconds)
{
    switch_on();
    at_second(101);
    // The press happens at second 101, so the hold lasts until 121.
    panel.click(xpdr, IDENT_KEY);
    EXPECT_EQ(new_sounds(), Sounds{SOFT_CLICK_SOUND});
    // The light stays lit through the odd seconds too, which shows that it is held on rather than
    // blinking.
    for (int second = 101; second <= 120; ++second) {
        at_second(second);
        EXPECT_EQ(lit(IDENT_LIGHT), 1) << "second " << second;
    }
    at_second(121);
    EXPECT_EQ(lit(IDENT_LIGHT), 0) << "ended in an odd second: the blink is dark";
    at_second(122);
    EXPECT_EQ(lit(IDENT_LIGHT), 1) << "and blinks on";
    at_second(123);
    EXPECT_EQ(lit(IDENT_LIGHT), 0);

    // A second press during the period restarts it.
    panel.click(xpdr, IDENT_KEY);
    // The press at 123 starts a period ending at 143. The press at 135 replaces it, so the light
    // is still lit at 150 and only goes dark at 155.
    at_second(135);
    panel.click(xpdr, IDENT_KEY);
    at_second(150);
    EXPECT_EQ(lit(IDENT_LIGHT), 1) << "restarted at 135, ends at 155";
    at_second(155);
    EXPECT_EQ(lit(IDENT_LIGHT), 0);
    EXPECT_EQ(new_events(), Events{});
}

TEST_P(Transponder, IdentDoesNothingButClickInStandbyOrWithADigitSelected)
{
    panel.click(xpdr, POWER_KNOB_RIGHT);
    at_second(101);
    // In standby, IDENT starts nothing. Pressing ON afterwards does not start it either.
    panel.click(xpdr, IDENT_KEY);   // standby
    panel.click(xpdr, ON_KEY);
    at_second(103);
    EXPECT_EQ(lit(IDENT_LIGHT), 0);
    panel.click(xpdr, OUTER_KNOB_RIGHT);
    at_second(103);
    panel.click(xpdr, IDENT_KEY);   // a digit selected
    panel.click(xpdr, OUTER_KNOB_RIGHT);
    panel.click(xpdr, OUTER_KNOB_RIGHT);
    panel.click(xpdr, OUTER_KNOB_RIGHT);
    // The fifth click from the thousands goes past the ones, so no digit is selected.
    panel.click(xpdr, OUTER_KNOB_RIGHT);   // none again
    at_second(105);
    EXPECT_EQ(lit(IDENT_LIGHT), 0);
}

// The identification ends once the clock has reached its end second, even when the clock jumps past it
// (or back before its start) between two updates.
TEST_P(Transponder, IdentEndsWhenTheClockJumpsPastItsEnd)
{
    switch_on();
    struct Case { int jump_to; int lit; };
    // Every jump target is an odd second, so once the identification has ended the blink is dark
    // both at the target and two seconds later. 105 is still inside the period. 51 and 1 lie
    // before its start, and they end it as well.
    for (Case c : {Case{105, 1}, {121, 0}, {125, 0}, {3601, 0}, {51, 0}, {1, 0}}) {
        at_second(101);
        panel.click(xpdr, IDENT_KEY);   // ends at 121
        at_second(103);
        EXPECT_EQ(lit(IDENT_LIGHT), 1);
        at_second(c.jump_to);
        EXPECT_EQ(lit(IDENT_LIGHT), c.lit) << "jump to " << c.jump_to;
        at_second(c.jump_to + 2);
        EXPECT_EQ(lit(IDENT_LIGHT), c.lit) << "two seconds later, " << c.jump_to + 2;
    }
}

TEST_P(Transponder, IdentRunsOnThroughALossOfPower)
{
    switch_on();
    at_second(101);
    panel.click(xpdr, IDENT_KEY);
    panel.sim().set(token::BUS_POWER, 0.0);
    at_second(103);
    EXPECT_EQ(lit(IDENT_LIGHT), 0) << "dark without power";
    panel.sim().set(token::BUS_POWER, 1.0);
    at_second(104);
    // Power returned in standby, as the mode test shows, so ON is pressed to reply again.
    panel.click(xpdr, ON_KEY);
    at_second(105);
    // Second 105 is odd, so a lit light here can only come from the identification held over from
    // second 101.
    EXPECT_EQ(lit(IDENT_LIGHT), 1) << "still identifying in an odd second";
    at_second(121);
    EXPECT_EQ(lit(IDENT_LIGHT), 0);
}

TEST_P(Transponder, PressureAltitudeInHundredsRoundedHalfAwayFromZero)
{
    switch_on();
    struct Case { double feet; const char* shows; };
    // Examples: 3550 ft is 35.5 hundreds, which rounds up to 036. 3450 ft is 34.5 hundreds, which
    // rounds to 035. 49 ft is 0.49 hundreds, which gives 000.
    const Case cases[] = {
        {3540.0, "035"}, {3549.9, "035"}, {3550.0, "036"}, {3450.0, "035"}, {250.0, "003"},
        {49.0, "000"}, {12500.0, "125"}, {41049.0, "410"},
    };
    for (const Case& c : cases) {
        panel.sim().set(token::INDICATED_ALTITUDE, c.feet);
        at_second(100);
        EXPECT_TEXT(xpdr, ALTITUDE_DISPLAY, c.shows) << c.feet << " ft";
    }
}

TEST_P(Transponder, AltitudeHoldShowsTheDeviationAndBlinksTheAlertBeyond300Feet)
{
    switch_on();
    panel.sim().set(token::INDICATED_ALTITUDE, 5000.9);
    at_second(100);
    // Holding at 5000.9 ft holds 5000 ft. The deviation is printed in hundreds of feet with a
    // sign, so 5350 ft gives 3.5, which rounds to +004.
    press(HLD_KEY);   // holds 5000 ft
    EXPECT_EQ(lit(HLD_LIGHT), 1);
    EXPECT_EQ(new_sounds(), Sounds{SOFT_CLICK_SOUND});

    struct Case { double feet; const char* above; const char* below; bool alert; };
    // The alert starts only beyond 300 ft. At exactly 300 ft (5300.0 or 4700.0) it stays dark, and
    // half a foot more lights it.
    const Case cases[] = {
        {5000.9, nullptr, nullptr, false},   // above by less than a foot: shown, but rounds to +000
        {5000.0, nullptr, nullptr, false},   // exactly held: the field is blank
        {5300.0, "+003", nullptr, false},
        {5300.5, "+003", nullptr, true},
        {5350.0, "+004", nullptr, true},
        {4700.0, nullptr, "-003", false},
        {4699.5, nullptr, "-003", true},
        {4650.0, nullptr, "-004", true},
        {9000.0, "+040", nullptr, true},
    };
    for (const Case& c : cases) {
        panel.sim().set(token::INDICATED_ALTITUDE, c.feet);
        at_second(100);
        // While a height is held, the deviation fields replace the altitude readout.
        EXPECT_HIDDEN(xpdr, ALTITUDE_DISPLAY, true) << c.feet;
        // The 5000.9 case only checks the printed "+000". Its visibility and alert are not tested.
        if (c.feet == 5000.9) {
            EXPECT_TEXT(xpdr, DEVIATION_ABOVE, "+000");
            continue;
        }
        EXPECT_HIDDEN(xpdr, DEVIATION_ABOVE, c.above == nullptr) << c.feet;
        EXPECT_HIDDEN(xpdr, DEVIATION_BELOW, c.below == nullptr) << c.feet;
        if (c.above) EXPECT_TEXT(xpdr, DEVIATION_ABOVE, c.above);
        if (c.below) EXPECT_TEXT(xpdr, DEVIATION_BELOW, c.below);
        // The alert blinks like the other items, so it is checked dark in the even second and then
        // in the odd second 101.
        EXPECT_HIDDEN(xpdr, DEVIATION_ALERT, true) << "dark in even seconds; " << c.feet;
        at_second(101);
        EXPECT_HIDDEN(xpdr, DEVIATION_ALERT, !c.alert) << c.feet;
    }

    press(HLD_KEY);   // lets go
    EXPECT_EQ(lit(HLD_LIGHT), 0);
    EXPECT_HIDDEN(xpdr, ALTITUDE_DISPLAY, false);
    EXPECT_HIDDEN(xpdr, DEVIATION_ABOVE, true);
}

TEST_P(Transponder, AltitudeHoldNeedsPowerAndEndsWithIt)
{
    // HLD is pressed while unpowered, before the power knob is turned, and the light stays dark
    // afterwards.
    press(HLD_KEY);
    panel.click(xpdr, POWER_KNOB_RIGHT);
    at_second(100);
    EXPECT_EQ(lit(HLD_LIGHT), 0) << "HLD while off holds nothing";
    press(HLD_KEY);
    EXPECT_EQ(lit(HLD_LIGHT), 1);
    // Switching off and on again in two frames clears the hold, and the altitude readout returns.
    panel.click(xpdr, POWER_KNOB_LEFT);
    at_second(100);
    panel.click(xpdr, POWER_KNOB_RIGHT);
    at_second(100);
    EXPECT_EQ(lit(HLD_LIGHT), 0);
    EXPECT_HIDDEN(xpdr, ALTITUDE_DISPLAY, false);
}

TEST_P(Transponder, KnobHalvesTakeTheirClicks)
{
    switch_on();
    // The thousands are selected first so that a click on a knob half would send an event.
    panel.click(xpdr, OUTER_KNOB_RIGHT);   // the thousands
    at_second(100);
    new_sounds();
    struct Case { const char* build; int x, y; Hotspot expected; };
    const Case cases[] = {
        {"ge", 530, 80, OUTER_KNOB_LEFT}, {"ge", 555, 90, INNER_KNOB_LEFT},
        {"ge", 575, 90, INNER_KNOB_RIGHT}, {"ge", 590, 80, OUTER_KNOB_RIGHT},
        {"eu", 530, 80, OUTER_KNOB_LEFT}, {"eu", 567, 90, INNER_KNOB_LEFT},   // the shared column
        {"eu", 575, 90, INNER_KNOB_RIGHT}, {"eu", 590, 80, OUTER_KNOB_RIGHT},
        {"us", 530, 80, OUTER_KNOB_LEFT}, {"us", 555, 90, INNER_KNOB_LEFT},
        {"us", 575, 90, INNER_KNOB_RIGHT}, {"us", 590, 80, OUTER_KNOB_RIGHT},
    };
    // The same build suffix as in the test names picks this build's rows.
    const std::string suffix = std::string(build.name).substr(17);
    for (const Case& c : cases) {
        if (suffix != c.build) continue;
        EXPECT_EQ(xpdr.hotspot_at(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    // The shared column of the eu build runs one callback, not both.
    if (suffix == "eu") {
        // At x 567 the inner-left and outer areas of the eu build meet. A click there with the
        // thousands selected sends one thousands-down event, the inner-left action.
        panel.click_at(xpdr, 567, 90);
        at_second(100);
        EXPECT_EQ(new_events(), Events{DOWN[1]});
    }
}

TEST_P(Transponder, KeepsItsStateAcrossKillAndReinstall)
{
    switch_on(ALT_KEY);
    // The gauge is killed and installed again on the same panel. It comes back in ALT mode with
    // the code display shown.
    panel.kill(xpdr);
    panel.install(xpdr);
    at_second(100);
    EXPECT_EQ(lit(ALT_LIGHT), 1);
    EXPECT_HIDDEN(xpdr, CODE_DISPLAY, false);
}

// The transponder shows whatever code the host reports, each BCD digit printed as a decimal number, so a
// digit above 7 shows as it is and one above 9 as two.
TEST_P(Transponder, ShowsTheHostsCodeDigitByDigitEvenBeyondOctal)
{
    switch_on();
    struct Case { int32_t raw; const char* shows; };
    // Each four-bit group is printed as a decimal number: 0x00A0 has 10 in the tens, so it shows
    // as "0100", and 0xFFFF shows 15 four times.
    const Case cases[] = {
        {0x0080, "0080"}, {0x7777, "7777"}, {0x0009, "0009"}, {0x00A0, "0100"},
        {0xA000, "10000"}, {0xFFFF, "15151515"}, {0x71234, "1234"},   // bits above the four digits are not shown
    };
    for (const Case& c : cases) {
        // hold keeps the raw integer in the simulation's squawk variable until release, so the
        // frame reads that raw value.
        VAR_VALUE raw{};
        raw.i = c.raw;
        panel.sim().hold(token::SQUAWK, raw);
        at_second(100);
        EXPECT_TEXT(xpdr, CODE_DISPLAY, c.shows) << std::hex << c.raw;
    }
    // After release, the squawk reads back as the 1234 set in SetUp.
    panel.sim().release(token::SQUAWK);
    at_second(100);
    EXPECT_TEXT(xpdr, CODE_DISPLAY, "1234");
}
