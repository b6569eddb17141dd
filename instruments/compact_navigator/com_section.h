// The COM transceiver of the COM builds: the active and standby frequencies on the left of the line in COM
// mode, the dual knob tuning the standby frequency, the transfer key, the COM key and the COM monitor on
// the SYS key with its lamp. The GPS-only build compiles this section and never reaches it.
#pragma once

#include <cstdint>

#include "common/com_mode.h"
#include "common/frequency_display.h"

namespace {

static_assert(receiver_named(profile::HAS_COM_SECTION, profile::COM_RECEIVER),
              "a build with the COM section names its receiver");

bool com_frequencies_shown()
{
    return in_com_mode(powered, gps_knobs) && screen_stage == PAGES_SHOWN;
}

FLOAT64 GAUGE_CALL active_frequency_cb(ELEMENT_STRING* e)
{
    write_frequency(e, com_frequencies_shown(), "%3.2f");
    return 13.0;
}

FLOAT64 GAUGE_CALL standby_frequency_cb(ELEMENT_STRING* e)
{
    write_frequency(e, com_frequencies_shown(), "s%3.2f");
    return 13.0;
}

FLOAT64 GAUGE_CALL sys_lamp_cb(ELEMENT_ICON* e)
{
    show(e, powered == 1 && monitor_on == 1);
    return own_value(e);
}

// The knobs tune the standby frequency in COM mode.
void tune_com(uint32_t standby_event)
{
    tune_in_com_mode<profile::HAS_COM_SECTION>(powered, gps_knobs, standby_event);
}

// The transfer key swaps the frequencies in COM mode.
int32_t GAUGE_CALL transfer_key(PIXPOINT*, uint32_t)
{
    transfer_in_com_mode<profile::HAS_COM_SECTION>(powered, gps_knobs, profile::COM_RECEIVER);
    return 0;
}

// COM mode only from the pages: not during the self-test or a message view. The page stays as it was.
int32_t GAUGE_CALL com_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1 && screen_stage == PAGES_SHOWN) gps_knobs = 0;
    return 0;
}

// SYS ends any editing (the cursor stays where it was) and toggles the COM monitor while powered;
// unpowered it can only switch monitoring off, and says so every time.
int32_t GAUGE_CALL sys_key(PIXPOINT*, uint32_t)
{
    press_navigator_monitor_key(edit_mode, monitor_on, powered);
    return 0;
}

} // namespace
