// The names the suite's table gives the simulation's tokens and key events ("nav1_audio_toggle"), for
// people reading a log: the numbers stay what the gauges and traces use.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// "" for a number the table does not name.
std::string_view token_name(int32_t token);
std::string_view event_name(uint32_t event);

} // namespace host
