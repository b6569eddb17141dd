// The COM radio's state: module-level, 0 at load, given its start values by the one-time reset.
#pragma once

#include <cstdint>

namespace {

int32_t power_switch = 0;
int32_t bus_power    = 0;
int32_t powered      = 0;
int32_t monitor_on   = 0;
float   standby_mhz  = 0.0f;   // as the standby display last showed it; the EC key steps from here

// ---- Module variables, refreshed on every update -------------------------------------------------------

enum ModuleVar : int {
    VAR_BUS_POWER,
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {module_var(token::BUS_POWER)};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// The radio always comes up switched off after loading, and keeps its switch from then on.
void reset_state()
{
    power_switch = 0;
    monitor_on = 0;
    bus_power = 0;
    powered = 0;
    standby_mhz = 0.0f;
}

} // namespace
