// A COM or NAV frequency display: the frequency of the element's source in the display's own format, shown or
// hidden as the instrument decides, the text written even while hidden.
#pragma once

#include "bcd_frequency.h"
#include "gauge_module.h"
#include "sim_vars.h"

namespace {

// Returns the frequency as the display shows it, in MHz.
[[maybe_unused]] [[gnu::format(printf, 3, 0)]] float write_frequency(ELEMENT_STRING* element, bool shown,
                                                                       const char* format)
{
    const float mhz = bcd_frequency_mhz(source_int(element));
    set_hidden(element->header, !shown);
    write_text(element, format, static_cast<double>(mhz));
    return mhz;
}

} // namespace
