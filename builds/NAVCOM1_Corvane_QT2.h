// NAV/COM radio, NAV1/COM1 build.
#pragma once

#include "common/simulation_ids.h"

namespace profile {

constexpr char GAUGE_NAME[] = "NAVCOM1_Corvane_QT2";

// Frequencies, four BCD digits each.
constexpr int32_t COM_ACTIVE_FREQUENCY  = token::COM1_ACTIVE;
constexpr int32_t COM_STANDBY_FREQUENCY = token::COM1_STANDBY;
// The NAV pair comes from NAV1 alongside COM1's, so this build tunes the first COM receiver and
// the first NAV receiver together.
constexpr int32_t NAV_ACTIVE_FREQUENCY  = token::NAV1_ACTIVE;
constexpr int32_t NAV_STANDBY_FREQUENCY = token::NAV1_STANDBY;

// What the NAV1 receiver gives the navigation display.
constexpr int32_t RADIAL           = token::NAV1_RADIAL;         // FROM radial times 180
constexpr int32_t BEARING_TERM     = token::NAV1_BEARING_TERM;   // plus the heading, the bearing to the station
constexpr int32_t NAV_AUDIO        = token::NAV1_AUDIO;
// The DME flags, distance and speed all come from the NAV1 receiver, so the DME readouts follow
// whichever station NAV1 is tuned to.
constexpr int32_t DME_AVAILABILITY = token::NAV1_DME_FLAGS;
constexpr int32_t SELECTED_COURSE  = token::NAV1_COURSE;
constexpr int32_t COURSE_DEVIATION = token::NAV1_DEVIATION;
constexpr int32_t DME_DISTANCE     = token::NAV1_DME_NM;
constexpr int32_t DME_SPEED        = token::NAV1_DME_SPEED;
constexpr int32_t TO_FROM_FLAG     = token::NAV1_TO_FROM;

// Tuning events reach only the standby frequencies, in whole-MHz and kHz steps. The swap events
// then move a tuned standby frequency into the active slot.
constexpr uint32_t COM_STANDBY_MHZ_DOWN = key_event::COM1_STANDBY_MHZ_DOWN;
constexpr uint32_t COM_STANDBY_MHZ_UP   = key_event::COM1_STANDBY_MHZ_UP;
constexpr uint32_t COM_STANDBY_KHZ_DOWN = key_event::COM1_STANDBY_KHZ_DOWN;
constexpr uint32_t COM_STANDBY_KHZ_UP   = key_event::COM1_STANDBY_KHZ_UP;
constexpr uint32_t COM_SWAP             = key_event::COM1_SWAP;
constexpr uint32_t NAV_STANDBY_MHZ_DOWN = key_event::NAV1_STANDBY_MHZ_DOWN;
constexpr uint32_t NAV_STANDBY_MHZ_UP   = key_event::NAV1_STANDBY_MHZ_UP;
constexpr uint32_t NAV_STANDBY_KHZ_DOWN = key_event::NAV1_STANDBY_KHZ_DOWN;
constexpr uint32_t NAV_STANDBY_KHZ_UP   = key_event::NAV1_STANDBY_KHZ_UP;
constexpr uint32_t NAV_SWAP             = key_event::NAV1_SWAP;
// The selected-course knob has outer and inner halves, each with its own up and down event. The
// audio toggle flips the value that NAV_AUDIO reads.
constexpr uint32_t COURSE_OUTER_DOWN    = key_event::NAV1_COURSE_OUTER_DOWN;
constexpr uint32_t COURSE_OUTER_UP      = key_event::NAV1_COURSE_OUTER_UP;
constexpr uint32_t COURSE_INNER_DOWN    = key_event::NAV1_COURSE_INNER_DOWN;
constexpr uint32_t COURSE_INNER_UP      = key_event::NAV1_COURSE_INNER_UP;
constexpr uint32_t NAV_AUDIO_TOGGLE     = key_event::NAV1_AUDIO_TOGGLE;

} // namespace profile
