// The faceplate records, chained in drawing order: background, the two frequency displays, the power knob.
#pragma once

namespace {

extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_STRING active_display;
extern ELEMENT_STRING standby_display;
extern ELEMENT_ICON power_knob;
constexpr auto faceplate = element_chain(background, active_display, standby_display, power_knob);
static_assert(faceplate.size() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

// The frequency displays: yellow LCD digits, highlighted white.
constexpr TextStyle FREQUENCY_STYLE = lcd_style(38, LCD_YELLOW, WHITE);

ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), 0x100);

ELEMENT_STRING active_display = text_element(faceplate.after(ACTIVE_DISPLAY, active_display), 65, 18, 537,
                                             FREQUENCY_STYLE, active_display_cb, profile::ACTIVE_FREQUENCY);

ELEMENT_STRING standby_display = text_element(faceplate.after(STANDBY_DISPLAY, standby_display), 180, 18, 422,
                                              FREQUENCY_STYLE, standby_display_cb, profile::STANDBY_FREQUENCY);

ELEMENT_ICON power_knob = icon(faceplate.after(POWER_KNOB, power_knob), 0x1400, 26, 61, 2, power_knob_cb);

} // namespace
