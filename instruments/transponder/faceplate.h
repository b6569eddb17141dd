// The faceplate records, chained in drawing order: background, power knob, the six key lights, the code
// display with its digit cursor, and the altitude field's three texts with the deviation alert.
#pragma once

namespace {

extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON power_knob, ident_light, sby_light, on_light, alt_light, vfr_light, hld_light;
extern ELEMENT_STRING code_display;
extern ELEMENT_ICON digit_cursor;
extern ELEMENT_STRING altitude_display, deviation_above, deviation_below;
extern ELEMENT_ICON deviation_alert;
constexpr auto faceplate = element_chain(background, power_knob, ident_light, sby_light, on_light, alt_light,
                                         vfr_light, hld_light, code_display, digit_cursor, altitude_display,
                                         deviation_above, deviation_below, deviation_alert);
static_assert(faceplate.size() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

// The code and the altitude field: yellow LCD digits on the display's top row.
constexpr int32_t LCD_Y = 17;
constexpr TextStyle LCD = lcd_style(38);

// The six key lights lie exactly on top of one another.
constexpr int32_t KEY_LIGHTS_X = 107, KEY_LIGHTS_Y = 52;

ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), 0x100);

ELEMENT_ICON power_knob = icon(faceplate.after(POWER_KNOB, power_knob), 0x1100, 28, 71, 2, power_knob_cb);

ELEMENT_ICON ident_light =
    icon(faceplate.after(IDENT_LIGHT, ident_light), 0x1200, KEY_LIGHTS_X, KEY_LIGHTS_Y, 2, ident_light_cb);
ELEMENT_ICON sby_light = icon(faceplate.after(SBY_LIGHT, sby_light), 0x1300, KEY_LIGHTS_X, KEY_LIGHTS_Y, 2, sby_light_cb);
ELEMENT_ICON on_light = icon(faceplate.after(ON_LIGHT, on_light), 0x1400, KEY_LIGHTS_X, KEY_LIGHTS_Y, 2, on_light_cb);
ELEMENT_ICON alt_light = icon(faceplate.after(ALT_LIGHT, alt_light), 0x1500, KEY_LIGHTS_X, KEY_LIGHTS_Y, 2, alt_light_cb);
ELEMENT_ICON vfr_light = icon(faceplate.after(VFR_LIGHT, vfr_light), 0x1600, KEY_LIGHTS_X, KEY_LIGHTS_Y, 2, vfr_light_cb);
ELEMENT_ICON hld_light = icon(faceplate.after(HLD_LIGHT, hld_light), 0x1700, KEY_LIGHTS_X, KEY_LIGHTS_Y, 2, hld_light_cb);

ELEMENT_STRING code_display =
    text_element(faceplate.after(CODE_DISPLAY, code_display), 91, LCD_Y, 511, LCD, code_display_cb, token::SQUAWK);

// Five frames: none, then one for each digit it marks.
ELEMENT_ICON digit_cursor = icon(faceplate.after(DIGIT_CURSOR, digit_cursor), 0x2000, 85, 22, 5, digit_cursor_cb);

ELEMENT_STRING altitude_display =
    text_element(faceplate.after(ALTITUDE_DISPLAY, altitude_display), 385, LCD_Y, 217, LCD, altitude_display_cb);
ELEMENT_STRING deviation_above =
    text_element(faceplate.after(DEVIATION_ABOVE, deviation_above), 375, LCD_Y, 227, LCD, deviation_above_cb);
ELEMENT_STRING deviation_below =
    text_element(faceplate.after(DEVIATION_BELOW, deviation_below), 375, LCD_Y, 227, LCD, deviation_below_cb);

// Declared with two frames, of which only the first is ever shown.
ELEMENT_ICON deviation_alert =
    icon(faceplate.after(DEVIATION_ALERT, deviation_alert), 0x2100, 375, 17, 2, deviation_alert_cb);

} // namespace
