// Compact GPS navigator with its VHF COM transceiver, COM1 build.
#pragma once

#include <cstdint>

#include "common/com_receiver.h"
#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "GPSCOM1_Corvane_QT8";

// The COM section shows and tunes the COM1 receiver.
constexpr bool HAS_COM_SECTION = true;
constexpr ComReceiver COM_RECEIVER = COM1_RECEIVER;

// The air data, in the order the table of module variables refreshes them.
constexpr int32_t AIR_DATA_TOKENS[4] = {token::WIND_DIRECTION, token::HEADING, token::WIND_SPEED, token::AIRSPEED};

// Power is the bus value 1.0 exactly, and only 0.0 exactly is a power failure.
constexpr bool BUS_POWER_TRUNCATED = false;

} // namespace profile
