// The audio panel's state: what both panels keep, what this one reads on every update, and where it comes
// up after loading.
#pragma once

#include "shared_state.h"

namespace {

using namespace audio_panel_qt1m;

// ---- Module variables, refreshed on every update, in this order ----------------------------------------

enum ModuleVar : int {
    VAR_UNUSED_EMPTY,   // an empty entry first: refreshed with the others, never read
    VAR_BUS_POWER,
    VAR_MARKER_BEACON,
    VAR_NAV1_AUDIO,
    VAR_NAV2_AUDIO,
    VAR_DME_AUDIO,
    VAR_MARKER_AUDIO,
    VAR_ADF_AUDIO,
    VAR_COM1_TRANSMIT,
    VAR_COM2_TRANSMIT,
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {
    module_var(0),
    module_var(token::BUS_POWER),     module_var(token::MARKER),        module_var(token::NAV1_AUDIO),
    module_var(token::NAV2_AUDIO),    module_var(token::DME_AUDIO),     module_var(token::MARKER_AUDIO),
    module_var(token::ADF_AUDIO),     module_var(token::COM1_TRANSMIT), module_var(token::COM2_TRANSMIT),
};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// After loading the selector stands at OFF, COM1 selected, every light dark.
void reset_state()
{
    reset_shared_state();
    selector = OFF;
}

} // namespace
