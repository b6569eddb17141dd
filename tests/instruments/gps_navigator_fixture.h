// What the tests of both GPS navigators share: the units' own nautical mile and knot, the COM receivers
// their GPS/COM builds work, the numbers a build without the COM section gives the family's elements and
// hotspots, and a few looks at the unit as the pilot has it (the clock's blink phase, the "send_msg" code).
#pragma once

#include "panel_fixture.h"

#include "panel/gauge_names.h"

#include <stdexcept>
#include <string>

// The units' own conversions: a nautical mile of 1856.7508 m, 1.944 knots to the metre per second.
constexpr double METRES_PER_NM = 1856.7508;
constexpr double MPS_PER_KNOT = 1.0 / 1.944;

// A COM receiver's tokens and tuning events.
struct ComReceiverIds {
    int32_t active, standby;
    uint32_t mhz_down, mhz_up, khz_down, khz_up, swap;
};

inline constexpr ComReceiverIds COM1_IDS{token::COM1_ACTIVE, token::COM1_STANDBY, key_event::COM1_STANDBY_MHZ_DOWN,
                                         key_event::COM1_STANDBY_MHZ_UP, key_event::COM1_STANDBY_KHZ_DOWN,
                                         key_event::COM1_STANDBY_KHZ_UP, key_event::COM1_SWAP};
inline constexpr ComReceiverIds COM2_IDS{token::COM2_ACTIVE, token::COM2_STANDBY, key_event::COM2_STANDBY_MHZ_DOWN,
                                         key_event::COM2_STANDBY_MHZ_UP, key_event::COM2_STANDBY_KHZ_DOWN,
                                         key_event::COM2_STANDBY_KHZ_UP, key_event::COM2_SWAP};

// The number that element or hotspot `family_number` of the family's numbering has in `gauge`: the same in
// a build with every section (`full_gauge`), moved up past what a build without a section leaves out. Found
// by name, as scripts and traces find them.
inline int number_in_build(const std::string& gauge, const std::string& full_gauge, int family_number, bool hotspot)
{
    const host::FaceplateNames* full = host::faceplate_names(full_gauge);
    const host::FaceplateNames* names = host::faceplate_names(gauge);
    if (full == nullptr || names == nullptr) throw std::runtime_error("the build knows no names for " + gauge);
    const auto& full_list = hotspot ? full->hotspots : full->elements;
    const auto& list = hotspot ? names->hotspots : names->elements;
    const std::string& name = full_list.at(static_cast<size_t>(family_number - 1));
    const std::optional<int> number = host::number_of_name(list, name);
    if (!number) throw std::runtime_error(gauge + " has no " + name);
    return *number;
}

class GpsNavigatorTest : public PanelTest {
protected:
    // The frames until the simulator clock's whole second is even (the blink phase on) or odd.
    void until_second(bool even)
    {
        for (int i = 0; i < 40 && (static_cast<int>(panel.sim().number(token::CLOCK_SECOND)) % 2 == 0) != even; ++i)
            panel.frame();
    }

    // The message code the unit publishes, -1 while it publishes none.
    int send_msg() { return panel.named_vars().read("send_msg").value_or(-1); }

    // A GPS solution: metres to the waypoint, metres per second over the ground, cross-track metres.
    void fly(double distance_m, double ground_speed_mps, double cross_track_m = 0.0)
    {
        panel.sim().set(token::GPS_DISTANCE, distance_m);
        panel.sim().set(token::GPS_GROUND_SPEED, ground_speed_mps);
        panel.sim().set(token::GPS_CROSS_TRACK, cross_track_m);
    }

    // Holds a token at a raw value the host would never give it.
    void hold(int32_t token_number, double value)
    {
        VAR_VALUE raw{};
        raw.f = value;
        panel.sim().hold(token_number, raw);
    }
};
