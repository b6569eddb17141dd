// What a script can check beyond the displays: the calls a gauge makes into the host, key events with
// their values, displacements within a stated tolerance, texts written in UTF-8, and a named variable the
// script publishes itself.
#include "panel/panel.h"
#include "panel_fixture.h"
#include "run/script.h"

#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int failures = -1;
    std::string output;    // what the script printed: failed expectations and `print`
    std::string error;     // a script that cannot run
};

Outcome run(host::Panel& panel, const std::string& text)
{
    Outcome o;
    std::ostringstream out;
    host::ScriptOptions options;
    options.module_dirs = {GAUGE_DIR, TEST_GAUGE_DIR};
    options.out = &out;
    try {
        o.failures = host::run_script(host::parse_script(text, fs::path(GAUGE_DIR) / "test.script"), panel, options);
    } catch (const host::ScriptError& e) {
        o.error = e.what();
    }
    o.output = out.str();
    return o;
}

const std::string COM1_ON = R"(
load COM1_Corvane_QT3
set 773 1
set 617 0x1800
tick
click COM1_Corvane_QT3 hotspot power_knob_right
tick
)";

} // namespace

TEST(ExpectCalls, OrderAndArgumentsOfTheKindsNamed)
{
    host::Panel panel;
    const Outcome o = run(panel, COM1_ON + R"(
expect calls COM1_Corvane_QT3 sound sound\click.wav 0x20001 null key none
tick 2
expect calls COM1_Corvane_QT3 lookup 773 lookup 773
click COM1_Corvane_QT3 hotspot inner_knob_right
click COM1_Corvane_QT3 hotspot inner_knob_left
expect calls COM1_Corvane_QT3 key 65639 0 key 65638 0 sound none
tick
expect calls COM1_Corvane_QT3 element 2 13 element 3 13 element 4 1
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 0) << o.output;
}

TEST(ExpectCalls, AFailureNamesWhatWasExpectedAndWhatWasMade)
{
    host::Panel panel;
    const Outcome o = run(panel, COM1_ON + R"(
expect calls COM1_Corvane_QT3 sound none
click COM1_Corvane_QT3 hotspot inner_knob_right
expect calls COM1_Corvane_QT3 key 65638 0
tick 2
expect calls COM1_Corvane_QT3 lookup 1 lookup 773
)");
    EXPECT_EQ(o.failures, 3) << o.output;
    EXPECT_NE(o.output.find("calls of COM1_Corvane_QT3 none; it made sound sound\\click.wav 0x20001 null"),
              std::string::npos) << o.output;
    EXPECT_NE(o.output.find("key 65638 0; it made key 65639 0"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("lookup 1, lookup 773; it made lookup 773, lookup 773"), std::string::npos) << o.output;
}

// Publishing, binding and withdrawing names, each with its arguments, in the order the services came.
TEST(ExpectCalls, NamedVariablesFromInstallToKill)
{
    host::Panel panel;
    const Outcome o = run(panel, R"(
load Probe_Test_B
load Probe_Test_A
expect calls Probe_Test_A register probe_a 0x13 bind probe_b
expect calls Probe_Test_B register probe_b 19 bind probe_a unregister none
kill Probe_Test_A
expect calls Probe_Test_A unregister probe_a bind none
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 0) << o.output;
    // What each bind found is in the log: B bound before A published, A after B.
    const auto& calls = *panel.calls();
    std::vector<std::string> binds;
    for (const host::LoggedCall& c : calls)
        if (c.kind == host::CallKind::Bind) binds.push_back(std::string(c.gauge) + " " + host::call_text_with_result(c));
    EXPECT_EQ(binds, (std::vector<std::string>{"Probe_Test_B bind probe_a = none", "Probe_Test_A bind probe_b = found"}));
}

TEST(ExpectCalls, WithoutTheLineNothingIsRecorded)
{
    host::Panel panel;
    ASSERT_EQ(run(panel, COM1_ON).failures, 0);
    EXPECT_EQ(panel.calls(), nullptr);
}

TEST(ExpectEvents, ValuesAreCheckedWhereWritten)
{
    host::Panel panel;
    const Outcome o = run(panel, COM1_ON + R"(
click COM1_Corvane_QT3 hotspot inner_knob_right
click COM1_Corvane_QT3 hotspot inner_knob_right
expect events 65639=0 65639
click COM1_Corvane_QT3 hotspot inner_knob_right
expect events COM1_Corvane_QT3 65639=1
)");
    EXPECT_EQ(o.failures, 1) << o.output;
    EXPECT_NE(o.output.find("key events of COM1_Corvane_QT3 65639=1, sent 65639=0"), std::string::npos) << o.output;
}

// The probe's slider returns 2.5 on x at a scale of 4: a displacement of exactly 10, 0.
TEST(ExpectDisplacement, WithinAToleranceAndMessagesWithTheExactValues)
{
    host::Panel panel;
    const Outcome o = run(panel, R"(
load Probe_Test_A
tick
expect Probe_Test_A element 6 displacement 10 0
expect Probe_Test_A element 6 displacement 10.004 0 within 0.005
expect Probe_Test_A element 6 displacement 10.0000001 0
expect Probe_Test_A element 6 displacement 9.99 0 within 0.005
)");
    EXPECT_EQ(o.failures, 2) << o.output;
    EXPECT_NE(o.output.find("displacement 10.0000001 0 within 0, it is 10 0"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("displacement 9.99 0 within 0.005, it is 10 0"), std::string::npos) << o.output;
}

// The large navigator's position page prints its degrees with the byte 0xB0; the script writes "°".
TEST(ScriptText, UTF8DegreeSignMatchesTheDisplaysByteAndPrintsAsUTF8)
{
    host::Panel panel;
    const Outcome o = run(panel, R"(
load GPSCOM1_Corvane_RN4
set 773 1
set 827 5338963.3      # 48.042 degrees north
tick
click GPSCOM1_Corvane_RN4 hotspot power_knob_on
tick 200
click GPSCOM1_Corvane_RN4 hotspot outer_knob_left
click GPSCOM1_Corvane_RN4 hotspot outer_knob_left
tick
expect GPSCOM1_Corvane_RN4 element latitude_degrees text "48°"
expect GPSCOM1_Corvane_RN4 element latitude_degrees text "47°"
print GPSCOM1_Corvane_RN4
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 1) << o.output;
    EXPECT_NE(o.output.find("text \"47°\", it shows \"48°\""), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("latitude_degrees string shown \"48°\""), std::string::npos) << "print writes UTF-8";
}

// The annunciator alone: the script stands in for the navigator that would publish "send_msg".
TEST(Publish, StandsInForAPublisher)
{
    host::Panel panel;
    const Outcome o = run(panel, R"(
publish send_msg 2
load GPSACU_Corvane_hor
set 773 1
tick 2
expect calls GPSACU_Corvane_hor bind send_msg
expect var send_msg 0          # the unit's one-time reset clears the message through its binding
expect GPSACU_Corvane_hor element annunciators frame 1     # NAV lit
publish send_msg 3
tick 2
expect var send_msg 3
expect GPSACU_Corvane_hor element annunciators frame 3     # NAV and MSG lit
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 0) << o.output;
    // The calls log shows the bind found the script's variable.
    bool found = false;
    for (const host::LoggedCall& c : *panel.calls())
        if (c.kind == host::CallKind::Bind) found = c.found;
    EXPECT_TRUE(found);
}

TEST(ExpectCalls, BadLinesStopTheScript)
{
    const char* bad[] = {
        "expect calls COM1_Corvane_QT3",
        "expect calls COM1_Corvane_QT3 lookup",
        "expect calls COM1_Corvane_QT3 lookup x",
        "expect calls COM1_Corvane_QT3 key 65639",
        "expect calls COM1_Corvane_QT3 sound sound\\click.wav 0x20001 somewhere",
        "expect calls COM1_Corvane_QT3 element 2",
        "expect calls COM1_Corvane_QT3 call 2",
        "expect events 65639=x",
        "expect COM1_Corvane_QT3 element 2 displacement 1 0 within",
        "expect COM1_Corvane_QT3 element 2 displacement 1 0 within -1",
        "publish send_msg",
        "publish send_msg 0x100000000",
    };
    for (const char* line : bad) {
        host::Panel panel;
        const Outcome o = run(panel, std::string("load COM1_Corvane_QT3\n") + line + "\n");
        EXPECT_NE(o.error.find("test.script:2:"), std::string::npos) << line << ": " << o.error;
        EXPECT_EQ(panel.gauges().size(), 0u) << line << ": nothing runs";
    }
}
