// What the audio panel's lamps, lights, rotary selector and marker switch show. Every light is dark while
// the panel is not powered.
#pragma once

#include "shared_display.h"

namespace {

// The rotary selector shows its position; frame i is the pointer at position i.
FLOAT64 GAUGE_CALL rotary_selector_cb(ELEMENT_ICON*)
{
    return selector;
}

// The lever: frame 0 up (HI), 1 none (the background's LO shows), 2 down (TEST).
FLOAT64 GAUGE_CALL marker_switch_cb(ELEMENT_ICON*)
{
    constexpr int32_t LEVER_FRAME[] = {1, 2, 0};   // by marker_switch: LO, TEST, HI
    return marker_switch >= 0 && marker_switch <= 2 ? LEVER_FRAME[marker_switch] : 1;
}

template <int32_t& selected>
FLOAT64 GAUGE_CALL com_light_cb(ELEMENT_ICON*)
{
    return selected == 1 && powered == 1 ? 1.0 : 0.0;
}

// A receiver or own key's light: 0 not selected, 2 selected and heard; 1 selected but not heard, while
// the panel is off or a split position of the selector has the receivers switched off.
template <int32_t& selection>
FLOAT64 GAUGE_CALL selection_light_cb(ELEMENT_ICON*)
{
    if (selection == 0) return 0.0;
    if (selection == 1) return powered == 1 && selector <= COM_2 ? 2.0 : 1.0;
    return 0.0;
}

// Lit in the split positions COM 1-2, COM 2-1 and TEL-COM 1.
FLOAT64 GAUGE_CALL split_lamp_cb(ELEMENT_ICON*)
{
    return powered == 1 && selector > COM_2 ? 1.0 : 0.0;
}

// Lit while either COM radio transmits; only an exact 1.0 counts.
FLOAT64 GAUGE_CALL xmt_lamp_cb(ELEMENT_ICON*)
{
    const bool transmitting = sim(VAR_COM1_TRANSMIT) == 1.0 || sim(VAR_COM2_TRANSMIT) == 1.0;
    return powered == 1 && transmitting ? 1.0 : 0.0;
}

} // namespace
