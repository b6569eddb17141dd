// COM radio, COM2 build.
#pragma once

#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "COM2_Corvane_QT3";

// These are the COM2 receiver's active and standby frequency tokens. The COM1 build defines the
// same two names with COM1's tokens, so a single instrument source can serve either radio.
constexpr int32_t ACTIVE_FREQUENCY  = token::COM2_ACTIVE;
constexpr int32_t STANDBY_FREQUENCY = token::COM2_STANDBY;

// These tuning and swap events go only to COM2. Each name matches the COM1 build's name with the
// same role, so swapping the profile header retargets every knob.
constexpr uint32_t STANDBY_MHZ_DOWN = key_event::COM2_STANDBY_MHZ_DOWN;
constexpr uint32_t STANDBY_MHZ_UP   = key_event::COM2_STANDBY_MHZ_UP;
constexpr uint32_t STANDBY_KHZ_DOWN = key_event::COM2_STANDBY_KHZ_DOWN;
constexpr uint32_t STANDBY_KHZ_UP   = key_event::COM2_STANDBY_KHZ_UP;
constexpr uint32_t SWAP             = key_event::COM2_SWAP;

} // namespace profile
