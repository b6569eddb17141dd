// The trace's lines as the frames of the random pilot on the catalogue panel make them: written straight
// into one buffer from the element records kept between frames, they are exactly what nlohmann::json
// writes for the frame, and a trace of changes folds into what every element shows.
#include "run/json_text.h"
#include "panel/panel.h"
#include "random_pilot.h"
#include "run/trace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TraceOfCatalogue : public testing::Test {
protected:
    void SetUp() override { start_catalogue_flight(panel); }
    host::Panel panel;
};

TEST_F(TraceOfCatalogue, LinesAreWhatNlohmannWrites)
{
    RandomPilot pilot(panel, 7);
    host::TraceRecorder recorder;
    for (int f = 0; f < 400; ++f) {
        pilot.act();
        panel.frame();
        const std::string& line = recorder.write(panel);
        const nlohmann::json parsed = nlohmann::json::parse(line);
        ASSERT_EQ(parsed.dump(), line) << "frame " << panel.frame_count();
        for (size_t i = 0; i < panel.gauges().size(); ++i) {
            nlohmann::json elements = nlohmann::json::array();
            for (const host::ElementView& v : panel.gauges()[i]->elements()) elements.push_back(host::element_record(v));
            ASSERT_EQ(parsed["gauges"][i]["elements"].dump(), elements.dump())
                << panel.gauges()[i]->name() << " at frame " << panel.frame_count();
        }
    }
}

// On request each line lists the calls the gauges made into the host since the line before: every call of
// the panel's log exactly once, in order, written as nlohmann::json writes them. Without the request no
// line carries them.
TEST(TraceCalls, EveryCallOnceInOrderAndOnlyOnRequest)
{
    host::Panel panel;
    panel.record_calls(true);
    start_catalogue_flight(panel);
    RandomPilot pilot(panel, 11);
    host::TraceRecorder with_calls(host::TraceRecorder::Listing::changes, true), without;
    size_t listed = 0;
    const size_t before = panel.calls()->size();   // the installs, made before the first line
    for (int f = 0; f < 80; ++f) {
        pilot.act();
        panel.frame();
        const std::string& line = with_calls.write(panel);
        const nlohmann::json parsed = nlohmann::json::parse(line);
        ASSERT_EQ(parsed.dump(), line) << "frame " << panel.frame_count();
        const auto& log = *panel.calls();
        for (const nlohmann::json& call : parsed["calls"]) {
            const host::LoggedCall& c = log[listed++];
            ASSERT_EQ(call["call"], host::call_word(c.kind)) << call;
            ASSERT_EQ(call["gauge"], std::string(c.gauge)) << call;
        }
        EXPECT_EQ(listed, log.size()) << "frame " << panel.frame_count();
        EXPECT_FALSE(nlohmann::json::parse(without.write(panel)).contains("calls"));
    }
    EXPECT_GT(before, 0u);
    EXPECT_GT(listed, 80u * panel.gauges().size()) << "every gauge looks up something every frame";
}

// A trace of changes, folded line by line onto its last full line, shows at every frame what a trace of
// every element shows; everything else on its lines is the same. Its full lines come first and once a
// simulated minute.
TEST_F(TraceOfCatalogue, ChangesFoldIntoEveryElement)
{
    RandomPilot pilot(panel, 5);
    host::TraceRecorder every, changes(host::TraceRecorder::Listing::changes);
    nlohmann::json gauges;
    std::vector<uint64_t> full_lines;
    for (uint64_t f = 0; f < host::TraceRecorder::FRAMES_BETWEEN_FULL_LINES + 100; ++f) {
        pilot.act();
        panel.frame();
        nlohmann::json expected = nlohmann::json::parse(every.write(panel));
        const std::string& text = changes.write(panel);
        nlohmann::json line = nlohmann::json::parse(text);
        ASSERT_EQ(line.dump(), text) << "frame " << panel.frame_count();
        if (line.contains("gauges")) {
            ASSERT_FALSE(line.contains("changed"));
            full_lines.push_back(panel.frame_count());
            gauges = line["gauges"];
            line.erase("gauges");
        } else {
            for (const nlohmann::json& changed : line.at("changed")) {
                ASSERT_FALSE(changed.at("elements").empty()) << "a gauge listed with nothing changed";
                auto g = std::find_if(gauges.begin(), gauges.end(),
                                      [&](const nlohmann::json& kept) { return kept["gauge"] == changed["gauge"]; });
                ASSERT_NE(g, gauges.end()) << changed["gauge"];
                for (const nlohmann::json& e : changed["elements"]) {
                    auto kept = std::find_if((*g)["elements"].begin(), (*g)["elements"].end(),
                                             [&](const nlohmann::json& k) { return k["index"] == e["index"]; });
                    ASSERT_NE(kept, (*g)["elements"].end()) << e;
                    ASSERT_NE(*kept, e) << "listed as changed but unchanged, frame " << panel.frame_count();
                    *kept = e;
                }
            }
            line.erase("changed");
        }
        ASSERT_EQ(gauges, expected["gauges"]) << "frame " << panel.frame_count();
        expected.erase("gauges");
        ASSERT_EQ(line, expected) << "frame " << panel.frame_count();
    }
    EXPECT_EQ(full_lines, (std::vector<uint64_t>{2, host::TraceRecorder::FRAMES_BETWEEN_FULL_LINES}));
}

// A gauge unloaded and loaded again between two lines is another gauge, even where it takes the memory of
// the one unloaded: the next line lists every element.
TEST_F(TraceOfCatalogue, GaugeLoadedAnewGetsAFullLine)
{
    host::TraceRecorder changes(host::TraceRecorder::Listing::changes);
    panel.frames(5);
    changes.write(panel);
    panel.frame();
    EXPECT_TRUE(nlohmann::json::parse(changes.write(panel)).contains("changed"));
    const std::string name = panel.gauges().back()->name();
    panel.unload(name);
    panel.load(std::filesystem::path(GAUGE_DIR) / (name + ".gau"));
    panel.frame();
    const nlohmann::json line = nlohmann::json::parse(changes.write(panel));
    ASSERT_TRUE(line.contains("gauges"));
    EXPECT_EQ(line["gauges"].back()["gauge"], name);
}

// The system takes only so many bytes of a file, as a full disk does, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Beyond the limit a write fails with EFBIG instead of ending the process.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// A trace the system stops taking stops the run with the file and the reason, and the file is cut back to
// its last whole line: every line in it is a frame.
TEST_F(TraceOfCatalogue, TraceCutShortEndsAtItsLastWholeLine)
{
    const auto file = std::filesystem::path(testing::TempDir()) / "trace_cut_short.jsonl";
    std::string message;
    uint64_t frames = 0;
    {
        const FileSizeLimit limit(100000);
        host::Trace trace(file);
        try {
            for (; frames < 20000; ++frames) {
                panel.frame();
                trace.record(panel);
            }
            trace.close();
        } catch (const host::OutputFileError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message, file.string() + ": cannot write the trace: File too large; the trace stops at its last whole line");
    EXPECT_LT(frames, 20000u) << "the trace stopped the frames";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 100000u);
    EXPECT_EQ(text.back(), '\n');
    std::istringstream lines(text);
    int read = 0;
    for (std::string line; std::getline(lines, line); ++read) EXPECT_TRUE(nlohmann::json::accept(line)) << "line " << read + 1;
    EXPECT_GT(read, 1);

    // A device that never takes a byte: the file cannot be cut back, and the message says so.
    host::Trace full("/dev/full");
    full.record(panel);
    try {
        full.close();
        ADD_FAILURE() << "/dev/full took the trace";
    } catch (const host::OutputFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "/dev/full: cannot write the trace: No space left on device; the trace's last line may be cut short");
    }
}

// The trace's own JSON writer escapes texts as nlohmann::json does: runs of plain characters, quotes,
// backslashes and every control character, at the start, the end and side by side.
TEST(TraceText, EscapedAsNlohmannEscapes)
{
    std::vector<std::string> texts = {"", "118.90", "\"", "\\", "a\"b\\c", "\"\"", "end\\", "\x7f~ ",
                                      std::string("nul\0inside", 10), "tab\tline\nfeed\rback\bform\f"};
    for (char c = 1; c < 0x20; ++c) texts.push_back(std::string("x") + c + c + "y");
    for (const std::string& t : texts) {
        std::string out = "[";
        host::json_text::append_string(out, t);
        EXPECT_EQ(out, "[" + nlohmann::json(t).dump()) << nlohmann::json(t).dump();
    }
}

} // namespace
