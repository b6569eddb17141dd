// What both audio panels draw alike: the marker lamps and the hidden DME source element.
#pragma once

namespace {

// Frames of the marker lamp strip: all dark, outer (blue), middle (amber), inner (white), all three lit.
constexpr int32_t MARKER_LAMP_FRAMES = 5;
constexpr int32_t ALL_MARKER_LAMPS   = 4;

// Dark without power; all three lit while the switch stands at TEST; else the beacon received. A receiver
// value outside 0 to 3 is no beacon the lamps know and lights none, rather than asking for a frame that
// the strip does not have (or for the TEST picture).
int32_t marker_lamps_frame()
{
    if (powered != 1) return 0;
    if (marker_switch == 1) return ALL_MARKER_LAMPS;
    return marker_beacon >= 0 && marker_beacon <= 3 ? marker_beacon : 0;
}

FLOAT64 GAUGE_CALL marker_lamps_cb(ELEMENT_ICON*)
{
    return marker_lamps_frame();
}

// Never shown: the element is there so that the host hands over which DME the D key addresses on every
// drawing pass.
FLOAT64 GAUGE_CALL dme_source_cb(ELEMENT_STRING* element)
{
    dme_select = source_int(element);
    write_text(element, "%.0f", static_cast<double>(dme_select));
    set_hidden(element->header, true);
    return 0.0;
}

} // namespace
