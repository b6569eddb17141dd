// The NAV/COM radio on a panel of its own, in either build, with the pilot's actions and a look at which
// elements the host shows.
#pragma once

#include "navcom_radio/numbering.h"
#include "panel_fixture.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

using namespace navcom_radio;

// What the two builds differ in: the simulation's NAV1/COM1 or NAV2/COM2 variables and events.
struct NavcomBuild {
    const char* name;
    int32_t com_active, com_standby, nav_active, nav_standby;
    int32_t radial, bearing_term, dme_availability, course, deviation, dme_distance, dme_speed, to_from, nav_audio;
    uint32_t com_mhz_down, com_mhz_up, com_khz_down, com_khz_up, com_swap;
    uint32_t nav_mhz_down, nav_mhz_up, nav_khz_down, nav_khz_up, nav_swap;
    uint32_t course_outer_down, course_outer_up, course_inner_down, course_inner_up, audio_toggle;
};

inline void PrintTo(const NavcomBuild& b, std::ostream* os) { *os << b.name; }

inline const NavcomBuild NAVCOM1{
    "NAVCOM1_Corvane_QT2",
    token::COM1_ACTIVE, token::COM1_STANDBY, token::NAV1_ACTIVE, token::NAV1_STANDBY,
    token::NAV1_RADIAL, token::NAV1_BEARING_TERM, token::NAV1_DME_FLAGS, token::NAV1_COURSE, token::NAV1_DEVIATION,
    token::NAV1_DME_NM, token::NAV1_DME_SPEED, token::NAV1_TO_FROM, token::NAV1_AUDIO,
    key_event::COM1_STANDBY_MHZ_DOWN, key_event::COM1_STANDBY_MHZ_UP, key_event::COM1_STANDBY_KHZ_DOWN,
    key_event::COM1_STANDBY_KHZ_UP, key_event::COM1_SWAP,
    key_event::NAV1_STANDBY_MHZ_DOWN, key_event::NAV1_STANDBY_MHZ_UP, key_event::NAV1_STANDBY_KHZ_DOWN,
    key_event::NAV1_STANDBY_KHZ_UP, key_event::NAV1_SWAP,
    key_event::NAV1_COURSE_OUTER_DOWN, key_event::NAV1_COURSE_OUTER_UP, key_event::NAV1_COURSE_INNER_DOWN,
    key_event::NAV1_COURSE_INNER_UP, key_event::NAV1_AUDIO_TOGGLE};
inline const NavcomBuild NAVCOM2{
    "NAVCOM2_Corvane_QT2",
    token::COM2_ACTIVE, token::COM2_STANDBY, token::NAV2_ACTIVE, token::NAV2_STANDBY,
    token::NAV2_RADIAL, token::NAV2_BEARING_TERM, token::NAV2_DME_FLAGS, token::NAV2_COURSE, token::NAV2_DEVIATION,
    token::NAV2_DME_NM, token::NAV2_DME_SPEED, token::NAV2_TO_FROM, token::NAV2_AUDIO,
    key_event::COM2_STANDBY_MHZ_DOWN, key_event::COM2_STANDBY_MHZ_UP, key_event::COM2_STANDBY_KHZ_DOWN,
    key_event::COM2_STANDBY_KHZ_UP, key_event::COM2_SWAP,
    key_event::NAV2_STANDBY_MHZ_DOWN, key_event::NAV2_STANDBY_MHZ_UP, key_event::NAV2_STANDBY_KHZ_DOWN,
    key_event::NAV2_STANDBY_KHZ_UP, key_event::NAV2_SWAP,
    key_event::NAV2_COURSE_OUTER_DOWN, key_event::NAV2_COURSE_OUTER_UP, key_event::NAV2_COURSE_INNER_DOWN,
    key_event::NAV2_COURSE_INNER_UP, key_event::NAV2_AUDIO_TOGGLE};

inline std::string build_suffix(const ::testing::TestParamInfo<NavcomBuild>& info)
{
    return std::string(info.param.name).substr(0, 7);
}

class NavcomRadio : public PanelTest, public ::testing::WithParamInterface<NavcomBuild> {
protected:
    const NavcomBuild& build = GetParam();
    host::Gauge& radio = panel.load(gauge_path(build.name));

    void SetUp() override
    {
        at_hand = &radio;
        set(build.com_active, 0x1890);
        set(build.com_standby, 0x1800);
        set(build.nav_active, 0x1580);   // a VOR
        set(build.nav_standby, 0x0955);  // a localizer
        set(token::BUS_POWER, 1);
        panel.frame();
    }

    void set(int32_t token, double value) { panel.sim().set(token, value); }

    // Lets the display catch up with a changed value: an element that uses a value computed by an element
    // drawn after it (the station type, TO/FROM, the TO bearing) shows it one frame later.
    void settle() { panel.frames(2); }

    // A VOR received: the radial source, the two bearing terms and the TO/FROM flag.
    void receive(double radial_source, double bearing_term, double heading, int to_from)
    {
        set(build.radial, radial_source);
        set(build.bearing_term, bearing_term);
        set(token::HEADING, heading);
        set(build.to_from, to_from);
    }

    void dme(double availability, double distance, double speed)
    {
        set(build.dme_availability, availability);
        set(build.dme_distance, distance);
        set(build.dme_speed, speed);
    }

    // Switched on, then the given keys pressed together; what they sent and sounded is forgotten.
    void switch_on(std::initializer_list<int> then = {})
    {
        press(POWER_KNOB_RIGHT);
        if (then.size() > 0) press(then);
        new_events();
        new_sounds();
    }

    bool shown(Element e) const { return !radio.element(e).hidden; }

    // Every element the host shows among `of`.
    std::set<int> shown_among(const std::set<int>& of) const
    {
        std::set<int> out;
        for (int e : of)
            if (!radio.element(e).hidden) out.insert(e);
        return out;
    }
};

// The texts and symbols right of the frequencies, from x = 324.
inline const std::set<int> NAVIGATION_DISPLAY = {
    VOR_LABEL, LOC_LABEL, FROM_LABEL, TO_LABEL, BEARING_VALUE, NO_BEARING_DASHES, BEARING_CALCULATION,
    SELECTED_COURSE, SELECT_COM_PROMPT, EMERGENCY_PROMPT, SELECT_NAV_PROMPT, SHOW_DME_PROMPT, REMOVE_DME_PROMPT,
    FLAG_MESSAGE, DME_DISTANCE, DME_SPEED, TIME_HOURS, TIME_MINUTES, NO_DISTANCE_DASHES, NO_SPEED_DASHES,
    TO_FROM_CALCULATION, NAV_FREQUENCY_CALCULATION, DEVIATION_BAR_RIGHT, LEFT_MASK, DEVIATION_BAR_LEFT,
    RIGHT_MASK, TO_FROM_SYMBOL, IDENT_MESSAGE, VOICE_MESSAGE};

// A label printed with its element's value far to the right in a 200-character field: the words, then the
// number, which lies outside the box.
inline std::string label_text(const std::string& words, const std::string& number = "0")
{
    return words + std::string(200 - number.size(), ' ') + number;
}
