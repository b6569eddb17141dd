// COM radio, COM1 build.
#pragma once

#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "COM1_Corvane_QT3";

// These are the COM1 receiver's active and standby frequency tokens. The COM2 build defines the
// same two names with COM2's tokens, so a single instrument source can serve either radio.
constexpr int32_t ACTIVE_FREQUENCY  = token::COM1_ACTIVE;
constexpr int32_t STANDBY_FREQUENCY = token::COM1_STANDBY;

// These tuning and swap events go only to COM1. Each name matches the COM2 build's name with the
// same role, so swapping the profile header retargets every knob.
constexpr uint32_t STANDBY_MHZ_DOWN = key_event::COM1_STANDBY_MHZ_DOWN;
constexpr uint32_t STANDBY_MHZ_UP   = key_event::COM1_STANDBY_MHZ_UP;
constexpr uint32_t STANDBY_KHZ_DOWN = key_event::COM1_STANDBY_KHZ_DOWN;
constexpr uint32_t STANDBY_KHZ_UP   = key_event::COM1_STANDBY_KHZ_UP;
constexpr uint32_t SWAP             = key_event::COM1_SWAP;

} // namespace profile
