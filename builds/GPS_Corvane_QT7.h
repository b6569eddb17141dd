// Compact GPS navigator without COM transceiver, GPS-only build: no COM section, the power convention of
// the other instruments, the air data in another order, some texts moved and the screen bitmaps numbered
// differently.
#pragma once

#include <cstdint>

#include "common/com_receiver.h"
#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "GPS_Corvane_QT7";

// No COM section: no SYS lamp, no frequencies, no transfer, COM or SYS key (the family's CMakeLists.txt
// leaves their names out), and the GPS-only faceplate's places and bitmaps.
constexpr bool HAS_COM_SECTION = false;
constexpr ComReceiver COM_RECEIVER = NO_COM_RECEIVER;

// The air data, in the order the table of module variables refreshes them.
constexpr int32_t AIR_DATA_TOKENS[4] = {token::AIRSPEED, token::WIND_DIRECTION, token::HEADING, token::WIND_SPEED};

// Power is the bus value truncated to a whole number: 1.5 powers the unit, 0.5 is a power failure.
constexpr bool BUS_POWER_TRUNCATED = true;

} // namespace profile
