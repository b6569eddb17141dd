// The large navigator on a panel of its own, driven like a pilot would: power, keys, knobs, frames.
#pragma once

#include "large_navigator/numbering.h"
#include "instruments/gps_navigator_fixture.h"

#include <cmath>
#include <string>

namespace nav_test {

using namespace large_navigator;

struct Build {
    const char* name;
    bool com;                 // carries the COM section
};

inline void PrintTo(const Build& b, std::ostream* os) { *os << b.name; }

inline const Build COM1{"GPSCOM1_Corvane_RN4", true};
inline const Build COM2{"GPSCOM2_Corvane_RN4", true};
inline const Build GPS{"GPS_Corvane_RN3", false};

inline std::string build_label(const ::testing::TestParamInfo<Build>& info)
{
    const std::string n = info.param.name;
    return n.substr(0, n.find('_'));
}

// What the GPS-only build leaves out: the two frequency displays, the transfer area, COM and INFO keys.
constexpr int COM_SECTION_ELEMENTS = 2;
constexpr int COM_SECTION_HOTSPOTS = 3;

// The outer ring's page groups, in its order from the navigation pages.
enum Group { NAVIGATION_GROUP, ALTITUDE_GROUP, POSITION_GROUP, TIMER_GROUP };

class Navigator : public GpsNavigatorTest {
protected:
    Build build = COM1;
    int screen_number = SELF_TEST_SCREEN;   // the self-test and message screen in this build
    int int_key = INT_KEY;

    void load(const Build& b)
    {
        build = b;
        at_hand = &panel.load(gauge_path(b.name));
        screen_number = number_in_build(b.name, COM1.name, SELF_TEST_SCREEN, false);
        int_key = number_in_build(b.name, COM1.name, INT_KEY, true);
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frame();
    }

    host::Gauge& g() { return *at_hand; }

    // The power knob turned on; the banner shows from the next frame.
    void switch_on() { press(POWER_KNOB_ON); }

    // Switched on and the self-test skipped: navigation page 1.
    void operate()
    {
        switch_on();
        press(int_key);
        new_events();
        new_sounds();
    }

    // From navigation page 1 to sub-page `page` of the group, a click of the knobs at a time.
    void go_to(Group group, int page)
    {
        for (int g = NAVIGATION_GROUP; g < group; ++g) press(OUTER_KNOB_RIGHT);
        for (int p = 1; p < page; ++p) press(INNER_KNOB_RIGHT);
    }

    // A frame without bus power, then `frames_after` frames with it.
    void power_failure_for(int frames_after)
    {
        panel.sim().set(token::BUS_POWER, 0.0);
        panel.frame();
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frames(frames_after);
    }

    const std::string& text(int e) { return at_hand->element(e).text; }
    bool shown(int e) { return !at_hand->element(e).hidden; }
    int frame_of(int e) { return at_hand->element(e).frame; }
    int screen() { return frame_of(screen_number); }
    const char* font(int e) { return reinterpret_cast<ELEMENT_STRING*>(at_hand->element(e).record)->font_name; }
};

} // namespace nav_test
