// What both audio panels do alike on every update, and the DME audio toggle their D key and the audio
// panel's switching off share.
#pragma once

namespace {

// The panel is powered while the bus carries exactly 1 and its own switch is on. Without power the marker
// receiver keeps its last beacon; the lamps are dark anyway.
void take_power_and_beacon()
{
    bus_power = sim_truncated(VAR_BUS_POWER);
    powered = powered_from(bus_power, power_switch);
    if (powered == 1) marker_beacon = sim_truncated(VAR_MARKER_BEACON);
}

// The DME audio of the DME the panel was told to address; none while that is neither 1 nor 2.
void toggle_selected_dme()
{
    if (dme_select == 1) trigger_key_event(key_event::DME1_AUDIO_TOGGLE, 0);
    if (dme_select == 2) trigger_key_event(key_event::DME2_AUDIO_TOGGLE, 0);
}

} // namespace
