// The key event numbers the simulation performs, as the host names them: the suite's one table.
#pragma once

#include "common/simulation_ids.h"

namespace host {
namespace key_event = ::key_event;
}
