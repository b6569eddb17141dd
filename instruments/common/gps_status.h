// How a GPS navigator learns the GPS status: the flags reach it only as the source variable of a text that
// is never shown, refreshed by the host before the text's callback on every draw. The update after it sees
// whether the GPS has a TO waypoint to navigate to.
#pragma once

#include <cstdint>

#include "gauge_module.h"
#include "records.h"
#include "sim_vars.h"
#include "simulation_ids.h"

namespace {

// Flags 64 and 72 mean the GPS has no TO waypoint.
constexpr int32_t GPS_FLAGS_NO_TO = 64;
constexpr int32_t GPS_FLAGS_NO_TO_ALT = 72;

constexpr int32_t to_waypoint_valid(int32_t gps_flags)
{
    return gps_flags == GPS_FLAGS_NO_TO || gps_flags == GPS_FLAGS_NO_TO_ALT ? 0 : 1;
}

// The never-shown text at the top of the faceplate, 482 pixels wide.
constexpr TextStyle GPS_STATUS_STYLE = {"Courier New", 100, WHITE, BLACK, 24};

constexpr ELEMENT_STRING gps_status_text(ELEMENT_HEADER* const* next, STRING_CALLBACK cb)
{
    return text_element(next, 120, 1, 482, GPS_STATUS_STYLE, cb, token::GPS_FLAGS);
}

// Its callback: keeps the flags in `gps_flags` and writes them all the same.
template <int32_t& gps_flags>
FLOAT64 GAUGE_CALL gps_status_cb(ELEMENT_STRING* element)
{
    gps_flags = source_int(element);
    set_hidden(element->header, true);
    write_text(element, "%.2f", static_cast<double>(gps_flags));
    return gps_flags;
}

} // namespace
