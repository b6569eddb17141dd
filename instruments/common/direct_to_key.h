// The direct-to key of the GPS navigators: it clicks whatever the power, and while the unit is powered asks
// the simulation's GPS for a direct course to the waypoint. The hotspot's callback, given the instrument's
// power state: hotspot(..., direct_to_key<powered>).
#pragma once

#include <cstdint>

#include "gauge_abi.h"
#include "host_services.h"
#include "simulation_ids.h"

namespace {

template <const int32_t& powered>
int32_t GAUGE_CALL direct_to_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) trigger_key_event(key_event::DIRECT_TO, 0);
    return 0;
}

} // namespace
