// The simulation's entries of one COM receiver: the tokens of its two frequencies and the events that tune
// its standby frequency and swap the two. A build profile names the receiver its COM section works; a
// build without a COM section (common/build_sections.h) names NO_COM_RECEIVER.
#pragma once

#include <cstdint>

#include "emergency_channel.h"
#include "simulation_ids.h"

namespace {

struct ComReceiver {
    int32_t active_frequency;    // token, four BCD digits
    int32_t standby_frequency;
    ComTuningEvents tuning;
};

constexpr ComReceiver COM1_RECEIVER = {
    token::COM1_ACTIVE, token::COM1_STANDBY,
    {key_event::COM1_STANDBY_MHZ_DOWN, key_event::COM1_STANDBY_MHZ_UP, key_event::COM1_STANDBY_KHZ_DOWN,
     key_event::COM1_STANDBY_KHZ_UP, key_event::COM1_SWAP},
};

constexpr ComReceiver COM2_RECEIVER = {
    token::COM2_ACTIVE, token::COM2_STANDBY,
    {key_event::COM2_STANDBY_MHZ_DOWN, key_event::COM2_STANDBY_MHZ_UP, key_event::COM2_STANDBY_KHZ_DOWN,
     key_event::COM2_STANDBY_KHZ_UP, key_event::COM2_SWAP},
};

// No frequencies to read and nothing to send.
constexpr ComReceiver NO_COM_RECEIVER = {token::NONE, token::NONE, {0, 0, 0, 0, 0}};

} // namespace
