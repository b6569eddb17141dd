// The update: the radio reads its bus power and decides whether it is powered.
#pragma once

namespace {

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);
    bus_power = sim_truncated(VAR_BUS_POWER);
    powered = powered_from(bus_power, power_switch);
}

} // namespace
