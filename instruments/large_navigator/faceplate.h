// The faceplate records, chained once in drawing order: background, power knob, label strip, the page
// title and steering arrow, every text of every page, the timer cursor, the hidden GPS status text, the
// COM line of the GPS/COM builds, and last the self-test and message screen.
#pragma once

namespace {

// Bitmap resource ids passed to icon() below, one per icon; the background's bitmap comes from the
// build profile instead.
constexpr int32_t POWER_KNOB_BITMAP = 0x1100;
constexpr int32_t COURSE_MARK_BITMAP = 0x1200;
constexpr int32_t TIMER_CURSOR_BITMAP = 0x1400;
constexpr int32_t SCREEN_BITMAP = 0x3400;
constexpr int32_t PAGE_TITLE_BITMAP = 0x3500;
constexpr int32_t LABEL_STRIP_BITMAP = 0x3700;
constexpr int32_t STEERING_ARROW_BITMAP = 0x3800;

// The screen's texts: dim yellow "Glass" in boxes 32 pixels high, some of them brighter or in the gauge
// face, a few in the face each build chooses.
constexpr int32_t SCREEN_TEXT_HEIGHT = 32;
// SCREEN_TEXT and BRIGHT_TEXT differ only in colour, dim yellow against yellow; screen_text keeps
// the dim yellow on black at the same 32-pixel height and swaps only the face, for the per-build
// fonts and the Glass Gauge face.
constexpr TextStyle SCREEN_TEXT = lcd_style(SCREEN_TEXT_HEIGHT, LCD_DIM_YELLOW);
constexpr TextStyle BRIGHT_TEXT = lcd_style(SCREEN_TEXT_HEIGHT, LCD_YELLOW);
constexpr TextStyle screen_text(const char* font) { return {font, 400, LCD_DIM_YELLOW, BLACK, SCREEN_TEXT_HEIGHT}; }
constexpr TextStyle GAUGE_FONT_TEXT = screen_text("Glass Gauge");

// Declared ahead so that the chain below can name every element before its definition; each
// definition then passes faceplate.after(ID, itself) to take its place in that chain.
extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON power_knob, label_strip, page_title, steering_arrow, course_mark, timer_cursor, screen;
extern ELEMENT_STRING ete_label, ete_hours_display, ete_minutes_display, xte_right, xte_left, bearing, distance,
    desired_track, track, track_angle_error, flight_time_hours, flight_time_minutes, ground_speed,
    track_and_desired, desired_and_track, utc_hours, utc_minutes, min_safe_altitude, altitude, above_hold,
    below_hold, altimeter_setting, encoder_altitude, descent_end_altitude, descent_point, vertical_speed,
    descent_ground_speed, hold_altitude, hold_buffer, latitude_deg, latitude_north, latitude_south,
    longitude_deg, longitude_east, longitude_west, timer_hours, timer_minutes, timer_seconds, gps_status;
// Wrapped in InBuild on profile::HAS_COM_SECTION, these still hold their place in the chain in
// every build.
extern InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> active_frequency, standby_frequency;

// Later entries draw over earlier ones, so moving an entry changes what it covers. Texts that
// share a spot, such as 67, 74 for bearing, desired track, flight time, track-and-desired,
// vertical speed and longitude degrees, never collide because their page conditions exclude each
// other.
constexpr auto faceplate = build_chain(
    background, power_knob, label_strip, page_title, steering_arrow, ete_label, ete_hours_display,
    ete_minutes_display, xte_right, xte_left, bearing, distance, desired_track, track, track_angle_error,
    flight_time_hours, flight_time_minutes, ground_speed, track_and_desired, desired_and_track, utc_hours,
    utc_minutes, min_safe_altitude, altitude, above_hold, below_hold, altimeter_setting, encoder_altitude,
    descent_end_altitude, descent_point, vertical_speed, descent_ground_speed, hold_altitude, hold_buffer,
    latitude_deg, latitude_north, latitude_south, longitude_deg, longitude_east, longitude_west, course_mark,
    timer_hours, timer_minutes, timer_seconds, timer_cursor, gps_status, active_frequency, standby_frequency,
    screen);
// Adding, removing or reordering an element needs the element ids and ELEMENT_COUNT changed with
// it, or this fails to compile.
static_assert(faceplate.listed() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), profile::BACKGROUND_BITMAP);
// Two frames to match power_knob_cb, which returns 0 or 1 from power_switch.
ELEMENT_ICON power_knob = icon(faceplate.after(POWER_KNOB_IMAGE, power_knob), POWER_KNOB_BITMAP, 537, 19, 2,
                               power_knob_cb);
// label_strip_cb picks the frame: a waiting message with blink_on 1 and com_key_count 0 gives
// LABELS_MSG, and the same with blink_on 0 gives LABELS_NONE; in self-test with no message and
// count 0 it is LABELS_SKP.
ELEMENT_ICON label_strip = icon(faceplate.after(LABEL_STRIP, label_strip), LABEL_STRIP_BITMAP, 60, 138,
                                LABEL_FRAME_COUNT, label_strip_cb);
// Hidden below NAVIGATION_PAGES; for example, navigation sub-page 8 shows TITLE_BARO_ALTITUDE,
// while altitude sub-page 3 and navigation sub-page 7 get TITLE_NONE.
ELEMENT_ICON page_title = icon(faceplate.after(PAGE_TITLE, page_title), PAGE_TITLE_BITMAP, 68, 22, TITLE_FRAME_COUNT,
                               page_title_cb);
// The cross-track error is turned into nautical miles before the deadband test: -0.2 nm gives
// ARROW_LEFT, 0.03 nm gives ARROW_UP.
ELEMENT_ICON steering_arrow = icon(faceplate.after(STEERING_ARROW, steering_arrow), STEERING_ARROW_BITMAP, 156, 57,
                                   ARROW_FRAME_COUNT, steering_arrow_cb);

// For every text, x plus the third number is 602 (67 + 535, 229 + 373), so moving a text means
// changing both. The y values 26, 50 and 74 are the three GPS lines and 109 the COM line.
ELEMENT_STRING ete_label = text_element(faceplate.after(ETE_LABEL, ete_label), 67, 26, 535, SCREEN_TEXT, ete_label_cb);
ELEMENT_STRING ete_hours_display = text_element(faceplate.after(ETE_HOURS, ete_hours_display), 229, 26, 373,
                                                SCREEN_TEXT, ete_hours_cb);
// Its face comes from the build profile, unlike the hours beside it.
ELEMENT_STRING ete_minutes_display = text_element(faceplate.after(ETE_MINUTES, ete_minutes_display), 265, 26, 337,
                                                  screen_text(profile::ETE_MINUTES_FONT), ete_minutes_cb);
ELEMENT_STRING xte_right = text_element(faceplate.after(CROSS_TRACK_RIGHT, xte_right), 232, 50, 370, SCREEN_TEXT,
                                        cross_track_right_cb);
// Only this side caps the printed value, at CROSS_TRACK_LEFT_CAP_NM.
ELEMENT_STRING xte_left = text_element(faceplate.after(CROSS_TRACK_LEFT, xte_left), 67, 50, 535, SCREEN_TEXT,
                                       cross_track_left_cb);
ELEMENT_STRING bearing = text_element(faceplate.after(BEARING, bearing), 67, 74, 535, SCREEN_TEXT, bearing_cb);
ELEMENT_STRING distance = text_element(faceplate.after(DISTANCE, distance), 207, 74, 395, SCREEN_TEXT, distance_cb);
ELEMENT_STRING desired_track = text_element(faceplate.after(DESIRED_TRACK, desired_track), 67, 74, 535, SCREEN_TEXT,
                                            desired_track_cb);
// track_cb stores track_deg for this draw, so it must stay ahead of track_angle_error and
// track_and_desired in the chain. With a desired track of 90 and a track of 80, the error prints
// as Tae 010.
ELEMENT_STRING track = text_element(faceplate.after(TRACK, track), 68, 74, 534, SCREEN_TEXT, track_cb);
ELEMENT_STRING track_angle_error = text_element(faceplate.after(TRACK_ANGLE_ERROR, track_angle_error), 185, 74, 417,
                                                SCREEN_TEXT, track_angle_error_cb);
// The hours carry the Ft prefix and the colon; the minutes follow at 135 in bright text.
ELEMENT_STRING flight_time_hours = text_element(faceplate.after(FLIGHT_TIME_HOURS, flight_time_hours), 67, 74, 535,
                                                SCREEN_TEXT, flight_time_hours_cb);
ELEMENT_STRING flight_time_minutes = text_element(faceplate.after(FLIGHT_TIME_MINUTES, flight_time_minutes), 135, 74,
                                                  467, BRIGHT_TEXT, flight_time_minutes_cb);
ELEMENT_STRING ground_speed = text_element(faceplate.after(GROUND_SPEED, ground_speed), 200, 74, 402, SCREEN_TEXT,
                                           ground_speed_cb);
ELEMENT_STRING track_and_desired = text_element(faceplate.after(TRACK_AND_DESIRED, track_and_desired), 67, 74, 535,
                                                BRIGHT_TEXT, track_and_desired_cb);
ELEMENT_STRING desired_and_track = text_element(faceplate.after(DESIRED_AND_TRACK, desired_and_track), 190, 74, 412,
                                                BRIGHT_TEXT, desired_and_track_cb);
// Each UTC field flashes only while its own field is under the cursor in edit mode.
ELEMENT_STRING utc_hours = text_element(faceplate.after(UTC_HOURS, utc_hours), 113, 74, 489, BRIGHT_TEXT,
                                        utc_hours_cb);
ELEMENT_STRING utc_minutes = text_element(faceplate.after(UTC_MINUTES, utc_minutes), 150, 74, 452, SCREEN_TEXT,
                                          utc_minutes_cb);
ELEMENT_STRING min_safe_altitude = text_element(faceplate.after(MIN_SAFE_ALTITUDE, min_safe_altitude), 67, 50, 535,
                                                GAUGE_FONT_TEXT, min_safe_altitude_cb);
ELEMENT_STRING altitude = text_element(faceplate.after(ALTITUDE, altitude), 204, 26, 398, SCREEN_TEXT, altitude_cb);
// above_hold and below_hold share a spot; each shows only when its own value is above zero, so
// neither shows when both are at or below zero.
ELEMENT_STRING above_hold = text_element(faceplate.after(ABOVE_HOLD, above_hold), 67, 50, 535,
                                         screen_text(profile::ABOVE_HOLD_FONT), above_hold_cb);
ELEMENT_STRING below_hold = text_element(faceplate.after(BELOW_HOLD, below_hold), 67, 50, 535, SCREEN_TEXT,
                                         below_hold_cb);
// steady_or_blink_phase(true) makes it flash whenever edit_mode is 1: with blink_on 0 it is
// hidden.
ELEMENT_STRING altimeter_setting = text_element(faceplate.after(ALTIMETER_SETTING, altimeter_setting), 170, 74, 432,
                                                screen_text(profile::ALTIMETER_FONT), altimeter_setting_cb);
ELEMENT_STRING encoder_altitude = text_element(faceplate.after(ENCODER_ALTITUDE, encoder_altitude), 200, 50, 402,
                                               screen_text(profile::ENCODER_ALT_FONT), encoder_altitude_cb);
// end_alt is in hundreds of feet: 45 prints as 4500' after the space padding of %3.0f.
ELEMENT_STRING descent_end_altitude = text_element(faceplate.after(DESCENT_END_ALTITUDE, descent_end_altitude), 67,
                                                   26, 535, SCREEN_TEXT, descent_end_altitude_cb);
ELEMENT_STRING descent_point = text_element(faceplate.after(DESCENT_POINT, descent_point), 67, 50, 535, SCREEN_TEXT,
                                            descent_point_cb);
// The value is in tens: 50 prints as 500'/Min after one space of padding.
ELEMENT_STRING vertical_speed = text_element(faceplate.after(VERTICAL_SPEED, vertical_speed), 67, 74, 535,
                                             SCREEN_TEXT, vertical_speed_cb);
ELEMENT_STRING descent_ground_speed = text_element(faceplate.after(DESCENT_GROUND_SPEED, descent_ground_speed), 200,
                                                   74, 402, SCREEN_TEXT, descent_ground_speed_cb);
// In hundreds like the descent end altitude: 35 prints as 3500ft.
ELEMENT_STRING hold_altitude = text_element(faceplate.after(HOLD_ALTITUDE, hold_altitude), 200, 26, 402, SCREEN_TEXT,
                                            hold_altitude_cb);
ELEMENT_STRING hold_buffer = text_element(faceplate.after(HOLD_BUFFER, hold_buffer), 200, 50, 402, SCREEN_TEXT,
                                          hold_buffer_cb);
// latitude_degrees_cb sets lat_deg, latitude_north_cb turns it into lat_min, and latitude_south_cb
// only reads lat_min, so these three must draw in this order. Minutes of exactly zero hide both N
// and S.
ELEMENT_STRING latitude_deg = text_element(faceplate.after(LATITUDE_DEGREES, latitude_deg), 80, 50, 522, SCREEN_TEXT,
                                           latitude_degrees_cb);
ELEMENT_STRING latitude_north = text_element(faceplate.after(LATITUDE_NORTH, latitude_north), 120, 50, 482,
                                             SCREEN_TEXT, latitude_north_cb);
ELEMENT_STRING latitude_south = text_element(faceplate.after(LATITUDE_SOUTH, latitude_south), 120, 50, 482,
                                             SCREEN_TEXT, latitude_south_cb);
// Same chain as latitude: degrees, then east, which sets lon_min, then west, which reads it.
ELEMENT_STRING longitude_deg = text_element(faceplate.after(LONGITUDE_DEGREES, longitude_deg), 67, 74, 535,
                                            BRIGHT_TEXT, longitude_degrees_cb);
ELEMENT_STRING longitude_east = text_element(faceplate.after(LONGITUDE_EAST, longitude_east), 120, 74, 482,
                                             SCREEN_TEXT, longitude_east_cb);
ELEMENT_STRING longitude_west = text_element(faceplate.after(LONGITUDE_WEST, longitude_west), 120, 74, 482,
                                             SCREEN_TEXT, longitude_west_cb);
// Declared with two frames; the unit only ever shows the first.
ELEMENT_ICON course_mark = icon(faceplate.after(COURSE_MARK, course_mark), COURSE_MARK_BITMAP, 283, 96, 2,
                                course_mark_cb);
ELEMENT_STRING timer_hours = text_element(faceplate.after(TIMER_HOURS, timer_hours), 188, 50, 414, SCREEN_TEXT,
                                          timer_hours_cb);
ELEMENT_STRING timer_minutes = text_element(faceplate.after(TIMER_MINUTES, timer_minutes), 228, 50, 374, SCREEN_TEXT,
                                            timer_minutes_cb);
ELEMENT_STRING timer_seconds = text_element(faceplate.after(TIMER_SECONDS, timer_seconds), 265, 50, 337, SCREEN_TEXT,
                                            timer_seconds_cb);
// Its frame is the field under the cursor.
ELEMENT_ICON timer_cursor = icon(faceplate.after(TIMER_CURSOR, timer_cursor), TIMER_CURSOR_BITMAP, 179, 59,
                                 SECONDS_FIELD + 1, timer_cursor_cb);
// Has no position or style here: it reads the GPS status flags through gps_status_cb on gps_flags.
ELEMENT_STRING gps_status = gps_status_text(faceplate.after(FLAGS_READER, gps_status), gps_status_cb<gps_flags>);

// The COM line of the GPS/COM builds.
InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> active_frequency = in_build<profile::HAS_COM_SECTION>(
    text_element(faceplate.after(ACTIVE_FREQUENCY, active_frequency), 67, 109, 535, SCREEN_TEXT,
                 active_frequency_cb, profile::COM_RECEIVER.active_frequency));
// Both COM texts take their source variables from profile::COM_RECEIVER, so the build decides
// which receiver the COM line shows.
InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> standby_frequency = in_build<profile::HAS_COM_SECTION>(
    text_element(faceplate.after(STANDBY_FREQUENCY, standby_frequency), 202, 109, 400, SCREEN_TEXT,
                 standby_frequency_cb, profile::COM_RECEIVER.standby_frequency));

// Last, so that a self-test screen or a message in view covers the page; the COM line stays visible.
ELEMENT_ICON screen = icon(faceplate.after(SELF_TEST_SCREEN, screen), SCREEN_BITMAP, 68, 22, SCREEN_FRAME_COUNT,
                           self_test_screen_cb);

} // namespace
