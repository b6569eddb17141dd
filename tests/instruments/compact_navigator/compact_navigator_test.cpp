// The compact navigators as the pilot uses them: rules every build shares, run on all three.
#include "compact_navigator_fixture.h"

using namespace navigator_test;

// Runs each test once per build. The Navigator base loads the gauge named by the parameter, sets
// the bus to 1.0 and draws one frame, so every test starts with bus power but with the knob still
// at OFF.
class EveryBuild : public Navigator, public ::testing::WithParamInterface<Build> {
protected:
    EveryBuild() : Navigator(GetParam()) {}
};

// build_label names the instances "GPSCOM1" and "GPSCOM2" (the first seven characters of the build
// name) and "GPS_only".
INSTANTIATE_TEST_SUITE_P(Builds, EveryBuild, ::testing::Values(COM1, COM2, GPS_ONLY), build_label);

TEST_P(EveryBuild, ComesUpSwitchedOffWithTheCountdownSetAtThreeMinutes)
{
    // The GPS-only build loads COM_SECTION_ELEMENTS (3) fewer elements than ELEMENT_COUNT; the COM
    // builds load them all.
    EXPECT_EQ(gps.elements().size(), static_cast<size_t>(ELEMENT_COUNT - (build.com ? 0 : COM_SECTION_ELEMENTS)));
    EXPECT_EQ(frame(POWER_KNOB), 0);
    // Before power-on, neither page text, lamps, marker nor symbol is drawn; describe() prints the
    // whole gauge when one fails.
    for (Element e : {ETE_CAPTION, BEARING, MSG_LAMP, GPS_MODE_MARKER, COUNTDOWN_HOURS, AIRCRAFT_SYMBOL})
        EXPECT_TRUE(el(e).hidden) << gps.describe();
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_NONE);
    EXPECT_EQ(send_msg(), 0);

    switch_on();
    // The click runs no frame of its own, so the explicit frame below draws page 7 with the
    // setting it loaded; the texts carry their colons, so 3 minutes reads "00:03:00".
    click(SMALL_KNOB_LEFT);   // page 0 to 7, which loads the setting
    panel.frame();
    EXPECT_EQ(text(COUNTDOWN_HOURS) + text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS), "00:03:00");
}

// The schedule traced: title ticks 1 to 53, memory 54 to 89, software 90 to 125, passed 126 to
// 161, pages at 162, which is SELF_TEST_TICKS (54 + 3 * 36).
TEST_P(EveryBuild, SelfTestShowsEachScreenForItsTicksThenThePages)
{
    press(POWER_KNOB_ON);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{CLICK_SOUND});
    struct Step { int ticks_after_click; int screen; };
    const Step steps[] = {{1, SELF_TEST_TITLE},     {53, SELF_TEST_TITLE},     {54, SELF_TEST_MEMORY},
                          {89, SELF_TEST_MEMORY},   {90, SELF_TEST_SOFTWARE},  {125, SELF_TEST_SOFTWARE},
                          {126, SELF_TEST_PASSED},  {161, SELF_TEST_PASSED},   {162, SELF_TEST_NONE}};
    // press has already run one frame after the click, so the count of ticks done starts at 1, not
    // 0.
    int done = 1;
    for (const Step& s : steps) {
        panel.frames(s.ticks_after_click - done);
        done = s.ticks_after_click;
        EXPECT_EQ(frame(SELF_TEST_SCREENS), s.screen) << "tick " << s.ticks_after_click;
        // The page-0 caption is the sign that the pages have taken over from the screens.
        EXPECT_EQ(shown(ETE_CAPTION), s.screen == SELF_TEST_NONE) << "tick " << s.ticks_after_click;
    }
    to_page(5);
    // Right after the test, the flight timer on page 5 reads zero.
    EXPECT_EQ(text(FLIGHT_HOURS) + text(FLIGHT_MINUTES), "00:00");

    // Clicking ON again restarts the test at the title, silently.
    press(POWER_KNOB_ON);
    // The knob is already at ON, so no click sound plays, yet the test restarts.
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_TITLE);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{});
}

// A bus of 2.0 is neither power nor a power failure: the self-test waits where it was until the power is
// back, and then takes its remaining ticks.
TEST_P(EveryBuild, SelfTestStepsEndOnlyWhilePowered)
{
    press(POWER_KNOB_ON);
    // press's own frame plus 60 is tick 61, inside the memory step (54 to 89).
    panel.frames(60);
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_MEMORY);
    panel.sim().set(token::BUS_POWER, 2.0);
    panel.frames(SELF_TEST_TICKS);
    // On a bus of 2.0 the screens are dark, even though 162 more ticks pass.
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_NONE) << "dark";
    panel.sim().set(token::BUS_POWER, 1.0);
    panel.frame();
    // The memory step's time ran out in the dark, so it ends on the first powered update; software
    // then takes its full 36 ticks, as the next check shows.
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_SOFTWARE)
        << "the step whose time ran out while unpowered ends with the power back";
    panel.frames(36);
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_PASSED);
}

// A host that skips tick values must not leave the unit in a self-test step: each step ends once the
// counter has reached or passed its target, one step per update.
TEST_P(EveryBuild, SelfTestStepsEndWhenTheTickCounterJumpsPastTheirTarget)
{
    press(POWER_KNOB_ON);
    // press has already advanced the counter by one frame, so the click happened one tick before
    // the current value.
    const double clicked_at = panel.sim().number(token::TICKS) - 1;
    struct Jump { double tick; int screen; };
    // Each step's target counts from the tick at which the step before it ended. Memory starts at
    // +70, so at +500 it ends and software starts, with its target at +536, which is why +501
    // still shows software. Passed starts at +9000 and ends at +9036.
    for (Jump j : {Jump{clicked_at + 50, SELF_TEST_TITLE}, {clicked_at + 70, SELF_TEST_MEMORY},
                   {clicked_at + 500, SELF_TEST_SOFTWARE}, {clicked_at + 501, SELF_TEST_SOFTWARE},
                   {clicked_at + 9000, SELF_TEST_PASSED}, {clicked_at + 9036, SELF_TEST_NONE}}) {
        // hold pins the tick counter at the given value; otherwise each frame would advance it.
        // The release after the loop gives it back to the simulator.
        hold(token::TICKS, j.tick);
        panel.frame();
        EXPECT_EQ(frame(SELF_TEST_SCREENS), j.screen) << "tick " << j.tick - clicked_at << " after the click";
    }
    panel.sim().release(token::TICKS);
}

TEST_P(EveryBuild, SmallKnobTurnsPagesRoundBothWays)
{
    switch_on();
    // The right-hand text of each page names it.
    const Element page_text[8] = {BEARING, CROSS_TRACK, TRACK_ERROR, GROUND_SPEED, MIN_SAFE_ALTITUDE, UTC_CAPTION,
                                  PDOP_CAPTION, COUNTDOWN_CAPTION};
    panel.sim().set(token::AIRSPEED, 100.0);
    // Returns the highest page whose right-hand text is shown, or -1 if none is.
    auto page_shown = [&] {
        int found = -1;
        for (int p = 0; p < 8; ++p)
            if (shown(page_text[p])) found = p;
        return found;
    };
    EXPECT_EQ(page_shown(), 0);
    // Left from page 0 wraps to 7; right from 7 wraps back to 0.
    for (int expected : {7, 6, 5}) {
        press(SMALL_KNOB_LEFT);
        EXPECT_EQ(page_shown(), expected);
    }
    for (int expected : {6, 7, 0, 1}) {
        press(SMALL_KNOB_RIGHT);
        EXPECT_EQ(page_shown(), expected);
    }
    EXPECT_TRUE(shown(GPS_MODE_MARKER));
    // Two steps left from page 1 land on page 7, the timer page.
    press(SMALL_KNOB_LEFT, 2);
    EXPECT_FALSE(shown(GPS_MODE_MARKER)) << "no marker on the timer page";
}

TEST_P(EveryBuild, CountdownCursorMovesWithinHoursMinutesSecondsAndFieldsWrap)
{
    switch_on();
    press(SMALL_KNOB_LEFT);   // page 7
    press(SEL_KEY);
    // until_second(true) waits for the lit half of the blink, so the cursor is checked while it is
    // visible.
    until_second(true);
    EXPECT_TRUE(shown(COUNTDOWN_CURSOR));
    // Cursor frames 1, 2 and 3 stand for hours, minutes and seconds.
    EXPECT_EQ(frame(COUNTDOWN_CURSOR), 2) << "editing starts on the minutes";
    struct Move { Hotspot knob; int field; };
    // The large knob moves the cursor and stops at either end: a second left from hours stays on
    // 1, and a second right from seconds stays on 3.
    for (Move m : {Move{LARGE_KNOB_LEFT, 1}, {LARGE_KNOB_LEFT, 1}, {LARGE_KNOB_RIGHT, 2}, {LARGE_KNOB_RIGHT, 3},
                   {LARGE_KNOB_RIGHT, 3}, {LARGE_KNOB_LEFT, 2}}) {
        press(m.knob);
        until_second(true);
        EXPECT_EQ(frame(COUNTDOWN_CURSOR), m.field);
    }
    // The small knob now changes the minutes, not the page: 03 down four times wraps to 59.
    press(SMALL_KNOB_LEFT, 4);
    EXPECT_TRUE(shown(COUNTDOWN_CAPTION));
    EXPECT_EQ(text(COUNTDOWN_MINUTES), "59:");
    press(LARGE_KNOB_LEFT);
    press(SMALL_KNOB_LEFT);
    // Hours wrap from 00 down to 99.
    EXPECT_EQ(text(COUNTDOWN_HOURS), "99:");
    press(LARGE_KNOB_RIGHT, 2);
    press(SMALL_KNOB_RIGHT);
    // The large knob moves from hours to seconds, and the small knob raises the seconds from 00 to
    // 01.
    EXPECT_EQ(text(COUNTDOWN_HOURS) + text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS), "99:59:01");
    until_second(false);
    EXPECT_FALSE(shown(COUNTDOWN_CURSOR)) << "the cursor blinks";
}

TEST_P(EveryBuild, CountdownRunsFromEntToZeroAndRaisesItsMessage)
{
    switch_on();
    press(SMALL_KNOB_LEFT);   // page 7, 00:03:00 loaded
    // The start time is set and drawn before ENT, so the countdown starts at 1000.4.
    panel.sim().set(token::SIMULATION_TIME, 1000.4);
    panel.frame();
    press(ENT_KEY);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{SOFT_CLICK_SOUND});
    EXPECT_EQ(text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS), "03:00");
    panel.sim().set(token::SIMULATION_TIME, 1120.0);
    panel.frame();
    // The expected readings fit whole-second counting: with 1000.4 counted as 1000, the end falls
    // at 1180. So 1120.0 leaves 60 s ("01:00"), 1179.9 still leaves one second, and 1180.1 reaches
    // zero.
    EXPECT_EQ(text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS), "01:00");
    panel.sim().set(token::SIMULATION_TIME, 1179.9);
    panel.frame();
    EXPECT_EQ(text(COUNTDOWN_SECONDS), "01");
    EXPECT_EQ(send_msg(), 0);
    panel.sim().set(token::SIMULATION_TIME, 1180.1);
    panel.frame();
    EXPECT_EQ(text(COUNTDOWN_SECONDS), "00");
    // Expiry publishes message code 1, and the MSG lamp then blinks with the second.
    EXPECT_EQ(send_msg(), 1);
    until_second(true);
    EXPECT_TRUE(shown(MSG_LAMP));
    until_second(false);
    EXPECT_FALSE(shown(MSG_LAMP));

    press(MSG_KEY);
    // The message view takes the place of the timer page.
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_COUNTDOWN_EXPIRED) << "Countdown Timer Expired";
    EXPECT_FALSE(shown(COUNTDOWN_CAPTION));
    // The second MSG acknowledges: the screen closes, the code returns to 0 and the timer stays at
    // zero rather than restarting.
    press(MSG_KEY);
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_NONE);
    EXPECT_EQ(send_msg(), 0);
    EXPECT_EQ(text(COUNTDOWN_SECONDS), "00") << "stopped";
}

TEST_P(EveryBuild, CountdownEndsEvenWhenTheClockJumpsPastIt)
{
    switch_on();
    press(SMALL_KNOB_LEFT);
    press(ENT_KEY);
    // A one-hour jump on a three-minute countdown still ends it at zero, not below.
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 3600.0);
    panel.frame();
    EXPECT_EQ(send_msg(), 1);
    EXPECT_EQ(text(COUNTDOWN_HOURS) + text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS), "00:00:00");
}

TEST_P(EveryBuild, SelStopsTheCountdownAndEntNeedsASetting)
{
    switch_on();
    press(SMALL_KNOB_LEFT);
    press(ENT_KEY);
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 100.0);
    panel.frame();
    const std::string left = text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS);
    // 100 s after ENT on a 180 s setting leaves 80 s; depending on where in its second ENT fell,
    // the display reads 01:20 or 01:19.
    EXPECT_TRUE(left == "01:20" || left == "01:19") << left;
    // SEL stops the countdown; 100 s later and two frames on, the display still shows the
    // remaining time it had.
    press(SEL_KEY);
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 100.0);
    panel.frames(2);
    EXPECT_EQ(text(COUNTDOWN_MINUTES) + text(COUNTDOWN_SECONDS), left) << "stopped, the seconds left kept";

    // A setting of 00:00:00 neither starts the timer nor ends the editing.
    press(SMALL_KNOB_LEFT, 3);   // minutes 03 to 00, which also loads 0
    // With a setting of zero, ENT starts nothing: the cursor stays and no expiry message is
    // raised.
    press(ENT_KEY);
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 100.0);
    panel.frame();
    until_second(true);
    EXPECT_TRUE(shown(COUNTDOWN_CURSOR)) << "still editing";
    EXPECT_EQ(send_msg(), 0);
}

TEST_P(EveryBuild, UtcEditingOnPage5SendsTheHostsClockEvents)
{
    switch_on();
    to_page(5);
    // The host's UTC hour is read before editing, so the event's effect can be checked against it.
    const int hour = static_cast<int>(panel.sim().number(token::UTC_HOUR));
    press(SEL_KEY);
    until_second(false);
    EXPECT_FALSE(shown(UTC_HOURS)) << "the field under the cursor blinks";
    EXPECT_TRUE(shown(UTC_MINUTES));
    until_second(true);
    EXPECT_TRUE(shown(UTC_HOURS));

    press(SMALL_KNOB_RIGHT);
    panel.frame();
    EXPECT_EQ(new_events(), std::vector<uint32_t>{key_event::UTC_HOURS_UP});
    // The gauge sends UTC_HOURS_UP and the host itself advances its clock, wrapping 23 to 0.
    EXPECT_EQ(static_cast<int>(panel.sim().number(token::UTC_HOUR)), (hour + 1) % 24);
    EXPECT_TRUE(shown(UTC_CAPTION)) << "the page stays";

    // There are only two UTC fields, so the second turn to the right stays on the minutes.
    press(LARGE_KNOB_RIGHT, 2);   // minutes, and no further
    press(SMALL_KNOB_LEFT);
    press(LARGE_KNOB_LEFT, 2);    // hours, and no further
    press(SMALL_KNOB_LEFT);
    EXPECT_EQ(new_events(), (std::vector<uint32_t>{key_event::UTC_MINUTES_DOWN, key_event::UTC_HOURS_DOWN}));

    press(ENT_KEY);
    press(SMALL_KNOB_RIGHT);
    // After ENT the small knob sends no UTC event and turns to page 6.
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
    EXPECT_TRUE(shown(PDOP_CAPTION)) << "ENT ended the editing: the knob turns pages again";
}

TEST_P(EveryBuild, MessageTwoWaitsForTheSelfTestAndComesBackAfterAcknowledgement)
{
    // With the GPS flags at 64 the unit flags message 2, but only once the self-test is over.
    panel.sim().set(token::GPS_FLAGS, 64);
    press(POWER_KNOB_ON);
    panel.frames(SELF_TEST_TICKS - 1);
    // press's frame plus SELF_TEST_TICKS - 1 is tick 162; the code is still 0 then, and two frames
    // later it reads 2.
    EXPECT_EQ(send_msg(), 0) << "never during the self-test";
    panel.frames(2);
    EXPECT_EQ(send_msg(), 2);
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_NONE) << "only flagged";

    press(MSG_KEY);
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_EMPTY_TO_WAYPOINT) << "Empty To Waypoint: Cannot Compute Nav";
    EXPECT_FALSE(shown(BEARING));
    // click runs no frame, and the code is published at the end of an update, so it still reads 2
    // before the next frame.
    click(MSG_KEY);
    EXPECT_EQ(send_msg(), 2) << "published at the end of the update";
    panel.frame();
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_NONE);
    // While the flag remains, acknowledging closes the view but the message is raised again.
    EXPECT_EQ(send_msg(), 2) << "raised again while the waypoint is empty";
    EXPECT_TRUE(shown(BEARING));

    // 72 still holds the 64 bit, so viewing and acknowledging leave message 2 in place.
    panel.sim().set(token::GPS_FLAGS, 72);
    press(MSG_KEY, 2);
    EXPECT_EQ(send_msg(), 2);
    panel.sim().set(token::GPS_FLAGS, 0);
    panel.frame();   // the hidden status text reads the flags; the next update sees them
    press(MSG_KEY, 2);
    EXPECT_EQ(send_msg(), 0);
}

TEST_P(EveryBuild, ArrivalOpensItsViewWhileTheTimeEnRouteIsInItsWindow)
{
    switch_on();
    // 72 m/s is 139.968 kt in the unit's knots.
    auto seconds_out = [&](double s) { fly(s / 3600.0 * 72 * 1.944 * METRES_PER_NM, 72); };
    struct Case { double seconds; int code; int screen; };
    // At 40 s out nothing happens; at 39 s and 32.6 s message 3 is raised and the arrival view
    // opens.
    for (Case c : {Case{40.0, 0, MESSAGE_NONE}, {39.0, 3, MESSAGE_ARRIVAL}, {32.6, 3, MESSAGE_ARRIVAL}}) {
        seconds_out(c.seconds);
        panel.frame();
        EXPECT_EQ(send_msg(), c.code) << c.seconds << " s";
        EXPECT_EQ(frame(MESSAGE_SCREENS), c.screen) << c.seconds << " s";
    }
    seconds_out(35.0);
    press(MSG_KEY);
    // At 35 s the time is still inside the window, so the view reopens on the next update.
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_ARRIVAL)
        << "MSG inside the window closes the view only until the next update";
    seconds_out(20.0);
    press(MSG_KEY);
    // At 20 s the time is outside the window, so MSG closes the view for good and the code drops
    // to 0.
    EXPECT_EQ(frame(MESSAGE_SCREENS), MESSAGE_NONE);
    EXPECT_EQ(send_msg(), 0);

    // With zero ground speed there is no time en route, so the ETE shows 00:00 and no arrival is
    // raised.
    fly(5000, 0);   // no ground speed: no time en route, no arrival
    panel.frame();
    EXPECT_EQ(text(ETE_HOURS) + text(ETE_MINUTES), "00:00");
    EXPECT_EQ(send_msg(), 0);
}

TEST_P(EveryBuild, NavEndsTheLateSelfTestWithoutStartingTheFlightTimer)
{
    press(POWER_KNOB_ON);
    // press's frame plus 90 is tick 91, inside the software step (90 to 125).
    panel.frames(54 + 36);   // software test in progress
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_SOFTWARE);
    press(NAV_KEY);
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_NONE);
    EXPECT_TRUE(shown(BEARING));
    // Two hours after a self-test ended by NAV, the flight timer still shows zero, so it never
    // started.
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 7200.0);
    to_page(5);
    EXPECT_EQ(text(FLIGHT_HOURS) + text(FLIGHT_MINUTES), "00:00");
}

TEST_P(EveryBuild, FlightTimerStopsAtTheOffClickAndHoldsAt99Hours59)
{
    switch_on();
    to_page(5);
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 3725.0);
    panel.frame();
    // 3725 s is 1 h 2 min 5 s; the seconds are dropped, giving "01:02".
    EXPECT_EQ(text(FLIGHT_HOURS) + text(FLIGHT_MINUTES), "01:02");
    panel.sim().set(token::SIMULATION_TIME, panel.sim().number(token::SIMULATION_TIME) + 100 * 3600.0);
    panel.frame();
    // After another 100 hours the timer holds at 99:59 rather than wrapping.
    EXPECT_EQ(text(FLIGHT_HOURS) + text(FLIGHT_MINUTES), "99:59");

    press(POWER_KNOB_OFF);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{CLICK_SOUND});
    // At the off click the timer field is hidden, but its text keeps the last value.
    EXPECT_TRUE(el(FLIGHT_HOURS).hidden);
    EXPECT_EQ(text(FLIGHT_HOURS) + text(FLIGHT_MINUTES), "99:59") << "kept while stopped";
    press(POWER_KNOB_OFF);
    EXPECT_EQ(new_sounds(), std::vector<std::string>{}) << "the knob clicks only when it turns";
}

TEST_P(EveryBuild, DeviationBarFollowsTheCrossTrackErrorUpToFiveMiles)
{
    switch_on();
    to_page(1);
    struct Case { double nm; bool right; bool left; double dx; const char* shows; };
    // The bar moves 10.2 units per mile (2.5 nm gives 25.5, -0.05 nm gives -0.51) and stops at 51,
    // which is 5 nm. The text shows the size of the error to one decimal, rounded (0.05 shows
    // "0.1"), and reads 99.9 beyond that.
    const Case cases[] = {
        {0.0, false, false, 0.0, "0.0"},
        {2.5, true, false, 25.5, "2.5"},
        {-2.5, false, true, -25.5, "2.5"},
        {-0.05, false, true, -0.51, "0.1"},
        {7.3, true, false, 51.0, "7.3"},
        {-120.0, false, true, -51.0, "99.9"},
    };
    for (const Case& c : cases) {
        // fly's third argument is the cross-track error in metres; its sign picks the bar.
        fly(1000, 50, c.nm * METRES_PER_NM);
        panel.frame();
        EXPECT_EQ(shown(RIGHT_BAR), c.right) << c.nm;
        EXPECT_EQ(shown(RIGHT_BAR_MASK), c.right) << c.nm;
        EXPECT_EQ(shown(LEFT_BAR), c.left) << c.nm;
        EXPECT_EQ(shown(LEFT_BAR_MASK), c.left) << c.nm;
        EXPECT_TRUE(shown(AIRCRAFT_SYMBOL));
        // Only the bar on the error's side is checked for its offset; at 0.0 that is the right
        // bar, with dx 0.
        EXPECT_NEAR((c.nm < 0 ? el(LEFT_BAR) : el(RIGHT_BAR)).dx, c.dx, 1e-3) << c.nm;
        EXPECT_EQ(text(CROSS_TRACK), c.shows) << c.nm;
    }
}

TEST_P(EveryBuild, PagesShowTheHostsGpsSolutionInTheirFormats)
{
    switch_on();
    struct Case { int page; std::vector<std::pair<int32_t, double>> sim; Element element; const char* shows; };
    const double nm = METRES_PER_NM;
    // The expected values trace as follows. 1.75 h gives ETE "01:" "45". 1.99 h gives 1 h 59.4
    // min, which shows "59". 72 m/s is 139.97 kt, which shows "140kts". 3.14 rad is 179.9 degrees,
    // which shows "180". -10 degrees wraps to "350".
    const Case cases[] = {
        // 2.493 nm at 139.97 kt: 0.0178 h
        {0, {{token::GPS_DISTANCE, 4630}, {token::GPS_GROUND_SPEED, 72}}, ETE_MINUTES, "01"},
        {0, {{token::GPS_DISTANCE, 4630}, {token::GPS_GROUND_SPEED, 72}}, DISTANCE, "  2nm"},
        {0, {{token::GPS_DISTANCE, 1.75 * 100 * nm}, {token::GPS_GROUND_SPEED, 100 / 1.944}}, ETE_HOURS, "01:"},
        {0, {{token::GPS_DISTANCE, 1.75 * 100 * nm}, {token::GPS_GROUND_SPEED, 100 / 1.944}}, ETE_MINUTES, "45"},
        {0, {{token::GPS_DISTANCE, 1.99 * 100 * nm}, {token::GPS_GROUND_SPEED, 100 / 1.944}}, ETE_MINUTES, "59"},
        {0, {{token::GPS_BEARING, 3.14}}, BEARING, "BRG 180"},
        {2, {{token::GPS_DESIRED_TRACK, -10 * 3.14 / 180}}, DESIRED_TRACK, "Dtk 350"},
        {2, {{token::GPS_DISTANCE, 12.34 * nm}}, DISTANCE_PAGE_2, "12.3nm"},
        {3, {{token::GPS_GROUND_SPEED, 72}}, GROUND_SPEED, "Ground Sp 140kts"},
        {4, {{token::HEIGHT_ABOVE_GROUND, 300}}, MIN_SAFE_ALTITUDE, "MinSafeA  3000"},
        {6, {{token::LATITUDE, -(51 + 30.0 / 60) * 111130.555557}}, LATITUDE_DEGREES, "51\xB0"},
        {6, {{token::LATITUDE, -(51 + 30.0 / 60) * 111130.555557}}, LATITUDE_SOUTH, "30.00S"},
        {6, {{token::LONGITUDE, (7 + 15.5 / 60) * 11930430.0}}, LONGITUDE_DEGREES, "007\xB0"},
        {6, {{token::LONGITUDE, (7 + 15.5 / 60) * 11930430.0}}, LONGITUDE_EAST, "15.50E"},
        {6, {{token::LONGITUDE, -(122 + 5.25 / 60) * 11930430.0}}, LONGITUDE_WEST, "5.25W"},
    };
    // The cases are ordered by page, so the loop only ever turns right, wrapping at 8. The clicks
    // run no frames; one frame then draws the page with the values just set.
    int page = 0;
    for (const Case& c : cases) {
        for (auto [id, value] : c.sim) panel.sim().set(id, value);
        for (; page != c.page; page = (page + 1) % 8) click(SMALL_KNOB_RIGHT);
        panel.frame();
        EXPECT_TRUE(shown(c.element)) << gps.describe();
        EXPECT_EQ(text(c.element), c.shows);
    }
    // On a whole degree the minutes remainder is 0: neither hemisphere letter shows.
    panel.sim().set(token::LATITUDE, 50 * 111130.555557);
    panel.frame();
    EXPECT_FALSE(shown(LATITUDE_NORTH));
    EXPECT_FALSE(shown(LATITUDE_SOUTH));
}

TEST_P(EveryBuild, TrackCorrectsTheHeadingForDriftAboveFiveKnots)
{
    switch_on();
    to_page(2);
    panel.sim().set(token::GPS_DESIRED_TRACK, 0.0);
    struct Case { double heading, wind_from, wind, airspeed; bool shown; const char* track; const char* error; };
    const Case cases[] = {
        {90.7, 0, 0, 100, true, "Trk 090", "Tae 270"},       // no wind: the heading, truncated
        {90, 180, 20, 100, true, "Trk 101", "Tae 259"},      // sine of 90 degrees: 20 / 100 of a radian
        {350, 80, 20, 100, true, "Trk 001", "Tae 359"},      // through north
        {90, 180, 20, 5.0, false, nullptr, nullptr},
        {90, 180, 0.2, 5.1, true, "Trk 092", "Tae 268"},
        {90, 180, 20, 0.0, false, nullptr, nullptr},         // no airspeed: hidden, and no crash
    };
    for (const Case& c : cases) {
        panel.sim().set(token::HEADING, c.heading);
        panel.sim().set(token::WIND_DIRECTION, c.wind_from);
        panel.sim().set(token::WIND_SPEED, c.wind);
        panel.sim().set(token::AIRSPEED, c.airspeed);
        panel.frame();
        EXPECT_EQ(shown(TRACK), c.shown) << c.heading << " " << c.airspeed;
        EXPECT_EQ(shown(TRACK_ERROR), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(text(TRACK), c.track);
        EXPECT_EQ(text(TRACK_ERROR), c.error);
    }
}

// send_msg reads 0 once the gauge is loaded, is absent after kill and is back at 0 after install.
TEST_P(EveryBuild, PublishesItsMessageFromInstallToKill)
{
    EXPECT_EQ(panel.named_vars().read("send_msg"), std::optional<int32_t>(0));
    panel.kill(gps);
    EXPECT_EQ(panel.named_vars().read("send_msg"), std::nullopt);
    panel.install(gps);
    EXPECT_EQ(panel.named_vars().read("send_msg"), std::optional<int32_t>(0));
}

TEST_P(EveryBuild, DirectToOnlyWhilePowered)
{
    press(DIRECT_TO_KEY);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
    // Unpowered, the key still gives its soft click, but it sends no event.
    EXPECT_EQ(new_sounds(), std::vector<std::string>{SOFT_CLICK_SOUND});
    switch_on();
    press(DIRECT_TO_KEY);
    EXPECT_EQ(new_events(), std::vector<uint32_t>{key_event::DIRECT_TO});
}

// The right halves of the two knobs share the column x = 586: the small knob, first in the table, takes it.
TEST(CompactNavigatorHotspots, KnobHalvesInTableOrder)
{
    // This test uses its own panel, loading the COM1 gauge without the fixture; hotspot_at returns
    // 0 where no hotspot lies.
    host::Panel panel;
    host::Gauge& gps = panel.load(gauge_path("GPSCOM1_Corvane_QT8"));
    struct Case { int x, y, hotspot; };
    // Pixel 572 is a gap between the small knob's halves, and 599 and 545 lie just past the large
    // knob's edges; on row 80, 38 is OFF and 40 is ON.
    const Case cases[] = {
        {571, 70, SMALL_KNOB_LEFT}, {572, 70, 0}, {573, 70, SMALL_KNOB_RIGHT}, {586, 70, SMALL_KNOB_RIGHT},
        {586, 60, LARGE_KNOB_RIGHT}, {598, 70, LARGE_KNOB_RIGHT}, {599, 70, 0},
        {544, 80, LARGE_KNOB_LEFT}, {545, 80, 0}, {38, 80, POWER_KNOB_OFF}, {40, 80, POWER_KNOB_ON},
    };
    for (const Case& c : cases) EXPECT_EQ(gps.hotspot_at(c.x, c.y), c.hotspot) << c.x << "," << c.y;
}
