// Every key event the gauges send, and what it does to the tokens they read.
#include "sim/key_events.h"
#include "sim/simulation.h"
#include "sim/tokens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

using namespace host;
namespace k = host::key_event;
namespace t = host::token;

namespace {

// One scenario: the tokens in before are written in order, every event is queued, the pending
// events are performed together, and then each token in after must read its value. Tokens not
// named in before keep what a fresh Simulation starts with, so cases such as the NAV1 audio toggle
// from an empty before also check that starting value.
struct Case {
    const char* name;
    std::vector<std::pair<int32_t, double>> before;   // tokens set first
    std::vector<KeyEvent> events;
    std::vector<std::pair<int32_t, double>> after;    // tokens expected then
    // Zero makes EXPECT_NEAR demand an exact match. Only the altimeter cases widen it, to 2.0 ft,
    // because their altitudes use the rough 27 ft per hPa. Their factors follow from a setting
    // that starts at 1013.25: one step up to 1014 moves 0.75 hPa, and two steps down to 1012 move
    // 1.25.
    double tolerance = 0.0;
};

// Frequencies and squawk codes are written one decimal digit per hex nibble. A COM or NAV value
// drops the leading 1 of the MHz, so 0x3650 is 136.50 and 0x0895 is 108.95. A squawk holds four
// octal digits, so 0x7777 is 7777. The hundreds and tens events are reached as THOUSANDS_UP or
// THOUSANDS_DOWN plus 1 and 2, which holds only while the four digit events are numbered one after
// another.
const Case cases[] = {
    {"COM1 MHz up wraps 136 to 118, kHz kept", {{t::COM1_STANDBY, 0x3650}}, {{k::COM1_STANDBY_MHZ_UP, 0}}, {{t::COM1_STANDBY, 0x1850}}},
    {"COM1 channel up from .975 gives .000 without carrying", {{t::COM1_STANDBY, 0x1897}}, {{k::COM1_STANDBY_KHZ_UP, 0}}, {{t::COM1_STANDBY, 0x1800}}},
    {"COM2 swap", {{t::COM2_ACTIVE, 0x1890}, {t::COM2_STANDBY, 0x2150}}, {{k::COM2_SWAP, 0}},
     {{t::COM2_ACTIVE, 0x2150}, {t::COM2_STANDBY, 0x1890}}},
    {"monitor on and off", {}, {{k::COM_MONITOR_ON, 0}}, {{t::COM_RECEIVE_BOTH, 1}}},
    {"monitor off", {{t::COM_RECEIVE_BOTH, 1}}, {{k::COM_MONITOR_OFF, 0}}, {{t::COM_RECEIVE_BOTH, 0}}},
    {"COM2 transmits", {{t::COM1_TRANSMIT, 1}}, {{k::COM2_TRANSMIT_SELECT, 0}}, {{t::COM1_TRANSMIT, 0}, {t::COM2_TRANSMIT, 1}}},
    {"COM1 transmits", {{t::COM2_TRANSMIT, 1}}, {{k::COM1_TRANSMIT_SELECT, 0}}, {{t::COM1_TRANSMIT, 1}, {t::COM2_TRANSMIT, 0}}},

    {"NAV1 MHz up wraps 117 to 108, kHz kept", {{t::NAV1_STANDBY, 0x1795}}, {{k::NAV1_STANDBY_MHZ_UP, 0}}, {{t::NAV1_STANDBY, 0x0895}}},
    {"NAV1 MHz down wraps 108 to 117", {{t::NAV1_STANDBY, 0x0850}}, {{k::NAV1_STANDBY_MHZ_DOWN, 0}}, {{t::NAV1_STANDBY, 0x1750}}},
    {"NAV2 50 kHz up from .95 gives .00 inside the MHz", {{t::NAV2_STANDBY, 0x1095}}, {{k::NAV2_STANDBY_KHZ_UP, 0}}, {{t::NAV2_STANDBY, 0x1000}}},
    {"NAV2 50 kHz down from .00 gives .95", {{t::NAV2_STANDBY, 0x1000}}, {{k::NAV2_STANDBY_KHZ_DOWN, 0}}, {{t::NAV2_STANDBY, 0x1095}}},
    {"NAV1 50 kHz up", {{t::NAV1_STANDBY, 0x1130}}, {{k::NAV1_STANDBY_KHZ_UP, 0}}, {{t::NAV1_STANDBY, 0x1135}}},
    {"NAV1 swap", {{t::NAV1_ACTIVE, 0x1130}, {t::NAV1_STANDBY, 0x1095}}, {{k::NAV1_SWAP, 0}},
     {{t::NAV1_ACTIVE, 0x1095}, {t::NAV1_STANDBY, 0x1130}}},
    {"NAV2 swap", {{t::NAV2_ACTIVE, 0x1580}, {t::NAV2_STANDBY, 0x1390}}, {{k::NAV2_SWAP, 0}},
     {{t::NAV2_ACTIVE, 0x1390}, {t::NAV2_STANDBY, 0x1580}}},

    {"NAV1 course, outer ring up past 359", {{t::NAV1_COURSE, 355}}, {{k::NAV1_COURSE_OUTER_UP, 0}}, {{t::NAV1_COURSE, 5}}},
    {"NAV1 course, outer ring down", {{t::NAV1_COURSE, 125}}, {{k::NAV1_COURSE_OUTER_DOWN, 0}}, {{t::NAV1_COURSE, 115}}},
    {"NAV1 course, inner knob up", {{t::NAV1_COURSE, 359}}, {{k::NAV1_COURSE_INNER_UP, 0}}, {{t::NAV1_COURSE, 0}}},
    {"NAV1 course, inner knob down", {{t::NAV1_COURSE, 90}}, {{k::NAV1_COURSE_INNER_DOWN, 0}}, {{t::NAV1_COURSE, 89}}},
    {"NAV2 course, outer ring down past 0", {{t::NAV2_COURSE, 5}}, {{k::NAV2_COURSE_OUTER_DOWN, 0}}, {{t::NAV2_COURSE, 355}}},
    {"NAV2 course, outer ring up", {{t::NAV2_COURSE, 30}}, {{k::NAV2_COURSE_OUTER_UP, 0}}, {{t::NAV2_COURSE, 40}, {t::NAV1_COURSE, 0}}},
    {"NAV2 course, inner knob down past 0", {{t::NAV2_COURSE, 0}}, {{k::NAV2_COURSE_INNER_DOWN, 0}}, {{t::NAV2_COURSE, 359}}},
    {"NAV2 course, inner knob up", {{t::NAV2_COURSE, 0}}, {{k::NAV2_COURSE_INNER_UP, 0}}, {{t::NAV2_COURSE, 1}}},

    {"NAV1 audio toggles on", {}, {{k::NAV1_AUDIO_TOGGLE, 0}}, {{t::NAV1_AUDIO, 1}, {t::NAV2_AUDIO, 0}}},
    {"NAV1 audio toggles off", {{t::NAV1_AUDIO, 1}}, {{k::NAV1_AUDIO_TOGGLE, 0}}, {{t::NAV1_AUDIO, 0}}},
    {"NAV2 audio", {}, {{k::NAV2_AUDIO_TOGGLE, 0}}, {{t::NAV2_AUDIO, 1}}},
    {"DME 1 audio", {}, {{k::DME1_AUDIO_TOGGLE, 0}}, {{t::DME_AUDIO, 1}}},
    {"DME 2 audio toggles the same selection", {{t::DME_AUDIO, 1}}, {{k::DME2_AUDIO_TOGGLE, 0}}, {{t::DME_AUDIO, 0}}},
    {"ADF audio", {}, {{k::ADF_AUDIO_TOGGLE, 0}}, {{t::ADF_AUDIO, 1}}},
    {"marker audio toggles", {}, {{k::MARKER_AUDIO_TOGGLE, 0}}, {{t::MARKER_AUDIO, 1}}},
    {"marker off, then toggle: selected, whatever it was", {{t::MARKER_AUDIO, 1}},
     {{k::MARKER_AUDIO_OFF, 0}, {k::MARKER_AUDIO_TOGGLE, 0}}, {{t::MARKER_AUDIO, 1}}},
    {"marker off from off stays off", {}, {{k::MARKER_AUDIO_OFF, 0}}, {{t::MARKER_AUDIO, 0}}},

    {"thousands up from 7 gives 0 without carrying", {{t::SQUAWK, 0x7777}}, {{k::SQUAWK_THOUSANDS_UP, 0}}, {{t::SQUAWK, 0x0777}}},
    {"hundreds up", {{t::SQUAWK, 0x1200}}, {{k::SQUAWK_THOUSANDS_UP + 1, 0}}, {{t::SQUAWK, 0x1300}}},
    {"tens up from 7", {{t::SQUAWK, 0x1274}}, {{k::SQUAWK_THOUSANDS_UP + 2, 0}}, {{t::SQUAWK, 0x1204}}},
    {"ones up", {{t::SQUAWK, 0x1234}}, {{k::SQUAWK_ONES_UP, 0}}, {{t::SQUAWK, 0x1235}}},
    {"thousands down", {{t::SQUAWK, 0x7000}}, {{k::SQUAWK_THOUSANDS_DOWN, 0}}, {{t::SQUAWK, 0x6000}}},
    {"tens down from 0 gives 7 without borrowing", {{t::SQUAWK, 0x1200}}, {{k::SQUAWK_THOUSANDS_DOWN + 2, 0}}, {{t::SQUAWK, 0x1270}}},
    {"ones down from 0 gives 7", {{t::SQUAWK, 0x0000}}, {{k::SQUAWK_ONES_DOWN, 0}}, {{t::SQUAWK, 0x0007}}},
    {"set the code to the event's value", {{t::SQUAWK, 0x4621}}, {{k::SQUAWK_SET, 0}}, {{t::SQUAWK, 0x0000}}},
    {"set the code to 7000", {}, {{k::SQUAWK_SET, 0x7000}}, {{t::SQUAWK, 0x7000}}},
    {"a code with an 8 in it is refused", {{t::SQUAWK, 0x4621}}, {{k::SQUAWK_SET, 0x1280}}, {{t::SQUAWK, 0x4621}}},

    {"UTC hours up from 23 give 0, minutes kept", {{t::UTC_HOUR, 23}, {t::UTC_MINUTE, 45}}, {{k::UTC_HOURS_UP, 0}},
     {{t::UTC_HOUR, 0}, {t::UTC_MINUTE, 45}, {t::TICKS, 0}, {t::SIMULATION_TIME, 0}}},
    {"UTC hours down from 0 give 23", {{t::UTC_HOUR, 0}}, {{k::UTC_HOURS_DOWN, 0}}, {{t::UTC_HOUR, 23}}},
    {"UTC minutes up from 59 give 0, hour kept", {{t::UTC_HOUR, 14}, {t::UTC_MINUTE, 59}}, {{k::UTC_MINUTES_UP, 0}},
     {{t::UTC_HOUR, 14}, {t::UTC_MINUTE, 0}, {t::SIMULATION_TIME, 0}}},
    {"UTC minutes down from 0 give 59, hour kept", {{t::UTC_HOUR, 14}, {t::UTC_MINUTE, 0}}, {{k::UTC_MINUTES_DOWN, 0}},
     {{t::UTC_HOUR, 14}, {t::UTC_MINUTE, 59}}},

    // The altimeter turns in whole hectopascals; the altitude it shows moves about 27 ft per hPa low down.
    {"altimeter up", {{t::INDICATED_ALTITUDE, 3000}}, {{k::ALTIMETER_UP, 0}},
     {{t::ALTIMETER_SETTING, 1014}, {t::INDICATED_ALTITUDE, 3000 + 0.75 * 27.0}}, 2.0},
    {"altimeter down", {{t::INDICATED_ALTITUDE, 3000}}, {{k::ALTIMETER_DOWN, 0}, {k::ALTIMETER_DOWN, 0}},
     {{t::ALTIMETER_SETTING, 1012}, {t::INDICATED_ALTITUDE, 3000 - 1.25 * 27.0}}, 2.0},
    {"altimeter stops at the top of its window", {{t::ALTIMETER_SETTING, 1050}}, {{k::ALTIMETER_UP, 0}},
     {{t::ALTIMETER_SETTING, 1050}}},

    {"navigation source to GPS", {}, {{k::NAV_SOURCE_TOGGLE, 0}}, {{t::NAV_SOURCE, 1}}},
    {"navigation source back to NAV", {}, {{k::NAV_SOURCE_TOGGLE, 0}, {k::NAV_SOURCE_TOGGLE, 0}}, {{t::NAV_SOURCE, 0}}},
    {"an unknown event changes nothing", {{t::SQUAWK, 0x1200}}, {{66000, 0}}, {{t::SQUAWK, 0x1200}}},
};

} // namespace

// Each case runs on its own Simulation, so no token or queued event carries over from the case
// before. The marker case that turns audio off and then toggles it expects 1, which holds only
// when the queued events run in the order listed.
TEST(KeyEvents, EveryEventHasItsEffect)
{
    for (const Case& c : cases) {
        // Adds the case's name to every failure reported in this pass, since all the cases share
        // one test.
        SCOPED_TRACE(c.name);
        Simulation sim;
        // set throws std::invalid_argument for a value the token cannot hold, as the next test
        // shows, so every before value must be a valid one.
        for (auto [token, value] : c.before) sim.set(token, value);
        for (KeyEvent e : c.events) sim.queue_event(e);
        sim.perform_pending_events();
        // The token is printed because one case can check several, as the swaps do with active and
        // standby.
        for (auto [token, value] : c.after) EXPECT_NEAR(sim.number(token), value, c.tolerance) << "token " << token;
    }
}

// Values off a token's grid are refused with std::invalid_argument rather than stored. The last
// check reads the nibble encoding back: 0x0805 is 108.05 MHz, which nav(1).active holds as 108050
// kHz.
TEST(KeyEvents, TokensRefuseWhatTheyCannotHold)
{
    Simulation sim;
    EXPECT_THROW(sim.set(token::NAV1_ACTIVE, 0x1802), std::invalid_argument) << "118.02 is no NAV channel";
    EXPECT_THROW(sim.set(token::NAV2_STANDBY, 0x1082), std::invalid_argument) << "108.02 is off the 50-kHz grid";
    EXPECT_THROW(sim.set(token::SQUAWK, 0x1800), std::invalid_argument) << "8 is no octal digit";
    // A course with a fractional part, such as 12.5, is refused.
    EXPECT_THROW(sim.set(token::NAV1_COURSE, 12.5), std::invalid_argument);
    sim.set(token::NAV1_ACTIVE, 0x0805);
    EXPECT_EQ(sim.nav(1).active, 108050);
}

// monitored_com is 0 while monitoring is off and otherwise names the radio that is not
// transmitting. It follows each transmit selection: with COM2 transmitting it is 1, and after COM1
// is selected it becomes 2 without another monitor event.
TEST(KeyEvents, MonitoringHearsTheRadioThatDoesNotTransmit)
{
    Simulation sim;
    // perform applies the event at once, unlike queue_event, so each expectation sees the state
    // right after its event.
    sim.perform({key_event::COM2_TRANSMIT_SELECT, 0});
    EXPECT_EQ(sim.transmitting_com(), 2);
    EXPECT_EQ(sim.monitored_com(), 0);
    sim.perform({key_event::COM_MONITOR_ON, 0});
    EXPECT_EQ(sim.monitored_com(), 1);
    sim.perform({key_event::COM1_TRANSMIT_SELECT, 0});
    EXPECT_EQ(sim.monitored_com(), 2);
    sim.perform({key_event::COM_MONITOR_OFF, 0});
    EXPECT_EQ(sim.monitored_com(), 0);
}

// A hold is only what the gauges read: a key event steps what the simulation keeps, from its own value, and
// the gauges see that value again on release, never the held one written back.
TEST(KeyEvents, HeldTokensAreSteppedFromTheKeptValue)
{
    // One hold scenario: kept is written with set, held is laid over it with hold, the events are
    // performed, and after release the token must read after, which is the kept value stepped by
    // the events.
    struct HeldCase {
        const char* name;
        int32_t token;
        double kept;        // set before the hold
        // The raw value the gauges read during the hold. It may be no valid value of the token at
        // all, such as NaN or a squawk with nibbles above 7.
        VAR_VALUE held;
        std::vector<KeyEvent> events;
        double after;       // kept, read after release
    };
    // Both lambdas zero the whole VAR_VALUE before writing one member, so the bytes memcmp
    // compares below are fixed even where that member does not reach.
    const auto raw_int = [](uint32_t bits) { VAR_VALUE v{}; v.i = static_cast<int32_t>(bits); return v; };
    const auto raw_float = [](double f) { VAR_VALUE v{}; v.f = f; return v; };
    // Steps start from the kept value: 0x1200 with the thousands up gives 0x2200 whatever code is
    // held, and 0x7000 with the ones down wraps 0 to 7 for 0x7007. The altimeter at 1013.25 steps
    // up to 1014, and from 1000 down to 999, despite a held NaN or infinity. A toggle that is kept
    // on turns off even while it is held at 0.
    const HeldCase cases[] = {
        {"squawk held at another code", t::SQUAWK, 0x1200, raw_int(0x0777), {{k::SQUAWK_THOUSANDS_UP, 0}}, 0x2200},
        {"squawk held at no code", t::SQUAWK, 0x1200, raw_int(0xFFFF0FFF), {{k::SQUAWK_THOUSANDS_UP, 0}}, 0x2200},
        {"squawk ones down", t::SQUAWK, 0x7000, raw_int(0xFFFFFFFF), {{k::SQUAWK_ONES_DOWN, 0}}, 0x7007},
        {"altimeter held at nan", t::ALTIMETER_SETTING, 1013.25, raw_float(NAN), {{k::ALTIMETER_UP, 0}}, 1014},
        {"altimeter held at infinity", t::ALTIMETER_SETTING, 1000, raw_float(INFINITY), {{k::ALTIMETER_DOWN, 0}}, 999},
        {"audio toggle held on", t::NAV1_AUDIO, 1, raw_float(0), {{k::NAV1_AUDIO_TOGGLE, 0}}, 0},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Simulation sim;
        sim.set(c.token, c.kept);
        sim.hold(c.token, c.held);
        for (KeyEvent e : c.events) sim.perform(e);
        const VAR_VALUE seen = sim.value(c.token);
        // The values are compared as bytes because a held NaN never equals itself under ==, which
        // would fail that case even when the value is unchanged.
        EXPECT_EQ(std::memcmp(&seen, &c.held, sizeof seen), 0) << "the gauges still read the held value";
        sim.release(c.token);
        // After release, number reads the kept value again, now stepped by the events.
        EXPECT_EQ(sim.number(c.token), c.after);
    }
}
