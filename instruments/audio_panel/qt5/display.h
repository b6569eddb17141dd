// What the compact audio panel's volume knob, marker lamps, key lamps, rotary selector and Swap lamp show.
// The receiver keys' lamps take the simulation's selection as they draw.
#pragma once

#include "shared_display.h"

namespace {

// Frame 0 is empty, so the painted knob (off) shows; frame 1 is the knob turned on.
FLOAT64 GAUGE_CALL volume_knob_cb(ELEMENT_ICON*)
{
    return power_switch;
}

// 0 empty (the painted unlit key shows), 1 the key selected but dark, 2 its lamp lit.
FLOAT64 key_lamp_frame(int32_t selection)
{
    if (selection == 1) return powered == 1 ? 2.0 : 1.0;
    return 0.0;
}

template <int32_t& selection>
FLOAT64 GAUGE_CALL key_lamp_cb(ELEMENT_ICON*)
{
    return key_lamp_frame(selection);
}

// A receiver key's lamp first takes the simulation's selection into its mirror, so a key's own toggle lasts
// only until the next drawing pass, and "nav1" and "nav2" follow the simulation.
template <int32_t& mirror, ModuleVar source>
FLOAT64 GAUGE_CALL receiver_lamp_cb(ELEMENT_ICON*)
{
    mirror = sim_truncated(source);
    return key_lamp_frame(mirror);
}

// The pointer pictures run Com 1, Com 2, Com 1/2, Com 2/1; the positions run Com 2, Com 1, Com 1/2, Com 2/1.
FLOAT64 GAUGE_CALL rotary_selector_cb(ELEMENT_ICON*)
{
    constexpr int32_t POINTER_FRAME[] = {1, 0, 2, 3};
    static_assert(std::size(POINTER_FRAME) == POSITION_COUNT);
    return selector >= 0 && selector < POSITION_COUNT ? POINTER_FRAME[selector] : 0;
}

// Lit in the split positions Com 1/2 and Com 2/1.
FLOAT64 GAUGE_CALL swap_lamp_cb(ELEMENT_ICON*)
{
    return selector > COM_1 && powered == 1 ? 1.0 : 0.0;
}

} // namespace
