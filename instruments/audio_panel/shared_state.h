// What both audio panels keep: the power convention, the rotary selector, the COM selection, the receiver
// selections they mirror, their own keys and the marker receiver; the start both come up with; and the NAV
// audio selections they publish for other gauges. What each panel adds is in its own state.h.
#pragma once

#include <cstdint>

namespace {

int32_t power_switch  = 0;
int32_t bus_power     = 0;
int32_t powered       = 0;
int32_t selector      = 0;   // rotary position; what each position means is the panel's own
int32_t com1_selected = 0;   // never both 1
int32_t com2_selected = 0;

// Mirrors of the simulation's selections: a key flips its mirror at once, so that the light answers the
// press, and the next refresh from the simulation has the last word.
int32_t nav1_audio   = 0;
int32_t nav2_audio   = 0;
int32_t dme_audio    = 0;
int32_t marker_audio = 0;
int32_t adf_audio    = 0;

// The panel's own keys, which the simulation knows nothing of.
int32_t aux_on     = 0;
int32_t speaker_on = 0;

int32_t dme_select    = 0;   // 1 or 2, from the hidden DME source element; 0 until it has been drawn
int32_t marker_beacon = 0;   // 0 to 3 as the receiver last reported it while powered
int32_t marker_switch = 0;   // 0 LO, 1 TEST, 2 HI

// After loading both panels are switched off with COM1 chosen, no receiver heard, their own keys dark and
// the marker switch at LO. Where the selector stands is each panel's own.
void reset_shared_state()
{
    power_switch = 0;
    bus_power = 0;
    powered = 0;
    com1_selected = 1;
    com2_selected = 0;
    nav1_audio = 0;
    nav2_audio = 0;
    dme_audio = 0;
    marker_audio = 0;
    adf_audio = 0;
    aux_on = 0;
    speaker_on = 0;
    dme_select = 0;
    marker_beacon = 0;
    marker_switch = 0;
}

// "nav1" and "nav2": the NAV audio selections for other gauges of the panel, from install to kill.
void publish_nav_audio()
{
    register_var_by_name(&nav1_audio, NAMED_VAR_TYPE_INT32, "nav1");
    register_var_by_name(&nav2_audio, NAMED_VAR_TYPE_INT32, "nav2");
}

void withdraw_nav_audio()
{
    unregister_var_by_name("nav1");
    unregister_var_by_name("nav2");
}

} // namespace
