// The radios' power knob: a click on its left half turns it off, on its right half on, and it clicks only
// when it actually turns. The COM radio, the NAV/COM radio and the transponder share it.
#pragma once

#include <cstdint>

#include "host_services.h"

namespace {

// Turns the switch to `position` (0 off, 1 on); true when it moved.
[[maybe_unused]] bool turn_power_knob(int32_t& power_switch, int32_t position)
{
    if (power_switch == position) return false;
    power_switch = position;
    play_sound(CLICK_SOUND);
    return true;
}

// A half of the knob as a hotspot callback, for a knob that does nothing else when it turns: the left half
// is power_knob_half<power_switch, 0>, the right half power_knob_half<power_switch, 1>.
template <int32_t& power_switch, int32_t position>
int32_t GAUGE_CALL power_knob_half(PIXPOINT*, uint32_t)
{
    turn_power_knob(power_switch, position);
    return 0;
}

} // namespace
