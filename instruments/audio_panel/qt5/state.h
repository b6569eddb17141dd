// The compact audio panel's state: what both panels keep, its intercom key, what it reads on every update,
// and where it comes up after loading.
#pragma once

#include "shared_state.h"

namespace {

using namespace audio_panel_qt5;

int32_t ics_on = 0;   // the intercom key's own light

// ---- Module variables, refreshed on every update, in this order ----------------------------------------
// The receiver selections are read by the key lamps as they draw (display.h).

enum ModuleVar : int {
    VAR_UNUSED_EMPTY,   // an empty entry first: refreshed with the others, never read
    VAR_BUS_POWER,
    VAR_MARKER_BEACON,
    VAR_DME_SOURCE,   // refreshed, not read: the hidden DME source element reads its own copy
    VAR_NAV1_AUDIO,
    VAR_NAV2_AUDIO,
    VAR_MARKER_AUDIO,
    VAR_ADF_AUDIO,
    VAR_DME_AUDIO,
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {
    module_var(0),
    module_var(token::BUS_POWER),    module_var(token::MARKER),     module_var(token::MARKER_DME_SELECT),
    module_var(token::NAV1_AUDIO),   module_var(token::NAV2_AUDIO), module_var(token::MARKER_AUDIO),
    module_var(token::ADF_AUDIO),    module_var(token::DME_AUDIO),
};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// After loading the knob is off, the selector at Com 1 and the marker audio selected, in the simulation
// too: switching the marker audio off clears it, whatever it was, and the toggle then sets it.
void reset_state()
{
    reset_shared_state();
    ics_on = 0;
    selector = COM_1;
    marker_audio = 1;
    trigger_key_event(key_event::MARKER_AUDIO_OFF, 0);
    trigger_key_event(key_event::MARKER_AUDIO_TOGGLE, 0);
}

} // namespace
