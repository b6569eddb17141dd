// The update: the unit reads its bus power and the simulation's navigation source, nothing else.
#pragma once

namespace {

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);
    bus_power = sim_truncated(VAR_BUS_POWER);
    nav_source = sim_truncated(VAR_NAV_SOURCE);
}

} // namespace
