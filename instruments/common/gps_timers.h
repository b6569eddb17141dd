// The clocks a GPS navigator keeps for the pilot: the flight timer, the count-down with its setting, and the
// blink phase of the field being edited. Both timers count whole seconds of simulation time. Their state is
// the navigator's own, module-level like all its state, and declared here once for every navigator.
#pragma once

#include <cstdint>

#include "truncate.h"

namespace {

constexpr int32_t FLIGHT_TIME_LIMIT_SECS = 359999;   // 99:59:59, the most the flight time shows
constexpr int32_t COUNTDOWN_HOURS_TOP = 99;          // the count-down setting: 0 to 99 hours,
constexpr int32_t COUNTDOWN_MINUTES_TOP = 59;        // 0 to 59 minutes and seconds
constexpr int32_t COUNTDOWN_SECONDS_TOP = 59;

// The field of a time under the cursor while the pilot edits it: the count-down setting's three, the UTC
// clock's first two.
enum TimeField : int32_t { NO_FIELD, HOURS_FIELD, MINUTES_FIELD, SECONDS_FIELD };

// ---- State --------------------------------------------------------------------------------------------

int32_t flight_start = 0;       // whole seconds of simulation time
int32_t flight_running = 0;
int32_t flight_secs = 0;
int32_t flight_hours = 0;
int32_t flight_minutes = 0;

int32_t cd_hours_set = 0;       // the count-down setting
int32_t cd_minutes_set = 0;
int32_t cd_seconds_set = 0;
int32_t cd_remaining = 0;       // seconds left, loaded from the setting
int32_t cd_running = 0;
int32_t cd_end = 0;             // whole seconds of simulation time
int32_t cd_hours = 0;
int32_t cd_minutes = 0;
int32_t cd_seconds = 0;

// Both timers stopped at zero, the count-down set to 00:03:00.
[[maybe_unused]] void reset_timers()
{
    flight_start = flight_running = flight_secs = flight_hours = flight_minutes = 0;
    cd_hours_set = 0;
    cd_minutes_set = 3;
    cd_seconds_set = 0;
    cd_remaining = cd_running = cd_end = cd_hours = cd_minutes = cd_seconds = 0;
}

// Switching the unit off stops both timers where they stand.
[[maybe_unused]] void stop_timers()
{
    flight_running = 0;
    cd_running = 0;
}

// ---- Flight timer -------------------------------------------------------------------------------------

// The flight timer starts whenever the unit leaves its self-test and counts from there.
[[maybe_unused]] void start_flight_timer(double simulation_time)
{
    flight_start = truncate_to_int(simulation_time);
    flight_running = 1;
}

// Whole seconds since it started, held at 99:59:59; a stopped timer keeps what it showed. The minutes are
// those beyond the whole hours (the remainder of a negative time, after the clock was set back, keeps its
// sign).
[[maybe_unused]] void run_flight_timer(double simulation_time)
{
    if (flight_running == 1) flight_secs = truncate_to_int(simulation_time - flight_start);
    if (flight_secs > FLIGHT_TIME_LIMIT_SECS) flight_secs = FLIGHT_TIME_LIMIT_SECS;
    flight_hours = flight_secs / 3600;
    flight_minutes = (flight_secs % 3600) / 60;
}

// ---- Count-down ---------------------------------------------------------------------------------------

// The setting in seconds.
[[maybe_unused]] int32_t countdown_setting()
{
    return cd_hours_set * 3600 + cd_minutes_set * 60 + cd_seconds_set;
}

// A setting field stepped by one click, wrapping round within 0 to `top` on its own: no carry into the
// next field.
constexpr int32_t wrapped(int32_t value, int32_t step, int32_t top)
{
    value += step;
    if (value < 0) return top;
    if (value > top) return 0;
    return value;
}

// One click of the knob on the setting's field under the cursor.
[[maybe_unused]] void step_countdown_setting(int32_t field, int32_t step)
{
    if (field == HOURS_FIELD) cd_hours_set = wrapped(cd_hours_set, step, COUNTDOWN_HOURS_TOP);
    if (field == MINUTES_FIELD) cd_minutes_set = wrapped(cd_minutes_set, step, COUNTDOWN_MINUTES_TOP);
    if (field == SECONDS_FIELD) cd_seconds_set = wrapped(cd_seconds_set, step, COUNTDOWN_SECONDS_TOP);
}

// Started (or resumed) now, the count-down ends one second beyond the time left, so that the first running
// value is the one loaded.
[[maybe_unused]] void start_countdown(double simulation_time)
{
    cd_end = truncate_to_int(cd_remaining + simulation_time + 1.0);
    cd_running = 1;
}

// Whole seconds to the end of a running count-down, split for its three fields. It expires when the
// seconds left read 0, and stops; a jump of the simulation clock past the end expires it too, as the
// seconds left never go below 0. True on the update it expires.
[[maybe_unused]] bool run_countdown(double simulation_time)
{
    if (cd_running == 1) cd_remaining = truncate_to_int(cd_end - simulation_time);
    if (cd_running == 1 && cd_remaining < 0) cd_remaining = 0;
    cd_hours = cd_remaining / 3600;
    cd_minutes = (cd_remaining % 3600) / 60;
    cd_seconds = (cd_remaining % 3600) % 60;
    if (cd_running == 1 && cd_remaining == 0) {
        cd_running = 0;
        return true;
    }
    return false;
}

// ---- Both, on every update ----------------------------------------------------------------------------

// True on the update the count-down expires.
[[maybe_unused]] bool run_timers(double simulation_time)
{
    run_flight_timer(simulation_time);
    return run_countdown(simulation_time);
}

// A field being edited blinks with the simulator clock: shown on even seconds.
[[maybe_unused]] int32_t blink_phase(double clock_second)
{
    return truncate_to_int(clock_second) % 2 == 0 ? 1 : 0;
}

} // namespace
