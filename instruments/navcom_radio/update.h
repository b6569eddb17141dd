// The update: power, the menu that power loss closes, and the end of the identifier message.
#pragma once

namespace {

// How long the identifier message stays, in ticks (three seconds).
constexpr int32_t MESSAGE_TICKS = 54;

// Losing power closes the menu but keeps the emergency item chosen: with power back no prompt shows, yet COM
// tuning stays blocked and the next transfer press tunes 121.50, as the set did it.
void close_menu_on_power_loss()
{
    menu_state = MENU_CLOSED;
}

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);
    bus_power = sim_truncated(VAR_BUS_POWER);
    powered = powered_from(bus_power, power_switch);
    if (powered == 0) close_menu_on_power_loss();
    // The message ends once the tick count has reached its end, even if the host skipped that very tick.
    if (message_shown == 1 && sim_truncated(VAR_TICKS) >= message_end_tick) message_shown = 0;
}

} // namespace
