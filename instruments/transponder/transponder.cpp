// Transponder: the head of an ATC transponder. A four-digit code display, the pressure altitude in hundreds
// of feet, six keys with lights above them (IDENT, SBY, ON, ALT, VFR, HLD), a power knob and a dual
// concentric knob that enters the code digit by digit. The simulation keeps the squawk code; the transponder
// shows it and changes it only by key events. Its mode, the identification, the VFR selection and the
// altitude hold are its own and show only on its lights.
//
// Reads
//   74   altitude in feet, FLOAT64, refreshed every update: shown in hundreds, captured by HLD
//   773  bus power, FLOAT64, refreshed every update and truncated: 1 means the transponder has power
//   1    ticks, FLOAT64, refreshed every update and not used
//   604  simulation time in seconds, FLOAT64, refreshed every update and truncated: its parity drives all
//        blinking, and it times the identification
//   38   squawk code, source of the code display, four BCD digits (thousands in bits 12-15) as an integer
// Sends (always with the value 0)
//   65651 65652 65653 65654  thousands, hundreds, tens, ones digit up
//   66455 66456 66457 66458  thousands, hundreds, tens, ones digit down
//   65715                    set the code (to 0000: the event's value), then the build's VFR digit steps
// Named variables: none.
// Sounds: click on the power knob when it turns; soft click on every key, powered or not, and on the outer
// knob while it has a digit to move to; the inner knob is silent.

#include "common/instrument.h"
#include GAUGE_PROFILE

#include "numbering.h"

namespace {
using namespace transponder;
} // namespace

#include "state.h"
#include "update.h"
#include "display.h"
#include "faceplate.h"
#include "controls.h"
#include "vfr_code.h"

namespace {

constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state};

} // namespace

INSTRUMENT_MODULE(LIFECYCLE)
