// What the screen shows. There is no page object: every display decides on every draw, from the power,
// the page group and the sub-page, whether it is on the screen, and writes its text even while hidden.
// A page is the set of displays whose condition holds.
#pragma once

#include <cmath>

#include "common/text_display.h"

namespace {

// ---- Visibility ---------------------------------------------------------------------------------------

bool navigation_page(int32_t first, int32_t last)
{
    return powered == 1 && page_group == NAVIGATION_PAGES && sub_page >= first && sub_page <= last;
}
bool altitude_page(int32_t page) { return powered == 1 && on_page(ALTITUDE_PAGES, page); }
bool position_page() { return powered == 1 && on_page(POSITION_PAGE, 1); }
bool timer_page() { return powered == 1 && on_page(TIMER_PAGE, 1); }

// A field being edited flashes: it shows only on even seconds.
bool steady_or_blink_phase(bool being_edited) { return !(edit_mode == 1 && being_edited) || blink_on == 1; }

FLOAT64 show(ELEMENT_STRING* element, bool shown, double value)
{
    set_hidden(element->header, !shown);
    return value;
}

// ---- Icons --------------------------------------------------------------------------------------------

FLOAT64 GAUGE_CALL power_knob_cb(ELEMENT_ICON*)
{
    return power_switch == 1 ? 1.0 : 0.0;
}

// The banner, the software test or its result on the screen.
bool in_self_test() { return page_group >= SELF_TEST_BANNER && page_group <= SELF_TEST_PASSED; }

// MSG flashes over the first soft key while a message waits; the double arrow stands over the COM key in
// COM mode; SKP over INT during the self-test.
FLOAT64 GAUGE_CALL label_strip_cb(ELEMENT_ICON*)
{
    const int32_t c = com_key_count;
    int frame;
    if (msg_code > NO_MESSAGE) {
        if (blink_on == 1) frame = c == 0 ? LABELS_MSG : LABELS_MSG_AND_TRANSFER;
        else frame = c == 0 ? LABELS_NONE : LABELS_TRANSFER;
    } else {
        frame = c > 0 ? LABELS_TRANSFER : LABELS_NONE;
    }
    if (in_self_test() && msg_code == NO_MESSAGE && c == 0) frame = LABELS_SKP;
    return frame;
}

// The screen background of every page, with its title where the page has one.
FLOAT64 GAUGE_CALL page_title_cb(ELEMENT_ICON* element)
{
    set_hidden(element->header, page_group < NAVIGATION_PAGES);
    if (page_group == NAVIGATION_PAGES) {
        if (sub_page >= 1 && sub_page <= 6) return TITLE_TO_WAYPOINT;
        if (sub_page == 8) return TITLE_BARO_ALTITUDE;
        return TITLE_NONE;
    }
    if (page_group == ALTITUDE_PAGES) {
        if (sub_page == 1) return TITLE_ALTITUDE_ASSIST;
        if (sub_page == 2) return TITLE_ENCODER_ALTITUDE;
        if (sub_page == 4) return TITLE_HOLD_ALTITUDE;
        return TITLE_NONE;
    }
    if (on_page(POSITION_PAGE, 1)) return TITLE_GPS_POSITION;
    if (on_page(TIMER_PAGE, 1)) return TITLE_COUNTDOWN_TIMER;
    return TITLE_NONE;
}

// Points up on course, left or right towards the desired track beyond 0.05 nm.
FLOAT64 GAUGE_CALL steering_arrow_cb(ELEMENT_ICON* element)
{
    set_hidden(element->header, !navigation_page(1, 6));
    const double x = metres_to_nm(sim(VAR_CROSS_TRACK));
    if (x > CROSS_TRACK_DEADBAND_NM) return ARROW_RIGHT;
    if (x < -CROSS_TRACK_DEADBAND_NM) return ARROW_LEFT;
    return ARROW_UP;
}

FLOAT64 GAUGE_CALL course_mark_cb(ELEMENT_ICON* element)
{
    const bool shown = powered == 1 && page_group >= NAVIGATION_PAGES && page_group < POSITION_PAGE &&
                       !on_page(NAVIGATION_PAGES, 8) && !on_page(ALTITUDE_PAGES, 4);
    set_hidden(element->header, !shown);
    return 0;
}

// Covers the selected count-down field with screen background on even seconds: the field flashes.
FLOAT64 GAUGE_CALL timer_cursor_cb(ELEMENT_ICON* element)
{
    set_hidden(element->header, !(blink_on == 1 && cursor_field > NO_FIELD && page_group == TIMER_PAGE));
    return cursor_field;
}

// The self-test screens, and a message in view over the page.
FLOAT64 GAUGE_CALL self_test_screen_cb(ELEMENT_ICON*)
{
    int frame = page_group >= SELF_TEST_DARK && page_group <= SELF_TEST_PASSED ? page_group : SCREEN_NONE;
    if (msg_code >= COUNTDOWN_EXPIRED && msg_code <= ARRIVAL)
        frame = msg_view == 1 ? SCREEN_TEST_PASSED + msg_code : SCREEN_NONE;
    return frame;
}
static_assert(int{SCREEN_TEST_PASSED} + COUNTDOWN_EXPIRED == SCREEN_COUNTDOWN_EXPIRED &&
              int{SCREEN_TEST_PASSED} + ARRIVAL == SCREEN_ARRIVAL, "message screens and codes disagree");

// ---- Time en route and cross-track: navigation pages 1 to 7 --------------------------------------------

// The label with its own (always zero) value far to the right of a 200-character field: only Ete shows.
FLOAT64 GAUGE_CALL ete_label_cb(ELEMENT_STRING* e)
{
    const double own = source_value(e);
    write_label(e, "Ete", "%200.0f", own);
    return show(e, navigation_page(1, 7), own);
}

FLOAT64 GAUGE_CALL ete_hours_cb(ELEMENT_STRING* e)
{
    const double hours = std::trunc(static_cast<double>(ete_hours));
    return show_text(e, navigation_page(1, 7), "%02.0f:", hours);
}

FLOAT64 GAUGE_CALL ete_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, navigation_page(1, 7), "%02.0f", ete_minutes);
}

FLOAT64 GAUGE_CALL cross_track_right_cb(ELEMENT_STRING* e)
{
    const float xte = cross_track_nm();
    return show_text(e, navigation_page(1, 6) && cross_track_right(xte), "%05.1f", xte);
}

FLOAT64 GAUGE_CALL cross_track_left_cb(ELEMENT_STRING* e)
{
    const float xte = cross_track_nm();
    const float magnitude = std::fmin(std::fabs(xte), CROSS_TRACK_LEFT_CAP_NM);
    return show_text(e, navigation_page(1, 6) && cross_track_left(xte), "%05.1f", magnitude);
}

// ---- Line 3 of navigation pages 1 to 6 -----------------------------------------------------------------

FLOAT64 GAUGE_CALL bearing_cb(ELEMENT_STRING* e)
{
    const float brg = bearing_deg();
    return show_text(e, navigation_page(1, 1), "Brg %03.0f", brg);
}

FLOAT64 GAUGE_CALL distance_cb(ELEMENT_STRING* e)
{
    const float nm = distance_nm();
    return show_text(e, navigation_page(1, 1), "%3.0fnm", nm);
}

FLOAT64 GAUGE_CALL desired_track_cb(ELEMENT_STRING* e)
{
    const float dtk = desired_track_deg();
    return show_text(e, navigation_page(2, 2), "Dtk %03.0f", dtk);
}

// Computes the track over ground for this draw; the displays after it show the same value.
FLOAT64 GAUGE_CALL track_cb(ELEMENT_STRING* e)
{
    track_deg = track_over_ground();
    return show_text(e, navigation_page(3, 3) && track_known(), "Trk %03.0f", track_deg);
}

FLOAT64 GAUGE_CALL track_angle_error_cb(ELEMENT_STRING* e)
{
    const float tae = desired_track_deg() - static_cast<float>(track_deg);
    return show_text(e, navigation_page(3, 3) && track_known(), "Tae %03.0f", tae);
}

FLOAT64 GAUGE_CALL flight_time_hours_cb(ELEMENT_STRING* e)
{
    return show_text(e, navigation_page(4, 4), "Ft %02.0f:", flight_hours);
}

FLOAT64 GAUGE_CALL flight_time_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, navigation_page(4, 4), "%02.0f", flight_minutes);
}

FLOAT64 GAUGE_CALL ground_speed_cb(ELEMENT_STRING* e)
{
    const float kt = ground_speed_kt();
    return show_text(e, navigation_page(4, 4), "%3.0fkts ", kt);
}

FLOAT64 GAUGE_CALL track_and_desired_cb(ELEMENT_STRING* e)
{
    return show_text(e, navigation_page(5, 5) && track_known(), "Trk %03.0f", track_deg);
}

FLOAT64 GAUGE_CALL desired_and_track_cb(ELEMENT_STRING* e)
{
    const float dtk = desired_track_deg();
    return show_text(e, navigation_page(5, 5), "Dtk %03.0f", dtk);
}

// The UTC page: the field being edited flashes.
FLOAT64 GAUGE_CALL utc_hours_cb(ELEMENT_STRING* e)
{
    const double hours = sim(VAR_UTC_HOUR);
    return show_text(e, navigation_page(6, 6) && steady_or_blink_phase(cursor_field == HOURS_FIELD), "%02.0f:", hours);
}

FLOAT64 GAUGE_CALL utc_minutes_cb(ELEMENT_STRING* e)
{
    const double minutes = sim(VAR_UTC_MINUTE);
    return show_text(e, navigation_page(6, 6) && steady_or_blink_phase(cursor_field == MINUTES_FIELD), "%02.0f UTC",
                     minutes);
}

// ---- Navigation pages 7 and 8 --------------------------------------------------------------------------

FLOAT64 GAUGE_CALL min_safe_altitude_cb(ELEMENT_STRING* e)
{
    const float msa = minimum_safe_altitude_ft();
    return show_text(e, navigation_page(7, 7), "MinSafeA    %5.0f'", msa);
}

FLOAT64 GAUGE_CALL altitude_cb(ELEMENT_STRING* e)
{
    const double ft = sim(VAR_BARO_ALTITUDE);
    return show_text(e, navigation_page(8, 8), "%5.0fft", ft);
}

FLOAT64 GAUGE_CALL above_hold_cb(ELEMENT_STRING* e)
{
    const float ft = above_hold_ft();
    return show_text(e, navigation_page(8, 8) && ft > 0.0f, "%4.0f' Above Hold", ft);
}

FLOAT64 GAUGE_CALL below_hold_cb(ELEMENT_STRING* e)
{
    const float ft = below_hold_ft();
    return show_text(e, navigation_page(8, 8) && ft > 0.0f, "%4.0f' Below Hold", ft);
}

// ---- Altitude pages ------------------------------------------------------------------------------------

FLOAT64 GAUGE_CALL altimeter_setting_cb(ELEMENT_STRING* e)
{
    const double mb = sim(VAR_ALTIMETER_SETTING);
    return show_text(e, altitude_page(1) && steady_or_blink_phase(true), "%04.1fmb", mb);
}

FLOAT64 GAUGE_CALL encoder_altitude_cb(ELEMENT_STRING* e)
{
    const float ft = encoder_altitude_ft();
    return show_text(e, altitude_page(2), "%5.0fft", ft);
}

FLOAT64 GAUGE_CALL descent_end_altitude_cb(ELEMENT_STRING* e)
{
    return show_text(e, altitude_page(3) && steady_or_blink_phase(true), "End Alt:   %3.0f00'", end_alt);
}

FLOAT64 GAUGE_CALL descent_point_cb(ELEMENT_STRING* e)
{
    const float nm = descent_point_nm();
    return show_text(e, altitude_page(3), "%3.0fnm frm nxt WP", nm);
}

FLOAT64 GAUGE_CALL vertical_speed_cb(ELEMENT_STRING* e)
{
    const float tens = vertical_speed_tens_fpm();
    return show_text(e, altitude_page(3), "%3.0f0'/Min", tens);
}

FLOAT64 GAUGE_CALL descent_ground_speed_cb(ELEMENT_STRING* e)
{
    const float kt = ground_speed_kt();
    return show_text(e, altitude_page(3), "%3.0fkts", kt);
}

FLOAT64 GAUGE_CALL hold_altitude_cb(ELEMENT_STRING* e)
{
    return show_text(e, altitude_page(4) && steady_or_blink_phase(true), "%3.0f00ft", hold_alt);
}

FLOAT64 GAUGE_CALL hold_buffer_cb(ELEMENT_STRING* e)
{
    return show_text(e, altitude_page(4), "%5.0fft", HOLD_BUFFER_FT);
}

// ---- Position page: degrees and minutes, the hemisphere by the sign of the minutes ----------------------

FLOAT64 GAUGE_CALL latitude_degrees_cb(ELEMENT_STRING* e)
{
    lat_deg = truncate_to_int(latitude_degrees());
    const double shown = std::fabs(static_cast<double>(lat_deg));
    return show_text(e, position_page(), "%02.0f\xB0", shown);
}

FLOAT64 GAUGE_CALL latitude_north_cb(ELEMENT_STRING* e)
{
    lat_min = position_minutes(latitude_degrees(), lat_deg);
    write_text(e, "%02.2fN", std::fabs(static_cast<double>(lat_min)));
    return show(e, position_page() && lat_min > 0.0f, lat_min);
}

FLOAT64 GAUGE_CALL latitude_south_cb(ELEMENT_STRING* e)
{
    write_text(e, "%02.2fS", std::fabs(static_cast<double>(lat_min)));
    return show(e, position_page() && lat_min < 0.0f, lat_min);
}

FLOAT64 GAUGE_CALL longitude_degrees_cb(ELEMENT_STRING* e)
{
    lon_deg = truncate_to_int(longitude_degrees());
    const double shown = std::fabs(static_cast<double>(lon_deg));
    return show_text(e, position_page(), "%03.0f\xB0", shown);
}

FLOAT64 GAUGE_CALL longitude_east_cb(ELEMENT_STRING* e)
{
    lon_min = position_minutes(longitude_degrees(), lon_deg);
    write_text(e, "%02.2fE", std::fabs(static_cast<double>(lon_min)));
    return show(e, position_page() && lon_min > 0.0f, lon_min);
}

// The west minutes carry their format's doubled zero flag as the unit always printed it; it means one zero.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
FLOAT64 GAUGE_CALL longitude_west_cb(ELEMENT_STRING* e)
{
    write_text(e, "%003.2fW", std::fabs(static_cast<double>(lon_min)));
    return show(e, position_page() && lon_min < 0.0f, lon_min);
}
#pragma GCC diagnostic pop

// ---- Timer page ----------------------------------------------------------------------------------------

FLOAT64 GAUGE_CALL timer_hours_cb(ELEMENT_STRING* e)
{
    return show_text(e, timer_page(), "%02.0f:", cd_hours);
}

FLOAT64 GAUGE_CALL timer_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, timer_page(), "%02.0f:", cd_minutes);
}

FLOAT64 GAUGE_CALL timer_seconds_cb(ELEMENT_STRING* e)
{
    return show_text(e, timer_page(), "%02.0f", cd_seconds);
}

} // namespace
