// What every deliverable asks of its host, as the panel system sees the calls: the variables one update
// looks up, in the order of the instrument's token table; the names it publishes at install, binds at
// initialise and withdraws at kill; and the sounds it plays, each asynchronously from a file with no module.
#include "panel/panel.h"
#include "deliverables.h"
#include "panel_fixture.h"

#include <map>
#include <sstream>

namespace {

using Tokens = std::vector<int32_t>;

// The large navigators' table; the GPS-only build reads the same tokens.
const Tokens LARGE_NAVIGATOR = {773, 836, 835, 837, 832, 834, 838, 2, 614, 604, 6, 7, 827, 828, 0,
                                1,   5,   875, 74,  75,  73,  65,  344, 81, 343, 61};
// The compact navigators: the GPS/COM builds and the GPS-only build differ in where the airspeed stands.
const Tokens COMPACT_NAVIGATOR = {773, 836, 835, 837, 832, 834, 838, 2, 614, 604, 6, 7, 827, 828, 0, 1, 5, 344, 81, 343, 61};
const Tokens COMPACT_GPS_NAVIGATOR = {773, 836, 835, 837, 832, 834, 838, 2, 614, 604, 6, 7, 827, 828, 0, 1, 5, 61, 344, 81, 343};
// The NAV/COM radio: power, the radial and the two bearing terms, 86, the NAV audio selection, an empty
// entry, DME availability, course, deviation, DME distance and speed, the tick counter.
const Tokens NAVCOM1 = {773, 25, 550, 81, 86, 877, 0, 49, 45, 40, 31, 32, 1};
const Tokens NAVCOM2 = {773, 28, 59, 81, 86, 878, 0, 58, 54, 50, 35, 36, 1};
const Tokens TRANSPONDER = {74, 773, 1, 604};
const Tokens ANNUNCIATOR = {773, 0, 848};

struct Contract {
    Tokens lookups;                       // in one update, in order
    std::vector<std::string> published;   // registered at install, withdrawn at kill, in this order
    std::vector<std::string> bound;       // bound at initialise
};

const std::map<std::string, Contract> CONTRACTS = {
    {"GPSCOM1_Corvane_RN4", {LARGE_NAVIGATOR, {"send_msg"}, {}}},
    {"GPSCOM2_Corvane_RN4", {LARGE_NAVIGATOR, {"send_msg"}, {}}},
    {"GPS_Corvane_RN3", {LARGE_NAVIGATOR, {"send_msg"}, {}}},
    {"NAVCOM1_Corvane_QT2", {NAVCOM1, {}, {}}},
    {"NAVCOM2_Corvane_QT2", {NAVCOM2, {}, {}}},
    {"GPSCOM1_Corvane_QT8", {COMPACT_NAVIGATOR, {"send_msg"}, {}}},
    {"GPSCOM2_Corvane_QT8", {COMPACT_NAVIGATOR, {"send_msg"}, {}}},
    {"GPS_Corvane_QT7", {COMPACT_GPS_NAVIGATOR, {"send_msg"}, {}}},
    {"COM1_Corvane_QT3", {{773}, {}, {}}},
    {"COM2_Corvane_QT3", {{773}, {}, {}}},
    {"AUD_Corvane_QT1M", {{0, 773, 354, 877, 878, 879, 881, 880, 874, 875}, {"nav1", "nav2"}, {}}},
    {"XPDR_Corvane_QT9_ge", {TRANSPONDER, {}, {}}},
    {"XPDR_Corvane_QT9_eu", {TRANSPONDER, {}, {}}},
    {"XPDR_Corvane_QT9_us", {TRANSPONDER, {}, {}}},
    {"AUD_Corvane_QT5", {{0, 773, 354, 355, 877, 878, 881, 880, 879}, {"nav1", "nav2"}, {}}},
    {"GPSACU_Corvane_hor", {ANNUNCIATOR, {}, {"send_msg"}}},
    {"GPSACU_Corvane_ver", {ANNUNCIATOR, {}, {"send_msg"}}},
};

// The calls of one kind the gauge made from entry `from` of the log on, as the log writes them.
std::vector<std::string> calls(const host::Panel& panel, size_t from, host::CallKind kind, int32_t during)
{
    std::vector<std::string> made;
    const auto& log = *panel.calls();
    for (size_t n = std::max(from, log.first()); n < log.size(); ++n)
        if (log[n].kind == kind && log[n].during == during) made.push_back(host::call_text(log[n]));
    return made;
}

std::vector<std::string> texts(const char* word, const std::vector<std::string>& names, const char* after = "")
{
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(std::string(word) + " " + n + after);
    return out;
}

class HostCalls : public ::testing::TestWithParam<std::string> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Deliverables, HostCalls, ::testing::ValuesIn(deliverables()),
                         [](const auto& info) { return info.param; });

TEST_P(HostCalls, LookupsNamesAndSoundsAsTheContractSays)
{
    const auto contract = CONTRACTS.find(GetParam());
    ASSERT_NE(contract, CONTRACTS.end()) << GetParam() << " is a deliverable this test does not know";
    const Contract& c = contract->second;

    host::Panel panel;
    panel.record_calls(true);
    panel.sim().set(773, 1.0);
    host::Gauge& gauge = panel.load(gauge_path(GetParam()));
    EXPECT_EQ(calls(panel, 0, host::CallKind::Register, PANEL_SERVICE_PRE_INSTALL), texts("register", c.published, " 0x13"));
    EXPECT_EQ(calls(panel, 0, host::CallKind::Bind, PANEL_SERVICE_PRE_INITIALIZE), texts("bind", c.bound));

    // Every update looks up the same tokens in the same order, the first and any later one.
    for (int frame = 0; frame < 3; ++frame) {
        const size_t from = panel.calls()->size();
        panel.frame();
        std::vector<std::string> expected;
        for (int32_t t : c.lookups) expected.push_back("lookup " + std::to_string(t));
        EXPECT_EQ(calls(panel, from, host::CallKind::Lookup, PANEL_SERVICE_PRE_UPDATE), expected) << "frame " << frame;
        EXPECT_EQ(calls(panel, from, host::CallKind::Lookup, PANEL_SERVICE_PRE_DRAW), std::vector<std::string>{})
            << "the elements' sources are refreshed by the host, not looked up by the gauge";
    }

    // Each control twice, with frames between: every sound the gauge plays is a file played asynchronously,
    // with no module.
    const size_t from = panel.calls()->size();
    for (int round = 0; round < 2; ++round)
        for (const host::HotspotView& h : gauge.hotspots()) {
            panel.click(gauge, h.number);
            panel.frames(2);
        }
    const auto sounds = calls(panel, from, host::CallKind::Sound, host::CLICK);
    EXPECT_FALSE(sounds.empty()) << "a pilot trying every control hears a click";
    for (const std::string& s : sounds)
        EXPECT_TRUE(s == "sound sound\\click.wav 0x20001 null" || s == "sound sound\\soft_click.wav 0x20001 null" ||
                    s == "sound sound\\omi_test.wav 0x20001 null")
            << s;
    for (const auto& [kind, during] : {std::pair(host::CallKind::Sound, PANEL_SERVICE_PRE_UPDATE),
                                       std::pair(host::CallKind::Sound, PANEL_SERVICE_PRE_DRAW)})
        EXPECT_EQ(calls(panel, from, kind, during), std::vector<std::string>{}) << "only controls play sounds";

    const size_t before_kill = panel.calls()->size();
    panel.kill(gauge);
    EXPECT_EQ(calls(panel, before_kill, host::CallKind::Unregister, PANEL_SERVICE_PRE_KILL), texts("unregister", c.published));
}
