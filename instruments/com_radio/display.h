// What the displays and the power knob show.
#pragma once

namespace {

// Displays are hidden while the radio is off; the text is rewritten all the same.
FLOAT64 GAUGE_CALL active_display_cb(ELEMENT_STRING* element)
{
    const float mhz = bcd_frequency_mhz(source_int(element));
    set_hidden(element->header, powered != 1);
    write_text(element, "%5.2f", mhz);
    return 13.0;
}

FLOAT64 GAUGE_CALL standby_display_cb(ELEMENT_STRING* element)
{
    standby_mhz = bcd_frequency_mhz(source_int(element));
    set_hidden(element->header, powered != 1);
    write_text(element, "s%5.2f", standby_mhz);
    return 13.0;
}

FLOAT64 GAUGE_CALL power_knob_cb(ELEMENT_ICON*)
{
    return power_switch == 1 ? 1.0 : 0.0;
}

} // namespace
