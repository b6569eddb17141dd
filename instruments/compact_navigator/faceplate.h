// The element records of the faceplate and the one chain that draws them, in faceplate order: background,
// knob and lamps, every text of the display line page by page, the deviation bar, the hidden GPS status
// text, the COM frequencies of the COM builds, and last the self-test and message screens.
#pragma once

#include <cstdint>

namespace {

// Every text of the display line starts where its page puts it and runs to the right end of the line.
constexpr int32_t LINE_Y = 17;
// Each line text is given the width from its start to this x, so one placed at 27 is 575 wide and
// one at 448 is 154.
constexpr int32_t LINE_END_X = 602;
constexpr TextStyle LINE_TEXT = lcd_style(38);
// In this chain only the UTC caption uses the dim style; every other line text uses the default.
constexpr TextStyle DIM_LINE_TEXT = lcd_style(38, LCD_DIM_YELLOW);

// All display-line texts share this y and right end and differ only in start, callback, style and
// source; the source stays token::NONE except for the two COM frequency texts, which pass their
// receiver's frequency variables.
constexpr ELEMENT_STRING line_text(ELEMENT_HEADER* const* next, int32_t x, STRING_CALLBACK cb,
                                   const TextStyle& style = LINE_TEXT, int32_t source = token::NONE)
{
    // The width is derived, not stored: a text at 187 gets 602 - 187 = 415, so moving a start also
    // changes how far that text may run.
    return text_element(next, x, LINE_Y, LINE_END_X - x, style, cb, source);
}

// What the GPS/COM faceplate and the GPS-only one place or number differently: where a few texts start on
// the display line, and four bitmaps. The GPS-only unit is the one without the COM section.
struct FaceplateVariant {
    // The initializers below fill these fields in declaration order, so reordering them here
    // silently swaps positions in both variants.
    int32_t distance_page_2_x, track_error_page_3_x, min_safe_altitude_x, utc_minutes_x, utc_caption_x,
        pdop_caption_x, countdown_minutes_x;
    // Bitmap identifiers that differ between the two faceplates, used in turn for the GPS-mode
    // diamond, the count-down cursor box, the self-test frames and the message frames.
    int32_t gps_mode_marker_bitmap, countdown_cursor_bitmap, self_test_bitmap, message_bitmap;
};
// Against the GPS-only values, for example, page 2's distance starts at 187 here and at 177 there.
constexpr FaceplateVariant GPS_COM_FACEPLATE = {187, 187, 304, 426, 314, 448, 488, 0x1900, 0x1800, 0x2000, 0x2300};
constexpr FaceplateVariant GPS_ONLY_FACEPLATE = {177, 177, 27, 428, 319, 438, 489, 0x2000, 0x1900, 0x2100, 0x2200};
// Chosen at compile time, so each build carries only its own positions and bitmaps.
constexpr FaceplateVariant VARIANT = profile::HAS_COM_SECTION ? GPS_COM_FACEPLATE : GPS_ONLY_FACEPLATE;

// The deviation bars slide sideways by the cross-track error.
constexpr ELEMENT_SLIDER deviation_bar(ELEMENT_HEADER* const* next, int32_t bitmap, int32_t x, SLIDER_CALLBACK cb_x,
                                       SLIDER_CALLBACK cb_y)
{
    // Both bars sit at y 27 and scale the callback's value in nautical miles by 10.2, so the 5 nm
    // full scale that bar_displacement clamps to moves a bar 51 pixels.
    return slider(next, bitmap, x, 27, BAR_PIXELS_PER_NM, cb_x, cb_y);
}

// The elements are declared before the chain because the chain must name them, while each
// definition below needs the chain's after() for its own next link.
extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON power_knob, msg_lamp, gps_mode_marker, countdown_cursor, right_bar_mask, left_bar_mask,
    aircraft_symbol, self_test_screens, message_screens;
// The SYS lamp and the two COM frequency texts exist only in COM builds; in the GPS-only build
// their places in the chain hold nothing.
extern InBuild<profile::HAS_COM_SECTION, ELEMENT_ICON> sys_lamp;
extern ELEMENT_STRING ete_caption, ete_hours_text, ete_minutes_text, bearing_text, distance_text, cross_track_text,
    desired_track_text, distance_page_2_text, track_text, track_error_text, track_page_3_text,
    track_error_page_3_text, ground_speed_text, min_safe_altitude_text, flight_time_caption, flight_hours_text,
    flight_minutes_text, utc_hours_text, utc_minutes_text, utc_caption, latitude_degrees_text,
    latitude_north_text, latitude_south_text, longitude_degrees_text, longitude_east_text, longitude_west_text,
    pdop_caption, countdown_caption, countdown_hours_text, countdown_minutes_text, countdown_seconds_text,
    gps_status;
extern InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> active_frequency, standby_frequency;
extern ELEMENT_SLIDER right_bar, left_bar;

// The list order is the chain order; each element's next link is taken from its place here, so
// adding, removing or moving one means changing both this list and the numbering.
constexpr auto faceplate = build_chain(
    background, power_knob, msg_lamp, sys_lamp, ete_caption, ete_hours_text, ete_minutes_text, bearing_text,
    distance_text, cross_track_text, desired_track_text, distance_page_2_text, track_text, track_error_text,
    track_page_3_text, track_error_page_3_text, ground_speed_text, min_safe_altitude_text, flight_time_caption,
    flight_hours_text, flight_minutes_text, utc_hours_text, utc_minutes_text, utc_caption, latitude_degrees_text,
    latitude_north_text, latitude_south_text, longitude_degrees_text, longitude_east_text, longitude_west_text,
    pdop_caption, gps_mode_marker, countdown_caption, countdown_hours_text, countdown_minutes_text,
    countdown_seconds_text, countdown_cursor, right_bar, right_bar_mask, left_bar, left_bar_mask,
    aircraft_symbol, gps_status, active_frequency, standby_frequency, self_test_screens, message_screens);
// Catches a chain whose length no longer matches ELEMENT_COUNT, for example an element added here
// but not to the numbering.
static_assert(faceplate.listed() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

// Each element passes its numbering name together with itself, and after() returns the link to the
// element that follows it in the chain.
ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), 0x100);
// Two frames: power_knob_cb returns 1.0 while the switch is on and 0.0 otherwise.
ELEMENT_ICON power_knob = icon(faceplate.after(POWER_KNOB, power_knob), 0x1100, 23, 64, 2, power_knob_cb);
ELEMENT_ICON msg_lamp = icon(faceplate.after(MSG_LAMP, msg_lamp), 0x1200, 286, 53, 2, msg_lamp_cb);
// sys_lamp_cb is the callback only in COM builds; the element is not built otherwise.
InBuild<profile::HAS_COM_SECTION, ELEMENT_ICON> sys_lamp = in_build<profile::HAS_COM_SECTION>(
    icon(faceplate.after(SYS_LAMP, sys_lamp), 0x2400, 247, 53, 2, sys_lamp_cb));

// Page 0.
ELEMENT_STRING ete_caption = line_text(faceplate.after(ETE_CAPTION, ete_caption), 27, ete_caption_cb);
// ETE hours and minutes sit at 187 and 228, the same starts as the flight-time digits on page 5.
ELEMENT_STRING ete_hours_text = line_text(faceplate.after(ETE_HOURS, ete_hours_text), 187, ete_hours_cb);
ELEMENT_STRING ete_minutes_text = line_text(faceplate.after(ETE_MINUTES, ete_minutes_text), 228, ete_minutes_cb);
// Bearing and distance show on pages 0 and 1, so these two elements serve both pages.
ELEMENT_STRING bearing_text = line_text(faceplate.after(BEARING, bearing_text), 304, bearing_cb);
ELEMENT_STRING distance_text = line_text(faceplate.after(DISTANCE, distance_text), 448, distance_cb);
// Page 1.
ELEMENT_STRING cross_track_text = line_text(faceplate.after(CROSS_TRACK, cross_track_text), 27, cross_track_cb);
// Page 2.
ELEMENT_STRING desired_track_text = line_text(faceplate.after(DESIRED_TRACK, desired_track_text), 27,
                                              desired_track_cb);
ELEMENT_STRING distance_page_2_text = line_text(faceplate.after(DISTANCE_PAGE_2, distance_page_2_text),
                                                VARIANT.distance_page_2_x, distance_page_2_cb);
// Track and track angle error reuse the bearing and distance starts, 304 and 448.
ELEMENT_STRING track_text = line_text(faceplate.after(TRACK, track_text), 304, track_cb);
ELEMENT_STRING track_error_text = line_text(faceplate.after(TRACK_ERROR, track_error_text), 448, track_error_cb);
// Page 3.
ELEMENT_STRING track_page_3_text = line_text(faceplate.after(TRACK_PAGE_3, track_page_3_text), 27, track_page_3_cb);
ELEMENT_STRING track_error_page_3_text = line_text(faceplate.after(TRACK_ERROR_PAGE_3, track_error_page_3_text),
                                                   VARIANT.track_error_page_3_x, track_error_page_3_cb);
// Ground speed takes the start that the track text uses on page 2.
ELEMENT_STRING ground_speed_text = line_text(faceplate.after(GROUND_SPEED, ground_speed_text), 304, ground_speed_cb);
// Page 4.
ELEMENT_STRING min_safe_altitude_text = line_text(faceplate.after(MIN_SAFE_ALTITUDE, min_safe_altitude_text),
                                                  VARIANT.min_safe_altitude_x, min_safe_altitude_cb);
// Page 5.
ELEMENT_STRING flight_time_caption = line_text(faceplate.after(FLIGHT_TIME_CAPTION, flight_time_caption), 27,
                                               flight_time_caption_cb);
ELEMENT_STRING flight_hours_text = line_text(faceplate.after(FLIGHT_HOURS, flight_hours_text), 187, flight_hours_cb);
ELEMENT_STRING flight_minutes_text = line_text(faceplate.after(FLIGHT_MINUTES, flight_minutes_text), 228,
                                               flight_minutes_cb);
// The UTC hours start at 387 in both builds; only the minutes and the caption after them move with
// the variant.
ELEMENT_STRING utc_hours_text = line_text(faceplate.after(UTC_HOURS, utc_hours_text), 387, utc_hours_cb);
ELEMENT_STRING utc_minutes_text = line_text(faceplate.after(UTC_MINUTES, utc_minutes_text), VARIANT.utc_minutes_x,
                                            utc_minutes_cb);
// The UTC caption is the only text drawn in the dim style.
ELEMENT_STRING utc_caption = line_text(faceplate.after(UTC_CAPTION, utc_caption), VARIANT.utc_caption_x,
                                       utc_caption_cb, DIM_LINE_TEXT);
// Page 6.
ELEMENT_STRING latitude_degrees_text = line_text(faceplate.after(LATITUDE_DEGREES, latitude_degrees_text), 27,
                                                 latitude_degrees_cb);
// North and south share a start because only one shows: north when the minutes are positive, south
// when negative, and neither on a whole degree.
ELEMENT_STRING latitude_north_text = line_text(faceplate.after(LATITUDE_NORTH, latitude_north_text), 73,
                                               latitude_north_cb);
ELEMENT_STRING latitude_south_text = line_text(faceplate.after(LATITUDE_SOUTH, latitude_south_text), 73,
                                               latitude_south_cb);
ELEMENT_STRING longitude_degrees_text = line_text(faceplate.after(LONGITUDE_DEGREES, longitude_degrees_text), 187,
                                                  longitude_degrees_cb);
// East and west share 251 in the same way, chosen by the sign of the longitude minutes.
ELEMENT_STRING longitude_east_text = line_text(faceplate.after(LONGITUDE_EAST, longitude_east_text), 251,
                                               longitude_east_cb);
ELEMENT_STRING longitude_west_text = line_text(faceplate.after(LONGITUDE_WEST, longitude_west_text), 251,
                                               longitude_west_cb);
ELEMENT_STRING pdop_caption = line_text(faceplate.after(PDOP_CAPTION, pdop_caption), VARIANT.pdop_caption_x,
                                        pdop_caption_cb);
// The diamond's position is the same in both faceplates; only its bitmap differs.
ELEMENT_ICON gps_mode_marker = icon(faceplate.after(GPS_MODE_MARKER, gps_mode_marker), VARIANT.gps_mode_marker_bitmap,
                                    574, 29, 2, gps_mode_marker_cb);
// Page 7.
ELEMENT_STRING countdown_caption = line_text(faceplate.after(COUNTDOWN_CAPTION, countdown_caption), 223,
                                             countdown_caption_cb);
// Count-down hours, minutes and seconds start at 448, the variant's minutes position and 530, at
// the right of the line beyond the standby frequency.
ELEMENT_STRING countdown_hours_text = line_text(faceplate.after(COUNTDOWN_HOURS, countdown_hours_text), 448,
                                                countdown_hours_cb);
ELEMENT_STRING countdown_minutes_text = line_text(faceplate.after(COUNTDOWN_MINUTES, countdown_minutes_text),
                                                  VARIANT.countdown_minutes_x, countdown_minutes_cb);
ELEMENT_STRING countdown_seconds_text = line_text(faceplate.after(COUNTDOWN_SECONDS, countdown_seconds_text), 530,
                                                  countdown_seconds_cb);
// Its frame is the field under the cursor.
ELEMENT_ICON countdown_cursor = icon(faceplate.after(COUNTDOWN_CURSOR, countdown_cursor), VARIANT.countdown_cursor_bitmap,
                                     444, 17, SECONDS_FIELD + 1, countdown_cursor_cb);
// Page 1: the deviation bar.
ELEMENT_SLIDER right_bar = deviation_bar(faceplate.after(RIGHT_BAR, right_bar), 0x1300, 27, bar_x_cb<RIGHT_BAR_SIDE>,
                                         bar_y_cb<RIGHT_BAR_SIDE>);
// The right bar starts at 27 with its mask at 71; the left bar and its mask both start at 142.
ELEMENT_ICON right_bar_mask = icon(faceplate.after(RIGHT_BAR_MASK, right_bar_mask), 0x1500, 71, 27, 2,
                                   bar_mask_cb<RIGHT_BAR_SIDE>);
// For the left side bar_x_cb returns a displacement between -5 and 0, which moves this bar the
// other way from the right one.
ELEMENT_SLIDER left_bar = deviation_bar(faceplate.after(LEFT_BAR, left_bar), 0x1600, 142, bar_x_cb<LEFT_BAR_SIDE>,
                                        bar_y_cb<LEFT_BAR_SIDE>);
ELEMENT_ICON left_bar_mask = icon(faceplate.after(LEFT_BAR_MASK, left_bar_mask), 0x1700, 142, 27, 2,
                                  bar_mask_cb<LEFT_BAR_SIDE>);
// The aircraft symbol sits at 131, between the two bar starts, and shows on page 1 in GPS mode.
ELEMENT_ICON aircraft_symbol = icon(faceplate.after(AIRCRAFT_SYMBOL, aircraft_symbol), 0x1400, 131, 26, 2,
                                    aircraft_symbol_cb);

// The callback is specialised on gps_flags, the shared flags variable, so the status text is read
// through that one instance.
ELEMENT_STRING gps_status = gps_status_text(faceplate.after(GPS_STATUS, gps_status), gps_status_cb<gps_flags>);

// COM mode of the COM builds.
InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> active_frequency = in_build<profile::HAS_COM_SECTION>(
    line_text(faceplate.after(ACTIVE_FREQUENCY, active_frequency), 27, active_frequency_cb, LINE_TEXT,
              profile::COM_RECEIVER.active_frequency));
// The standby frequency starts at 165, after the active one at 27; the count-down caption gives
// way to these two in COM mode.
InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> standby_frequency = in_build<profile::HAS_COM_SECTION>(
    line_text(faceplate.after(STANDBY_FREQUENCY, standby_frequency), 165, standby_frequency_cb, LINE_TEXT,
              profile::COM_RECEIVER.standby_frequency));

// self_test_screens_cb uses screen_stage itself as the frame number from PAGES_SHOWN to
// TEST_PASSED_STAGE, which display.h's static_assert ties to these frames.
ELEMENT_ICON self_test_screens = icon(faceplate.after(SELF_TEST_SCREENS, self_test_screens), VARIANT.self_test_bitmap,
                                      26, 23, SELF_TEST_FRAME_COUNT, self_test_screens_cb);
// Last in the chain; its callback gives MESSAGE_NONE while the pages show and an offset from
// MESSAGE_COUNTDOWN_EXPIRED while a message view is open.
ELEMENT_ICON message_screens = icon(faceplate.after(MESSAGE_SCREENS, message_screens), VARIANT.message_bitmap, 26,
                                    23, MESSAGE_FRAME_COUNT, message_screens_cb);

} // namespace
