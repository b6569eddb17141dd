// The hotspot tables of every deliverable as its instrument's tables give them: in table order, each box
// (x, y, width, height in faceplate pixels) and cursor (1 arrow up, 2 arrow down, 5 hand), and what the
// control is.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// One hotspot as the instrument's table lists it. Aggregate initialisers fill the fields in
// declaration order, so each row below reads x, y, width, height, cursor, then the control's
// label.
struct HotspotRow {
    int32_t x, y, width, height, cursor;
    const char* control;
};

namespace hotspot_tables {

// Rows `numbers` (from 1) of a family's table, in order: what a build without a section keeps.
inline std::vector<HotspotRow> rows(const std::vector<HotspotRow>& table, std::initializer_list<int> numbers)
{
    // Rows are copied in the order the numbers are given, each moved down by one to a vector
    // index. For GPS_Corvane_RN3, the list 1 to 11 and 15 keeps twelve of the fifteen rows and
    // leaves out rows 12, 13 and 14.
    std::vector<HotspotRow> kept;
    for (int n : numbers) kept.push_back(table[n - 1]);
    return kept;
}

// A table with other boxes for rows `first` on.
inline std::vector<HotspotRow> with_boxes(std::vector<HotspotRow> table, size_t first,
                                          std::initializer_list<std::vector<int32_t>> boxes)
{
    // The table arrives by value, so only this copy changes. `first` counts from 1 and moves on
    // one row per box, so first 9 with four boxes rewrites rows 9, 10, 11 and 12.
    for (const std::vector<int32_t>& b : boxes) {
        HotspotRow& r = table[first++ - 1];
        // Only the first four numbers of a box are read. Cursor and label stay as the table had
        // them, so the eu and us transponder knobs keep the ge build's directions and names.
        r.x = b[0], r.y = b[1], r.width = b[2], r.height = b[3];
    }
    return table;
}

// Fifteen rows. Knob halves come in pairs, the left half on cursor 2 and the right half on cursor
// 1. Rows 12 to 14 hold the transfer area, COM and INFO controls that the GPS-only build drops.
inline const std::vector<HotspotRow> LARGE_NAVIGATOR = {
    {536, 17, 19, 37, 2, "power knob, left half (off)"},
    {554, 17, 20, 38, 1, "power knob, right half (on)"},
    {70, 167, 24, 15, 5, "MSG soft key (first soft key)"},
    {388, 95, 30, 24, 5, "direct-to key"},
    {347, 59, 31, 26, 5, "NAV key"},
    {547, 97, 15, 37, 2, "inner knob, left half (anticlockwise)"},
    {563, 99, 14, 35, 1, "inner knob, right half (clockwise)"},
    {430, 95, 76, 24, 5, "ENTER key"},
    {526, 90, 19, 50, 2, "outer knob, left part (anticlockwise)"},
    {580, 89, 18, 51, 1, "outer knob, right part (clockwise)"},
    {473, 58, 32, 27, 5, "SEL key"},
    {94, 77, 51, 22, 5, "transfer area on the screen"},
    {261, 166, 31, 16, 5, "COM soft key (fifth soft key)"},
    {431, 61, 32, 25, 5, "INFO key"},
    {213, 166, 28, 16, 5, "INT soft key (fourth soft key)"},
};

// Fifteen rows shared by both NAV/COM builds. The knob halves sit in rows 8 to 11: outer left,
// inner left, inner right, outer right.
inline const std::vector<HotspotRow> NAVCOM_RADIO = {
    {26, 65, 20, 39, 2, "power knob, left half (off)"},
    {46, 65, 20, 39, 1, "power knob, right half (on)"},
    {91, 75, 56, 29, 5, "transfer key"},
    {161, 75, 34, 32, 5, "COM key"},
    {202, 75, 34, 31, 5, "NAV key"},
    {357, 75, 33, 31, 5, "T/F key"},
    {397, 74, 34, 32, 5, "ID key"},
    {525, 57, 21, 55, 2, "outer knob, left half (down)"},
    {550, 70, 17, 39, 2, "inner knob, left half (down)"},
    {567, 70, 17, 39, 1, "inner knob, right half (up)"},
    {584, 57, 13, 55, 1, "outer knob, right half (up)"},
    {244, 75, 34, 31, 5, "SYS key"},
    {285, 75, 34, 32, 5, "OBS key"},
    {438, 77, 32, 28, 5, "SEL key"},
    {479, 78, 32, 25, 5, "ENT key"},
};

// Fourteen rows. The last three (transfer, COM, SYS) are what GPS_Corvane_QT7 leaves out by
// keeping rows 1 to 11.
inline const std::vector<HotspotRow> COMPACT_NAVIGATOR = {
    {19, 62, 20, 38, 2, "power knob, left half: off"},
    {40, 61, 20, 41, 1, "power knob, right half: on"},
    {287, 77, 27, 22, 5, "MSG key"},
    {360, 76, 27, 24, 5, "direct-to key"},
    {206, 77, 27, 23, 5, "NAV key"},
    {557, 66, 15, 36, 2, "small knob, left half: anticlockwise"},
    {573, 65, 14, 37, 1, "small knob, right half: clockwise"},
    {481, 76, 29, 23, 5, "ENT key"},
    {525, 58, 20, 48, 2, "large knob, left half: anticlockwise"},
    {586, 53, 13, 55, 1, "large knob, right half: clockwise"},
    {440, 75, 29, 25, 5, "SEL key"},
    {94, 77, 51, 22, 5, "transfer key"},
    {167, 77, 26, 23, 5, "COM key"},
    {247, 77, 29, 22, 5, "SYS key"},
};

// Nine rows in an order of their own: the transfer key and the four tuning-knob halves come before
// the power knob, which sits in rows 6 and 7.
inline const std::vector<HotspotRow> COM_RADIO = {
    {93, 75, 57, 30, 5, "transfer key"},
    {522, 51, 21, 52, 2, "outer tuning knob, left half"},
    {546, 56, 15, 34, 2, "inner tuning knob, left half"},
    {561, 56, 18, 34, 1, "inner tuning knob, right half"},
    {579, 51, 17, 52, 1, "outer tuning knob, right half"},
    {24, 59, 19, 39, 2, "power knob, left half (turn off)"},
    {43, 59, 20, 39, 1, "power knob, right half (turn on)"},
    {206, 76, 30, 26, 5, "MON key"},
    {167, 77, 30, 25, 5, "EC key"},
};

// Twelve rows: nine selection keys, the two halves of the rotary selector, then the marker switch.
inline const std::vector<HotspotRow> AUDIO_PANEL = {
    {296, 21, 27, 28, 5, "C1"},
    {335, 21, 25, 27, 5, "C2"},
    {296, 61, 26, 25, 5, "N1"},
    {335, 61, 26, 25, 5, "N2"},
    {410, 22, 26, 26, 5, "M"},
    {448, 21, 27, 28, 5, "A"},
    {373, 61, 25, 25, 5, "AX"},
    {372, 21, 27, 28, 5, "D"},
    {448, 60, 26, 26, 5, "S"},
    {508, 25, 29, 60, 2, "rotary selector, anticlockwise"},
    {537, 24, 29, 64, 1, "rotary selector, clockwise"},
    {57, 23, 20, 25, 5, "marker switch"},
};

// The ge build; the eu and us builds have knob boxes of their own (rows 9 to 12).
inline const std::vector<HotspotRow> TRANSPONDER = {
    {27, 71, 19, 36, 2, "power knob, left"},
    {47, 71, 20, 36, 1, "power knob, right"},
    {96, 79, 49, 21, 5, "IDENT"},
    {169, 79, 24, 21, 5, "SBY"},
    {209, 79, 26, 21, 5, "ON"},
    {248, 79, 28, 21, 5, "ALT"},
    {288, 79, 27, 21, 5, "VFR"},
    {442, 79, 26, 21, 5, "HLD"},
    {523, 57, 19, 54, 2, "outer knob, anticlockwise"},
    {549, 74, 19, 33, 2, "inner knob, anticlockwise"},
    {568, 72, 14, 34, 1, "inner knob, clockwise"},
    {585, 56, 14, 54, 1, "outer knob, clockwise"},
};

// Fifteen rows. The ten keys share one 50 by 30 box, laid out in two lines at y 15 and y 55, with
// each column holding one key from each line.
inline const std::vector<HotspotRow> COMPACT_AUDIO_PANEL = {
    {147, 15, 50, 30, 5, "Com1"},
    {147, 55, 50, 30, 5, "Com2"},
    {208, 15, 50, 30, 5, "Nav 1"},
    {208, 55, 50, 30, 5, "Nav 2"},
    {297, 15, 50, 30, 5, "MKR"},
    {297, 55, 50, 30, 5, "ICS"},
    {359, 15, 50, 30, 5, "ADF"},
    {359, 55, 50, 30, 5, "AUX"},
    {420, 15, 50, 30, 5, "DME"},
    {420, 55, 50, 30, 5, "SPR"},
    {29, 44, 26, 56, 2, "volume knob, left"},
    {55, 44, 30, 56, 1, "volume knob, right"},
    {513, 18, 31, 63, 2, "rotary selector, anticlockwise"},
    {544, 18, 30, 65, 1, "rotary selector, clockwise"},
    {105, 21, 17, 20, 5, "marker switch"},
};

// Same three controls in the same order as the vertical build, so a row number names the same
// control in both.
inline const std::vector<HotspotRow> ANNUNCIATOR_HORIZONTAL = {
    {33, 54, 38, 27, 5, "NAV/GPS key"},
    {188, 11, 16, 17, 5, "TEST button"},
    {103, 55, 37, 26, 5, "GPS SEQ key"},
};

inline const std::vector<HotspotRow> ANNUNCIATOR_VERTICAL = {
    {54, 176, 24, 36, 5, "NAV/GPS key"},
    {11, 38, 17, 22, 5, "TEST button"},
    {54, 106, 24, 37, 5, "GPS SEQ key"},
};

} // namespace hotspot_tables

// Keyed by deliverable name, with the same seventeen names as CONTRACTS in host_calls_test.cpp.
// Each entry is built once at static initialisation and holds its own copy of its family's table,
// trimmed by rows or reboxed by with_boxes where a build differs.
inline const std::map<std::string, std::vector<HotspotRow>> HOTSPOT_TABLES = {
    {"GPSCOM1_Corvane_RN4", hotspot_tables::LARGE_NAVIGATOR},
    {"GPSCOM2_Corvane_RN4", hotspot_tables::LARGE_NAVIGATOR},
    // Without the COM section: no transfer, COM or INFO hotspot.
    {"GPS_Corvane_RN3", hotspot_tables::rows(hotspot_tables::LARGE_NAVIGATOR, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15})},
    {"NAVCOM1_Corvane_QT2", hotspot_tables::NAVCOM_RADIO},
    {"NAVCOM2_Corvane_QT2", hotspot_tables::NAVCOM_RADIO},
    {"GPSCOM1_Corvane_QT8", hotspot_tables::COMPACT_NAVIGATOR},
    {"GPSCOM2_Corvane_QT8", hotspot_tables::COMPACT_NAVIGATOR},
    // Without the COM section: no transfer, COM or SYS hotspot.
    {"GPS_Corvane_QT7", hotspot_tables::rows(hotspot_tables::COMPACT_NAVIGATOR, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    {"COM1_Corvane_QT3", hotspot_tables::COM_RADIO},
    {"COM2_Corvane_QT3", hotspot_tables::COM_RADIO},
    {"AUD_Corvane_QT1M", hotspot_tables::AUDIO_PANEL},
    {"XPDR_Corvane_QT9_ge", hotspot_tables::TRANSPONDER},
    {"XPDR_Corvane_QT9_eu", hotspot_tables::with_boxes(hotspot_tables::TRANSPONDER, 9, {{528, 56, 18, 55}, {552, 72, 16, 37}, {567, 72, 15, 36}, {583, 55, 17, 56}})},
    {"XPDR_Corvane_QT9_us", hotspot_tables::with_boxes(hotspot_tables::TRANSPONDER, 9, {{526, 59, 16, 51}, {550, 73, 18, 34}, {569, 71, 13, 36}, {584, 56, 15, 58}})},
    {"AUD_Corvane_QT5", hotspot_tables::COMPACT_AUDIO_PANEL},
    {"GPSACU_Corvane_hor", hotspot_tables::ANNUNCIATOR_HORIZONTAL},
    {"GPSACU_Corvane_ver", hotspot_tables::ANNUNCIATOR_VERTICAL},
};
