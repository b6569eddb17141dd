// The clocks a GPS navigator keeps for the pilot: the flight timer, the count-down with its setting, and the
// blink phase of the field being edited. All of them count whole seconds of simulation time.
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

// The flight timer: whole seconds since it started, held at 99:59:59; a stopped timer keeps what it
// showed. The minutes are those beyond the whole hours (the remainder of a negative time, after the clock
// was set back, keeps its sign).
[[maybe_unused]] void run_flight_timer(int32_t running, int32_t start, double simulation_time, int32_t& secs,
                                       int32_t& hours, int32_t& minutes)
{
    if (running == 1) secs = truncate_to_int(simulation_time - start);
    if (secs > FLIGHT_TIME_LIMIT_SECS) secs = FLIGHT_TIME_LIMIT_SECS;
    hours = secs / 3600;
    minutes = (secs % 3600) / 60;
}

// The count-down: whole seconds to the end of a running count-down, split for its three fields. It expires
// when the seconds left read 0, and stops; a jump of the simulation clock past the end expires it too, as
// the seconds left never go below 0. True on the update it expires.
[[maybe_unused]] bool run_countdown(int32_t& running, int32_t end, double simulation_time, int32_t& remaining,
                                    int32_t& hours, int32_t& minutes, int32_t& seconds)
{
    if (running == 1) remaining = truncate_to_int(end - simulation_time);
    if (running == 1 && remaining < 0) remaining = 0;
    hours = remaining / 3600;
    minutes = (remaining % 3600) / 60;
    seconds = (remaining % 3600) % 60;
    if (running == 1 && remaining == 0) {
        running = 0;
        return true;
    }
    return false;
}

// The setting in seconds, which the knobs load into the count-down.
constexpr int32_t countdown_setting_secs(int32_t hours, int32_t minutes, int32_t seconds)
{
    return hours * 3600 + minutes * 60 + seconds;
}

// The end of a count-down started now: one second beyond the time left, so that the first running value
// is the one loaded.
[[maybe_unused]] int32_t countdown_end(int32_t remaining, double simulation_time)
{
    return truncate_to_int(remaining + simulation_time + 1.0);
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

// One click of the knob on the count-down setting's field under the cursor.
[[maybe_unused]] void step_countdown_setting(int32_t field, int32_t step, int32_t& hours, int32_t& minutes,
                                             int32_t& seconds)
{
    if (field == HOURS_FIELD) hours = wrapped(hours, step, COUNTDOWN_HOURS_TOP);
    if (field == MINUTES_FIELD) minutes = wrapped(minutes, step, COUNTDOWN_MINUTES_TOP);
    if (field == SECONDS_FIELD) seconds = wrapped(seconds, step, COUNTDOWN_SECONDS_TOP);
}

// A field being edited blinks with the simulator clock: shown on even seconds.
[[maybe_unused]] int32_t blink_phase(double clock_second)
{
    return truncate_to_int(clock_second) % 2 == 0 ? 1 : 0;
}

} // namespace
