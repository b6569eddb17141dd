/*
 * Looks a token or key event number up in tables built at compile time from the entries of
 * simulation_names.inc, by a linear scan that returns the first matching pair's name, or an empty
 * view when none matches.
 */
#include "simulation_names.h"

#include "simulation_names.inc"

#include <algorithm>
#include <array>
#include <utility>

namespace host {

namespace {

template <typename Number, std::size_t N>
std::string_view find_name(const std::array<std::pair<Number, std::string_view>, N>& table, Number number)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == number; });
    return it == table.end() ? std::string_view() : it->second;
}

constexpr std::array TOKENS = std::to_array<std::pair<int32_t, std::string_view>>({SIMULATION_token_NAMES});
constexpr std::array EVENTS = std::to_array<std::pair<uint32_t, std::string_view>>({SIMULATION_event_NAMES});

} // namespace

std::string_view token_name(int32_t token)
{
    return find_name(TOKENS, token);
}

std::string_view event_name(uint32_t event)
{
    return find_name(EVENTS, event);
}

} // namespace host
