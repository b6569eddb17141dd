// Large GPS-only navigator: the large navigator without the COM section.
#pragma once

#include <cstdint>

#include "common/com_receiver.h"
#include "common/gps_units.h"
#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "GPS_Corvane_RN3";

constexpr int32_t BACKGROUND_BITMAP = 0x3900;

// Fonts of the displays in which the builds differ.
constexpr char ETE_MINUTES_FONT[]   = "Glass";
constexpr char ABOVE_HOLD_FONT[]    = "Glass Gauge";
constexpr char ALTIMETER_FONT[]     = "Glass Gauge";
constexpr char ENCODER_ALT_FONT[]   = "Glass Gauge";

// The wind angle goes to the track computation as it comes, in single precision.
constexpr WindAngle WIND_ANGLE = WindAngle::SINGLE_PRECISION;

// No COM section: no frequencies on the screen, no transfer area, COM or INFO key (the family's
// CMakeLists.txt leaves their names out).
constexpr bool HAS_COM_SECTION = false;
constexpr ComReceiver COM_RECEIVER = NO_COM_RECEIVER;

} // namespace profile
