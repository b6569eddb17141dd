// Reading the simulation, one way for every instrument. Each instrument keeps its module variables in one
// table, `module_vars`, numbered by its own `enum ModuleVar` (in state.h) and refreshed in table order at
// the start of every update; everything else reads the values as that refresh left them:
//
//     enum ModuleVar : int { VAR_BUS_POWER, VAR_TICKS, MODULE_VAR_COUNT };
//     MODULE_VAR module_vars[] = {module_var(token::BUS_POWER), module_var(token::TICKS)};
//
//     static_assert(std::size(module_vars) == MODULE_VAR_COUNT);
//
//     refresh_module_vars(MODULE_VAR_COUNT);       // first thing of the update
//     bus_power = sim_truncated(VAR_BUS_POWER);   // 773 truncated toward zero
//
// An element's own source variables are refreshed by the host before its callback; `source_int` and
// `source_value` read them.
#pragma once

#include "gauge_abi.h"
#include "host_services.h"
#include "truncate.h"

namespace {

// Defined by the instrument's state.h.
extern MODULE_VAR module_vars[];

// Every module variable, in table order: the update's first step.
template <class Count>
void refresh_module_vars(Count count)
{
    for (int i = 0; i < static_cast<int>(count); ++i) lookup_var(&module_vars[i]);
}

// The value of module variable `index` as a FLOAT64.
template <class Index>
FLOAT64 sim(Index index)
{
    return module_vars[index].var_value.f;
}

// The same, truncated toward zero as every conversion to a whole number is.
template <class Index>
int32_t sim_truncated(Index index)
{
    return truncate_to_int(module_vars[index].var_value.f);
}

// An element's source variable, refreshed by the host before the element's callback.
[[maybe_unused]] inline int32_t source_int(const ELEMENT_STRING* element, int which = 0)
{
    return element->source_var[which].var_value.i;
}

[[maybe_unused]] inline FLOAT64 source_value(const ELEMENT_STRING* element, int which = 0)
{
    return element->source_var[which].var_value.f;
}

// An icon's one source variable (token 0 in every icon of the suite, so it reads 0).
[[maybe_unused]] inline FLOAT64 source_value(const ELEMENT_ICON* element)
{
    return element->source_var.var_value.f;
}

} // namespace

