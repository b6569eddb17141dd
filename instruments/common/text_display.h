// A text display that shows one number: shown or hidden as the instrument decides, its text written in the
// display's format either way, so that it is current the moment it shows.
#pragma once

#include "gauge_module.h"

namespace {

// Returns the number written.
[[maybe_unused]] [[gnu::format(printf, 3, 0)]] FLOAT64 show_text(ELEMENT_STRING* element, bool shown,
                                                                   const char* format, double value)
{
    set_hidden(element->header, !shown);
    write_text(element, format, value);
    return value;
}

} // namespace
