// The numbers the pages show, made from the host's raw GPS, air-data and clock values in the navigators'
// own units (common/gps_units.h), in single precision as the unit always kept them.
#pragma once

#include "common/gps_units.h"

namespace {

constexpr double VS_TOKEN_FACTOR = 0.00390625;           // 1/256 metre per second
constexpr double HOLD_BUFFER_FT = 300.0;
constexpr double CROSS_TRACK_DEADBAND_NM = 0.05;
constexpr float  CROSS_TRACK_LEFT_CAP_NM = 999.9f;

float bearing_deg() { return static_cast<float>(radians_to_degrees(sim(VAR_BEARING))); }
float distance_nm() { return static_cast<float>(metres_to_nm(sim(VAR_DISTANCE))); }
float ground_speed_kt() { return static_cast<float>(knots(sim(VAR_GROUND_SPEED))); }

// Positive: the desired track lies to the right.
float cross_track_nm() { return static_cast<float>(metres_to_nm(sim(VAR_CROSS_TRACK))); }
bool cross_track_right(float xte) { return xte > static_cast<float>(CROSS_TRACK_DEADBAND_NM); }
bool cross_track_left(float xte) { return xte < -static_cast<float>(CROSS_TRACK_DEADBAND_NM); }

// The desired track in 0 to 360.
float desired_track_deg()
{
    float dtk = static_cast<float>(radians_to_degrees(sim(VAR_DESIRED_TRACK)));
    if (dtk < 0.0f) dtk += 360.0f;
    return dtk;
}

int32_t track_over_ground()
{
    return track_over_ground(sim(VAR_HEADING), sim(VAR_WIND_DIRECTION), sim(VAR_WIND_SPEED), sim(VAR_AIRSPEED),
                             profile::WIND_ANGLE);
}

bool track_known() { return track_known(sim(VAR_AIRSPEED)); }

float minimum_safe_altitude_ft()
{
    return static_cast<float>(sim(VAR_BARO_ALTITUDE) + SAFE_ALTITUDE_MARGIN_FT - sim(VAR_HEIGHT_TERM) * FEET_PER_METRE_MSA);
}

float above_hold_ft() { return static_cast<float>(sim(VAR_BARO_ALTITUDE) - hold_alt * 100.0); }
float below_hold_ft() { return static_cast<float>(hold_alt * 100.0 - sim(VAR_BARO_ALTITUDE)); }
float encoder_altitude_ft() { return static_cast<float>(sim(VAR_ENCODER_ALTITUDE) * FEET_PER_METRE); }

// Tens of feet per minute: the display appends the last zero.
float vertical_speed_tens_fpm()
{
    return static_cast<float>(sim(VAR_VERTICAL_SPEED) * VS_TOKEN_FACTOR * FEET_PER_METRE * 60.0 / 10.0);
}

// Where the descent to the end altitude begins, in nautical miles from the TO waypoint: the distance left
// less the ground covered while descending at the present vertical speed. A level aircraft divides by a
// vertical speed of zero; the display shows what the division gives.
float descent_point_nm()
{
    const double ground_nm_per_min = knots(sim(VAR_GROUND_SPEED)) / 60.0;
    const double climb = (end_alt * 100.0 - sim(VAR_BARO_ALTITUDE)) / sim(VAR_VERTICAL_SPEED);
    return static_cast<float>(metres_to_nm(sim(VAR_DISTANCE)) -
                              ground_nm_per_min * climb * VS_TOKEN_FACTOR * FEET_PER_METRE * 60.0);
}

double latitude_degrees() { return latitude_degrees(sim(VAR_LATITUDE)); }

// The longitude in single precision: its whole degrees are those of the rounded value.
float longitude_degrees() { return static_cast<float>(longitude_degrees(sim(VAR_LONGITUDE))); }

// Time en route: the quotient of the double-precision distance and speed.
float time_en_route_hours()
{
    return time_en_route_hours(sim(VAR_DISTANCE), sim(VAR_GROUND_SPEED), EteQuotient::OF_DOUBLES);
}

} // namespace
