// The monitor key: while powered it alternates monitoring on and off; unpowered it can only switch
// monitoring off, and tells the simulation so every time. The COM radio's MON key and the NAV/COM radio's
// SYS key share it.
#pragma once

#include <cstdint>

#include "host_services.h"
#include "simulation_ids.h"

namespace {

[[maybe_unused]] void toggle_monitor(int32_t& monitor_on, int32_t powered)
{
    if (monitor_on != 0) monitor_on = 0;
    else monitor_on = powered == 1 ? 1 : 0;
    trigger_key_event(monitor_on == 1 ? key_event::COM_MONITOR_ON : key_event::COM_MONITOR_OFF, 0);
}

} // namespace
