// The compact navigator loaded from the build and driven as the pilot does: switch on, wait out the
// self-test, turn knobs, press keys; a look at what the host sees, named by element.
#pragma once

#include "compact_navigator/numbering.h"
#include "instruments/gps_navigator_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace navigator_test {

using namespace compact_navigator;

struct Build {
    const char* name;
    bool com;                     // the COM builds; false: the GPS-only build
    ComReceiverIds receiver;      // COM builds
};

inline void PrintTo(const Build& b, std::ostream* os) { *os << b.name; }

inline const Build COM1{"GPSCOM1_Corvane_QT8", true, COM1_IDS};
inline const Build COM2{"GPSCOM2_Corvane_QT8", true, COM2_IDS};
inline const Build GPS_ONLY{"GPS_Corvane_QT7", false, {}};

inline std::string build_label(const ::testing::TestParamInfo<Build>& info)
{
    return info.param.com ? std::string(info.param.name).substr(0, 7) : "GPS_only";
}

// What the GPS-only build leaves out: the SYS lamp, the two frequencies; the transfer, COM and SYS keys.
constexpr int COM_SECTION_ELEMENTS = 3;
constexpr int COM_SECTION_HOTSPOTS = 3;

// Ticks from the power-on click to the pages: 54 of title, then three steps of 36.
constexpr int SELF_TEST_TICKS = 54 + 3 * 36;

class Navigator : public GpsNavigatorTest {
protected:
    const Build& build;
    host::Gauge& gps;

    explicit Navigator(const Build& b) : build(b), gps(panel.load(gauge_path(b.name)))
    {
        at_hand = &gps;
        panel.sim().set(token::BUS_POWER, 1.0);
        panel.frame();
    }

    // The element's number in this build's chain.
    int number(Element e) const { return number_in_build(build.name, COM1.name, e, false); }
    const host::ElementView& el(Element e) const { return gps.element(number(e)); }
    bool shown(Element e) const { return !el(e).hidden; }
    std::string text(Element e) const { return el(e).text; }
    int frame(Element e) const { return el(e).frame; }

    // A click without the frame after it.
    void click(Hotspot h) { panel.click(gps, h); }

    void switch_on()
    {
        press(POWER_KNOB_ON);
        panel.frames(SELF_TEST_TICKS);
        new_events();
        new_sounds();
    }

    // Turns the small knob right until the page is shown (the right-hand text of each page tells).
    void to_page(int p) { press(SMALL_KNOB_RIGHT, p); }
};

} // namespace navigator_test
