/*
 * Reads a test script into a list of commands and runs them against a panel. parse_script splits
 * each line into words and finds the command's parse function by its first word, which checks the
 * arguments. Panel and flight files are read at that point, so a bad line stops the script before
 * any frame runs. run_script hands the list to a Runner, which executes each command in order on
 * the panel and its simulation. It counts failed expectations without stopping, and turns any
 * other error into a ScriptError naming the file and line.
 */
#include "script.h"

#include "number_text.h"
#include "switch_on.h"
#include "trace.h"
#include "files/input_file.h"
#include "module/module_search.h"
#include "panel/gauge_names.h"
#include "panel/panel.h"
#include "panel/panel_config.h"
#include "sim/clock.h"
#include "sim/duration.h"
#include "sim/flight_file.h"
#include "sim/simulation.h"
#include "sim/tokens.h"
#include "text/windows_1252.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace host {

namespace {

namespace fs = std::filesystem;

// ---- Words --------------------------------------------------------------------------------------------

// Words separated by blanks; a double-quoted word may hold blanks. '#' outside quotes starts a comment.
// Returns false for an unterminated quote.
bool split(const std::string& text, std::vector<std::string>& words)
{
    // `load "My Gauge.gau" # old` gives the words load and My Gauge.gau. A quote inside a word is
    // kept as part of it, so a"b stays one word. A quoted word ends at its closing quote, so "a"b
    // gives a and b. Newlines never reach here, because getline removes them.
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = text.find('"', i + 1);
            if (end == std::string::npos) return false;
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = text.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = text.size();
            words.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// A whole number or a number as number_text.h reads it.
bool parse_integer(const std::string& word, int64_t& out)
{
    // Both parse helpers return false and leave `out` untouched when the word does not read.
    const auto v = whole_number_of(word);
    if (v) out = *v;
    return v.has_value();
}

bool parse_number(const std::string& word, double& out, bool any = false)
{
    const auto v = number_of(word, any);
    if (v) out = *v;
    return v.has_value();
}

// The words of one line, read from left to right by the parse of its command.
class Line {
public:
    Line(const fs::path& file, int number, std::vector<std::string> words)
        : file_(file), number_(number), words_(std::move(words))
    {
    }

    // Every parse error goes through here, prefixed with file:line so that the message points at
    // the script line.
    [[noreturn]] void fail(const std::string& problem) const
    {
        throw ScriptError(file_.string() + ":" + std::to_string(number_) + ": " + problem);
    }

    size_t size() const { return words_.size(); }
    const std::vector<std::string>& words() const { return words_; }
    const std::string& operator[](size_t i) const { return words_[i]; }
    const fs::path& file() const { return file_; }

    // The count includes the command word: count(3, ...) wants the command and two arguments.
    void count(size_t n, const char* usage) const
    {
        if (words_.size() != n) fail(std::string("usage: ") + usage);
    }

    const std::string& word(size_t i, const char* what) const
    {
        if (i >= words_.size()) fail(std::string("missing ") + what);
        return words_[i];
    }

    int64_t integer(size_t i, const char* what) const
    {
        int64_t v;
        if (!parse_integer(word(i, what), v)) fail("'" + words_[i] + "' is not a whole number (" + what + ")");
        return v;
    }

    double number(size_t i, const char* what, bool any = false) const
    {
        double v;
        if (!parse_number(word(i, what), v, any)) fail("'" + words_[i] + "' is not a number (" + what + ")");
        return v;
    }

    // A number that fits the host's int: an element, a hotspot, a point of a faceplate.
    int64_t small(int64_t v, size_t i, const char* what) const
    {
        // Returns v unchanged; the word index is there only for the message.
        if (v < INT32_MIN || v > INT32_MAX) fail("'" + words_[i] + "' is out of range (" + what + ")");
        return v;
    }

    int32_t token(size_t i) const
    {
        const int64_t t = integer(i, "token");
        if (t < INT32_MIN || t > INT32_MAX) fail("'" + words_[i] + "' is not a token number");
        return static_cast<int32_t>(t);
    }

    // A file or folder the script names, taken from the script's own folder unless the path is absolute.
    fs::path path(size_t i, const char* what) const
    {
        fs::path p(word(i, what));
        // In scripts/a.txt, sub/x.gau names scripts/sub/x.gau, while an absolute path stays as
        // written.
        return p.is_absolute() ? p : file_.parent_path() / p;
    }

    // An element or hotspot of `gauge`: its number, or its name as the gauge's faceplate header gives it.
    int64_t numbered(size_t i, const std::string& gauge, bool hotspot) const
    {
        // A word that reads as a whole number is taken as a number, even if some element or
        // hotspot has that name. Only other words are looked up by name, so a gauge with no known
        // faceplate names must be given numbers. The last fail never returns, so the function
        // needs no return after it.
        const char* what = hotspot ? "hotspot" : "element";
        int64_t n;
        if (parse_integer(word(i, what), n)) return small(n, i, what);
        const FaceplateNames* names = faceplate_names(gauge);
        if (!names) fail("'" + words_[i] + "': no " + what + " names are known for " + gauge + " (give its number)");
        if (auto number = number_of_name(hotspot ? names->hotspots : names->elements, words_[i])) return *number;
        fail(gauge + " has no " + what + " named '" + words_[i] + "'");
    }

private:
    fs::path file_;
    int number_;
    std::vector<std::string> words_;
};

// The most frames one tick or wait runs, and all the lines of a script together.
constexpr int64_t LONGEST_RUN_FRAMES = static_cast<int64_t>(LONGEST_DURATION_S) * TICKS_PER_SECOND;

// Simulated seconds as a number of frames: "2s", "0.5s" or "2 s".
uint64_t frames_of_seconds(const Line& line)
{
    // The unit may be joined to the number or be a third word: "wait 2 s" is read as "2s". At the
    // 18 ticks a second the message states, 0.5s gives 9 frames and 0.1s gives 1.8, which is
    // refused. The 1e-9 margin absorbs rounding in the multiplication.
    std::string text = line.size() > 1 ? line[1] : "";
    if (line.size() == 3 && line[2] == "s") text += "s";
    else if (line.size() != 2) line.fail("usage: wait SECONDSs");
    if (text.empty() || text.back() != 's') line.fail("wait takes simulated seconds, such as 2s");
    double seconds;
    if (!parse_number(text.substr(0, text.size() - 1), seconds) || seconds < 0)
        line.fail("'" + text + "' is not a number of seconds");
    if (const std::string problem = duration_problem(seconds); !problem.empty())
        line.fail("wait " + text + ": " + problem);
    double frames = seconds * TICKS_PER_SECOND;
    if (std::fabs(frames - std::round(frames)) > 1e-9)
        line.fail("'" + text + "' is not a whole number of ticks (18 a second)");
    return static_cast<uint64_t>(std::llround(frames));
}

// ---- Parsing: one function per command word -----------------------------------------------------------

using Parse = void (*)(const Line&, ScriptCommand&);

void parse_modules(const Line& l, ScriptCommand& c)
{
    l.count(2, "modules FOLDER");
    c.op = ScriptOp::Modules;
    // The folder is resolved against the script's folder now. It joins the front of the search
    // list only when the command runs.
    c.path = l.path(1, "folder");
}

// `load NAME` searches the module folders; `load X.gau` takes the file beside the script (or the path given).
void parse_load(const Line& l, ScriptCommand& c)
{
    l.count(2, "load GAUGE_NAME | load FILE.gau");
    c.op = ScriptOp::Load;
    // A .gau extension or any slash or backslash makes the word a path. A bare word is a gauge
    // name, searched for in the module folders at run time.
    const std::string& what = l[1];
    if (fs::path(what).extension() == ".gau" || what.find('/') != std::string::npos ||
        what.find('\\') != std::string::npos)
        c.path = l.path(1, "module");
    else
        c.name = what;
}

// The panel.cfg and the flight file are read now, so that a bad one stops the script before it runs.
void parse_panel(const Line& l, ScriptCommand& c)
{
    l.count(2, "panel FILE");
    c.op = ScriptOp::Panel;
    c.path = l.path(1, "panel.cfg");
    try {
        // The config is held by shared_ptr, so copies of the command share one read of the file.
        c.panel = std::make_shared<const PanelConfig>(read_panel_config(c.path));
    } catch (const std::runtime_error& e) {
        l.fail(e.what());
    }
}

void parse_flight(const Line& l, ScriptCommand& c)
{
    l.count(2, "flight FILE");
    c.op = ScriptOp::Flight;
    c.path = l.path(1, "flight file");
    try {
        c.flight = std::make_shared<const Flight>(read_flight(c.path));
    } catch (const std::runtime_error& e) {
        l.fail(e.what());
    }
}

// One parse serves unload, kill, install and print; the template argument given in COMMANDS fixes
// the op.
template <ScriptOp op>
void parse_gauge_command(const Line& l, ScriptCommand& c)
{
    if (l.size() != 2) l.fail("usage: " + l[0] + " GAUGE");
    c.op = op;
    c.gauge = l[1];
}

void parse_service(const Line& l, ScriptCommand& c)
{
    l.count(3, "service GAUGE ID");
    c.op = ScriptOp::Service;
    c.gauge = l[1];
    c.number = l.integer(2, "service id");
    if (c.number < INT32_MIN || c.number > INT32_MAX) l.fail("'" + l[2] + "' is not a 32-bit service id");
}

void parse_set(const Line& l, ScriptCommand& c)
{
    l.count(3, "set TOKEN VALUE");
    c.op = ScriptOp::Set;
    c.token = l.token(1);
    c.value = l.number(2, "value");
    try {
        // Simulation::check_set refuses a bad token or value as invalid_argument, so a bad set
        // fails while the script is read, not mid-run.
        Simulation::check_set(c.token, c.value);
    } catch (const std::invalid_argument& e) {
        l.fail(e.what());
    }
}

// The raw value a token reads as the gauges read it: any 32-bit integer for an integer token (given signed
// or unsigned), any number the script can write, nan and infinities included, for the others. `hold` and
// `expect token` read their value alike, so that what a script holds it can expect.
VAR_VALUE raw_value(const Line& l, size_t i, int32_t token)
{
    VAR_VALUE raw{};
    if (token::is_integer(token)) {
        const int64_t v = l.integer(i, "32-bit integer value");
        if (v < INT32_MIN || v > static_cast<int64_t>(UINT32_MAX))
            l.fail("'" + l[i] + "' does not fit the 32 bits of token " + std::to_string(token));
        // For an integer token, 0xFFFFFFFF and -1 both store the bits of -1, as the value wraps
        // through uint32_t; 4294967296 is refused. Other tokens accept nan and inf because number
        // is called with `any`.
        raw.i = static_cast<int32_t>(static_cast<uint32_t>(v));
    } else {
        raw.f = l.number(i, "value", true);
    }
    return raw;
}

void parse_hold(const Line& l, ScriptCommand& c)
{
    l.count(3, "hold TOKEN VALUE");
    c.op = ScriptOp::Hold;
    c.token = l.token(1);
    c.raw = raw_value(l, 2, c.token);
}

void parse_release(const Line& l, ScriptCommand& c)
{
    l.count(2, "release TOKEN");
    c.op = ScriptOp::Release;
    c.token = l.token(1);
}

void parse_tick(const Line& l, ScriptCommand& c)
{
    // Without a count a tick runs one frame. A count of 0 is accepted and runs none.
    if (l.size() > 2) l.fail("usage: tick [COUNT]");
    c.op = ScriptOp::Tick;
    c.number = l.size() == 2 ? l.integer(1, "count") : 1;
    if (c.number < 0) l.fail("tick count must not be negative");
    if (c.number > LONGEST_RUN_FRAMES)
        l.fail("tick " + l[1] + ": more than " + std::to_string(LONGEST_RUN_FRAMES) + " frames (" +
               format_duration(LONGEST_DURATION_S) + " of simulated time)");
}

void parse_switch(const Line& l, ScriptCommand& c)
{
    if (l.size() != 2 || l[1] != "on") l.fail("usage: switch on");
    c.op = ScriptOp::SwitchOn;
}

void parse_wait(const Line& l, ScriptCommand& c)
{
    // wait is stored as a Tick of the computed frame count, so the run and the script-wide frame
    // total treat both commands alike.
    c.op = ScriptOp::Tick;
    c.number = static_cast<int64_t>(frames_of_seconds(l));
}

void parse_click(const Line& l, ScriptCommand& c)
{
    // A missing gauge word becomes an empty name, and neither word count below matches, so the
    // usage message follows.
    c.gauge = l.size() > 1 ? l[1] : "";
    if (l.size() == 4 && l[2] == "hotspot") {
        c.op = ScriptOp::ClickHotspot;
        c.number = l.numbered(3, c.gauge, true);
    } else if (l.size() == 5 && l[2] == "at") {
        c.op = ScriptOp::ClickAt;
        // The coordinates must fit an int; they are not compared with the gauge's size here.
        c.number = l.small(l.integer(3, "x"), 3, "x");
        c.y = l.small(l.integer(4, "y"), 4, "y");
    } else {
        l.fail("usage: click GAUGE hotspot N|NAME | click GAUGE at X Y");
    }
}

// `expect events [GAUGE] E[=V]... | none`: a gauge is named by a word that starts with neither a digit nor
// is "none"; `65639=0` also checks the value sent with the event.
void parse_expect_events(const Line& l, ScriptCommand& c)
{
    // "expect events ADF 65639=0 65640" names gauge ADF, then wants event 65639 with value 0 and
    // then 65640 with any value. "none" alone after the optional gauge expects no events and
    // leaves both lists empty. "none" among other words is read as an event and refused.
    c.op = ScriptOp::ExpectEvents;
    size_t i = 2;
    if (l.size() > 2 && l[2] != "none" && !std::isdigit(static_cast<unsigned char>(l[2][0]))) c.gauge = l[i++];
    if (l.size() == i + 1 && l[i] == "none") return;
    for (; i < l.size(); ++i) {
        const size_t equals = l[i].find('=');
        int64_t e, v = NO_VALUE;
        if (equals == std::string::npos) e = l.integer(i, "key event");
        else if (!parse_integer(l[i].substr(0, equals), e)) l.fail("'" + l[i] + "' is not a key event number (E or E=VALUE)");
        if (e < 0 || e > UINT32_MAX) l.fail("'" + l[i] + "' is not a key event number");
        if (equals != std::string::npos &&
            (!parse_integer(l[i].substr(equals + 1), v) || v < INT32_MIN || v > UINT32_MAX))
            l.fail("'" + l[i] + "': the value after = is not a 32-bit whole number");
        // A value is kept in its unsigned 32-bit form, so =-1 is stored as 4294967295 and compares
        // with the uint32_t value the event log holds.
        if (v != NO_VALUE) v = static_cast<uint32_t>(v);
        c.events.push_back(static_cast<uint32_t>(e));
        c.event_values.push_back(v);
    }
}

// `expect calls GAUGE CALL...`: see script_calls.h.
void parse_expect_calls(const Line& l, ScriptCommand& c)
{
    if (l.size() < 4) l.fail("usage: expect calls GAUGE lookup T... | key E V | sound F FLAGS null | register N T | "
                             "unregister N | bind N | element N R | KIND none");
    c.op = ScriptOp::ExpectCalls;
    c.gauge = l[2];
    if (const std::string problem = parse_expected_calls(l.words(), 3, c.calls); !problem.empty()) l.fail(problem);
}

// `publish NAME VALUE`: the host publishes a 32-bit variable under the name, as a gauge would, and sets it;
// it stands in for a publisher the panel lacks, such as a navigator's "send_msg".
void parse_publish(const Line& l, ScriptCommand& c)
{
    l.count(3, "publish NAME VALUE");
    c.op = ScriptOp::Publish;
    c.name = l[1];
    c.number = l.integer(2, "value");
    if (c.number < INT32_MIN || c.number > UINT32_MAX) l.fail("'" + l[2] + "' does not fit a 32-bit variable");
}

// `expect sounds [GAUGE] F... | none`: sound files name a .wav; a gauge name has no dot and no slash.
void parse_expect_sounds(const Line& l, ScriptCommand& c)
{
    c.op = ScriptOp::ExpectSounds;
    size_t i = 2;
    // In "expect sounds ADF beep.wav" the first word is gauge ADF. In "expect sounds beep.wav" the
    // first word has a dot, so it is a sound.
    if (l.size() > 2 && l[2] != "none" && l[2].find_first_of("./\\") == std::string::npos) c.gauge = l[i++];
    if (l.size() == i + 1 && l[i] == "none") return;
    for (; i < l.size(); ++i) c.sounds.push_back(l[i]);
}

void parse_expect_var(const Line& l, ScriptCommand& c)
{
    // "unpublished" sets the flag and skips the number; any other fourth word must be a whole
    // number.
    l.count(4, "expect var NAME VALUE|unpublished");
    c.op = ScriptOp::ExpectVar;
    c.name = l[2];
    c.flag = l[3] == "unpublished";
    if (!c.flag) c.number = l.integer(3, "value");
}

void parse_expect_token(const Line& l, ScriptCommand& c)
{
    l.count(4, "expect token TOKEN VALUE");
    c.op = ScriptOp::ExpectToken;
    c.token = l.token(2);
    c.raw = raw_value(l, 3, c.token);
    // The value's word is kept as written, for the failure message.
    c.name = l[3];
}

void parse_expect_element(const Line& l, ScriptCommand& c)
{
    if (l.size() < 5 || l[2] != "element")
        l.fail("usage: expect GAUGE element N|NAME text \"T\" | hidden | shown | frame K | displacement DX DY");
    c.gauge = l[1];
    c.number = l.numbered(3, c.gauge, false);
    const std::string& what = l[4];
    if (what == "text") {
        l.count(6, "expect GAUGE element N text \"TEXT\"");
        c.op = ScriptOp::ExpectText;
        // A script is written in UTF-8, the gauges write Windows-1252: "90°" matches the byte 0xB0. Bytes
        // that are not UTF-8 are taken as they stand.
        c.name = text::windows_1252_from_utf8(l[5]).value_or(l[5]);
    } else if (what == "hidden" || what == "shown") {
        l.count(5, "expect GAUGE element N hidden|shown");
        c.op = ScriptOp::ExpectHidden;
        c.flag = what == "hidden";
    } else if (what == "frame") {
        l.count(6, "expect GAUGE element N frame K");
        c.op = ScriptOp::ExpectFrame;
        c.y = l.integer(5, "frame");
    } else if (what == "displacement") {
        // Seven words give no tolerance, and nine give one with "within" as the eighth word.
        // Without it, c.tolerance keeps the value ScriptCommand starts with.
        if (l.size() != 7 && (l.size() != 9 || l[7] != "within"))
            l.fail("usage: expect GAUGE element N displacement DX DY [within TOLERANCE]");
        c.op = ScriptOp::ExpectDisplacement;
        c.value = l.number(5, "dx");
        c.value2 = l.number(6, "dy");
        if (l.size() == 9) c.tolerance = l.number(8, "tolerance");
        if (c.tolerance < 0) l.fail("a tolerance is not negative");
    } else {
        l.fail("cannot expect '" + what + "' of an element (text, hidden, shown, frame, displacement)");
    }
}

void parse_expect(const Line& l, ScriptCommand& c)
{
    if (l.size() < 2)
        l.fail("usage: expect GAUGE element N ... | expect events ... | expect sounds ... | expect var NAME VALUE | "
               "expect token T VALUE");
    const std::string& what = l[1];
    // The word after expect picks the sub-parse. Any word that is not one of these keywords is
    // taken as a gauge name for an element expectation.
    if (what == "events") parse_expect_events(l, c);
    else if (what == "calls") parse_expect_calls(l, c);
    else if (what == "sounds") parse_expect_sounds(l, c);
    else if (what == "var") parse_expect_var(l, c);
    else if (what == "token") parse_expect_token(l, c);
    else parse_expect_element(l, c);
}

struct CommandWord {
    const char* word;
    Parse parse;
};

// The first word is found by a linear scan, and wait shares ScriptOp::Tick with tick.
constexpr CommandWord COMMANDS[] = {
    {"modules", parse_modules},
    {"load", parse_load},
    {"panel", parse_panel},
    {"flight", parse_flight},
    {"unload", parse_gauge_command<ScriptOp::Unload>},
    {"kill", parse_gauge_command<ScriptOp::Kill>},
    {"install", parse_gauge_command<ScriptOp::Install>},
    {"print", parse_gauge_command<ScriptOp::Print>},
    {"service", parse_service},
    {"set", parse_set},
    {"hold", parse_hold},
    {"release", parse_release},
    {"tick", parse_tick},
    {"wait", parse_wait},
    {"switch", parse_switch},
    {"click", parse_click},
    {"publish", parse_publish},
    {"expect", parse_expect},
};

ScriptCommand parse_line(const Line& line, int number)
{
    ScriptCommand c;
    c.file = line.file();
    c.line = number;
    // line[0] always exists, because parse_script skips lines with no words. An unknown word falls
    // through to fail, which throws.
    for (const CommandWord& w : COMMANDS)
        if (line[0] == w.word) {
            w.parse(line, c);
            return c;
        }
    line.fail("unknown command '" + line[0] + "'");
}

// ---- Running ------------------------------------------------------------------------------------------

class Runner {
public:
    Runner(Panel& panel, const ScriptOptions& options) : panel_(panel), options_(options), dirs_(options.module_dirs) {}

    // Commands run strictly in order. A failed expectation only adds to the count returned, while
    // any exception ends the run. A ScriptError already names its line and passes unchanged; any
    // other exception gets this command's file and line in front.
    int run(const Script& script)
    {
        for (const ScriptCommand& c : script) {
            try {
                execute(c);
            } catch (const ScriptError&) {
                throw;
            } catch (const std::exception& e) {
                throw ScriptError(where(c) + e.what());
            }
        }
        return failures_;
    }

private:
    static std::string where(const ScriptCommand& c) { return c.file.string() + ":" + std::to_string(c.line) + ": "; }

    std::ostream& out() { return *options_.out; }

    void frames(uint64_t count)
    {
        // Each frame is recorded to the trace, when there is one, right after the frame runs, so
        // the trace holds one record a frame.
        for (uint64_t i = 0; i < count; ++i) {
            panel_.frame();
            if (options_.trace) options_.trace->record(panel_);
        }
    }

    // A module file named with .gau: beside the script (or where its path says); a bare file name not found
    // there is searched in the module folders as well.
    fs::path module_file(const ScriptCommand& c)
    {
        // For `load x.gau` in a script whose folder lacks x.gau, each module folder is tried in
        // list order, and the first one holding x.gau wins. A path with folders that does not
        // exist is searched for by its file name in the same way.
        if (!c.name.empty()) return find_module_file(c.name, dirs_);
        if (fs::exists(c.path)) return c.path;
        const fs::path written = c.path.filename();
        if (written.extension() == ".gau") {
            for (const fs::path& dir : dirs_)
                if (fs::exists(dir / written)) return dir / written;
        }
        throw ScriptError(where(c) + "no module " + c.path.string());
    }

    void failed(const ScriptCommand& c, const std::string& what, const Gauge* gauge = nullptr)
    {
        ++failures_;
        out() << where(c) << "expectation failed: " << what << "\n";
        if (gauge) out() << text::utf8_from_windows_1252(gauge->describe());
    }

    void execute(const ScriptCommand& c)
    {
        switch (c.op) {
        // The folder goes to the front, so a later modules command is searched before earlier ones
        // and before the folders from the options.
        case ScriptOp::Modules: dirs_.insert(dirs_.begin(), c.path); break;
        case ScriptOp::Load: panel_.load(module_file(c)); break;
        case ScriptOp::Panel: load_panel(panel_, *c.panel, dirs_); break;
        case ScriptOp::Flight: panel_.sim().load_flight(*c.flight); break;
        case ScriptOp::Unload: panel_.unload(c.gauge); break;
        case ScriptOp::Kill: panel_.kill(panel_.gauge(c.gauge)); break;
        case ScriptOp::Install: panel_.install(panel_.gauge(c.gauge)); break;
        case ScriptOp::Service: panel_.service(panel_.gauge(c.gauge), static_cast<int32_t>(c.number)); break;
        case ScriptOp::Print: out() << text::utf8_from_windows_1252(panel_.gauge(c.gauge).describe()); break;
        case ScriptOp::Set: panel_.sim().set(c.token, c.value); break;
        case ScriptOp::Hold: panel_.sim().hold(c.token, c.raw); break;
        case ScriptOp::Release: panel_.sim().release(c.token); break;
        case ScriptOp::Tick: frames(static_cast<uint64_t>(c.number)); break;
        // switch_on_radios advances the panel through this callback, so its frames are traced like
        // any others.
        case ScriptOp::SwitchOn: switch_on_radios(panel_, [this] { frames(1); }); break;
        case ScriptOp::ClickHotspot: panel_.click(panel_.gauge(c.gauge), static_cast<int>(c.number)); break;
        // A click beside every hotspot does nothing, as on the real panel.
        case ScriptOp::ClickAt:
            panel_.click_at(panel_.gauge(c.gauge), static_cast<int>(c.number), static_cast<int>(c.y));
            break;
        case ScriptOp::ExpectEvents: expect_events(c); break;
        case ScriptOp::ExpectCalls: expect_calls(c); break;
        case ScriptOp::Publish: panel_.named_vars().stand_in(c.name, static_cast<int32_t>(c.number)); break;
        case ScriptOp::ExpectSounds: expect_sounds(c); break;
        case ScriptOp::ExpectVar: expect_var(c); break;
        case ScriptOp::ExpectToken: expect_token(c); break;
        case ScriptOp::ExpectText:
        case ScriptOp::ExpectHidden:
        case ScriptOp::ExpectFrame:
        case ScriptOp::ExpectDisplacement: expect_element(c); break;
        }
    }

    // Which of a log's entries an expectation took already: flags for entries `first` on.
    struct Checked {
        // first is the log position of flags.front(), and flags[k] tells whether entry first + k
        // was taken.
        size_t first = 0;
        std::deque<bool> flags;
    };

    // Every event and sound is checked once: a panel-wide expectation takes all not yet checked, a gauge's
    // expectation those of that gauge. Only what the panel's log still holds can be checked.
    template <class Logged, class Value>
    std::vector<Value> take(const RecentLog<Logged>& log, Checked& checked, const std::string& gauge,
                            Value (*value)(const Logged&))
    {
        // Leading flags are dropped once their entries were taken or have left the log, so the
        // deque covers only what can still be taken. The log is indexed by position from
        // log.first() up to log.size(). Example: entries 4 to 9 are held, and a gauge's
        // expectation took 4 and 5. A panel-wide expectation then pops those two and takes 6 to 9,
        // and a later expectation finds nothing until new entries arrive.
        while (!checked.flags.empty() && (checked.first < log.first() || checked.flags.front())) {
            checked.flags.pop_front();
            ++checked.first;
        }
        // With nothing kept, first jumps to the log's oldest entry, because older entries can no
        // longer be read.
        if (checked.flags.empty()) checked.first = std::max(checked.first, log.first());
        checked.flags.resize(log.size() - checked.first, false);
        std::vector<Value> got;
        for (size_t i = checked.first; i < log.size(); ++i)
            if (!checked.flags[i - checked.first] && (gauge.empty() || log[i].gauge == gauge)) {
                checked.flags[i - checked.first] = true;
                got.push_back(value(log[i]));
            }
        return got;
    }

    static std::string of_gauge(const ScriptCommand& c) { return c.gauge.empty() ? "" : " of " + c.gauge; }

    // Events written with a value are compared with it, the others by number alone.
    void expect_events(const ScriptCommand& c)
    {
        if (!c.gauge.empty()) panel_.gauge(c.gauge);
        auto got = take<LoggedEvent, std::pair<uint32_t, uint32_t>>(
            panel_.events(), events_checked_, c.gauge, [](const LoggedEvent& e) { return std::pair(e.event, e.value); });
        // The sent events must match the expected ones one for one, in the order they were sent.
        bool same = got.size() == c.events.size();
        for (size_t i = 0; same && i < got.size(); ++i)
            same = got[i].first == c.events[i] && (c.event_values[i] == NO_VALUE || got[i].second == c.event_values[i]);
        if (same) return;
        std::vector<std::string> wanted, sent;
        for (size_t i = 0; i < c.events.size(); ++i)
            wanted.push_back(std::to_string(c.events[i]) +
                             (c.event_values[i] == NO_VALUE ? "" : "=" + std::to_string(c.event_values[i])));
        // The report shows every event sent with its value, even when the expectation gave none.
        for (const auto& [event, value] : got) sent.push_back(std::to_string(event) + "=" + std::to_string(value));
        failed(c, "key events" + of_gauge(c) + " " + list(wanted) + ", sent " + list(sent));
    }

    void expect_calls(const ScriptCommand& c)
    {
        panel_.gauge(c.gauge);
        // There is no log unless calls are recorded; run_script turns recording on for any script
        // with an expect calls line.
        const RecentLog<LoggedCall>* log = panel_.calls();
        if (!log) throw ScriptError(where(c) + "the panel does not record the gauges' calls");
        bool lost = false;
        // operator[] creates the gauge's entry at 0 on its first check.
        const auto made = calls_made(*log, calls_checked_[c.gauge], c.gauge, c.calls, lost);
        if (lost) failed(c, "calls of " + c.gauge + ": more were made since the last check than the log keeps");
        else if (made != c.calls.calls)
            failed(c, "calls of " + c.gauge + " " + list(c.calls.calls, ", ") + "; it made " + list(made, ", "));
    }

    void expect_sounds(const ScriptCommand& c)
    {
        if (!c.gauge.empty()) panel_.gauge(c.gauge);
        auto got = take<LoggedSound, std::string>(panel_.sounds(), sounds_checked_, c.gauge,
                                                  [](const LoggedSound& s) { return std::string(s.file); });
        if (got != c.sounds) failed(c, "sounds" + of_gauge(c) + " " + list(c.sounds) + ", played " + list(got));
    }

    void expect_var(const ScriptCommand& c)
    {
        // read gives no value for an unpublished name, which is exactly what the flag asks for.
        auto value = panel_.named_vars().read(c.name);
        const std::string wanted = c.flag ? "unpublished" : std::to_string(c.number);
        if (c.flag) {
            if (value) failed(c, "variable " + c.name + " unpublished, it holds " + std::to_string(*value));
        } else if (!value) {
            failed(c, "variable " + c.name + " = " + wanted + ", it is not published");
        } else if (*value != c.number) {
            failed(c, "variable " + c.name + " = " + wanted + ", it holds " + std::to_string(*value));
        }
    }

    void expect_token(const ScriptCommand& c)
    {
        std::ostringstream got;
        bool same;
        // Integer tokens compare as 32-bit patterns, matching how raw_value stored the
        // expectation. The message shows the held value both signed and in hexadecimal.
        if (token::is_integer(c.token)) {
            const int32_t v = panel_.sim().integer(c.token);
            same = v == c.raw.i;
            got << v << " (0x" << std::hex << std::uppercase << static_cast<uint32_t>(v) << ")";
        } else {
            const double v = panel_.sim().number(c.token);
            // nan is expected as nan: no number equals it.
            same = std::isnan(c.raw.f) ? std::isnan(v) : v == c.raw.f;
            got << exact_number(v);
        }
        if (!same) failed(c, "token " + std::to_string(c.token) + " = " + c.name + ", it holds " + got.str());
    }

    void expect_element(const ScriptCommand& c)
    {
        Gauge& g = panel_.gauge(c.gauge);
        const ElementView& e = g.element(static_cast<int>(c.number));
        const std::string name = g.name() + " element " + std::to_string(e.index);
        switch (c.op) {
        case ScriptOp::ExpectText:
            if (e.kind != ElementKind::String) throw ScriptError(where(c) + name + " is not a string element");
            if (e.text != c.name)
                failed(c, name + " text \"" + text::utf8_from_windows_1252(c.name) + "\", it shows \"" +
                              text::utf8_from_windows_1252(e.text) + "\"", &g);
            break;
        case ScriptOp::ExpectHidden:
            if (e.hidden != c.flag)
                failed(c, name + (c.flag ? " hidden" : " shown") + ", it is " + (e.hidden ? "hidden" : "shown"), &g);
            break;
        case ScriptOp::ExpectFrame:
            if (e.kind != ElementKind::Icon) throw ScriptError(where(c) + name + " is not an icon");
            if (e.frame != c.y)
                failed(c, name + " frame " + std::to_string(c.y) + ", it shows frame " + std::to_string(e.frame), &g);
            break;
        case ScriptOp::ExpectDisplacement:
            // The test below is written as a negated <=, so a NaN displacement fails. Expecting
            // 1.0 within 0.5, a displacement of 1.4 passes; within 0.3, it fails.
            if (e.kind != ElementKind::Slider) throw ScriptError(where(c) + name + " is not a slider");
            // Within the tolerance on each axis (0: exactly); the message gives every number exactly as compared.
            if (!(std::fabs(e.dx - c.value) <= c.tolerance) || !(std::fabs(e.dy - c.value2) <= c.tolerance))
                failed(c, name + " displacement " + exact_number(c.value) + " " + exact_number(c.value2) + " within " +
                              exact_number(c.tolerance) + ", it is " + exact_number(e.dx) + " " + exact_number(e.dy),
                       &g);
            break;
        default: break;
        }
    }

    template <class T>
    static std::string list(const std::vector<T>& items, const char* between = " ")
    {
        // An empty list prints as none, the same word a script uses for it.
        if (items.empty()) return "none";
        std::ostringstream text;
        for (size_t i = 0; i < items.size(); ++i) text << (i ? between : "") << items[i];
        return text.str();
    }

    Panel& panel_;
    const ScriptOptions& options_;
    std::vector<fs::path> dirs_;
    Checked events_checked_;
    Checked sounds_checked_;
    std::map<std::string, size_t> calls_checked_;   // per gauge: the first call log entry not yet checked
    int failures_ = 0;
};

} // namespace

Script parse_script(const std::string& text, const fs::path& file)
{
    Script script;
    std::istringstream in(text);
    std::string row;
    // The sum of every tick and wait frame count is checked after each one, so the parse stops at
    // the line that crosses twice LONGEST_RUN_FRAMES.
    int64_t frames = 0;
    for (int number = 1; std::getline(in, row); ++number) {
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        // A NUL byte would end a name where the line does not: "X\0Y.gau" would load X.
        if (row.find('\0') != std::string::npos) throw ScriptError(where + "a NUL byte in the line");
        std::vector<std::string> words;
        if (!split(row, words))
            throw ScriptError(where + "unterminated quoted text");
        // Blank and comment-only lines still advance the line number, so later messages name the
        // right line.
        if (words.empty()) continue;
        script.push_back(parse_line(Line(file, number, std::move(words)), number));
        if (script.back().op == ScriptOp::Tick) {
            frames += script.back().number;
            if (frames > 2 * LONGEST_RUN_FRAMES)
                throw ScriptError(where + "the script runs more than " + format_duration(2 * LONGEST_DURATION_S) +
                                  " of simulated time in all");
        }
    }
    return script;
}

bool checks_calls(const Script& script)
{
    return std::any_of(script.begin(), script.end(), [](const ScriptCommand& c) { return c.op == ScriptOp::ExpectCalls; });
}

Script read_script(const fs::path& file)
{
    std::string text;
    try {
        // An InputFileError becomes a ScriptError, so callers catch one type for every script
        // problem.
        text = read_input_file(file, "script");
    } catch (const InputFileError& e) {
        throw ScriptError(e.what());
    }
    return parse_script(text, file);
}

int run_script(const Script& script, Panel& panel, const ScriptOptions& options)
{
    // Without an output stream, failure messages and prints go to a stream that is dropped; the
    // failure count is still returned.
    std::ostringstream discard;
    ScriptOptions opts = options;
    if (!opts.out) opts.out = &discard;
    // Call recording is turned on before the first command, so the log holds every call an expect
    // calls line may ask about.
    if (checks_calls(script)) panel.record_calls(true);
    Runner runner(panel, opts);
    return runner.run(script);
}

} // namespace host
