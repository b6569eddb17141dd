#include "trace.h"

#include "json_text.h"
#include "panel/panel.h"
#include "sim/audio_model.h"
#include "text/windows_1252.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace host {

namespace {

// A slider's displacement to six significant digits, as `print` shows it. It comes from the simulation's
// values (a course deviation from the aircraft's position), whose last bits differ between the C runtimes
// of the native and the Windows host; the pixels drawn never do.
double six_digits(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return std::strtod(text, nullptr);
}

// The gauges' texts are Windows-1252 (the navigators print 0xB0 behind bearings); JSON carries UTF-8.
using text::append_utf8;
std::string utf8_text(const std::string& t) { return text::utf8_from_windows_1252(t); }

// The same text as a JSON string, appended: what nlohmann::json writes for utf8_text(text), since every
// character it makes is valid UTF-8.
void append_windows_1252_string(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char byte : text) {
        if (byte < 0x80) {
            const char c = static_cast<char>(byte);
            json_text::append_escaped(out, std::string_view(&c, 1));
            continue;
        }
        append_utf8(out, text::windows_1252_to_unicode(byte));
    }
    out += '"';
}

} // namespace

// Binary: the same trace, byte for byte, from the Windows host as from the native one.
Trace::Trace(const std::filesystem::path& file, bool calls)
    : out_(file, "trace"), recorder_(TraceRecorder::Listing::changes, calls)
{
}

nlohmann::json element_record(const ElementView& v)
{
    nlohmann::json e{{"index", v.index}, {"kind", kind_name(v.kind)}, {"hidden", v.hidden}};
    if (!v.name.empty()) e["name"] = v.name;
    if (v.kind == ElementKind::String) e["text"] = utf8_text(v.text);
    if (v.kind == ElementKind::Icon) e["frame"] = v.frame;
    if (v.kind == ElementKind::Slider) e["displacement"] = {six_digits(v.dx), six_digits(v.dy)};
    return e;
}

void Trace::record(const Panel& panel)
{
    const std::string& line = recorder_.write(panel);
    try {
        out_.write(line);
        out_.write("\n");
    } catch (const OutputFileError& e) {
        stop(e);
    }
}

void Trace::close()
{
    try {
        out_.close();
    } catch (const OutputFileError& e) {
        stop(e);
    }
}

namespace {

// Where the file's last whole line ends: how much of it a reader can take.
std::uintmax_t last_line_end(const std::filesystem::path& file, std::uintmax_t size)
{
    std::ifstream in(file, std::ios::binary);
    char piece[4096];
    while (size > 0 && in) {
        const std::uintmax_t n = std::min<std::uintmax_t>(size, sizeof piece);
        in.seekg(static_cast<std::streamoff>(size - n));
        in.read(piece, static_cast<std::streamsize>(n));
        for (std::uintmax_t i = n; i > 0; --i)
            if (piece[i - 1] == '\n') return size - n + i;
        size -= n;
    }
    return 0;
}

} // namespace

void Trace::stop(const OutputFileError& e)
{
    try {
        out_.close();
    } catch (const OutputFileError&) {
        // Told already: the first failure is the one to name.
    }
    // What reached the file ends where the system stopped taking bytes, most likely inside a line.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path& file = out_.path();
    if (fs::is_regular_file(file, ec)) {
        const std::uintmax_t size = fs::file_size(file, ec);
        if (!ec) fs::resize_file(file, last_line_end(file, size), ec);
        if (!ec) throw OutputFileError(std::string(e.what()) + "; the trace stops at its last whole line");
    }
    throw OutputFileError(std::string(e.what()) + "; the trace's last line may be cut short");
}

// The kept parts have room for their longest texts from the start, so that a marker beacon heard for the
// first time mid-flight does not make the trace allocate.
TraceRecorder::TraceRecorder(Listing listing, bool calls) : listing_(listing), calls_(calls)
{
    audio_json_.reserve(256);
    directions_json_.reserve(256);
}

namespace {

// What element_record(v) dumps.
void append_element(std::string& json, const ElementView& v)
{
    using namespace json_text;
    json += '{';
    if (v.kind == ElementKind::Slider) {
        append_key(json, "displacement");
        json += '[';
        append_double(json, six_digits(v.dx));
        json += ',';
        append_double(json, six_digits(v.dy));
        json += "],";
    }
    if (v.kind == ElementKind::Icon) {
        append_key(json, "frame");
        append_integer(json, v.frame);
        json += ',';
    }
    append_key(json, "hidden");
    append_bool(json, v.hidden);
    json += ',';
    append_key(json, "index");
    append_integer(json, v.index);
    json += ',';
    append_key(json, "kind");
    append_string(json, kind_name(v.kind));
    if (!v.name.empty()) {
        json += ',';
        append_key(json, "name");
        append_string(json, v.name);
    }
    if (v.kind == ElementKind::String) {
        json += ',';
        append_key(json, "text");
        append_windows_1252_string(json, v.text);
    }
    json += '}';
}

} // namespace

// An element whose count of changes has not moved shows what it showed. One that moved is written again
// and compared with its record: a slider that moved less than its six digits show, or a gauge's first
// draw showing what the record already holds, is nothing new in the trace.
bool TraceRecorder::Element::refresh(const ElementView& v, std::string& scratch)
{
    if (v.changes == changes) return false;
    changes = v.changes;
    scratch.clear();
    append_element(scratch, v);
    if (scratch == json) return false;
    json.assign(scratch);
    return true;
}

bool TraceRecorder::follow(const Panel& panel)
{
    const auto& gauges = panel.gauges();
    bool same = gauges_.size() == gauges.size();
    if (!same) gauges_.resize(gauges.size());
    for (size_t i = 0; i < gauges.size(); ++i) {
        const Gauge& g = *gauges[i];
        GaugeLines& kept = gauges_[i];
        if (kept.gauge != g.instance() || kept.name != g.name() || kept.elements.size() != g.elements().size()) {
            same = false;
            kept.gauge = g.instance();
            kept.name = g.name();
            kept.changes = NEVER;
            kept.elements.assign(g.elements().size(), Element{});
            // Room for the longest text the element can show, in UTF-8, so that a longer text later in the
            // flight does not make the trace allocate.
            for (size_t k = 0; k < kept.elements.size(); ++k) {
                const ElementView& v = g.elements()[k];
                const size_t room = 128 + v.name.size() + 3 * v.buffer.size();
                kept.elements[k].json.reserve(room);
                if (room > element_json_.capacity()) element_json_.reserve(room);
            }
        }
    }
    return same;
}

// Every gauge with every element, or only the gauges with elements that changed, and only those.
void TraceRecorder::write_gauges(std::string& out, const Panel& panel, bool every_element)
{
    using namespace json_text;
    out += every_element ? ",\"gauges\":[" : ",\"changed\":[";
    bool first_gauge = true;
    for (size_t i = 0; i < gauges_.size(); ++i) {
        const Gauge& g = *panel.gauges()[i];
        GaugeLines& kept = gauges_[i];
        if (!every_element && kept.changes == g.changes()) continue;
        kept.changes = g.changes();
        const size_t start = out.size();
        out += first_gauge ? "{\"elements\":[" : ",{\"elements\":[";
        bool listed = false;
        for (size_t k = 0; k < kept.elements.size(); ++k) {
            Element& e = kept.elements[k];
            if (!e.refresh(g.elements()[k], element_json_) && !every_element) continue;
            if (listed) out += ',';
            listed = true;
            out += e.json;
        }
        if (!listed && !every_element) {
            out.resize(start);
            continue;
        }
        out += "],";
        append_key(out, "gauge");
        append_string(out, g.name());
        out += '}';
        first_gauge = false;
    }
    out += ']';
}

// Each call as {"call":"lookup","during":"update","gauge":...} with its arguments and result, keys sorted.
void TraceRecorder::write_calls(std::string& out, const Panel& panel)
{
    using namespace json_text;
    out += ",\"calls\":[";
    if (const RecentLog<LoggedCall>* calls = panel.calls()) {
        calls_seen_ = std::max(calls_seen_, calls->first());
        for (bool first = true; calls_seen_ < calls->size(); ++calls_seen_, first = false) {
            const LoggedCall& c = (*calls)[calls_seen_];
            if (!first) out += ',';
            out += '{';
            if (c.axis) append_key(out, "axis"), append_string(out, std::string_view(&c.axis, 1)), out += ',';
            append_key(out, "call"), append_string(out, call_word(c.kind)), out += ',';
            append_key(out, "during");
            if (*during_name(c.during)) append_string(out, during_name(c.during));
            else append_integer(out, c.during);
            out += ',';
            switch (c.kind) {
            case CallKind::Lookup:
                append_key(out, "gauge"), append_string(out, c.gauge), out += ',';
                append_key(out, "token"), append_integer(out, c.number), out += ',';
                append_key(out, "value");
                if (c.integer) append_integer(out, c.read.i);
                else append_double(out, c.read.f);
                break;
            case CallKind::KeyEvent:
                append_key(out, "event"), append_integer(out, static_cast<uint32_t>(c.number)), out += ',';
                append_key(out, "gauge"), append_string(out, c.gauge), out += ',';
                append_key(out, "value"), append_integer(out, c.value);
                break;
            case CallKind::Register:
                append_key(out, "gauge"), append_string(out, c.gauge), out += ',';
                append_key(out, "name"), append_string(out, c.name), out += ',';
                append_key(out, "type"), append_integer(out, c.number);
                break;
            case CallKind::Bind:
                append_key(out, "found"), append_bool(out, c.found), out += ',';
                [[fallthrough]];
            case CallKind::Unregister:
                append_key(out, "gauge"), append_string(out, c.gauge), out += ',';
                append_key(out, "name"), append_string(out, c.name);
                break;
            case CallKind::Sound:
                append_key(out, "file"), append_string(out, c.name), out += ',';
                append_key(out, "flags"), append_integer(out, c.value), out += ',';
                append_key(out, "gauge"), append_string(out, c.gauge), out += ',';
                append_key(out, "module"), out += c.module ? "true" : "null";
                break;
            case CallKind::Element:
                append_key(out, "element"), append_integer(out, c.number), out += ',';
                append_key(out, "gauge"), append_string(out, c.gauge), out += ',';
                append_key(out, "result"), append_double(out, c.result);
                break;
            }
            out += '}';
        }
    }
    out += ']';
}

const std::string& TraceRecorder::write(const Panel& panel)
{
    using namespace json_text;
    std::string& out = line_;
    out.clear();
    // What the pilot hears and which directions the gauges got change seldom: their parts are kept.
    const AudioSelections a = audio_selections(panel.sim());
    if (audio_json_.empty() || !(a == audio_)) {
        audio_ = a;
        std::string& json = audio_json_;
        json = "{\"audio\":{";
        append_key(json, "adf"), append_bool(json, a.adf), json += ',';
        append_key(json, "dme"), append_bool(json, a.dme), json += ',';
        append_key(json, "dme_select"), append_integer(json, a.dme_select), json += ',';
        append_key(json, "marker"), append_bool(json, a.marker), json += ',';
        append_key(json, "marker_beacon"), append_string(json, marker_name(a.marker_beacon)), json += ',';
        append_key(json, "marker_tone"), append_string(json, marker_name(a.marker_tone)), json += ',';
        append_key(json, "monitor"), append_integer(json, a.monitored_com), json += ',';
        append_key(json, "nav1"), append_bool(json, a.nav1), json += ',';
        append_key(json, "nav2"), append_bool(json, a.nav2), json += ',';
        append_key(json, "transmit"), append_integer(json, a.transmitting_com);
        json += '}';
    }
    out += audio_json_;
    if (calls_) write_calls(out, panel);

    // A reader that fell behind the panel's logs takes what they still hold.
    events_seen_ = std::max(events_seen_, panel.events().first());
    sounds_seen_ = std::max(sounds_seen_, panel.sounds().first());

    // The elements: all of them, or those that changed since the line before ("changed" sorts here).
    const bool same_gauges = follow(panel);
    const uint64_t frame = panel.frame_count();
    const bool every_element = listing_ == Listing::every_element || !started_ || !same_gauges ||
                               frame % FRAMES_BETWEEN_FULL_LINES == 0 || frame - full_frame_ >= FRAMES_BETWEEN_FULL_LINES;
    started_ = true;
    every_element_ = every_element;
    if (every_element) full_frame_ = frame;
    if (!every_element) write_gauges(out, panel, false);

    // Which directions the gauges got: magnetic, in the flight's variation, and the heading both ways to a
    // tenth of a degree, as a compass is read. Finer, the last bits of a heading flown for an hour differ
    // between the C runtimes of the native and the Windows host.
    if (const Aircraft* air = panel.sim().aircraft()) {
        const double variation = panel.sim().flight()->variation_deg;
        const double heading = geo::wrap360(geo::rounded(air->state().heading_deg, 0.1));
        if (directions_json_.empty() || std::memcmp(&heading, &heading_, sizeof heading) != 0 ||
            std::memcmp(&variation, &variation_, sizeof variation) != 0) {
            heading_ = heading;
            variation_ = variation;
            std::string& json = directions_json_;
            json = ",\"directions\":{";
            append_key(json, "heading_magnetic");
            append_double(json, geo::wrap360(geo::rounded(geo::magnetic(heading, variation), 0.1)));
            json += ',';
            append_key(json, "heading_true"), append_double(json, heading), json += ',';
            append_key(json, "reference"), append_string(json, "magnetic"), json += ',';
            append_key(json, "variation_east"), append_double(json, variation), json += '}';
        }
        out += directions_json_;
    }
    out += ",\"events\":[";
    for (bool first = true; events_seen_ < panel.events().size(); ++events_seen_, first = false) {
        const LoggedEvent& e = panel.events()[events_seen_];
        if (!first) out += ',';
        out += '{';
        append_key(out, "event"), append_integer(out, e.event), out += ',';
        append_key(out, "gauge"), append_string(out, e.gauge), out += ',';
        append_key(out, "value"), append_integer(out, e.value), out += '}';
    }
    out += "],\"frame\":";
    append_integer(out, panel.frame_count());

    if (every_element) write_gauges(out, panel, true);
    out += ",\"nav_source\":";
    append_string(out, panel.sim().navigation_source());

    out += ",\"sounds\":[";
    for (bool first = true; sounds_seen_ < panel.sounds().size(); ++sounds_seen_, first = false) {
        const LoggedSound& s = panel.sounds()[sounds_seen_];
        if (!first) out += ',';
        out += '{';
        append_key(out, "file"), append_string(out, s.file), out += ',';
        append_key(out, "gauge"), append_string(out, s.gauge), out += '}';
    }
    out += "],\"vars\":{";
    bool first = true;
    panel.named_vars().each_published([&](const std::string& name, int32_t value) {
        if (!first) out += ',';
        first = false;
        append_key(out, name);
        append_integer(out, value);
    });
    out += "}}";
    return out;
}

} // namespace host
