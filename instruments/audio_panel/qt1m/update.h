// The audio panel's update: power and the marker receiver as on both panels; then the simulation's
// selections, which this panel takes here, over any key pressed since the last update; an unpowered panel
// leaves nothing selected, and OFF falls back to COM1.
#pragma once

#include "shared_update.h"

namespace {

// Every receiver still selected in the simulation is toggled off, each as its mirror stands now: on an
// unpowered panel, so that it leaves nothing selected, and in the split positions of the selector
// (controls.h).
void switch_off_sequence()
{
    if (nav1_audio == 1) trigger_key_event(key_event::NAV1_AUDIO_TOGGLE, 0);
    if (nav2_audio == 1) trigger_key_event(key_event::NAV2_AUDIO_TOGGLE, 0);
    if (marker_audio == 1) trigger_key_event(key_event::MARKER_AUDIO_TOGGLE, 0);
    if (dme_audio == 1) toggle_selected_dme();
    if (adf_audio == 1) trigger_key_event(key_event::ADF_AUDIO_TOGGLE, 0);
}

void update()
{
    refresh_module_vars(MODULE_VAR_COUNT);
    take_power_and_beacon();
    // The simulation has the last word on every selection, over any key pressed since the last update.
    nav1_audio = sim_truncated(VAR_NAV1_AUDIO);
    dme_audio = sim_truncated(VAR_DME_AUDIO);
    marker_audio = sim_truncated(VAR_MARKER_AUDIO);
    nav2_audio = sim_truncated(VAR_NAV2_AUDIO);
    adf_audio = sim_truncated(VAR_ADF_AUDIO);
    if (powered == 0) switch_off_sequence();
    // OFF is fail-safe: the pilot talks on COM1.
    if (power_switch == 0) {
        com1_selected = 1;
        com2_selected = 0;
        trigger_key_event(key_event::COM1_TRANSMIT_SELECT, 0);
    }
}

} // namespace
