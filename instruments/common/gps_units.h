// The units in which the GPS navigators show the simulation's GPS solution, air data and position. The
// units have their own constants and use them on every page, so that every page agrees with every other:
// pi is 3.14 (pi radians read 180.09 degrees) and the nautical mile 1856.7508 m. Values a page shows are
// kept in single precision, as the units always have.
#pragma once

#include <cmath>
#include <cstdint>

#include "truncate.h"

namespace {

constexpr double NAVIGATOR_PI = 3.14;
constexpr double KM_PER_NM = 1.8567508;                   // metres to nautical miles: / 1000, then / this
constexpr double KNOTS_PER_MPS = 1.944;
constexpr double DEGREES_PER_RADIAN = 57.324840764331206;  // 180 / 3.14
constexpr double FEET_PER_METRE = 3.2808;
constexpr double FEET_PER_METRE_MSA = 3.28084;             // the minimum safe altitude's own factor
constexpr double SAFE_ALTITUDE_MARGIN_FT = 2000.0;
constexpr double LATITUDE_UNITS_PER_DEGREE = 111130.555557;
constexpr double LONGITUDE_UNITS_PER_DEGREE = 11930430.0;
constexpr double MINIMUM_TRACK_AIRSPEED = 5.0;             // at or below it the track texts stay dark

constexpr double metres_to_nm(double metres) { return metres / 1000.0 / KM_PER_NM; }
constexpr double radians_to_degrees(double radians) { return radians * 180.0 / NAVIGATOR_PI; }
constexpr double knots(double metres_per_second) { return metres_per_second * KNOTS_PER_MPS; }

constexpr double latitude_degrees(double raw) { return raw / LATITUDE_UNITS_PER_DEGREE; }
constexpr double longitude_degrees(double raw) { return raw / LONGITUDE_UNITS_PER_DEGREE; }

// The minutes of a position beyond its whole degrees; their sign tells the hemisphere, and a position on a
// whole degree has none.
[[maybe_unused]] float position_minutes(double degrees, int32_t whole_degrees)
{
    return static_cast<float>((degrees - whole_degrees) * 60.0);
}

// Whether the airspeed is enough for a track over ground.
constexpr bool track_known(double airspeed) { return airspeed > MINIMUM_TRACK_AIRSPEED; }

// How the angle between wind and heading goes into the drift: truncated to whole degrees (the GPS/COM
// units), or as it comes in single precision (the large GPS-only unit).
enum class WindAngle { WHOLE_DEGREES, SINGLE_PRECISION };

// Track over ground in whole degrees 0 to 360: the heading corrected by the wind's share of the airspeed
// across it. The angle goes to the sine in radians (x 3.14 / 180), the drift comes back in degrees
// (x 180 / 3.14). At an airspeed of zero the quotient is infinite or not a number; the track texts are dark
// then, and the truncation keeps the integer defined.
[[maybe_unused]] int32_t track_over_ground(double heading, double wind_direction, double wind_speed, double airspeed,
                                           WindAngle angle)
{
    const double wind_angle = angle == WindAngle::SINGLE_PRECISION
                                  ? static_cast<double>(static_cast<float>(wind_direction - heading))
                                  : static_cast<double>(truncate_to_int(wind_direction - heading));
    const double drift = wind_speed / airspeed * std::sin(wind_angle * NAVIGATOR_PI / 180.0);
    int32_t track = truncate_to_int(drift * DEGREES_PER_RADIAN + heading);
    if (track < 0) track += 360;
    if (track > 360) track -= 360;
    return track;
}

// How the time en route is divided: the large unit divides the distance and speed in double precision and
// keeps the quotient in single; the compact unit divides the single-precision values its pages show. The
// two can differ in the last place of the quotient, so each unit keeps its own.
enum class EteQuotient { OF_DOUBLES, OF_SHOWN_VALUES };

// Time en route in hours: the distance in nautical miles over the ground speed in knots; nothing to divide
// by while the aircraft stands.
[[maybe_unused]] float time_en_route_hours(double distance_m, double ground_speed_mps, EteQuotient quotient)
{
    if (quotient == EteQuotient::OF_SHOWN_VALUES) {
        const float nm = static_cast<float>(metres_to_nm(distance_m));
        const float kt = static_cast<float>(knots(ground_speed_mps));
        return kt > 0.0f ? nm / kt : 0.0f;
    }
    const double kt = knots(ground_speed_mps);
    if (!(kt > 0.0)) return 0.0f;
    return static_cast<float>(metres_to_nm(distance_m) / kt);
}

// The whole minutes beyond the whole hours. The remainder of fmod is exact, so it is the same taken in
// single or double precision.
[[maybe_unused]] int32_t minutes_beyond_hours(float hours)
{
    return truncate_to_int(std::fmod(hours, 1.0f) * 60.0f);
}

} // namespace
