// The navigator's state: the module variables it reads on every update and its own state variables,
// module-level, 0 at load, given their start values by the one-time reset.
#pragma once

#include <cstdint>

#include "common/gps_messages.h"
#include "common/gps_solution_vars.h"
#include "common/gps_timers.h"

namespace {

// ---- Module variables, refreshed in this order at the start of every update ---------------------------

// The place of an air-data token among the four the build profile lists in its refresh order.
inline void air_data_token_missing_from_the_profile() {}
consteval int air_data_place(int32_t air_data_token)
{
    for (int i = 0; i < 4; ++i)
        if (profile::AIR_DATA_TOKENS[i] == air_data_token) return i;
    air_data_token_missing_from_the_profile();
    return 0;
}

// After the GPS solution, its clocks and the position (common/gps_solution_vars.h), the four air-data
// variables in the order the build profile gives.
enum ModuleVar : int {
    AIR_DATA = GPS_SOLUTION_VAR_COUNT,
    VAR_WIND_DIRECTION = AIR_DATA + air_data_place(token::WIND_DIRECTION),
    VAR_HEADING = AIR_DATA + air_data_place(token::HEADING),
    VAR_WIND_SPEED = AIR_DATA + air_data_place(token::WIND_SPEED),
    VAR_AIRSPEED = AIR_DATA + air_data_place(token::AIRSPEED),   // the same unit as the wind speed
    MODULE_VAR_COUNT = AIR_DATA + 4,
};

MODULE_VAR module_vars[] = {
    GPS_SOLUTION_MODULE_VARS,
    module_var(profile::AIR_DATA_TOKENS[0]), module_var(profile::AIR_DATA_TOKENS[1]),
    module_var(profile::AIR_DATA_TOKENS[2]), module_var(profile::AIR_DATA_TOKENS[3]),
};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// ---- Modes --------------------------------------------------------------------------------------------

// What covers the display line: nothing (the pages show), a self-test screen or a message in view.
enum ScreenStage : int32_t {
    PAGES_SHOWN = 0,
    TITLE_STAGE = 1,
    MEMORY_TEST_STAGE = 2,
    SOFTWARE_TEST_STAGE = 3,
    TEST_PASSED_STAGE = 4,
    COUNTDOWN_EXPIRED_VIEW = 5,
    EMPTY_TO_WAYPOINT_VIEW = 6,
    ARRIVAL_VIEW = 7,
};
constexpr int32_t LAST_PAGE = 7;
constexpr int32_t UTC_PAGE = 5;
constexpr int32_t COUNTDOWN_PAGE = 7;

// ---- Switch, power, screens ---------------------------------------------------------------------------

int32_t power_switch   = 0;   // power/squelch knob: 0 off, 1 on
int32_t bus_power      = 0;   // GPS-only build: token 773 truncated
int32_t powered        = 0;
int32_t gps_knobs      = 0;   // knob mode: 0 COM mode, 1 GPS mode (GPS-only: the small knob turns pages)
int32_t page           = 0;   // GPS page 0 to 7
int32_t screen_stage   = 0;   // ScreenStage
int32_t test_target    = 0;   // tick at which the current self-test step ends

// ---- Messages -----------------------------------------------------------------------------------------

int32_t msg_code       = 0;   // GpsMessage
int32_t msg_view       = 0;
int32_t published_msg  = 0;   // "send_msg", for the annunciator unit

// ---- Editing and timers -------------------------------------------------------------------------------

int32_t edit_mode      = 0;
int32_t cursor_field   = 0;   // TimeField: page 5 UTC hours and minutes; page 7 hours, minutes, seconds
int32_t blink_on       = 0;
// The flight timer and the count-down: common/gps_timers.h.

// ---- GPS status and COM -------------------------------------------------------------------------------

int32_t gps_flags      = 0;
int32_t to_valid       = 0;
int32_t monitor_on     = 0;   // COM builds

// ---- Values shown on the pages ------------------------------------------------------------------------

float   bearing_deg       = 0.0f;
float   distance_nm       = 0.0f;
float   cross_track_nm    = 0.0f;
float   ground_speed_kt   = 0.0f;
float   ete_hours         = 0.0f;
int32_t ete_minutes       = 0;
float   desired_track_deg = 0.0f;
int32_t track_deg         = 0;
int32_t lat_deg           = 0;
float   lat_min           = 0.0f;
int32_t lon_deg           = 0;
float   lon_min           = 0.0f;

// The unit comes up switched off, in COM mode, on page 0, with no message and a count-down setting of
// 00:03:00.
void reset_state()
{
    power_switch = bus_power = powered = gps_knobs = page = test_target = 0;
    screen_stage = PAGES_SHOWN;
    msg_code = NO_MESSAGE;
    msg_view = published_msg = 0;
    edit_mode = blink_on = 0;
    cursor_field = NO_FIELD;
    reset_timers();
    gps_flags = to_valid = monitor_on = 0;
    bearing_deg = distance_nm = cross_track_nm = ground_speed_kt = ete_hours = desired_track_deg = 0.0f;
    lat_min = lon_min = 0.0f;
    ete_minutes = track_deg = lat_deg = lon_deg = 0;
}

} // namespace
