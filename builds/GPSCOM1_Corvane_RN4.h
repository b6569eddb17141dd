// Large GPS/COM navigator, COM1 build.
#pragma once

#include <cstdint>

#include "common/com_receiver.h"
#include "common/gps_units.h"
#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "GPSCOM1_Corvane_RN4";

constexpr int32_t BACKGROUND_BITMAP = 0x100;

// Fonts of the displays in which the builds differ.
constexpr char ETE_MINUTES_FONT[]   = "Glass Gauge";
constexpr char ABOVE_HOLD_FONT[]    = "Glass";
constexpr char ALTIMETER_FONT[]     = "Glass";
constexpr char ENCODER_ALT_FONT[]   = "Glass";

// The wind angle goes to the track computation in whole degrees.
constexpr WindAngle WIND_ANGLE = WindAngle::WHOLE_DEGREES;

// The COM section shows and tunes the COM1 receiver.
constexpr bool HAS_COM_SECTION = true;
constexpr ComReceiver COM_RECEIVER = COM1_RECEIVER;

} // namespace profile
