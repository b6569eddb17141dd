// The controls, in hotspot table order: transfer key, the dual tuning knob, the power knob (it clicks only
// when it actually turns), MON and EC.
#pragma once

namespace {

constexpr ComTuningEvents TUNING = {profile::STANDBY_MHZ_DOWN, profile::STANDBY_MHZ_UP, profile::STANDBY_KHZ_DOWN,
                                    profile::STANDBY_KHZ_UP, profile::SWAP};

int32_t GAUGE_CALL transfer_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) trigger_key_event(profile::SWAP, 0);
    return 0;
}

// The four halves of the dual tuning knob step the standby frequency while powered, silently.
template <uint32_t standby_event>
int32_t GAUGE_CALL tuning_knob(PIXPOINT*, uint32_t)
{
    if (powered == 1) trigger_key_event(standby_event, 0);
    return 0;
}

int32_t GAUGE_CALL mon_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    toggle_monitor(monitor_on, powered);
    return 0;
}

int32_t GAUGE_CALL ec_key(PIXPOINT*, uint32_t)
{
    play_sound(SOFT_CLICK_SOUND);
    if (powered == 1) tune_emergency_channel(standby_mhz, TUNING);
    return 0;
}

constexpr MOUSERECT hotspots[] = {
    hotspot_parent(),
    hotspot(93, 75, 57, 30, CURSOR_HAND, transfer_key),
    hotspot(522, 51, 21, 52, CURSOR_DOWNARROW, tuning_knob<profile::STANDBY_MHZ_DOWN>),
    hotspot(546, 56, 15, 34, CURSOR_DOWNARROW, tuning_knob<profile::STANDBY_KHZ_DOWN>),
    hotspot(561, 56, 18, 34, CURSOR_UPARROW, tuning_knob<profile::STANDBY_KHZ_UP>),
    hotspot(579, 51, 17, 52, CURSOR_UPARROW, tuning_knob<profile::STANDBY_MHZ_UP>),
    hotspot(24, 59, 19, 39, CURSOR_DOWNARROW, power_knob_half<power_switch, 0>),
    hotspot(43, 59, 20, 39, CURSOR_UPARROW, power_knob_half<power_switch, 1>),
    hotspot(206, 76, 30, 26, CURSOR_HAND, mon_key),
    hotspot(167, 77, 30, 25, CURSOR_HAND, ec_key),
    hotspot_end_of_parent(),
    hotspot_end_of_list(),
};
static_assert(std::size(hotspots) == HOTSPOT_COUNT + 3, "hotspot table and its numbering disagree");

} // namespace
