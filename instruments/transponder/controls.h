// The controls, in hotspot table order: power knob, the six keys and the dual concentric knob. Keys click
// softly whether or not the transponder is powered; most act only while it is.
#pragma once

namespace {

// The digit events, indexed by the selected digit.
constexpr uint32_t DIGIT_UP[] = {0, key_event::SQUAWK_THOUSANDS_UP, key_event::SQUAWK_HUNDREDS_UP,
                                 key_event::SQUAWK_TENS_UP, key_event::SQUAWK_ONES_UP};
constexpr uint32_t DIGIT_DOWN[] = {0, key_event::SQUAWK_THOUSANDS_DOWN, key_event::SQUAWK_HUNDREDS_DOWN,
                                   key_event::SQUAWK_TENS_DOWN, key_event::SQUAWK_ONES_DOWN};

// ---- Keys ---------------------------------------------------------------------------------------------

// IDENT starts an identification only in a replying mode with no digit being entered; pressed again
// during one, it restarts the period from now.
int32_t GAUGE_CALL ident_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (ident_active == 0 && mode > MODE_STANDBY && selected_digit == NO_DIGIT) ident_active = 1;
    if (ident_active == 1) ident_end = truncate_to_int(sim(VAR_SIMULATION_TIME) + IDENT_SECONDS);
    return 0;
}

// Standby is always at hand, powered or not.
int32_t GAUGE_CALL sby_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    mode = MODE_STANDBY;
    selected_digit = NO_DIGIT;
    return 0;
}

template <Mode chosen_mode>
int32_t GAUGE_CALL mode_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) {
        mode = chosen_mode;
        selected_digit = NO_DIGIT;
    }
    return 0;
}

// VFR dials the build's VFR code into the simulation and lights; pressed again it only puts the light
// out. It does not look at power: off, it still sets the code, and the next update darkens it again.
int32_t GAUGE_CALL vfr_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    vfr_active = 1 - vfr_active;
    selected_digit = NO_DIGIT;
    if (vfr_active == 1) {
        trigger_key_event(key_event::SQUAWK_SET, 0);
        for (uint32_t event : profile::VFR_DIGIT_EVENTS) trigger_key_event(event, 0);
    }
    return 0;
}

// HLD captures the altitude (whole feet) to watch the deviation from it; pressed again it lets go.
int32_t GAUGE_CALL hld_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1 && alt_hold == 0) {
        alt_hold = 1;
        held_altitude = truncate_to_int(altitude());
    } else {
        alt_hold = 0;
    }
    return 0;
}

// ---- Dual knob ----------------------------------------------------------------------------------------

// The outer knob walks the digit cursor: clockwise none -> thousands -> hundreds -> tens -> ones -> none,
// anticlockwise down to the thousands and no further. It clicks while there is a digit to move to, and
// selecting a digit puts the VFR light out.
int32_t GAUGE_CALL outer_knob_left(PIXPOINT*, uint32_t)
{
    if (selected_digit > NO_DIGIT) play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) {
        selected_digit = selected_digit - 1;
        vfr_active = 0;
    }
    if (selected_digit <= NO_DIGIT) selected_digit = THOUSANDS_DIGIT;
    return 0;
}

int32_t GAUGE_CALL outer_knob_right(PIXPOINT*, uint32_t)
{
    if (selected_digit < ONES_DIGIT) play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) {
        selected_digit = selected_digit + 1;
        vfr_active = 0;
    }
    if (selected_digit > ONES_DIGIT) selected_digit = NO_DIGIT;
    return 0;
}

// The inner knob steps the selected digit of the simulation's code, silently.
bool digit_selected() { return selected_digit >= THOUSANDS_DIGIT && selected_digit <= ONES_DIGIT; }

int32_t GAUGE_CALL inner_knob_left(PIXPOINT*, uint32_t)
{
    if (powered == 1 && digit_selected()) trigger_key_event(DIGIT_DOWN[selected_digit], 0);
    return 0;
}

int32_t GAUGE_CALL inner_knob_right(PIXPOINT*, uint32_t)
{
    if (powered == 1 && digit_selected()) trigger_key_event(DIGIT_UP[selected_digit], 0);
    return 0;
}

// The key boxes are the same in every build; the knob's halves are the build's.
constexpr MOUSERECT hotspots[] = {
    hotspot_parent(),
    hotspot(27, 71, 19, 36, CURSOR_DOWNARROW, power_knob_half<power_switch, 0>),
    hotspot(47, 71, 20, 36, CURSOR_UPARROW, power_knob_half<power_switch, 1>),
    hotspot(96, 79, 49, 21, CURSOR_HAND, ident_key),
    hotspot(169, 79, 24, 21, CURSOR_HAND, sby_key),
    hotspot(209, 79, 26, 21, CURSOR_HAND, mode_key<MODE_ON>),
    hotspot(248, 79, 28, 21, CURSOR_HAND, mode_key<MODE_ALTITUDE>),
    hotspot(288, 79, 27, 21, CURSOR_HAND, vfr_key),
    hotspot(442, 79, 26, 21, CURSOR_HAND, hld_key),
    hotspot(profile::OUTER_KNOB_LEFT_BOX, CURSOR_DOWNARROW, outer_knob_left),
    hotspot(profile::INNER_KNOB_LEFT_BOX, CURSOR_DOWNARROW, inner_knob_left),
    hotspot(profile::INNER_KNOB_RIGHT_BOX, CURSOR_UPARROW, inner_knob_right),
    hotspot(profile::OUTER_KNOB_RIGHT_BOX, CURSOR_UPARROW, outer_knob_right),
    hotspot_end_of_parent(),
    hotspot_end_of_list(),
};
static_assert(std::size(hotspots) == HOTSPOT_COUNT + 3, "hotspot table and its numbering disagree");

} // namespace
