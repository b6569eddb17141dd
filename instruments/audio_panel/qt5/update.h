// The compact audio panel's update: power and the marker receiver only. The panel never switches a selection
// itself, not even when it loses power; its receiver lamps take the simulation's selections as they draw.
#pragma once

#include "shared_update.h"

namespace {

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);
    take_power_and_beacon();
}

} // namespace
