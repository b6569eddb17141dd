// The update: power, the self-test, the timers, the blink phase and the messages, every step in its order.
#pragma once

#include "common/gps_status.h"

namespace {

constexpr int32_t BLANK_TICKS = 18;          // the screen stays dark this long after power returns
constexpr int32_t BANNER_TICKS = 54;
constexpr int32_t SOFTWARE_TEST_TICKS = 36;

// The flight timer starts whenever the unit leaves its self-test: at its end or when INT skips it.
void start_operating()
{
    start_flight_timer(sim(VAR_SIMULATION_TIME));
    page_group = NAVIGATION_PAGES;
    sub_page = 1;
    gps_knobs = 1;
}

// One step of the self-test ends once the tick count has reached its target. Reached or passed: a host
// that skips a tick must not freeze the unit in its banner. Only a powered unit goes on with its test.
void advance_self_test()
{
    const double ticks = sim(VAR_TICKS);
    auto step_due = [&](int32_t step) {
        return powered == 1 && page_group == step && ticks >= static_cast<double>(test_target);
    };
    if (step_due(SELF_TEST_DARK)) {
        page_group = SELF_TEST_BANNER;
        test_target = truncate_to_int(ticks + BANNER_TICKS);
    }
    if (step_due(SELF_TEST_BANNER)) {
        page_group = SELF_TEST_IN_PROGRESS;
        test_target = truncate_to_int(ticks + SOFTWARE_TEST_TICKS);
    }
    if (step_due(SELF_TEST_IN_PROGRESS)) {
        page_group = SELF_TEST_PASSED;
        test_target = truncate_to_int(ticks + SOFTWARE_TEST_TICKS);
    }
    if (step_due(SELF_TEST_PASSED)) start_operating();
}

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);

    bus_power = sim_truncated(VAR_BUS_POWER);
    powered = powered_from(bus_power, power_switch);

    // Power failure with the switch on: dark, knobs back to COM, message dropped, and the self-test starts
    // again 18 ticks after the last update without power. Editing ends with it, so that a field left in
    // editing cannot hold the knobs after the power returns.
    if (bus_power == 0 && power_switch == 1) {
        gps_knobs = 0;
        msg_code = NO_MESSAGE;
        page_group = SELF_TEST_DARK;
        test_target = truncate_to_int(sim(VAR_TICKS) + BLANK_TICKS);
        edit_mode = 0;
    }

    advance_self_test();
    ete_hours = time_en_route_hours();
    ete_minutes = minutes_beyond_hours(ete_hours);
    if (run_timers(sim(VAR_SIMULATION_TIME))) msg_code = COUNTDOWN_EXPIRED;

    blink_on = blink_phase(sim(VAR_CLOCK_SECOND));
    to_valid = to_waypoint_valid(gps_flags);
    if (powered == 1) raise_gps_messages(sim(VAR_TICKS), test_target, to_valid, ete_hours, msg_code, msg_view);
    published_msg = msg_code;
}

} // namespace
