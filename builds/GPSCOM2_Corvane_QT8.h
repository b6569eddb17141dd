// Compact GPS navigator with its VHF COM transceiver, COM2 build.
#pragma once

#include <cstdint>

#include "common/com_receiver.h"
#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "GPSCOM2_Corvane_QT8";

// The COM section shows and tunes the COM2 receiver.
constexpr bool HAS_COM_SECTION = true;
constexpr ComReceiver COM_RECEIVER = COM2_RECEIVER;

// The air data, in the order the table of module variables refreshes them.
constexpr int32_t AIR_DATA_TOKENS[4] = {token::WIND_DIRECTION, token::HEADING, token::WIND_SPEED, token::AIRSPEED};

// Power is the bus value 1.0 exactly, and only 0.0 exactly is a power failure.
constexpr bool BUS_POWER_TRUNCATED = false;

// Where the texts the two faceplates place differently start on the display line.
constexpr int32_t DISTANCE_PAGE_2_X    = 187;
constexpr int32_t TRACK_ERROR_PAGE_3_X = 187;
constexpr int32_t MIN_SAFE_ALTITUDE_X  = 304;
constexpr int32_t UTC_MINUTES_X        = 426;
constexpr int32_t UTC_CAPTION_X        = 314;
constexpr int32_t PDOP_CAPTION_X       = 448;
constexpr int32_t COUNTDOWN_MINUTES_X  = 488;

// The bitmaps the two faceplates number differently.
constexpr int32_t GPS_MODE_MARKER_BITMAP  = 0x1900;
constexpr int32_t COUNTDOWN_CURSOR_BITMAP = 0x1800;
constexpr int32_t SELF_TEST_BITMAP        = 0x2000;
constexpr int32_t MESSAGE_BITMAP          = 0x2300;

} // namespace profile
