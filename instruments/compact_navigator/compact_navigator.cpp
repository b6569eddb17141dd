// Compact GPS navigator: the head of a panel-mounted GPS with one text line across a dark display window,
// nine push keys (transfer, COM, NAV, SYS, MSG, direct-to, INFO, SEL, ENT), a power/squelch knob and a
// dual concentric knob. It navigates nothing itself: it shows the host's GPS solution on eight pages,
// runs its own self-test, messages, flight timer and count-down, and in the COM builds carries a VHF COM
// transceiver whose frequencies it shows in COM mode. The GPS-only build has no COM section.
//
// Reads, refreshed in this order on every update (all FLOAT64)
//   773  avionics power: COM builds 1.0 exactly = power, 0.0 exactly = power failure; GPS-only truncated
//   836  bearing to the TO waypoint, radians         835  distance to it, metres
//   837  cross-track deviation, metres, signed       832  ground speed, metres per second
//   834  refreshed, not read                         838  desired track, radians
//   2    refreshed, not read                         614  metres, the height term of the minimum safe altitude
//   604  simulation time, seconds (both timers)      6, 7 UTC hour and minute
//   827  latitude, 111130.555557 per degree north   828  longitude, 11930430 per degree east
//   0    an empty entry                              1    tick counter, 18 a second (the self-test)
//   5    clock seconds (blinking)
//   344  wind direction, degrees; 81 heading, degrees; 343 wind speed; 61 airspeed (same unit as 343, and
//        the gate of the track texts above 5.0); the GPS-only build reads 61 first of these four
//   Source variables the host refreshes before the element's callback:
//   831  GPS status flags, 32-bit integer, of the hidden status text (64 or 72: no TO waypoint)
//   COM builds: the active and standby COM frequencies, four BCD digits (COM1 23/617, COM2 870/871)
// Sends (always with the value 0)
//   65657 / 65658 UTC hours down / up, 65659 / 65660 UTC minutes down / up (page 5 editing)
//   65908 direct-to
//   COM builds: standby MHz down / up, standby 25 kHz down / up and swap of their receiver;
//   66513 monitor on, 66514 monitor off (SYS)
// Named variables: publishes "send_msg" (the message code: 0 none, 1 count-down expired, 2 empty TO
//   waypoint, 3 arrival) at install, withdraws it at kill, rewrites it at the end of every update.
// Sounds: click on the power knob when it turns; soft click on every push key, powered or not.

#include "common/instrument.h"
#include GAUGE_PROFILE

#include "numbering.h"

namespace {
using namespace compact_navigator;
} // namespace

#include "state.h"
#include "update.h"
#include "display.h"
#include "com_section.h"
#include "faceplate.h"
#include "controls.h"

namespace {

constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state,
                                 .install = publish_send_msg<published_msg>, .kill = withdraw_send_msg};

} // namespace

INSTRUMENT_MODULE(LIFECYCLE)
