// What the lamps and the keys show. Without power everything is dark.
#pragma once

namespace {

// NAV or GPS from the navigation source, MSG beside it while a message is pending (any code but 0); the
// lamp test lights all eight. A source other than NAV or GPS lights nothing.
FLOAT64 GAUGE_CALL annunciators_cb(ELEMENT_ICON*)
{
    if (bus_power != 1) return ALL_DARK;
    const bool message = message_code() != 0;
    int frame = ALL_DARK;
    if (nav_source == NAV_RECEIVER) frame = message ? NAV_AND_MSG_LIT : NAV_LIT;
    else if (nav_source == GPS_RECEIVER) frame = message ? GPS_AND_MSG_LIT : GPS_LIT;
    if (lamp_test == 1) frame = ALL_LIT;
    return frame;
}

// The NAV/GPS key is lit while the GPS is the source, GPS SEQ while latched.
FLOAT64 GAUGE_CALL keys_cb(ELEMENT_ICON*)
{
    if (bus_power != 1 || (nav_source != NAV_RECEIVER && nav_source != GPS_RECEIVER)) return KEYS_UNLIT;
    return (nav_source == GPS_RECEIVER ? NAV_GPS_KEY_LIT : 0) + (seq_latched == 1 ? GPS_SEQ_KEY_LIT : 0);
}

} // namespace
