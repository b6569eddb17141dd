// The colours of the suite's displays, as the records hold them: 0x00BBGGRR, red in the lowest byte.
#pragma once

#include <cstdint>

namespace {

constexpr uint32_t LCD_YELLOW    = 0x80FFFF;   // red 255, green 255, blue 128: the LCD texts of every display
constexpr uint32_t LCD_DIM_YELLOW = 0x7FFFFF;  // red 255, green 255, blue 127: the large navigator's screen texts
constexpr uint32_t FREQUENCY_HIGHLIGHT = 0xEFEFEF;  // the NAV/COM radio's frequency displays
constexpr uint32_t WHITE         = 0xFFFFFF;
constexpr uint32_t BLACK         = 0x000000;   // a text's black background is transparent

} // namespace
