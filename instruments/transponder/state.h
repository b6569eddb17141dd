// The transponder's state: module-level, 0 at load, cleared by the one-time reset.
#pragma once

#include <cstdint>

namespace {

int32_t power_switch    = 0;
int32_t bus_power       = 0;
int32_t powered         = 0;
int32_t mode            = 0;   // a Mode
int32_t selected_digit  = 0;   // a Digit
int32_t vfr_active      = 0;
int32_t alt_hold        = 0;
int32_t held_altitude   = 0;   // feet
int32_t ident_active    = 0;
int32_t ident_end       = 0;   // second of simulation time
int32_t clock_seconds   = 0;
int32_t reply_light     = 0;
int32_t digit_blink     = 0;
int32_t deviation_blink = 0;

// What the mode keys choose; standby and anything above it is a replying mode.
enum Mode : int32_t { MODE_STANDBY = 0, MODE_ON = 1, MODE_ALTITUDE = 2 };

// The digit of the code the outer knob has selected, thousands first.
enum Digit : int32_t { NO_DIGIT = 0, THOUSANDS_DIGIT = 1, HUNDREDS_DIGIT, TENS_DIGIT, ONES_DIGIT };

// An identification lasts this many seconds of simulation time.
constexpr double IDENT_SECONDS = 20.0;

// ---- Module variables, refreshed on every update -------------------------------------------------------

enum ModuleVar : int {
    VAR_ALTITUDE,
    VAR_BUS_POWER,
    VAR_UNUSED_TICKS,   // refreshed with the others, never read
    VAR_SIMULATION_TIME,
    MODULE_VAR_COUNT,
};

MODULE_VAR module_vars[] = {module_var(token::INDICATED_ALTITUDE), module_var(token::BUS_POWER),
                            module_var(token::TICKS), module_var(token::SIMULATION_TIME)};
static_assert(std::size(module_vars) == MODULE_VAR_COUNT, "module variables and their numbering disagree");

// Altitude in feet as the last update read it.
double altitude() { return sim(VAR_ALTITUDE); }

// After loading the transponder is off, in standby, with no digit selected.
void reset_state()
{
    power_switch = bus_power = powered = 0;
    mode = selected_digit = vfr_active = 0;
    alt_hold = held_altitude = 0;
    ident_active = ident_end = 0;
    clock_seconds = reply_light = digit_blink = deviation_blink = 0;
}

} // namespace
