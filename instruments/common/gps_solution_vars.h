// The module variables every GPS navigator refreshes first, in this order: its power, the GPS solution, the
// clocks and the position. A navigator's table starts with them and numbers its own after them:
//
//     enum ModuleVar : int { VAR_BARO_ALTITUDE = GPS_SOLUTION_VAR_COUNT, ..., MODULE_VAR_COUNT };
//     MODULE_VAR module_vars[] = {GPS_SOLUTION_MODULE_VARS, module_var(token::INDICATED_ALTITUDE), ...};
#pragma once

#include <iterator>

#include "records.h"
#include "simulation_ids.h"

namespace {

enum GpsSolutionVar : int {
    VAR_BUS_POWER,
    VAR_BEARING,            // radians to the TO waypoint
    VAR_DISTANCE,           // metres to the TO waypoint
    VAR_CROSS_TRACK,        // metres, positive: the desired track lies to the right
    VAR_GROUND_SPEED,       // metres per second
    VAR_UNREAD_834,
    VAR_DESIRED_TRACK,      // radians
    VAR_UNREAD_2,
    VAR_HEIGHT_TERM,        // metres, the height term of the minimum safe altitude
    VAR_SIMULATION_TIME,    // seconds, the timers
    VAR_UTC_HOUR,
    VAR_UTC_MINUTE,
    VAR_LATITUDE,
    VAR_LONGITUDE,
    VAR_EMPTY,
    VAR_TICKS,              // 18 a second, the self-test
    VAR_CLOCK_SECOND,       // the blink phase
    GPS_SOLUTION_VAR_COUNT,
};

// The table's first entries, in the order of GpsSolutionVar: a list, so that it can open each navigator's
// own table of module variables.
#define GPS_SOLUTION_MODULE_VARS                                                                              \
    module_var(token::BUS_POWER), module_var(token::GPS_BEARING), module_var(token::GPS_DISTANCE),            \
        module_var(token::GPS_CROSS_TRACK), module_var(token::GPS_GROUND_SPEED),                              \
        module_var(token::NAVIGATOR_UNREAD_834), module_var(token::GPS_DESIRED_TRACK),                        \
        module_var(token::NAVIGATOR_UNREAD_2), module_var(token::HEIGHT_ABOVE_GROUND),                        \
        module_var(token::SIMULATION_TIME), module_var(token::UTC_HOUR), module_var(token::UTC_MINUTE),       \
        module_var(token::LATITUDE), module_var(token::LONGITUDE), module_var(token::NONE),                   \
        module_var(token::TICKS), module_var(token::CLOCK_SECOND)

constexpr MODULE_VAR GPS_SOLUTION_TABLE[] = {GPS_SOLUTION_MODULE_VARS};
static_assert(std::size(GPS_SOLUTION_TABLE) == GPS_SOLUTION_VAR_COUNT, "GPS solution list and its numbering disagree");

} // namespace
