// The records a faceplate, a hotspot table and a gauge header are made of, built one way for every
// instrument: a builder takes the element's link in the chain first (`faceplate.after(NUMBER, itself)`),
// then where it sits, then what it shows and the callback that decides it.
#pragma once

#include "gauge_abi.h"

#include "colours.h"

namespace {

constexpr FAILURE_RECORD NO_FAILURES[] = {{0, 0}};

constexpr ELEMENT_HEADER element_header(int32_t type, int32_t resource_id, int32_t x, int32_t y,
                                        ELEMENT_HEADER* const* next)
{
    return ELEMENT_HEADER{type, resource_id, {x, y}, NO_FAILURES, IMAGE_FLAGS_DEFAULT, next};
}

// A module variable or element source of the given token (0: none).
constexpr MODULE_VAR module_var(int32_t token)
{
    return MODULE_VAR{token, nullptr, 0, {}, {}};
}

// ---- Elements -----------------------------------------------------------------------------------------

// The background bitmap every chain starts with.
constexpr ELEMENT_STATIC_IMAGE static_image(ELEMENT_HEADER* const* next, int32_t bitmap, int32_t x = 0, int32_t y = 0)
{
    return ELEMENT_STATIC_IMAGE{element_header(ELEMENT_TYPE_STATIC_IMAGE, bitmap, x, y, next), STATIC_IMAGE_SETTING};
}

// A bitmap of `frames` frames stacked in one resource; the callback returns the frame shown.
constexpr ELEMENT_ICON icon(ELEMENT_HEADER* const* next, int32_t bitmap, int32_t x, int32_t y, int32_t frames,
                            ICON_CALLBACK cb)
{
    return ELEMENT_ICON{element_header(ELEMENT_TYPE_ICON, bitmap, x, y, next), ICON_SETTING, module_var(0), frames, cb};
}

// A bitmap moved sideways by its callback's displacement times `scale_x` pixels.
constexpr ELEMENT_SLIDER slider(ELEMENT_HEADER* const* next, int32_t bitmap, int32_t x, int32_t y, FLOAT64 scale_x,
                                SLIDER_CALLBACK x_cb, SLIDER_CALLBACK y_cb)
{
    return ELEMENT_SLIDER{element_header(ELEMENT_TYPE_SLIDER, bitmap, x, y, next),
                          module_var(0), scale_x, x_cb, module_var(0), 0.0, y_cb};
}

// How a text display looks: its font, weight, colours and box height.
struct TextStyle {
    const char* font;
    int32_t weight;
    uint32_t colour;
    uint32_t highlight;
    int32_t height;
};

// The LCD texts: "Glass" of weight 400, yellow on black.
constexpr TextStyle lcd_style(int32_t height, uint32_t colour = LCD_YELLOW, uint32_t highlight = BLACK)
{
    return TextStyle{"Glass", 400, colour, highlight, height};
}

// A text display of `width` pixels at (x, y); `source` is the token the host refreshes into its first
// source variable before the callback (0: none). The background is always black, which the host draws
// transparent.
constexpr ELEMENT_STRING text_element(ELEMENT_HEADER* const* next, int32_t x, int32_t y, int32_t width,
                                      const TextStyle& style, STRING_CALLBACK cb, int32_t source = 0)
{
    ELEMENT_STRING e{element_header(ELEMENT_TYPE_STRING, -1, x, y, next),
                     {module_var(source), module_var(0), module_var(0)},
                     width, style.height, style.colour, BLACK, style.highlight, {}, style.weight,
                     CHARSET_WINDOWS_1252, STRING_TEXT_FLAGS, nullptr, 0, cb};
    for (int i = 0; style.font[i] != '\0' && i < FONT_NAME_CAPACITY - 1; ++i) e.font_name[i] = style.font[i];
    return e;
}

// ---- Hotspots -----------------------------------------------------------------------------------------

constexpr MOUSERECT hotspot_parent()
{
    return MOUSERECT{MOUSE_RECT_PARENT, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
}

constexpr MOUSERECT hotspot(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor, MOUSE_CALLBACK cb)
{
    return MOUSERECT{MOUSE_RECT_CHILD, x, y, w, h, cursor, 0, MOUSE_LEFTSINGLE, 0, cb, nullptr};
}

// The same, its box (x, y, width, height) given by a build profile.
constexpr MOUSERECT hotspot(const int32_t (&box)[4], int32_t cursor, MOUSE_CALLBACK cb)
{
    return hotspot(box[0], box[1], box[2], box[3], cursor, cb);
}

constexpr MOUSERECT hotspot_end_of_parent()
{
    return MOUSERECT{MOUSE_RECT_END, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
}

constexpr MOUSERECT hotspot_end_of_list()
{
    return MOUSERECT{MOUSE_RECT_EOL, 0, 0, 0, 0, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
}

// ---- Gauge header -------------------------------------------------------------------------------------

// The one gauge of a module: its name, its chain from the background, its hotspots and its service
// callback, which does all the work (the other routines stay null), 100 mm wide.
constexpr GAUGEHDR gauge_header_of(const char* name, ELEMENT_HEADER* background, const MOUSERECT* hotspots,
                                   SERVICE_CALLBACK service)
{
    return GAUGEHDR{GAUGE_HEADER_VERSION, name, background, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, 100, 0, hotspots, service, 0};
}

} // namespace
