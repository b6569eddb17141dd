// The navigator's state: the module variables it reads on every update and its own state variables, all
// module-level, shared by the update, the controls and the displays. Everything is 0 at load; the one-time
// reset gives each its start value.
#pragma once

#include <cstdint>

#include "common/gps_messages.h"
#include "common/gps_solution_vars.h"
#include "common/gps_timers.h"

namespace {

// ---- Module variables, refreshed in this order at the start of every update ---------------------------

// After the GPS solution, its clocks and the position (common/gps_solution_vars.h), the air data.
enum ModuleVar : int {
    VAR_UNREAD_COM2_TRANSMIT = GPS_SOLUTION_VAR_COUNT,
    VAR_BARO_ALTITUDE,      // feet
    VAR_ALTIMETER_SETTING,  // millibars
    VAR_ENCODER_ALTITUDE,   // metres
    VAR_VERTICAL_SPEED,     // 1/256 metre per second
    VAR_WIND_DIRECTION,
    VAR_HEADING,
    VAR_WIND_SPEED,
    VAR_AIRSPEED,           // the same unit as the wind speed
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {
    GPS_SOLUTION_MODULE_VARS,
    module_var(token::COM2_TRANSMIT), module_var(token::INDICATED_ALTITUDE), module_var(token::ALTIMETER_SETTING),
    module_var(token::PRESSURE_ALTITUDE), module_var(token::VERTICAL_SPEED), module_var(token::WIND_DIRECTION),
    module_var(token::HEADING), module_var(token::WIND_SPEED), module_var(token::AIRSPEED),
};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// ---- Modes --------------------------------------------------------------------------------------------

// What `page_group` holds: a step of the self-test, or the group of pages the outer ring has selected.
// The ring steps the group by 10; turned during the self-test it moves the step by 10 too, leaving the
// screen bare (11, 12, 13, 21, ...) until the ring brings a group back.
enum PageGroup : int32_t {
    SELF_TEST_DARK = 0,             // the screen dark until the self-test starts again
    SELF_TEST_BANNER = 1,
    SELF_TEST_IN_PROGRESS = 2,
    SELF_TEST_PASSED = 3,
    NAVIGATION_PAGES = 10,
    ALTITUDE_PAGES = 20,
    POSITION_PAGE = 30,
    TIMER_PAGE = 40,
};
constexpr int32_t PAGE_GROUP_STEP = 10;
constexpr int32_t LAST_NAVIGATION_PAGE = 8;
constexpr int32_t LAST_ALTITUDE_PAGE = 4;

// The self-test screen shows the step in progress.
static_assert(int{SCREEN_BANNER} == SELF_TEST_BANNER && int{SCREEN_TEST_IN_PROGRESS} == SELF_TEST_IN_PROGRESS &&
              int{SCREEN_TEST_PASSED} == SELF_TEST_PASSED, "self-test screens and steps disagree");

// ---- State variables ----------------------------------------------------------------------------------

int32_t bus_power = 0;
int32_t power_switch = 0;       // 0 off, 1 on
int32_t powered = 0;
int32_t page_group = 0;         // PageGroup
int32_t sub_page = 0;
int32_t test_target = 0;        // tick count at which the current self-test step ends
int32_t gps_knobs = 0;          // 1: the dual knob drives the pages; 0: it tunes the COM radio
int32_t edit_mode = 0;
int32_t cursor_field = 0;       // TimeField: timer page hours, minutes, seconds; UTC page hours, minutes
int32_t msg_code = 0;           // GpsMessage
int32_t msg_view = 0;
int32_t published_msg = 0;      // "send_msg"
int32_t gps_flags = 0;
int32_t to_valid = 0;
int32_t blink_on = 0;

// The flight timer and the count-down: common/gps_timers.h.

float   ete_hours = 0.0f;
int32_t ete_minutes = 0;

int32_t track_deg = 0;
int32_t lat_deg = 0;
float   lat_min = 0.0f;
int32_t lon_deg = 0;
float   lon_min = 0.0f;

int32_t hold_alt = 0;           // hundreds of feet
int32_t end_alt = 0;            // hundreds of feet

int32_t com_key_count = 0;      // 0, 1 COM mode selected, 2 pressed again
int32_t monitor_on = 0;

constexpr double END_ALTITUDE_ABOVE_FT = 2000.0;

// Every state variable's start value; the hold altitude starts at the barometric altitude the last update
// read, the descent's end altitude 2000 ft above it.
void reset_state()
{
    bus_power = 0;
    power_switch = 0;
    powered = 0;
    page_group = SELF_TEST_DARK;
    sub_page = 0;
    test_target = 0;
    gps_knobs = 0;
    edit_mode = 0;
    cursor_field = NO_FIELD;
    msg_code = NO_MESSAGE;
    msg_view = 0;
    published_msg = 0;
    gps_flags = 0;
    to_valid = 0;
    blink_on = 0;
    reset_timers();
    ete_hours = 0.0f;
    ete_minutes = 0;
    track_deg = 0;
    lat_deg = 0;
    lat_min = 0.0f;
    lon_deg = 0;
    lon_min = 0.0f;
    hold_alt = truncate_to_int(sim(VAR_BARO_ALTITUDE) / 100.0);
    end_alt = truncate_to_int((sim(VAR_BARO_ALTITUDE) + END_ALTITUDE_ABOVE_FT) / 100.0);
    com_key_count = 0;
    monitor_on = 0;
}

// Page a/b.
bool on_page(int32_t group, int32_t page) { return page_group == group && sub_page == page; }

} // namespace
