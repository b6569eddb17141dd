// COM radio: the head of one VHF communication transceiver. An active and a standby frequency display, a
// transfer key, the emergency-channel key (EC), the monitor key (MON), a power knob and a dual concentric
// tuning knob. The radio owns no frequency: the simulation keeps both, the radio shows them and steps them.
//
// Reads
//   773  bus power, FLOAT64, refreshed every update and truncated: 1 means the radio has power
//   active frequency (COM1 23, COM2 870), source of the active display, four BCD digits as an integer
//   standby frequency (COM1 617, COM2 871), source of the standby display, the same encoding
// Sends (always with the value 0)
//   standby MHz down / up, standby 25 kHz down / up, swap: the build profile's events
//   66513 monitor on, 66514 monitor off
// Named variables: none.
// Sounds: click on the power knob when it turns; soft click on transfer, EC and MON, powered or not.

#include "common/instrument.h"
#include GAUGE_PROFILE

#include "numbering.h"

namespace {
using namespace com_radio;
} // namespace

#include "state.h"
#include "update.h"
#include "display.h"
#include "faceplate.h"
#include "controls.h"

namespace {

constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state};

} // namespace

INSTRUMENT_MODULE(LIFECYCLE)
