// Large GPS navigator, with the head of a VHF COM transceiver in the GPS/COM builds: a screen of three GPS
// lines and a COM line, five soft keys under it (MSG, APT, VOR, INT, COM; NDB in the GPS-only build), the
// key block (NAV, NRST, INFO, SEL, MAP, direct-to, ENTER), a power knob and a dual concentric knob. It
// plans no route: it formats the simulator's GPS solution into pages, adds the time en route, track over
// ground, minimum safe altitude, descent point and position in degrees and minutes, keeps a flight timer
// and a count-down, and raises three messages.
//
// Reads (module variables, FLOAT64, refreshed in this order at the start of every update)
//   773  bus power, truncated: 1 means power
//   836  bearing to the TO waypoint, radians         835  distance to it, metres
//   837  cross-track error, metres, signed           832  ground speed, metres per second
//   834  refreshed, not read                         838  desired track, radians
//   2    refreshed, not read                         614  height term of the minimum safe altitude, metres
//   604  simulation time, seconds                    6, 7 UTC hour and minute of the simulator clock
//   827  latitude, 111130.555557 per degree          828  longitude, 11930430 per degree
//   0    an empty entry                              1    tick count, 18 a second
//   5    second of the simulator clock (blinking)    875  refreshed, not read
//   74   barometric altitude, feet                   75   altimeter setting, millibars
//   73   encoder altitude, metres                    65   vertical speed, 1/256 metre per second
//   344  wind direction, degrees                     81   heading, degrees
//   343  wind speed                                  61   airspeed, same unit as 343
// Reads (element source variables, refreshed by the host)
//   831  GPS status flags, 32-bit integer, on the hidden flags reader: 64 or 72 mean no TO waypoint
//   active and standby COM frequency (COM1 23 / 617, COM2 870 / 871), four BCD digits as an integer
// Sends (always with the value 0)
//   65908 direct-to; 65657 / 65658 UTC hours down / up; 65659 / 65660 UTC minutes down / up;
//   65884 / 65883 altimeter setting down / up
//   COM builds: their receiver's standby MHz and 25 kHz down / up and swap; 66513 / 66514 monitor on / off
// Named variables: publishes "send_msg" (32-bit integer: 0 none, 1 count-down expired, 2 empty TO
//   waypoint, 3 arrival) on install, rewritten at the end of every update, withdrawn on kill.
// Sounds: click on the power knob when it turns; soft click first on every key and soft key, powered or
//   not; the knobs are silent.

#include "common/instrument.h"
#include GAUGE_PROFILE

#include "numbering.h"

namespace {
using namespace large_navigator;
} // namespace

#include "state.h"
#include "computed_values.h"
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
