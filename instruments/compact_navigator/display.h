// The display line and its surroundings: the callbacks that decide on every draw what each element of the
// faceplate shows. Texts are written even while hidden.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/text_display.h"

namespace {

constexpr double BAR_PIXELS_PER_NM = 10.2;
constexpr double BAR_LIMIT_NM      = 5.0;

// ---- When an element shows ----------------------------------------------------------------------------

// The texts of a page show only while the unit is powered and nothing covers the display.
bool on_page(int32_t p)
{
    return powered == 1 && page == p && screen_stage == PAGES_SHOWN;
}

// The left part of the display belongs to the COM frequencies in COM mode. The GPS-only build has no COM
// mode: its pages always own the whole line.
bool gps_mode()
{
    return !profile::HAS_COM_SECTION || gps_knobs == 1;
}

bool airspeed_for_track()
{
    return track_known(sim(VAR_AIRSPEED));
}

template <typename Element>
void show(Element* element, bool shown)
{
    set_hidden(element->header, !shown);
}

FLOAT64 own_value(const ELEMENT_ICON* element)
{
    return element->source_var.var_value.f;
}

// ---- Page 0: time en route, bearing and distance ------------------------------------------------------

FLOAT64 GAUGE_CALL ete_caption_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(0) && gps_mode(), "Ete%200.0f", source_value(e));
}

FLOAT64 GAUGE_CALL ete_hours_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(0) && gps_mode(), "%02.0f:", truncate_to_int(ete_hours));
}

FLOAT64 GAUGE_CALL ete_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(0) && gps_mode(), "%02.0f", ete_minutes);
}

FLOAT64 GAUGE_CALL bearing_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(0) || on_page(1), "BRG %03.0f", bearing_deg);
}

FLOAT64 GAUGE_CALL distance_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(0) || on_page(1), "%3.0fnm", distance_nm);
}

// ---- Page 1: cross-track error and the deviation bar --------------------------------------------------

FLOAT64 GAUGE_CALL cross_track_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(1) && gps_mode(), "%2.1f", std::fmin(std::fabs(cross_track_nm), 99.9));
}

// ---- Page 2: desired track, distance, track and track angle error ------------------------------------

FLOAT64 GAUGE_CALL desired_track_cb(ELEMENT_STRING* e)
{
    desired_track_deg = static_cast<float>(radians_to_degrees(sim(VAR_DESIRED_TRACK)));
    // Turned into 0 to 360 in double precision for the text only; the track error takes it as it is.
    const double shown = desired_track_deg < 0.0f ? desired_track_deg + 360.0 : desired_track_deg;
    return show_text(e, on_page(2) && gps_mode(), "Dtk %03.0f", shown);
}

FLOAT64 GAUGE_CALL distance_page_2_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(2) && gps_mode(), "%4.1fnm", distance_nm);
}

// The heading corrected for the drift the crosswind gives, the wind angle in whole degrees; the texts
// after it show the same value.
FLOAT64 GAUGE_CALL track_cb(ELEMENT_STRING* e)
{
    track_deg = track_over_ground(sim(VAR_HEADING), sim(VAR_WIND_DIRECTION), sim(VAR_WIND_SPEED), sim(VAR_AIRSPEED),
                                  WindAngle::WHOLE_DEGREES);
    return show_text(e, on_page(2) && airspeed_for_track(), "Trk %03.0f", track_deg);
}

double track_error()
{
    float error = desired_track_deg - static_cast<float>(track_deg);
    if (error < 0.0f) error += 360.0f;
    return error;
}

FLOAT64 GAUGE_CALL track_error_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(2) && airspeed_for_track(), "Tae %03.0f", track_error());
}

// ---- Page 3: track, track angle error, ground speed ---------------------------------------------------

FLOAT64 GAUGE_CALL track_page_3_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(3) && gps_mode() && airspeed_for_track(), "Trk %03.0f", track_deg);
}

FLOAT64 GAUGE_CALL track_error_page_3_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(3) && gps_mode() && airspeed_for_track(), "Tae %03.0f", track_error());
}

FLOAT64 GAUGE_CALL ground_speed_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(3), "Ground Sp %3.0fkts", ground_speed_kt);
}

// ---- Page 4: minimum safe altitude, in hundreds of feet -----------------------------------------------

FLOAT64 GAUGE_CALL min_safe_altitude_cb(ELEMENT_STRING* e)
{
    const float hundreds =
        static_cast<float>((FEET_PER_METRE_MSA * sim(VAR_HEIGHT_TERM) + SAFE_ALTITUDE_MARGIN_FT) / 100.0);
    return show_text(e, on_page(4), "MinSafeA %3.0f00", hundreds);
}

// ---- Page 5: flight time and UTC ----------------------------------------------------------------------

FLOAT64 GAUGE_CALL flight_time_caption_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(5) && gps_mode(), "Flt Time%200.0f", source_value(e));
}

FLOAT64 GAUGE_CALL flight_hours_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(5) && gps_mode(), "%02.0f:", flight_hours);
}

FLOAT64 GAUGE_CALL flight_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(5) && gps_mode(), "%02.0f", flight_minutes);
}

// The UTC field under the cursor blinks while it is edited (on during even clock seconds); with the
// cursor on a field after SYS ended the editing, that field stays dark.
bool utc_field_shown(int32_t field, bool shown_when_not_edited)
{
    bool shown = on_page(UTC_PAGE) && shown_when_not_edited;
    if (powered == 1 && page == UTC_PAGE && edit_mode == 1 && cursor_field == field) shown = blink_on == 1;
    return shown;
}

FLOAT64 GAUGE_CALL utc_hours_cb(ELEMENT_STRING* e)
{
    return show_text(e, utc_field_shown(HOURS_FIELD, cursor_field != HOURS_FIELD), "%02.0f:", sim(VAR_UTC_HOUR));
}

FLOAT64 GAUGE_CALL utc_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, utc_field_shown(MINUTES_FIELD, cursor_field < MINUTES_FIELD), "%02.0f", sim(VAR_UTC_MINUTE));
}

FLOAT64 GAUGE_CALL utc_caption_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(UTC_PAGE), "Time      UTC%200.0f", source_value(e));
}

// ---- Page 6: position and the PDOP caption ------------------------------------------------------------
// The hemisphere letter follows the sign of the minutes; a position on a whole degree shows no minutes.

FLOAT64 GAUGE_CALL latitude_degrees_cb(ELEMENT_STRING* e)
{
    lat_deg = truncate_to_int(latitude_degrees(sim(VAR_LATITUDE)));
    return show_text(e, on_page(6) && gps_mode(), "%02.0f\xB0", std::fabs(static_cast<double>(lat_deg)));
}

FLOAT64 GAUGE_CALL latitude_north_cb(ELEMENT_STRING* e)
{
    lat_min = position_minutes(latitude_degrees(sim(VAR_LATITUDE)), lat_deg);
    return show_text(e, on_page(6) && gps_mode() && lat_min > 0.0f, "%02.2fN", lat_min);
}

FLOAT64 GAUGE_CALL latitude_south_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(6) && gps_mode() && lat_min < 0.0f, "%02.2fS", -lat_min);
}

FLOAT64 GAUGE_CALL longitude_degrees_cb(ELEMENT_STRING* e)
{
    // The whole degrees of the double-precision longitude; the minutes below take the single-precision one.
    lon_deg = truncate_to_int(longitude_degrees(sim(VAR_LONGITUDE)));
    return show_text(e, on_page(6) && gps_mode(), "%03.0f\xB0", std::fabs(static_cast<double>(lon_deg)));
}

FLOAT64 GAUGE_CALL longitude_east_cb(ELEMENT_STRING* e)
{
    lon_min = position_minutes(static_cast<float>(longitude_degrees(sim(VAR_LONGITUDE))), lon_deg);
    return show_text(e, on_page(6) && gps_mode() && lon_min > 0.0f, "%02.2fE", lon_min);
}

// The west minutes carry a doubled zero flag, which printf reads as one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
FLOAT64 GAUGE_CALL longitude_west_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(6) && gps_mode() && lon_min < 0.0f, "%003.2fW", -lon_min);
}
#pragma GCC diagnostic pop

FLOAT64 GAUGE_CALL pdop_caption_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(6), "PDOP 0.0%200.0f", source_value(e));
}

// A small diamond at the right end of the line: the pages of GPS mode, but not the timer page.
FLOAT64 GAUGE_CALL gps_mode_marker_cb(ELEMENT_ICON* e)
{
    show(e, powered == 1 && page >= 0 && page < COUNTDOWN_PAGE && screen_stage == PAGES_SHOWN && gps_mode());
    return 0.0;
}

// ---- Page 7: the count-down timer ---------------------------------------------------------------------

// The caption stands in the middle of the line, where the standby frequency of COM mode would run into it:
// it gives way to the frequencies, and the digits at the right stay.
FLOAT64 GAUGE_CALL countdown_caption_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(COUNTDOWN_PAGE) && gps_mode(), "Countdown Timer%200.0f", source_value(e));
}

FLOAT64 GAUGE_CALL countdown_hours_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(COUNTDOWN_PAGE), "%02.0f:", cd_hours);
}

FLOAT64 GAUGE_CALL countdown_minutes_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(COUNTDOWN_PAGE), "%02.0f:", cd_minutes);
}

FLOAT64 GAUGE_CALL countdown_seconds_cb(ELEMENT_STRING* e)
{
    return show_text(e, on_page(COUNTDOWN_PAGE), "%02.0f", cd_seconds);
}

// A grey box blinks behind the field of the setting being edited.
FLOAT64 GAUGE_CALL countdown_cursor_cb(ELEMENT_ICON* e)
{
    show(e, powered == 1 && page == COUNTDOWN_PAGE && cursor_field > NO_FIELD && blink_on == 1);
    if (page == COUNTDOWN_PAGE && cursor_field >= HOURS_FIELD && cursor_field <= SECONDS_FIELD) return cursor_field;
    return own_value(e);
}

// ---- Page 1: the course deviation bar -----------------------------------------------------------------
// Two rows of bars slide out from under masks of the window's colour on either side of the aircraft
// symbol, 10.2 pixels per nautical mile off track, full scale at 5 nm.

enum BarSide : int { LEFT_BAR_SIDE = -1, RIGHT_BAR_SIDE = +1 };

// How far the bar of a side slides out: the cross-track error towards that side, up to full scale.
template <BarSide side>
double bar_displacement()
{
    if constexpr (side == RIGHT_BAR_SIDE) return std::fmin(cross_track_nm, BAR_LIMIT_NM);
    else return std::fmax(cross_track_nm, -BAR_LIMIT_NM);
}

// A side's bar and its mask show while the aircraft is off course towards that side.
template <BarSide side>
bool bar_shown()
{
    return on_page(1) && gps_mode() && bar_displacement<side>() * static_cast<int>(side) > 0.0;
}

template <BarSide side>
FLOAT64 GAUGE_CALL bar_x_cb(ELEMENT_SLIDER* e)
{
    show(e, bar_shown<side>());
    return bar_displacement<side>();
}

template <BarSide side>
FLOAT64 GAUGE_CALL bar_y_cb(ELEMENT_SLIDER* e)
{
    show(e, bar_shown<side>());
    return e->source_var_y.var_value.f;
}

template <BarSide side>
FLOAT64 GAUGE_CALL bar_mask_cb(ELEMENT_ICON* e)
{
    show(e, bar_shown<side>());
    return own_value(e);
}

FLOAT64 GAUGE_CALL aircraft_symbol_cb(ELEMENT_ICON* e)
{
    show(e, on_page(1) && gps_mode());
    return own_value(e);
}

// ---- Lamps, knob and the hidden GPS status ------------------------------------------------------------

FLOAT64 GAUGE_CALL power_knob_cb(ELEMENT_ICON* e)
{
    show(e, true);
    return power_switch == 1 ? 1.0 : 0.0;
}

// The MSG lamp blinks with the clock's seconds while a message waits.
FLOAT64 GAUGE_CALL msg_lamp_cb(ELEMENT_ICON* e)
{
    show(e, powered == 1 && msg_code > NO_MESSAGE && blink_on == 1);
    return 0.0;
}

// ---- Self-test and message screens --------------------------------------------------------------------

// The self-test screen shows the stage in progress; the message screen the message in view. Otherwise
// each keeps its own value.
static_assert(int{SELF_TEST_TITLE} == TITLE_STAGE && int{SELF_TEST_PASSED} == TEST_PASSED_STAGE,
              "self-test screens and stages disagree");
static_assert(int{MESSAGE_ARRIVAL} - MESSAGE_COUNTDOWN_EXPIRED == ARRIVAL_VIEW - COUNTDOWN_EXPIRED_VIEW,
              "message screens and views disagree");

FLOAT64 GAUGE_CALL self_test_screens_cb(ELEMENT_ICON* e)
{
    if (powered == 1 && screen_stage >= PAGES_SHOWN && screen_stage <= TEST_PASSED_STAGE) return screen_stage;
    return own_value(e);
}

FLOAT64 GAUGE_CALL message_screens_cb(ELEMENT_ICON* e)
{
    if (powered == 1) {
        if (screen_stage == PAGES_SHOWN) return MESSAGE_NONE;
        if (screen_stage >= COUNTDOWN_EXPIRED_VIEW && screen_stage <= ARRIVAL_VIEW && msg_view == 1)
            return screen_stage - COUNTDOWN_EXPIRED_VIEW + MESSAGE_COUNTDOWN_EXPIRED;
    }
    return own_value(e);
}

} // namespace
