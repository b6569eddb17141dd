// Scripts as a tester writes them: held raw values, expectations per gauge, elements and hotspots by name,
// modules beside the script, and lines that stop the script before anything runs.
#include "panel/panel.h"
#include "panel_fixture.h"
#include "run/script.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// failures stays -1 when parsing or running throws, so a test can tell a script that never ran
// from one that ran with no failures.
struct Outcome {
    int failures = -1;
    std::string output;    // failed expectations as the script reports them
    std::string error;     // a script that cannot run
};

// Runs `text` as the script `file` (its folder is where paths are taken from) on `panel`.
Outcome run(host::Panel& panel, const std::string& text, const fs::path& file = fs::path(GAUGE_DIR) / "test.script")
{
    Outcome o;
    std::ostringstream out;
    host::ScriptOptions options;
    // Only GAUGE_DIR is searched for modules here; a bare file name is looked up beside the script
    // (see BareModuleFileIsFoundBesideTheScript).
    options.module_dirs = {GAUGE_DIR};
    options.out = &out;
    // parse_script checks every line before run_script starts, so a bad line throws ScriptError
    // and leaves the panel untouched.
    try {
        o.failures = host::run_script(host::parse_script(text, file), panel, options);
    } catch (const host::ScriptError& e) {
        o.error = e.what();
    }
    // Output is collected even after an error, so anything printed before a throw is still
    // returned.
    o.output = out.str();
    return o;
}

// Both COM radios on a live bus, switched on.
const std::string TWO_RADIOS_ON = R"(
load COM1_Corvane_QT3
load COM2_Corvane_QT3
set 773 1
tick
click COM1_Corvane_QT3 hotspot power_knob_right
click COM2_Corvane_QT3 hotspot power_knob_right
tick
expect sounds sound\click.wav sound\click.wav
)";

} // namespace

// A hold overrides what set writes: with 617 held at 0x1AFF the standby display reads "s1110.15",
// and only after release does the set value 0x1850 show as "s118.50"; NaN or infinity held on the
// bus 773 hides the display, as a dead bus would.
TEST(Script, HeldTokensReadTheirRawValueUntilReleased)
{
    host::Panel panel;
    const Outcome o = run(panel, TWO_RADIOS_ON + R"(
set 617 0x1800
hold 617 0x1AFF        # digits no channel has: 1, 10, 15, 15
set 617 0x1850         # the simulation moves underneath; the hold stands
tick
expect COM1_Corvane_QT3 element standby_display text "s1110.15"
expect token 617 0x1AFF
release 617
tick
expect COM1_Corvane_QT3 element standby_display text "s118.50"

hold 617 0xFFFFFFFF    # any 32 bits, written unsigned or signed, and expected either way
expect token 617 -1
expect token 617 0xFFFFFFFF
expect token 617 4294967295
hold 617 -2147483648
expect token 617 -2147483648
release 617

hold 773 nan           # a bus reading NaN is no power
tick
expect token 773 nan
expect COM1_Corvane_QT3 element active_display hidden
hold 773 inf
tick
expect COM1_Corvane_QT3 element active_display hidden
release 773
tick
expect COM1_Corvane_QT3 element active_display shown
expect token 773 1
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 0) << o.output;
}

// The flight file is found relative to the script's folder, SOURCE_DIR/examples, and both holds
// survive ten simulated seconds of the flight writing its own values.
TEST(Script, HoldStandsAgainstTheFlight)
{
    host::Panel panel;
    const Outcome o = run(panel, R"(
flight ../flights/default.toml
tick
hold 837 1200.5
hold 831 77            # GPS flags: a value the flight never gives
wait 10s
expect token 837 1200.5
expect token 831 77
release 837
release 831
tick
expect token 831 0
)", fs::path(SOURCE_DIR) / "examples" / "test.script");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 0) << o.output;
    EXPECT_NE(panel.sim().number(837), 1200.5) << "released, the flight derives the cross-track again";
}

TEST(Script, HoldRefusesValuesTheTokenCannotCarry)
{
    struct Case { std::string line, problem; };
    const Case cases[] = {
        {"hold 617 1.5", "test.script:1: '1.5' is not a whole number (32-bit integer value)"},
        {"hold 617 0x100000000", "test.script:1: '0x100000000' does not fit the 32 bits of token 617"},
        {"hold 617 nan", "'nan' is not a whole number"},
        {"hold 773 lots", "'lots' is not a number (value)"},
        {"set 773 nan", "'nan' is not a number (value)"},   // set keeps its checked meaning
        {"hold 773", "usage: hold TOKEN VALUE"},
        {"release", "usage: release TOKEN"},
    };
    for (const Case& c : cases) {
        host::Panel panel;
        const Outcome o = run(panel, c.line);
        EXPECT_NE(o.error.find(c.problem), std::string::npos) << c.line << "\n" << o.error;
    }
}

// Numbers are decimal or 0x hexadecimal: a leading zero is no octal mark.
TEST(Script, LeadingZerosAreDecimal)
{
    // 010 ticks ten frames, not eight, and 0773 names token 773, which frame_count and the token
    // readings below confirm.
    host::Panel panel;
    const Outcome o = run(panel, R"(
set 0773 1
tick 010
expect token 773 01
hold 0038 01200
expect token 38 1200
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 0) << o.output;
    EXPECT_EQ(panel.frame_count(), 10u);
    EXPECT_EQ(panel.sim().number(773), 1.0);
    EXPECT_EQ(panel.sim().integer(38), 1200);
}

// What one command takes as a number, all of them take alike; what is no number stops the script.
TEST(Script, NumbersAreReadOneWay)
{
    // Hexadecimal floats, quoted text with a space and a count too large for its type are all
    // rejected with the same wording that other commands use.
    struct Case { std::string line, problem; };
    const Case cases[] = {
        {"tick 0x1p3", "'0x1p3' is not a whole number (count)"},
        {"wait 0x1p3s", "'0x1p3s' is not a number of seconds"},
        {"set 773 0x1p0", "'0x1p0' is not a number (value)"},
        {"set 773 \" 1\"", "' 1' is not a number (value)"},
        {"tick 99999999999999999999", "is not a whole number (count)"},
        {"expect token 617 1.5", "'1.5' is not a whole number (32-bit integer value)"},
        {"expect token 617 0x100000000", "does not fit the 32 bits of token 617"},
    };
    for (const Case& c : cases) {
        host::Panel panel;
        const Outcome o = run(panel, c.line);
        EXPECT_NE(o.error.find(c.problem), std::string::npos) << c.line << "\n" << o.error;
    }
}

TEST(Script, ExpectationsPerGaugeTakeOnlyThatGaugesEventsAndSounds)
{
    host::Panel panel;
    const Outcome o = run(panel, TWO_RADIOS_ON + R"(
click COM1_Corvane_QT3 hotspot inner_knob_right
click COM2_Corvane_QT3 hotspot outer_knob_right
click COM2_Corvane_QT3 hotspot transfer_key
click COM1_Corvane_QT3 hotspot mon_key
expect events COM2_Corvane_QT3 66437 66444
expect sounds COM1_Corvane_QT3 sound\soft_click.wav
expect events COM1_Corvane_QT3 65639 66513
expect events none                      # every event is checked once
expect sounds COM2_Corvane_QT3 sound\soft_click.wav
expect sounds none
click COM2_Corvane_QT3 hotspot ec_key
expect events COM1_Corvane_QT3 none
expect events COM2_Corvane_QT3 65639
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 1) << o.output;
    EXPECT_NE(o.output.find("test.script:23: expectation failed: key events of COM2_Corvane_QT3 65639, sent "),
              std::string::npos)
        << o.output;
}

TEST(Script, ElementsAndHotspotsByNameOrNumber)
{
    host::Panel panel;
    const Outcome o = run(panel, TWO_RADIOS_ON + R"(
set 617 0x1800
click COM1_Corvane_QT3 hotspot INNER_KNOB_RIGHT
tick 2
expect COM1_Corvane_QT3 element 3 text "s118.02"
expect COM1_Corvane_QT3 element standby_display text "s118.02"
expect COM1_Corvane_QT3 element power_knob frame 1
click COM1_Corvane_QT3 hotspot 7
expect COM1_Corvane_QT3 element Standby_Display text "s118.05"
)");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.failures, 1);
    EXPECT_NE(o.output.find("test.script:18: expectation failed: COM1_Corvane_QT3 element 3 text \"s118.05\""),
              std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find("3 standby_display string shown \"s118.02\""), std::string::npos)
        << "the faceplate printed with a failure names its elements\n"
        << o.output;
}

// Each case puts a valid load before its bad line; the empty gauge list proves the whole script
// was rejected before even that load ran.
TEST(Script, BadLinesStopTheScriptBeforeAnythingRuns)
{
    struct Case { std::string text, problem; };
    const Case cases[] = {
        {"load COM1_Corvane_QT3\nclick COM1_Corvane_QT3 hotspot volume_knob",
         "test.script:2: COM1_Corvane_QT3 has no hotspot named 'volume_knob'"},
        {"load COM1_Corvane_QT3\nexpect COM1_Corvane_QT3 element dial shown",
         "test.script:2: COM1_Corvane_QT3 has no element named 'dial'"},
        {"load COM1_Corvane_QT3\nexpect NoSuch_Gauge element dial shown",
         "test.script:2: 'dial': no element names are known for NoSuch_Gauge"},
        {"load COM1_Corvane_QT3\nexpect events 65639 x", "test.script:2: 'x' is not a whole number (key event)"},
        {"load COM1_Corvane_QT3\nexpect COM1_Corvane_QT3 element 2 colour red",
         "test.script:2: cannot expect 'colour' of an element"},
        {"load COM1_Corvane_QT3\nflight nowhere.toml", "test.script:2: "},
        {"load COM1_Corvane_QT3\nprint \"unterminated", "test.script:2: unterminated quoted text"},
        {"load COM1_Corvane_QT3\nswitch off", "test.script:2: usage: switch on"},
    };
    for (const Case& c : cases) {
        host::Panel panel;
        const Outcome o = run(panel, c.text);
        EXPECT_NE(o.error.find(c.problem), std::string::npos) << c.text << "\n" << o.error;
        EXPECT_TRUE(panel.gauges().empty()) << "the first line did not run: " << c.text;
    }
}

// remove_all first empties the folder, so copy_file, which refuses to overwrite an existing file,
// starts from nothing.
TEST(Script, BareModuleFileIsFoundBesideTheScript)
{
    const fs::path dir = fs::temp_directory_path() / "script_test_beside";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(gauge_path("COM2_Corvane_QT3"), dir / "COM2_Corvane_QT3.gau");

    host::Panel panel;
    // The module name has no directory, so it resolves beside beside.script rather than in
    // module_dirs.
    const Outcome o = run(panel, "load COM2_Corvane_QT3.gau\n", dir / "beside.script");
    EXPECT_EQ(o.error, "");
    ASSERT_EQ(panel.gauges().size(), 1u);
    EXPECT_EQ(panel.gauges()[0]->module().path(), dir / "COM2_Corvane_QT3.gau");

    host::Panel other;
    const Outcome missing = run(other, "load Nowhere_Gauge.gau\n", dir / "beside.script");
    EXPECT_NE(missing.error.find("beside.script:1: no module " + (dir / "Nowhere_Gauge.gau").string()),
              std::string::npos)
        << missing.error;
    fs::remove_all(dir);
}
