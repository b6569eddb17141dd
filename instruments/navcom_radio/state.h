// The NAV/COM radio's state: module-level, 0 at load, given its start values by the one-time reset.
#pragma once

#include <cstdint>

namespace {

int32_t power_switch = 0;
int32_t bus_power = 0;
int32_t powered = 0;
int32_t radio_mode = 0;           // a Mode
int32_t menu_state = 0;           // a Menu
int32_t emergency_selected = 0;   // the COM menu's emergency item is chosen
int32_t obs_mode = 0;             // the course page is shown
int32_t dme_page = 0;             // distance data replace the bearing data
int32_t bearing_mode = 0;         // a BearingMode; survives the one-time reset
int32_t ident_state = 0;          // an Ident
int32_t message_shown = 0;
int32_t message_end_tick = 0;
int32_t monitor_on = 0;
float com_standby_mhz = 0.0f;     // as the COM standby display last showed it: the emergency channel steps from here
float nav_active_mhz = 0.0f;
int32_t to_from = 0;              // a ToFrom

// Derived each draw by the navigation display.
int32_t from_radial = 0;
int32_t to_bearing = 0;
int32_t course_offset = 0;
float station_time = 0.0f;        // hours
int32_t station_hours = 0;
int32_t station_minutes = 0;

// Which radio the frequency window, the transfer key and the knob work on.
enum Mode : int32_t { COM_MODE = 0, NAV_MODE = 1 };

// The menu SEL opens: the chosen radio's, then the DME prompts that the NAV menu's outer ring leads to.
enum Menu : int32_t { MENU_CLOSED = 0, COM_MENU, NAV_MENU, SHOW_DME_MENU, REMOVE_DME_MENU };

// What ID has brought in: nothing, the station identifier, the voice.
enum Ident : int32_t { IDENT_OFF = 0, IDENT_ON, VOICE_ON };

// What the bearing page shows of a received VOR; T/F alternates.
enum BearingMode : int32_t { TO_BEARING = 0, FROM_RADIAL = 1 };

// The receiver's TO/FROM flag.
enum ToFrom : int32_t { NO_SIGNAL = 0, FLYING_TO = 1, FLYING_FROM = 2 };

// ---- Module variables, refreshed on every update in this order ------------------------------------------

enum ModuleVar : int {
    VAR_BUS_POWER,
    VAR_RADIAL,
    VAR_BEARING_TERM,
    VAR_HEADING,
    VAR_UNUSED_86,          // refreshed with the others, never read
    VAR_UNUSED_NAV_AUDIO,   // the same: ID toggles the audio without looking at it
    VAR_UNUSED_EMPTY,       // an empty entry
    VAR_DME_AVAILABILITY,
    VAR_COURSE,
    VAR_DEVIATION,
    VAR_DME_DISTANCE,
    VAR_DME_SPEED,
    VAR_TICKS,
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {
    module_var(token::BUS_POWER),
    module_var(profile::RADIAL),
    module_var(profile::BEARING_TERM),
    module_var(token::HEADING),
    module_var(token::UNUSED_86),
    module_var(profile::NAV_AUDIO),
    module_var(0),
    module_var(profile::DME_AVAILABILITY),
    module_var(profile::SELECTED_COURSE),
    module_var(profile::COURSE_DEVIATION),
    module_var(profile::DME_DISTANCE),
    module_var(profile::DME_SPEED),
    module_var(token::TICKS),
};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// The set always comes up switched off, in COM mode, with every page and the menu closed; only the choice
// between TO bearing and FROM radial is kept from before.
void reset_state()
{
    power_switch = bus_power = powered = 0;
    radio_mode = COM_MODE;
    menu_state = MENU_CLOSED;
    emergency_selected = obs_mode = dme_page = 0;
    ident_state = IDENT_OFF;
    message_shown = message_end_tick = monitor_on = 0;
    com_standby_mhz = nav_active_mhz = 0.0f;
    to_from = NO_SIGNAL;
    from_radial = to_bearing = course_offset = 0;
    station_time = 0.0f;
    station_hours = station_minutes = 0;
}

} // namespace
