// The simulation's token numbers, as the host names them: the suite's one table.
#pragma once

#include "common/simulation_ids.h"

namespace host {
namespace token = ::token;
}
