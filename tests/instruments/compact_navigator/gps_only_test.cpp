// What the GPS-only build does differently: the power convention of the other instruments, no COM
// section, NAV only at the late self-test screens, pages only once the self-test is over, its own layout.
#include "compact_navigator_fixture.h"

using namespace navigator_test;

// Not parameterised: every test runs on the GPS-only build, with the same start as the other
// fixtures.
class GpsOnly : public Navigator {
protected:
    GpsOnly() : Navigator(GPS_ONLY) {}
};

TEST_F(GpsOnly, HasNoComSection)
{
    EXPECT_EQ(gps.elements().size(), static_cast<size_t>(ELEMENT_COUNT - COM_SECTION_ELEMENTS));
    EXPECT_EQ(gps.hotspots().size(), static_cast<size_t>(HOTSPOT_COUNT - COM_SECTION_HOTSPOTS));
    switch_on();
    // Without the COM section, none of these clicks sends an event, even after a frame.
    for (Hotspot h : {SMALL_KNOB_LEFT, SMALL_KNOB_RIGHT, LARGE_KNOB_LEFT, LARGE_KNOB_RIGHT, NAV_KEY, MSG_KEY}) click(h);
    panel.frame();
    EXPECT_EQ(new_events(), std::vector<uint32_t>{});
}

// The bus value is truncated: 1.5 and 1.99 count as 1 and power the unit. 0.5 counts as 0, a
// failure that restarts the self-test. 2.0 is dark but no failure, so it does not restart.
TEST_F(GpsOnly, BusPowerIsTruncated)
{
    switch_on();
    struct Case { double bus; bool powered; bool restarts; };
    for (Case c : {Case{1.5, true, false}, {1.99, true, false}, {0.5, false, true}, {2.0, false, false}}) {
        panel.sim().set(token::BUS_POWER, c.bus);
        panel.frames(3);
        EXPECT_EQ(shown(BEARING), c.powered) << "bus " << c.bus;
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frame();
        EXPECT_EQ(frame(SELF_TEST_SCREENS), c.restarts ? SELF_TEST_TITLE : SELF_TEST_NONE) << "bus " << c.bus;
        // This lets a restarted self-test finish before the next case.
        panel.frames(SELF_TEST_TICKS);
    }
}

TEST_F(GpsOnly, PagesTurnOnlyOnceTheSelfTestIsOver)
{
    switch_on();
    press(SMALL_KNOB_RIGHT);
    press(POWER_KNOB_OFF);
    press(POWER_KNOB_ON);
    // The off click returned the unit to page 0, and these turns made during the self-test change
    // nothing.
    press(SMALL_KNOB_RIGHT, 3);
    panel.frames(SELF_TEST_TICKS);
    EXPECT_TRUE(shown(ETE_CAPTION)) << "page 0 after the off click, unchanged during the test";
    press(SMALL_KNOB_RIGHT);
    EXPECT_TRUE(shown(CROSS_TRACK));
}

TEST_F(GpsOnly, NavActsOnlyOnTheLateSelfTestScreens)
{
    press(POWER_KNOB_ON);
    // press's frame plus 30 is tick 31, during the title, where NAV is ignored.
    panel.frames(30);
    new_sounds();
    press(NAV_KEY);
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_TITLE) << "title: NAV does nothing";
    // 90 more frames reach tick 121, on the software screen, where NAV ends the test.
    panel.frames(54 + 36);
    press(NAV_KEY);
    EXPECT_EQ(frame(SELF_TEST_SCREENS), SELF_TEST_NONE);
    press(SMALL_KNOB_RIGHT);
    EXPECT_TRUE(shown(CROSS_TRACK)) << "NAV selected page operation";
    press(NAV_KEY);
    EXPECT_TRUE(shown(CROSS_TRACK));
    // Each of the three NAV presses gives a soft click, even the one during the title.
    EXPECT_EQ(new_sounds(), std::vector<std::string>(3, SOFT_CLICK_SOUND));
}

TEST_F(GpsOnly, MovedTextsAndRenumberedBitmaps)
{
    struct Case { Element e; int x, resource; };
    const Case cases[] = {
        {DISTANCE_PAGE_2, 177, -1}, {TRACK_ERROR_PAGE_3, 177, -1}, {MIN_SAFE_ALTITUDE, 27, -1},
        {UTC_MINUTES, 428, -1}, {UTC_CAPTION, 319, -1}, {PDOP_CAPTION, 438, -1}, {COUNTDOWN_MINUTES, 489, -1},
        {GPS_MODE_MARKER, 574, 0x2000}, {COUNTDOWN_CURSOR, 444, 0x1900}, {SELF_TEST_SCREENS, 26, 0x2100},
        {MESSAGE_SCREENS, 26, 0x2200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(el(c.e).record->position.x, c.x) << c.e;
        EXPECT_EQ(el(c.e).record->resource_id, c.resource) << c.e;
    }
    switch_on();
    to_page(4);
    panel.sim().set(token::HEIGHT_ABOVE_GROUND, 300);
    panel.frame();
    EXPECT_EQ(text(MIN_SAFE_ALTITUDE), "MinSafeA  3000");
}
