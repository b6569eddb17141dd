// Compact GPS navigator without COM transceiver, GPS-only build: no COM section, the power convention of
// the other instruments, the air data in another order, some texts moved and the screen bitmaps numbered
// differently.
#pragma once

#include <cstdint>

#include "common/com_receiver.h"
#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "GPS_Corvane_QT7";

// No COM section: no SYS lamp, no frequencies, no transfer, COM or SYS key (builds/CMakeLists.txt leaves
// their names out).
constexpr bool HAS_COM_SECTION = false;
constexpr ComReceiver COM_RECEIVER = NO_COM_RECEIVER;

// The air data, in the order the table of module variables refreshes them.
constexpr int32_t AIR_DATA_TOKENS[4] = {token::AIRSPEED, token::WIND_DIRECTION, token::HEADING, token::WIND_SPEED};

// Power is the bus value truncated to a whole number: 1.5 powers the unit, 0.5 is a power failure.
constexpr bool BUS_POWER_TRUNCATED = true;

// Where the texts the two faceplates place differently start on the display line.
constexpr int32_t DISTANCE_PAGE_2_X    = 177;
constexpr int32_t TRACK_ERROR_PAGE_3_X = 177;
constexpr int32_t MIN_SAFE_ALTITUDE_X  = 27;
constexpr int32_t UTC_MINUTES_X        = 428;
constexpr int32_t UTC_CAPTION_X        = 319;
constexpr int32_t PDOP_CAPTION_X       = 438;
constexpr int32_t COUNTDOWN_MINUTES_X  = 489;

// The bitmaps the two faceplates number differently.
constexpr int32_t GPS_MODE_MARKER_BITMAP  = 0x2000;
constexpr int32_t COUNTDOWN_CURSOR_BITMAP = 0x1900;
constexpr int32_t SELF_TEST_BITMAP        = 0x2100;
constexpr int32_t MESSAGE_BITMAP          = 0x2200;

} // namespace profile
