// The update: power, the self-test, the navigation values, the timers, the blink phase and the messages,
// every step in its order.
#pragma once

#include "common/gps_status.h"
#include "common/gps_units.h"

namespace {

constexpr int32_t TITLE_TICKS = 54;       // 3 s of the title screen
constexpr int32_t TEST_STEP_TICKS = 36;   // 2 s each for the memory test, the software test and its result

// COM builds: only exactly 1.0 is power and only exactly 0.0 a power failure. The GPS-only build truncates
// the bus value as the other instruments do.
void compute_power()
{
    bool failure;
    if constexpr (profile::BUS_POWER_TRUNCATED) {
        bus_power = sim_truncated(VAR_BUS_POWER);
        powered = powered_from(bus_power, power_switch);
        failure = bus_power == 0;
    } else {
        const double bus = sim(VAR_BUS_POWER);
        powered = (bus == 1.0 && power_switch == 1) ? 1 : 0;
        failure = bus == 0.0;
    }
    // The title screen is re-armed on every update while the power is gone, so that the whole self-test
    // runs again when it returns.
    if (failure && power_switch == 1) {
        gps_knobs = 0;
        screen_stage = TITLE_STAGE;
        test_target = truncate_to_int(sim(VAR_TICKS) + TITLE_TICKS);
    }
}

// One step of the self-test ends per update, when the tick counter has reached its target while the unit
// is powered. A host that skips a tick value does not leave the unit stuck in a step.
void run_self_test()
{
    if (powered != 1) return;
    const double tick = sim(VAR_TICKS);
    const int32_t next_target = truncate_to_int(tick + TEST_STEP_TICKS);
    const auto step_due = [&](int32_t stage) { return screen_stage == stage && tick >= test_target; };
    if (step_due(TITLE_STAGE)) {
        screen_stage = MEMORY_TEST_STAGE;
        test_target = next_target;
    }
    if (step_due(MEMORY_TEST_STAGE)) {
        screen_stage = SOFTWARE_TEST_STAGE;
        test_target = next_target;
    }
    if (step_due(SOFTWARE_TEST_STAGE)) {
        screen_stage = TEST_PASSED_STAGE;
        test_target = next_target;
    }
    if (step_due(TEST_PASSED_STAGE)) {
        screen_stage = PAGES_SHOWN;
        start_flight_timer(sim(VAR_SIMULATION_TIME));
        gps_knobs = 1;
    }
}

// Bearing, distance, cross-track, ground speed and the time en route, as the pages show them. The time en
// route divides the shown distance by the shown ground speed. The track, desired track and position are
// worked out by the texts that show them (display.h).
void compute_navigation()
{
    bearing_deg = static_cast<float>(radians_to_degrees(sim(VAR_BEARING)));
    distance_nm = static_cast<float>(metres_to_nm(sim(VAR_DISTANCE)));
    cross_track_nm = static_cast<float>(metres_to_nm(sim(VAR_CROSS_TRACK)));
    ground_speed_kt = static_cast<float>(knots(sim(VAR_GROUND_SPEED)));
    ete_hours = time_en_route_hours(sim(VAR_DISTANCE), sim(VAR_GROUND_SPEED), EteQuotient::OF_SHOWN_VALUES);
    ete_minutes = minutes_beyond_hours(ete_hours);
}

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);
    compute_power();
    run_self_test();
    compute_navigation();
    if (run_timers(sim(VAR_SIMULATION_TIME))) msg_code = COUNTDOWN_EXPIRED;
    blink_on = blink_phase(sim(VAR_CLOCK_SECOND));
    to_valid = to_waypoint_valid(gps_flags);
    // The arrival message opens its own view, over the pages.
    if (powered == 1 && raise_gps_messages(sim(VAR_TICKS), test_target, to_valid, ete_hours, msg_code, msg_view))
        screen_stage = ARRIVAL_VIEW;
    published_msg = msg_code;
}

} // namespace
