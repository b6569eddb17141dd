// The trace: one JSON object a frame, with what the elements of the gauges show and the key events,
// sounds and named variables of that frame, and what the pilot hears (the audio selections).
#pragma once

#include "files/output_file.h"
#include "sim/audio_model.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

class Panel;
struct ElementView;

// What one element shows, as a trace line records it.
nlohmann::json element_record(const ElementView& v);

// The frames' log entries as they are made: each call gives one frame's line (without its newline) with
// the key events and sounds logged since the previous call. The line is what nlohmann::json's dump() of
// the frame's record gives, written straight into one buffer; an element's part is kept from frame to
// frame and written anew only when the element shows something else.
//
// A line lists every element of every gauge under "gauges", or, in a trace of changes, only under
// "changed" the elements that show something else than on the line before. A trace of changes lists
// every element on its first line, once a simulated minute (each frame number divisible by
// FRAMES_BETWEEN_FULL_LINES, or that many frames after the last such line where lines were skipped) and
// whenever the panel's gauges are not those of the line before, so a reader can start at any of those
// lines. Nearly nothing changes from one frame to the next, and a panel's full listing runs to kilobytes
// a frame: a file of changes is written at a fraction of the cost.
class TraceRecorder {
public:
    enum class Listing { every_element, changes };
    static constexpr uint64_t FRAMES_BETWEEN_FULL_LINES = 18 * 60;

    // With `calls`, each line also lists under "calls" the calls the gauges made into the host since the
    // line before (the panel must be recording them).
    explicit TraceRecorder(Listing listing = Listing::every_element, bool calls = false);
    // The line, in the recorder's own buffer, valid until the next call.
    const std::string& write(const Panel& panel);
    // Whether the latest line listed every element.
    bool listed_every_element() const { return every_element_; }

private:
    static constexpr uint64_t NEVER = UINT64_MAX;   // a count of changes not yet written
    struct Element {
        uint64_t changes = NEVER;   // the element's count of changes its record was written at
        std::string json;
        // Brings the record up to date (written in `scratch` first); true when the element shows something
        // else than before.
        bool refresh(const ElementView& v, std::string& scratch);
    };
    struct GaugeLines {
        uint64_t gauge = 0;         // the gauge's instance
        std::string name;
        uint64_t changes = NEVER;   // the gauge's count of changes at the line before
        std::vector<Element> elements;
    };
    // Brings the kept gauges in line with the panel's; true when they were not the same gauges.
    bool follow(const Panel& panel);
    void write_gauges(std::string& out, const Panel& panel, bool every_element);

    void write_calls(std::string& out, const Panel& panel);

    Listing listing_;
    bool calls_;
    std::size_t calls_seen_ = 0;
    bool every_element_ = false;
    uint64_t full_frame_ = 0;   // of the latest line that listed every element
    AudioSelections audio_;
    std::string audio_json_;
    double heading_ = 0, variation_ = 0;
    std::string directions_json_;
    bool started_ = false;
    std::size_t events_seen_ = 0;
    std::size_t sounds_seen_ = 0;
    std::vector<GaugeLines> gauges_;
    std::string element_json_;   // an element's record written anew, before it is compared
    std::string line_;
};

// A trace file: the panel's frames as a trace of changes, a whole line a frame. When the file cannot take
// a line (a full disk), the trace stops with an error that names the file and the system's reason, and the
// file is cut back to its last whole line, so that a reader never takes half a frame for one.
class Trace {
public:
    // Throws OutputFileError when the file cannot be written. With `calls`, the lines list the calls the
    // gauges made into the host as well (see TraceRecorder).
    explicit Trace(const std::filesystem::path& file, bool calls = false);
    // Both throw OutputFileError when the file cannot take the line, or the last lines on closing.
    void record(const Panel& panel);
    void close();

private:
    [[noreturn]] void stop(const OutputFileError& e);

    OutputFile out_;
    TraceRecorder recorder_;
};

} // namespace host
