// Audio selector panels: which receivers the pilot hears and which COM radio he talks on, with a marker-
// beacon receiver's three lamps and its HI/LO/TEST switch. The simulation keeps the receiver selections;
// a panel mirrors them, toggles them with key events, and publishes the NAV1 and NAV2 selections for other
// gauges. Two panels come from this source, each build taking its own panel's folder:
//   AUD_Corvane_QT1M  the audio panel: keys C1 C2 D M A / N1 N2 AX S, a six-position rotary selector whose
//                     OFF switches the panel off, XMT and split lamps (qt1m/)
//   AUD_Corvane_QT5   the compact audio panel: ten keys with lamps, a volume knob that switches it on, a
//                     four-position rotary selector and a Swap lamp (qt5/)
//
// Reads
//   773       bus power, FLOAT64, refreshed every update and truncated: 1 means the panel has power
//   354       marker beacon received, FLOAT64 truncated, taken only while powered: 0 none, 1 outer,
//             2 middle, 3 inner
//   877-881   NAV1, NAV2, DME, ADF, marker audio selected, FLOAT64 truncated, 1 = selected: mirrored by
//             the QT1M's update, by the QT5's key lamps as they draw
//   355       which DME the D key addresses (1 or 2), integer, source of a hidden string element
//   874, 875  COM1, COM2 transmitting, FLOAT64: the QT1M's XMT lamp lights on exactly 1.0
// Sends (always with the value 0)
//   65842 NAV1, 65843 NAV2, 65844 DME 1, 65845 DME 2, 65846 ADF, 66477 marker audio toggle
//   66463 COM1 selected, 66464 COM2 selected (QT1M only)
//   66478 marker audio off, then 66477, at the QT5's one-time reset: the marker audio starts selected
// Named variables: "nav1" (nav1_audio) and "nav2" (nav2_audio), 32-bit integers, published on install and
//   withdrawn on kill.
// Sounds: soft click on every key, powered or not; click on the rotary selector when it turns, on the
//   QT5's volume knob at every press and on the marker switch at every press; the marker test tone when
//   the switch reaches TEST.

#include "common/instrument.h"
#include GAUGE_PROFILE

// The panel this build is: its folder, which the build puts on the include path, holds its numbering,
// state, update, display, faceplate and controls; what both panels share is beside this file.
#include "numbering.h"

#include "state.h"
#include "update.h"
#include "display.h"
#include "faceplate.h"
#include "controls.h"

namespace {

constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state, .install = publish_nav_audio,
                                 .kill = withdraw_nav_audio};

} // namespace

INSTRUMENT_MODULE(LIFECYCLE)
