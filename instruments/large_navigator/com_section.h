// The COM section of the GPS/COM builds: the active and standby frequencies on the bottom line of the
// screen, the COM soft key, the transfer area and INFO. The unit owns no frequency: the simulation keeps
// both, the unit shows them and steps them with its receiver's key events, using its own dual knob while
// the COM key has put it in COM mode. The GPS-only build compiles this section and never reaches it.
#pragma once

#include "common/com_mode.h"
#include "common/frequency_display.h"

namespace {

static_assert(receiver_named(profile::HAS_COM_SECTION, profile::COM_RECEIVER),
              "a build with the COM section names its receiver");

// The knobs tune the standby frequency in COM mode.
void tune_com(uint32_t standby_event)
{
    tune_in_com_mode<profile::HAS_COM_SECTION>(powered, gps_knobs, standby_event);
}

bool com_line_shown() { return powered == 1 && page_group >= NAVIGATION_PAGES; }

FLOAT64 GAUGE_CALL active_frequency_cb(ELEMENT_STRING* e)
{
    write_frequency(e, com_line_shown(), "a%3.2f");
    return 13.0;
}

FLOAT64 GAUGE_CALL standby_frequency_cb(ELEMENT_STRING* e)
{
    write_frequency(e, com_line_shown(), "s%3.2f");
    return 13.0;
}

// The first press while operating selects COM mode; every further press swaps. A count left from before
// still selects COM mode and swaps when the unit is in its self-test or off.
int32_t GAUGE_CALL com_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1 && page_group >= NAVIGATION_PAGES) com_key_count += 1;
    if (com_key_count > 0) gps_knobs = 0;
    if (com_key_count > 2) com_key_count = 2;
    if (com_key_count == 2) trigger_key_event(profile::COM_RECEIVER.tuning.swap, 0);
    return 0;
}

// The double arrow on the screen swaps the frequencies in COM mode.
int32_t GAUGE_CALL transfer_area(PIXPOINT*, uint32_t)
{
    transfer_in_com_mode<profile::HAS_COM_SECTION>(powered, gps_knobs, profile::COM_RECEIVER);
    return 0;
}

// INFO ends any editing and toggles monitoring of the radio; unpowered it can only switch it off, and says
// so on every click.
int32_t GAUGE_CALL info_key(PIXPOINT*, uint32_t)
{
    press_navigator_monitor_key(edit_mode, monitor_on, powered);
    return 0;
}

} // namespace
