// The power/squelch knob, the push keys and the dual knob: what a click does in each state, and the hotspot
// table in its order. Keys play their sound first, whatever the state.
#pragma once

#include <cstdint>

#include "common/direct_to_key.h"

namespace {

constexpr ComTuningEvents COM_TUNING = profile::COM_RECEIVER.tuning;

// ---- Power knob ---------------------------------------------------------------------------------------
// Each half clicks only when the switch turns, but always reapplies its side effects.

int32_t GAUGE_CALL power_knob_off(PIXPOINT*, uint32_t)
{
    turn_power_knob(power_switch, 0);
    gps_knobs = 0;
    page = 0;
    stop_timers();
    cursor_field = NO_FIELD;
    return 0;
}

// Switching on starts the self-test at its title screen; on a unit already on it restarts it, silently.
int32_t GAUGE_CALL power_knob_on(PIXPOINT*, uint32_t)
{
    turn_power_knob(power_switch, 1);
    test_target = truncate_to_int(sim(VAR_TICKS) + TITLE_TICKS);
    screen_stage = TITLE_STAGE;
    if constexpr (profile::HAS_COM_SECTION) gps_knobs = 1;
    return 0;
}

// ---- Keys ---------------------------------------------------------------------------------------------

// The first press shows a flagged message, the next acknowledges it. With nothing pending MSG leaves any
// self-test or message screen for the pages, powered or not.
int32_t GAUGE_CALL msg_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (press_msg(msg_code, msg_view)) {
        screen_stage = PAGES_SHOWN;
        gps_knobs = 1;
    }
    if (msg_view == 1) {
        if (msg_code == COUNTDOWN_EXPIRED) screen_stage = COUNTDOWN_EXPIRED_VIEW;
        if (msg_code == EMPTY_TO_WAYPOINT) screen_stage = EMPTY_TO_WAYPOINT_VIEW;
    }
    return 0;
}

// NAV selects GPS mode and ends the late self-test screens or a message view without acknowledging the
// message; a self-test cut short this way does not start the flight timer.
int32_t GAUGE_CALL nav_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if constexpr (profile::HAS_COM_SECTION) {
        if (powered == 1) {
            if (gps_knobs == 0) gps_knobs = 1;
            if (screen_stage > MEMORY_TEST_STAGE) screen_stage = PAGES_SHOWN;
        }
    } else if (powered == 1 && screen_stage > MEMORY_TEST_STAGE) {
        gps_knobs = 1;
        screen_stage = PAGES_SHOWN;
    }
    return 0;
}

// The count-down setting, page 7, and the page-7 cursor follow the knobs in GPS mode (always in the
// GPS-only build, which has no other mode).
bool countdown_knobs()
{
    return !profile::HAS_COM_SECTION || gps_knobs == 1;
}

// ENT ends UTC editing on page 5, and on page 7 starts the count-down from the setting last loaded.
int32_t GAUGE_CALL ent_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered != 1) return 0;
    if (page == UTC_PAGE) {
        edit_mode = 0;
        cursor_field = NO_FIELD;
    }
    if (page == COUNTDOWN_PAGE && cd_running == 0 && cd_remaining > 0 && countdown_knobs()) {
        start_countdown(sim(VAR_SIMULATION_TIME));
        cursor_field = NO_FIELD;
        edit_mode = 0;
    }
    return 0;
}

// SEL edits the UTC hours on page 5, the count-down minutes on page 7 (stopping a running count-down,
// which keeps the seconds left).
int32_t GAUGE_CALL sel_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered != 1) return 0;
    if (page == UTC_PAGE) {
        edit_mode = 1;
        cursor_field = HOURS_FIELD;
    }
    if (page == COUNTDOWN_PAGE && countdown_knobs()) {
        edit_mode = 1;
        cursor_field = MINUTES_FIELD;
        cd_running = 0;
    }
    return 0;
}

// ---- Dual knob ----------------------------------------------------------------------------------------

// Small knob: COM tuning in COM mode, pages in GPS mode while no field is under the cursor, the field
// under the cursor on pages 5 and 7; every turn in GPS mode loads the count-down setting.
template <int step>
int32_t GAUGE_CALL small_knob(PIXPOINT*, uint32_t)
{
    tune_com(step < 0 ? COM_TUNING.khz_down : COM_TUNING.khz_up);
    if (gps_knobs == 1 && cursor_field == NO_FIELD) page = wrapped(page, step, LAST_PAGE);
    if (page == COUNTDOWN_PAGE && countdown_knobs())
        step_countdown_setting(cursor_field, step);
    if (page == UTC_PAGE) {
        if (cursor_field == HOURS_FIELD)
            trigger_key_event(step < 0 ? key_event::UTC_HOURS_DOWN : key_event::UTC_HOURS_UP, 0);
        if (cursor_field == MINUTES_FIELD)
            trigger_key_event(step < 0 ? key_event::UTC_MINUTES_DOWN : key_event::UTC_MINUTES_UP, 0);
    }
    if (countdown_knobs()) cd_remaining = countdown_setting();
    return 0;
}

bool editing_countdown()
{
    return powered == 1 && page == COUNTDOWN_PAGE && screen_stage == PAGES_SHOWN && cd_running == 0 && edit_mode == 1 &&
           countdown_knobs();
}

// Large knob: COM tuning in COM mode; while editing, the cursor: hours and minutes on page 5, hours,
// minutes and seconds on page 7.
int32_t GAUGE_CALL large_knob_left(PIXPOINT*, uint32_t)
{
    if (powered == 1) {
        tune_com(COM_TUNING.mhz_down);
        if (page == UTC_PAGE && screen_stage == PAGES_SHOWN && edit_mode == 1) --cursor_field;
    }
    if (editing_countdown()) --cursor_field;
    if (cursor_field < HOURS_FIELD && edit_mode == 1 && countdown_knobs()) cursor_field = HOURS_FIELD;
    return 0;
}

int32_t GAUGE_CALL large_knob_right(PIXPOINT*, uint32_t)
{
    if (powered == 1) {
        tune_com(COM_TUNING.mhz_up);
        if (page == UTC_PAGE && screen_stage == PAGES_SHOWN && edit_mode == 1) ++cursor_field;
    }
    if (cursor_field > MINUTES_FIELD && page == UTC_PAGE) cursor_field = MINUTES_FIELD;
    if (editing_countdown()) ++cursor_field;
    if (cursor_field > SECONDS_FIELD && page == COUNTDOWN_PAGE) cursor_field = SECONDS_FIELD;
    return 0;
}

// ---- Hotspot table ------------------------------------------------------------------------------------

constexpr auto hotspots = hotspot_table(
    hotspot_parent(),
    hotspot(19, 62, 20, 38, CURSOR_DOWNARROW, power_knob_off),
    hotspot(40, 61, 20, 41, CURSOR_UPARROW, power_knob_on),
    hotspot(287, 77, 27, 22, CURSOR_HAND, msg_key),
    hotspot(360, 76, 27, 24, CURSOR_HAND, direct_to_key<powered>),
    hotspot(206, 77, 27, 23, CURSOR_HAND, nav_key),
    hotspot(557, 66, 15, 36, CURSOR_DOWNARROW, small_knob<-1>),
    hotspot(573, 65, 14, 37, CURSOR_UPARROW, small_knob<+1>),
    hotspot(481, 76, 29, 23, CURSOR_HAND, ent_key),
    hotspot(525, 58, 20, 48, CURSOR_DOWNARROW, large_knob_left),
    hotspot(586, 53, 13, 55, CURSOR_UPARROW, large_knob_right),
    hotspot(440, 75, 29, 25, CURSOR_HAND, sel_key),
    in_build<profile::HAS_COM_SECTION>(hotspot(94, 77, 51, 22, CURSOR_HAND, transfer_key)),
    in_build<profile::HAS_COM_SECTION>(hotspot(167, 77, 26, 23, CURSOR_HAND, com_key)),
    in_build<profile::HAS_COM_SECTION>(hotspot(247, 77, 29, 22, CURSOR_HAND, sys_key)),
    hotspot_end_of_parent(),
    hotspot_end_of_list());
static_assert(hotspots.listed() == HOTSPOT_COUNT + 3, "hotspot table and its numbering disagree");

} // namespace
