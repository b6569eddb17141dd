// The simulation's numbers, one table for the gauges, the host and the tests: the tokens of the variables
// a gauge reads (with the unit in which it reads them) and the key events it sends. A gauge's build profile
// picks its receiver's entries from here; the host gives each of them its meaning; a test names them.
// Tokens the host supplies as 32-bit integers (in the value's first 4 bytes) rather than as FLOAT64 are
// those is_integer() lists.
#pragma once

#include <cstdint>

namespace token {


constexpr int32_t NONE             = 0;     // an empty entry of a table: nothing is read
constexpr int32_t TICKS            = 1;     // frames since the start, 18 a second
constexpr int32_t NAVIGATOR_UNREAD_2 = 2;   // refreshed with the GPS navigators' tables, never read; not supplied
constexpr int32_t CLOCK_SECOND     = 5;     // second of the UTC clock, 0 to 59
constexpr int32_t UTC_HOUR         = 6;
constexpr int32_t UTC_MINUTE       = 7;
constexpr int32_t COM1_ACTIVE      = 23;    // BCD
constexpr int32_t NAV1_ACTIVE      = 24;    // BCD
constexpr int32_t NAV1_RADIAL      = 25;    // FROM radial in degrees times 180
constexpr int32_t NAV2_ACTIVE      = 27;    // BCD
constexpr int32_t NAV2_RADIAL      = 28;
constexpr int32_t NAV1_DME_NM      = 31;    // slant distance in nautical miles, -1 without a DME
constexpr int32_t NAV1_DME_SPEED   = 32;    // knots at which the distance changes, -1 without a DME
constexpr int32_t NAV2_DME_NM      = 35;
constexpr int32_t NAV2_DME_SPEED   = 36;
constexpr int32_t SQUAWK           = 38;    // four octal digits as BCD nibbles
constexpr int32_t NAV1_DEVIATION   = 40;    // -127 to 127, positive: the course lies to the right
constexpr int32_t NAV1_TO_FROM     = 43;    // 0 no signal, 1 TO, 2 FROM
constexpr int32_t NAV1_COURSE      = 45;    // selected course, degrees
constexpr int32_t NAV1_DME_FLAGS   = 49;    // 256 while a DME answers, else 0
constexpr int32_t NAV2_DEVIATION   = 50;
constexpr int32_t NAV2_TO_FROM     = 52;
constexpr int32_t NAV2_COURSE      = 54;
constexpr int32_t NAV2_DME_FLAGS   = 58;
constexpr int32_t NAV2_BEARING_TERM = 59;   // degrees; plus the heading it gives the bearing to the station
constexpr int32_t AIRSPEED         = 61;    // true airspeed, knots
constexpr int32_t VERTICAL_SPEED   = 65;    // 1/256 metre per second, up positive
constexpr int32_t PRESSURE_ALTITUDE = 73;   // metres, referred to 1013.25 hPa
constexpr int32_t INDICATED_ALTITUDE = 74;  // feet, as the altimeter shows it with its setting
constexpr int32_t ALTIMETER_SETTING = 75;   // hPa (millibars)
constexpr int32_t HEADING          = 81;    // true heading, degrees
constexpr int32_t UNUSED_86        = 86;    // the NAV/COM radio refreshes it with its other variables and reads nothing from it
constexpr int32_t WIND_SPEED       = 343;   // knots
constexpr int32_t WIND_DIRECTION   = 344;   // true direction the wind blows from, degrees
constexpr int32_t MARKER           = 354;   // marker beacon received: 0 none, 1 outer, 2 middle, 3 inner
constexpr int32_t MARKER_DME_SELECT = 355;  // which NAV receiver's DME the DME audio key addresses: 1 or 2
constexpr int32_t NAV1_BEARING_TERM = 550;
constexpr int32_t SIMULATION_TIME  = 604;   // seconds
constexpr int32_t HEIGHT_ABOVE_GROUND = 614; // metres
constexpr int32_t COM1_STANDBY     = 617;   // BCD
constexpr int32_t BUS_POWER        = 773;   // 1 while the avionics bus is live
constexpr int32_t LATITUDE         = 827;   // 111130.555557 per degree, north positive
constexpr int32_t LONGITUDE        = 828;   // 11930430 per degree, east positive
constexpr int32_t GPS_FLAGS        = 831;   // 64 while the GPS has no TO waypoint, else 0
constexpr int32_t GPS_GROUND_SPEED = 832;   // metres per second
constexpr int32_t NAVIGATOR_UNREAD_834 = 834;  // refreshed with the GPS navigators' tables, never read; not supplied
constexpr int32_t GPS_DISTANCE     = 835;   // metres to the TO waypoint
constexpr int32_t GPS_BEARING      = 836;   // radians, true bearing to the TO waypoint
constexpr int32_t GPS_CROSS_TRACK  = 837;   // metres, positive when the desired track lies to the right
constexpr int32_t GPS_DESIRED_TRACK = 838;  // radians, true
constexpr int32_t NAV_SOURCE       = 848;   // 0 the course display follows the NAV receiver, 1 the GPS
constexpr int32_t COM2_ACTIVE      = 870;   // BCD
constexpr int32_t COM2_STANDBY     = 871;   // BCD
constexpr int32_t NAV1_STANDBY     = 872;   // BCD
constexpr int32_t NAV2_STANDBY     = 873;   // BCD
constexpr int32_t COM1_TRANSMIT    = 874;   // 1.0 while COM1 is the transmitting radio
constexpr int32_t COM2_TRANSMIT    = 875;
constexpr int32_t COM_RECEIVE_BOTH = 876;   // 1.0 while the other COM radio is monitored as well
constexpr int32_t NAV1_AUDIO       = 877;   // 1.0 while selected on the audio panel
constexpr int32_t NAV2_AUDIO       = 878;
constexpr int32_t DME_AUDIO        = 879;
constexpr int32_t ADF_AUDIO        = 880;
constexpr int32_t MARKER_AUDIO     = 881;

// BCD frequencies and codes, flags and selections that gauges read through the integer view.
constexpr bool is_integer(int32_t t)
{
    switch (t) {
    case COM1_ACTIVE: case COM1_STANDBY: case COM2_ACTIVE: case COM2_STANDBY:
    case NAV1_ACTIVE: case NAV1_STANDBY: case NAV2_ACTIVE: case NAV2_STANDBY:
    case SQUAWK: case NAV1_TO_FROM: case NAV2_TO_FROM: case MARKER_DME_SELECT: case GPS_FLAGS:
        return true;
    default:
        return false;
    }
}

} // namespace token

// Key event numbers the simulation performs.
namespace key_event {


constexpr uint32_t COM1_STANDBY_MHZ_DOWN = 65636;   // 0x10064
constexpr uint32_t COM1_STANDBY_MHZ_UP   = 65637;   // 0x10065
constexpr uint32_t COM1_STANDBY_KHZ_DOWN = 65638;   // 0x10066
constexpr uint32_t COM1_STANDBY_KHZ_UP   = 65639;   // 0x10067
constexpr uint32_t COM1_SWAP             = 66372;   // 0x10344
constexpr uint32_t COM2_STANDBY_MHZ_DOWN = 66436;   // 0x10384
constexpr uint32_t COM2_STANDBY_MHZ_UP   = 66437;   // 0x10385
constexpr uint32_t COM2_STANDBY_KHZ_DOWN = 66438;   // 0x10386
constexpr uint32_t COM2_STANDBY_KHZ_UP   = 66440;   // 0x10388
constexpr uint32_t COM2_SWAP             = 66444;   // 0x1038C
constexpr uint32_t COM_MONITOR_ON        = 66513;   // 0x103D1
constexpr uint32_t COM_MONITOR_OFF       = 66514;   // 0x103D2
constexpr uint32_t COM1_TRANSMIT_SELECT  = 66463;   // 0x1039F
constexpr uint32_t COM2_TRANSMIT_SELECT  = 66464;   // 0x103A0

constexpr uint32_t NAV1_STANDBY_MHZ_DOWN = 65640;   // 0x10068
constexpr uint32_t NAV1_STANDBY_MHZ_UP   = 65641;   // 0x10069
constexpr uint32_t NAV1_STANDBY_KHZ_DOWN = 65642;   // 0x1006A
constexpr uint32_t NAV1_STANDBY_KHZ_UP   = 65643;   // 0x1006B
constexpr uint32_t NAV2_STANDBY_MHZ_DOWN = 65644;   // 0x1006C
constexpr uint32_t NAV2_STANDBY_MHZ_UP   = 65645;   // 0x1006D
constexpr uint32_t NAV2_STANDBY_KHZ_DOWN = 65646;   // 0x1006E
constexpr uint32_t NAV2_STANDBY_KHZ_UP   = 65647;   // 0x1006F
constexpr uint32_t NAV1_SWAP             = 66448;   // 0x10390
constexpr uint32_t NAV2_SWAP             = 66452;   // 0x10394
constexpr uint32_t NAV1_COURSE_OUTER_DOWN = 66367;  // 0x1033F
constexpr uint32_t NAV1_COURSE_OUTER_UP   = 66368;  // 0x10340
constexpr uint32_t NAV2_COURSE_OUTER_DOWN = 66369;  // 0x10341
constexpr uint32_t NAV2_COURSE_OUTER_UP   = 66370;  // 0x10342
constexpr uint32_t NAV1_COURSE_INNER_DOWN = 65662;  // 0x1007E
constexpr uint32_t NAV1_COURSE_INNER_UP   = 65663;  // 0x1007F
constexpr uint32_t NAV2_COURSE_INNER_DOWN = 65664;  // 0x10080
constexpr uint32_t NAV2_COURSE_INNER_UP   = 65665;  // 0x10081

constexpr uint32_t NAV1_AUDIO_TOGGLE     = 65842;   // 0x10132
constexpr uint32_t NAV2_AUDIO_TOGGLE     = 65843;   // 0x10133
constexpr uint32_t DME1_AUDIO_TOGGLE     = 65844;   // 0x10134
constexpr uint32_t DME2_AUDIO_TOGGLE     = 65845;   // 0x10135
constexpr uint32_t ADF_AUDIO_TOGGLE      = 65846;   // 0x10136
constexpr uint32_t MARKER_AUDIO_TOGGLE   = 66477;   // 0x103AD
constexpr uint32_t MARKER_AUDIO_OFF      = 66478;   // 0x103AE

constexpr uint32_t SQUAWK_THOUSANDS_UP   = 65651;   // 0x10073; hundreds, tens, ones follow
constexpr uint32_t SQUAWK_HUNDREDS_UP    = 65652;   // 0x10074
constexpr uint32_t SQUAWK_TENS_UP        = 65653;   // 0x10075
constexpr uint32_t SQUAWK_ONES_UP        = 65654;   // 0x10076
constexpr uint32_t SQUAWK_THOUSANDS_DOWN = 66455;   // 0x10397; hundreds, tens, ones follow
constexpr uint32_t SQUAWK_HUNDREDS_DOWN  = 66456;   // 0x10398
constexpr uint32_t SQUAWK_TENS_DOWN      = 66457;   // 0x10399
constexpr uint32_t SQUAWK_ONES_DOWN      = 66458;   // 0x1039A
constexpr uint32_t SQUAWK_SET            = 65715;   // 0x100B3, the code in the event's value

constexpr uint32_t UTC_HOURS_DOWN        = 65657;   // 0x10079
constexpr uint32_t UTC_HOURS_UP          = 65658;   // 0x1007A
constexpr uint32_t UTC_MINUTES_DOWN      = 65659;   // 0x1007B
constexpr uint32_t UTC_MINUTES_UP        = 65660;   // 0x1007C
constexpr uint32_t ALTIMETER_UP          = 65883;   // 0x1015B
constexpr uint32_t ALTIMETER_DOWN        = 65884;   // 0x1015C
constexpr uint32_t DIRECT_TO             = 65908;   // 0x10174
constexpr uint32_t NAV_SOURCE_TOGGLE     = 66375;   // 0x10347

} // namespace key_event
