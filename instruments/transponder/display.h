// What the transponder shows: the power knob, the six key lights, the code with its digit cursor, and the
// altitude field, which shows either the pressure altitude or, while HLD holds an altitude, the deviation
// from it with its alert.
#pragma once

#include <cmath>

namespace {

// Altitudes are shown in whole hundreds of feet, computed in single precision and rounded to the nearest
// hundred with halves away from zero (3,550 ft shows 036), the same on every platform's printf.
[[gnu::format(printf, 2, 0)]] void write_hundreds(ELEMENT_STRING* element, const char* format, double feet)
{
    const float hundreds = static_cast<float>(feet / 100.0);
    write_text(element, format, std::round(static_cast<double>(hundreds)));
}

FLOAT64 GAUGE_CALL power_knob_cb(ELEMENT_ICON*)
{
    return power_switch == 1 ? 1.0 : 0.0;
}

// Each key's light is a strip over the whole row of keys, dark but for the bar over its own key.
FLOAT64 GAUGE_CALL ident_light_cb(ELEMENT_ICON*) { return (reply_light == 1 && powered == 1) ? 1.0 : 0.0; }
FLOAT64 GAUGE_CALL sby_light_cb(ELEMENT_ICON*) { return (mode == MODE_STANDBY && powered == 1) ? 1.0 : 0.0; }
FLOAT64 GAUGE_CALL on_light_cb(ELEMENT_ICON*) { return (mode == MODE_ON && powered == 1) ? 1.0 : 0.0; }
FLOAT64 GAUGE_CALL alt_light_cb(ELEMENT_ICON*) { return (mode == MODE_ALTITUDE && powered == 1) ? 1.0 : 0.0; }
FLOAT64 GAUGE_CALL vfr_light_cb(ELEMENT_ICON*) { return (vfr_active > 0 && powered == 1) ? 1.0 : 0.0; }
FLOAT64 GAUGE_CALL hld_light_cb(ELEMENT_ICON*) { return (alt_hold == 1 && powered == 1) ? 1.0 : 0.0; }

// The code as the pilot reads it: each BCD digit printed as a decimal number, read back as a number and
// printed with four places. 0x0021 shows 0021; a digit above 9 shows as two (0xA000 shows 10000).
FLOAT64 GAUGE_CALL code_display_cb(ELEMENT_STRING* element)
{
    const double code = bcd_printed_number(source_int(element));
    set_hidden(element->header, powered != 1);
    write_text(element, "%04.0f", code);
    return code;
}

// The cursor marks the selected digit and blinks, lit in the even seconds.
FLOAT64 GAUGE_CALL digit_cursor_cb(ELEMENT_ICON* element)
{
    set_hidden(element->header, !(powered == 1 && selected_digit > NO_DIGIT && digit_blink == 1));
    return selected_digit;
}

FLOAT64 GAUGE_CALL altitude_display_cb(ELEMENT_STRING* element)
{
    set_hidden(element->header, !(powered == 1 && alt_hold == 0));
    write_hundreds(element, "%03.0f", altitude());
    return 0.0;
}

FLOAT64 GAUGE_CALL deviation_above_cb(ELEMENT_STRING* element)
{
    set_hidden(element->header, !(alt_hold == 1 && altitude() > held_altitude));
    write_hundreds(element, "+%03.0f", altitude() - held_altitude);
    return 0.0;
}

FLOAT64 GAUGE_CALL deviation_below_cb(ELEMENT_STRING* element)
{
    set_hidden(element->header, !(alt_hold == 1 && altitude() < held_altitude));
    write_hundreds(element, "-%03.0f", held_altitude - altitude());
    return 0.0;
}

// More than 300 ft from the held altitude the alert blinks, lit in the odd seconds.
FLOAT64 GAUGE_CALL deviation_alert_cb(ELEMENT_ICON* element)
{
    const bool beyond = altitude() > held_altitude + 300.0 || altitude() < held_altitude - 300.0;
    set_hidden(element->header, !(alt_hold == 1 && deviation_blink == 1 && beyond));
    return 0.0;
}

} // namespace
