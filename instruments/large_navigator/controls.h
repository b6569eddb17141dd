// The navigator's controls and their hotspot table: power knob, MSG, direct-to, NAV, SEL, ENTER, INT and
// the dual knob, with the COM section's keys in the GPS/COM builds. Every callback plays its sound first,
// then changes the state, each step seeing what the steps before it left. In COM mode (gps_knobs 0) the
// knobs tune the COM radio and leave the pages alone; the tuning lives with the COM section.
#pragma once

#include "common/direct_to_key.h"

namespace {

constexpr ComTuningEvents COM_TUNING = profile::COM_RECEIVER.tuning;

bool on_timer_page() { return on_page(TIMER_PAGE, 1); }
bool on_utc_page() { return on_page(NAVIGATION_PAGES, 6); }
bool on_altitude_edit_page()
{
    return on_page(ALTITUDE_PAGES, 1) || on_page(ALTITUDE_PAGES, 3) || on_page(ALTITUDE_PAGES, 4);
}


// ---- Power knob ---------------------------------------------------------------------------------------

// Switching off clears the pages, the timers and the message; it clicks only when the knob turns. Editing
// ends too: a field left in editing would otherwise hold the knobs after the next power-up.
int32_t GAUGE_CALL power_knob_off(PIXPOINT*, uint32_t)
{
    turn_power_knob(power_switch, 0);
    gps_knobs = 0;
    sub_page = 0;
    stop_timers();
    cursor_field = NO_FIELD;
    page_group = SELF_TEST_DARK;
    msg_code = NO_MESSAGE;
    edit_mode = 0;
    return 0;
}

// Switching on shows the banner at once; without bus power the next update darkens the unit again.
int32_t GAUGE_CALL power_knob_on(PIXPOINT*, uint32_t)
{
    if (!turn_power_knob(power_switch, 1)) return 0;
    test_target = truncate_to_int(sim(VAR_TICKS) + BANNER_TICKS);
    page_group = SELF_TEST_BANNER;
    gps_knobs = 1;
    return 0;
}

// ---- Keys ---------------------------------------------------------------------------------------------

// MSG opens a pending message; the next press acknowledges it. It works powered or not.
int32_t GAUGE_CALL msg_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    press_msg(msg_code, msg_view);
    return 0;
}

// NAV hands the knobs back to the pages, without changing the page.
int32_t GAUGE_CALL nav_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) gps_knobs = 1;
    if (gps_knobs == 1) com_key_count = 0;
    return 0;
}

// INT skips the rest of the self-test.
int32_t GAUGE_CALL int_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1 && page_group < NAVIGATION_PAGES) start_operating();
    return 0;
}

// SEL starts editing on the timer, UTC, altimeter setting, descent and hold altitude pages. On the timer
// page it loads the setting into the stopped count-down, or stops a running one where it stands.
int32_t GAUGE_CALL sel_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered != 1) return 0;
    if (on_timer_page() && cd_running == 0 && gps_knobs == 1) {
        edit_mode = 1;
        cursor_field = MINUTES_FIELD;
        cd_remaining = countdown_setting();
    }
    if (on_timer_page() && cd_running == 1 && gps_knobs == 1) {
        edit_mode = 1;
        cursor_field = MINUTES_FIELD;
        cd_running = 0;
    }
    if (on_utc_page() && gps_knobs == 1) {
        edit_mode = 1;
        cursor_field = HOURS_FIELD;
    }
    if (on_altitude_edit_page() && gps_knobs == 1) edit_mode = 1;
    return 0;
}

// ENTER starts (or resumes) the count-down, or ends editing. The end of the count-down is one second
// beyond the remaining time, so that the first running value is the one loaded.
int32_t GAUGE_CALL enter_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered != 1) return 0;
    if (on_timer_page() && gps_knobs == 1 && cd_running == 0 && cd_remaining > 0) {
        start_countdown(sim(VAR_SIMULATION_TIME));
        cursor_field = NO_FIELD;
        edit_mode = 0;
    }
    if (on_utc_page() && edit_mode == 1) {
        edit_mode = 0;
        cursor_field = NO_FIELD;
    }
    if (on_altitude_edit_page() && edit_mode == 1) edit_mode = 0;
    return 0;
}

// ---- Dual knob ----------------------------------------------------------------------------------------

// The outer ring steps through the page groups cyclically, or moves the editing cursor. Its wrap test runs
// on every click, whatever the power and knob mode.
int32_t GAUGE_CALL outer_knob_left(PIXPOINT*, uint32_t)
{
    tune_com(COM_TUNING.mhz_down);
    if (powered == 1 && gps_knobs == 1 && edit_mode == 0) {
        page_group -= PAGE_GROUP_STEP;
        sub_page = 1;
    }
    if (page_group < NAVIGATION_PAGES) page_group = TIMER_PAGE;
    if (powered == 1 && on_timer_page() && cd_running == 0 && edit_mode == 1 && gps_knobs == 1) cursor_field -= 1;
    if (cursor_field < HOURS_FIELD && page_group == TIMER_PAGE && edit_mode == 1) cursor_field = HOURS_FIELD;
    if (powered == 1 && on_utc_page() && gps_knobs == 1 && edit_mode == 1) cursor_field -= 1;
    if (cursor_field < HOURS_FIELD && on_utc_page() && edit_mode == 1) cursor_field = HOURS_FIELD;
    return 0;
}

int32_t GAUGE_CALL outer_knob_right(PIXPOINT*, uint32_t)
{
    tune_com(COM_TUNING.mhz_up);
    if (powered == 1 && gps_knobs == 1 && edit_mode == 0) {
        page_group += PAGE_GROUP_STEP;
        sub_page = 1;
    }
    if (page_group > TIMER_PAGE) page_group = NAVIGATION_PAGES;
    if (powered == 1 && on_timer_page() && cd_running == 0 && edit_mode == 1 && gps_knobs == 1) cursor_field += 1;
    if (cursor_field > SECONDS_FIELD && page_group == TIMER_PAGE) cursor_field = SECONDS_FIELD;
    if (powered == 1 && on_utc_page() && gps_knobs == 1 && edit_mode == 1) cursor_field += 1;
    if (cursor_field > MINUTES_FIELD && on_utc_page()) cursor_field = MINUTES_FIELD;
    return 0;
}

// The inner ring steps the sub-pages (they do not wrap) or changes the field being edited. On the timer
// page every click loads the setting into the remaining time, editing or not.
int32_t GAUGE_CALL inner_knob_left(PIXPOINT*, uint32_t)
{
    tune_com(COM_TUNING.khz_down);
    if (gps_knobs == 1 && edit_mode == 0) {
        sub_page -= 1;
        if (sub_page < 1) sub_page = 1;
    }
    if (on_timer_page() && gps_knobs == 1) {
        step_countdown_setting(cursor_field, -1);
        cd_remaining = countdown_setting();
    }
    if (on_utc_page() && gps_knobs == 1 && edit_mode == 1) {
        if (cursor_field == HOURS_FIELD) trigger_key_event(key_event::UTC_HOURS_DOWN, 0);
        if (cursor_field == MINUTES_FIELD) trigger_key_event(key_event::UTC_MINUTES_DOWN, 0);
    }
    if (on_page(ALTITUDE_PAGES, 1) && gps_knobs == 1 && edit_mode == 1) trigger_key_event(key_event::ALTIMETER_DOWN, 0);
    if (on_page(ALTITUDE_PAGES, 3) && gps_knobs == 1 && edit_mode == 1) {
        end_alt -= 1;
        if (end_alt < 0) end_alt = 0;
    }
    if (on_page(ALTITUDE_PAGES, 4) && gps_knobs == 1 && edit_mode == 1) {
        hold_alt -= 1;
        if (hold_alt < 0) hold_alt = 0;
    }
    return 0;
}

int32_t GAUGE_CALL inner_knob_right(PIXPOINT*, uint32_t)
{
    tune_com(COM_TUNING.khz_up);
    if (gps_knobs == 1 && page_group >= NAVIGATION_PAGES && page_group < POSITION_PAGE && edit_mode == 0) {
        sub_page += 1;
        if (page_group == ALTITUDE_PAGES && sub_page > LAST_ALTITUDE_PAGE) sub_page = LAST_ALTITUDE_PAGE;
        if (page_group == NAVIGATION_PAGES && sub_page > LAST_NAVIGATION_PAGE) sub_page = LAST_NAVIGATION_PAGE;
    }
    if (on_timer_page() && gps_knobs == 1) {
        step_countdown_setting(cursor_field, +1);
        cd_remaining = countdown_setting();
    }
    if (on_utc_page() && gps_knobs == 1 && edit_mode == 1) {
        if (cursor_field == HOURS_FIELD) trigger_key_event(key_event::UTC_HOURS_UP, 0);
        if (cursor_field == MINUTES_FIELD) trigger_key_event(key_event::UTC_MINUTES_UP, 0);
    }
    if (on_page(ALTITUDE_PAGES, 1) && powered == 1 && gps_knobs == 1 && edit_mode == 1)
        trigger_key_event(key_event::ALTIMETER_UP, 0);
    if (on_page(ALTITUDE_PAGES, 3) && gps_knobs == 1 && edit_mode == 1) end_alt += 1;
    if (on_page(ALTITUDE_PAGES, 4) && gps_knobs == 1 && edit_mode == 1) hold_alt += 1;
    return 0;
}

// ---- Hotspot table ------------------------------------------------------------------------------------

constexpr auto hotspots = hotspot_table(
    hotspot_parent(),
    hotspot(536, 17, 19, 37, CURSOR_DOWNARROW, power_knob_off),
    hotspot(554, 17, 20, 38, CURSOR_UPARROW, power_knob_on),
    hotspot(70, 167, 24, 15, CURSOR_HAND, msg_key),
    hotspot(388, 95, 30, 24, CURSOR_HAND, direct_to_key<powered>),
    hotspot(347, 59, 31, 26, CURSOR_HAND, nav_key),
    hotspot(547, 97, 15, 37, CURSOR_DOWNARROW, inner_knob_left),
    hotspot(563, 99, 14, 35, CURSOR_UPARROW, inner_knob_right),
    hotspot(430, 95, 76, 24, CURSOR_HAND, enter_key),
    hotspot(526, 90, 19, 50, CURSOR_DOWNARROW, outer_knob_left),
    hotspot(580, 89, 18, 51, CURSOR_UPARROW, outer_knob_right),
    hotspot(473, 58, 32, 27, CURSOR_HAND, sel_key),
    in_build<profile::HAS_COM_SECTION>(hotspot(94, 77, 51, 22, CURSOR_HAND, transfer_area)),
    in_build<profile::HAS_COM_SECTION>(hotspot(261, 166, 31, 16, CURSOR_HAND, com_key)),
    in_build<profile::HAS_COM_SECTION>(hotspot(431, 61, 32, 25, CURSOR_HAND, info_key)),
    hotspot(213, 166, 28, 16, CURSOR_HAND, int_key),
    hotspot_end_of_parent(),
    hotspot_end_of_list());
static_assert(hotspots.listed() == HOTSPOT_COUNT + 3, "hotspot table and its numbering disagree");

} // namespace
