// The COM section of a GPS/COM navigator. While the unit is powered and its knobs are in COM mode
// (gps_knobs 0), its dual knob tunes the COM receiver's standby frequency, silently, and its transfer key
// swaps the two frequencies; a build without the COM section (build_sections.h) never sends either. Its
// monitor key toggles the COM monitor.
#pragma once

#include <cstdint>

#include "com_receiver.h"
#include "host_services.h"
#include "monitor_key.h"

namespace {

constexpr bool in_com_mode(int32_t powered, int32_t gps_knobs)
{
    return powered == 1 && gps_knobs == 0;
}

template <bool has_com_section>
void tune_in_com_mode(int32_t powered, int32_t gps_knobs, uint32_t standby_event)
{
    if constexpr (has_com_section)
        if (in_com_mode(powered, gps_knobs)) trigger_key_event(standby_event, 0);
}

// The transfer key clicks in either mode.
template <bool has_com_section>
void transfer_in_com_mode(int32_t powered, int32_t gps_knobs, const ComReceiver& receiver)
{
    play_sound(SOFT_CLICK_SOUND);
    if constexpr (has_com_section)
        if (in_com_mode(powered, gps_knobs)) trigger_key_event(receiver.tuning.swap, 0);
}

// The navigators' monitor key (INFO on the large unit, SYS on the compact one) clicks and ends any
// editing, then works as every monitor key does (monitor_key.h).
[[maybe_unused]] void press_navigator_monitor_key(int32_t& edit_mode, int32_t& monitor_on, int32_t powered)
{
    play_sound(SOFT_CLICK_SOUND);
    edit_mode = 0;
    toggle_monitor(monitor_on, powered);
}

// A build with the COM section names the receiver it works.
constexpr bool receiver_named(bool has_com_section, const ComReceiver& receiver)
{
    return !has_com_section || receiver.active_frequency != token::NONE;
}

} // namespace
