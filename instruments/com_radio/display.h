// What the displays and the power knob show.
#pragma once

namespace {

// Displays are hidden while the radio is off; the text is rewritten all the same.
FLOAT64 GAUGE_CALL active_display_cb(ELEMENT_STRING* element)
{
    write_frequency(element, powered == 1, "%5.2f");
    return 13.0;
}

FLOAT64 GAUGE_CALL standby_display_cb(ELEMENT_STRING* element)
{
    standby_mhz = write_frequency(element, powered == 1, "s%5.2f");
    return 13.0;
}

FLOAT64 GAUGE_CALL power_knob_cb(ELEMENT_ICON*)
{
    return power_switch == 1 ? 1.0 : 0.0;
}

} // namespace
