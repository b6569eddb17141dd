// NAV/COM radio: the head of a combined VHF navigation receiver and communication transceiver. One frequency
// window shows the COM pair or the NAV pair; the COM and NAV keys choose which, and the transfer key, the dual
// concentric knob and the emergency channel act on the chosen radio. SEL and ENT work a small menu, SYS
// switches monitoring, OBS opens the course page with its deviation bar, T/F turns the TO bearing into the
// FROM radial and ID brings in the station identifier. The set owns no frequency, course or audio selection:
// the simulation keeps them, the radio shows them and steps them.
//
// Reads, every update (in this order)
//   773  bus power, FLOAT64 truncated: 1 means the radio has power
//   radial (NAV1 25, NAV2 28), FLOAT64: the FROM radial times 180
//   bearing term (NAV1 550, NAV2 59), FLOAT64 degrees: plus the heading, the bearing to the station
//   81   heading, FLOAT64 degrees
//   86   refreshed and not used
//   NAV audio selection (NAV1 877, NAV2 878): refreshed and not used
//   0    an empty entry
//   DME availability (NAV1 49, NAV2 58), FLOAT64: above 255 the DME answers
//   selected course (NAV1 45, NAV2 54), FLOAT64 degrees
//   course deviation (NAV1 40, NAV2 50), FLOAT64: 127 full scale, positive puts the bar right of the symbol
//   DME distance (NAV1 31, NAV2 35), FLOAT64 nautical miles, negative without a distance
//   DME speed (NAV1 32, NAV2 36), FLOAT64 knots
//   1    tick counter, FLOAT64, one count a tick: the identifier message lasts 54
// Reads, as element source variables
//   COM active / standby (NAV1/COM1 23 / 617, NAV2/COM2 870 / 871), four BCD digits, integer view
//   NAV active / standby (24 / 872, 27 / 873), the same encoding
//   DME distance and DME speed again, for their displays
//   TO/FROM flag (NAV1 43, NAV2 52), integer view: 0 no signal, 1 TO, 2 FROM
// Sends (always with the value 0), the build profile's numbers
//   COM standby MHz down / up, 25 kHz down / up, COM swap; NAV standby MHz down / up, kHz down / up, NAV
//   swap; course down / up from the outer ring and from the inner knob; NAV audio toggle;
//   66513 monitor on, 66514 monitor off
// Named variables: none.
// Sounds: click on the power knob when it turns; soft click on transfer, COM, NAV, T/F, ID, SYS, OBS and SEL,
// powered or not. ENT and the tuning knob are silent.

#include "common/instrument.h"
#include GAUGE_PROFILE

#include "numbering.h"

namespace {
using namespace navcom_radio;
} // namespace

#include "state.h"
#include "update.h"
#include "display.h"
#include "navigation_display.h"
#include "faceplate.h"
#include "controls.h"

namespace {

constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state};

} // namespace

INSTRUMENT_MODULE(LIFECYCLE)
