// The annunciator unit's state: module-level, 0 at load, cleared by the one-time reset.
#pragma once

#include <cstdint>

namespace {

int32_t bus_power   = 0;
int32_t nav_source  = 0;   // a NavigationSource, or whatever else the simulation reports
int32_t lamp_test   = 0;
int32_t seq_latched = 0;

// Where the simulation takes its navigation from; any other value lights neither NAV nor GPS.
enum NavigationSource : int32_t { NAV_RECEIVER = 0, GPS_RECEIVER = 1 };

// ---- Module variables, refreshed on every update -------------------------------------------------------

enum ModuleVar : int {
    VAR_BUS_POWER,
    VAR_UNUSED_EMPTY,   // an empty entry: refreshed with the others, never read
    VAR_NAV_SOURCE,
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {module_var(token::BUS_POWER), module_var(0), module_var(token::NAV_SOURCE)};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// ---- The navigator's message code ----------------------------------------------------------------------

// Bound by name at initialise; the host leaves the pointer null while no gauge publishes the name.
constexpr char SEND_MSG[] = "send_msg";
MODULE_VAR send_msg = module_var(0);

void bind_message_code()
{
    initialize_var_by_name(&send_msg, SEND_MSG);
}

int32_t message_code()
{
    return send_msg.var_ptr != nullptr ? *static_cast<const int32_t*>(send_msg.var_ptr) : 0;
}

// The unit comes up dark, and clears the navigator's message once: the navigator's next update publishes
// it again if it still stands.
void reset_state()
{
    bus_power = lamp_test = nav_source = 0;
    if (send_msg.var_ptr != nullptr) *static_cast<int32_t*>(send_msg.var_ptr) = 0;
    seq_latched = 0;
}

} // namespace
