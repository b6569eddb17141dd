// GPS annunciator/control unit: sits beside a navigator and shows four pairs of annunciators (NAV/GPS,
// MSG/PTK, OBS/HLD, APPR/ACTV). NAV or GPS lights from the simulation's navigation source, MSG whenever the
// navigator has a message pending. The NAV/GPS key switches the navigation source, GPS SEQ latches, TEST
// lights every lamp. The unit has no power switch: it works while the bus is live.
//
// Reads
//   773  bus power, FLOAT64, refreshed every update and truncated: 1 means the unit has power
//   0    an empty module variable, refreshed every update and not used
//   848  navigation source, FLOAT64, refreshed every update and truncated: 0 NAV receiver, 1 GPS
// Sends (always with the value 0)
//   66375  switch the navigation source between NAV and GPS
// Named variables: binds "send_msg", the navigator's message code (0 none, 1 count-down expired, 2 no TO
//   waypoint, 3 arrival), read through the binding at every use; writes 0 into it once, at its one-time reset.
//   With no navigator publishing it, the unit reads 0 and writes nothing.
// Sounds: soft click on the NAV/GPS and GPS SEQ keys, powered or not; the TEST button is silent.

#include "common/instrument.h"
#include GAUGE_PROFILE

#include "numbering.h"

namespace {
using namespace gps_annunciator;
} // namespace

#include "state.h"
#include "update.h"
#include "display.h"
#include "faceplate.h"
#include "controls.h"

namespace {

constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state, .initialize = bind_message_code};

} // namespace

INSTRUMENT_MODULE(LIFECYCLE)
