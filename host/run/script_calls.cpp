/*
 * Turns the words of an `expect calls` line into the kinds it names and the call texts it expects,
 * and gathers the matching calls a gauge actually made from the call log. Parsing rewrites each
 * argument into one fixed form: tokens and key values in decimal, flags and variable types in hex,
 * element results through exact_number. That way an expected call reads the same as call_text()
 * writes the logged one. calls_made keeps a caller-held cursor `from` into the log and moves it to
 * the log's end each time, so successive checks only see calls made since the previous one.
 */
#include "script_calls.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

// Reads a word the way strtoll's base 0 does: decimal, hex with 0x, or octal with a leading 0.
// Text left after the number, as in "12a", fails, and so does a value past long long, which sets
// errno.
bool whole(const std::string& word, int64_t& out)
{
    if (word.empty()) return false;
    char* end = nullptr;
    // errno is cleared first because strtoll only sets it on overflow, so a stale value would fail
    // a good word.
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 0);
    if (errno || *end) return false;
    out = v;
    return true;
}

// Reads a real number. A hex word goes through whole(), so it must be an integer ("0x10" gives
// 16.0), while other words go to strtod and must be used up entirely.
bool number(const std::string& word, double& out)
{
    if (word == "nan" || word == "inf" || word == "-inf") {
        out = word == "nan" ? NAN : word == "inf" ? INFINITY : -INFINITY;
        return true;
    }
    int64_t i;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        if (!whole(word, i)) return false;
        out = static_cast<double>(i);
        return true;
    }
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && !*end;
}

std::string hex(int64_t v)
{
    char text[24];
    // Keeps only the low 32 bits, in upper-case hex, so -1 becomes 0xFFFFFFFF and 131073 becomes
    // 0x20001.
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(static_cast<uint32_t>(v)));
    return text;
}

struct Kind {
    const char* word;
    CallKind kind;
};
// Maps each kind word a line may use to its CallKind; any other word is refused.
constexpr Kind KINDS[] = {
    {"lookup", CallKind::Lookup},       {"key", CallKind::KeyEvent}, {"register", CallKind::Register},
    {"unregister", CallKind::Unregister}, {"bind", CallKind::Bind},  {"sound", CallKind::Sound},
    {"element", CallKind::Element},
};

} // namespace

std::string parse_expected_calls(const std::vector<std::string>& words, std::size_t i, ExpectedCalls& out)
{
    if (i >= words.size()) return "name the calls expected (lookup, key, sound, register, unregister, bind, element)";
    while (i < words.size()) {
        const std::string& word = words[i++];
        const Kind* kind = std::find_if(std::begin(KINDS), std::end(KINDS), [&](const Kind& k) { return word == k.word; });
        if (kind == std::end(KINDS))
            return "'" + word + "' is not a call (lookup, key, sound, register, unregister, bind, element)";
        // Each kind is stored once even when the line names it several times.
        if (std::find(out.kinds.begin(), out.kinds.end(), kind->kind) == out.kinds.end()) out.kinds.push_back(kind->kind);
        // `KIND none` adds the kind without adding a call, so the expected calls hold none of that
        // kind.
        if (i < words.size() && words[i] == "none") {
            ++i;
            continue;
        }
        // Takes the next word as an argument, or sets `problem` to what is missing. The chained
        // calls below stop at the first missing word and keep its message.
        auto arg = [&](const char* what, std::string& problem) -> const std::string* {
            if (i >= words.size()) {
                problem = word + ": missing " + what;
                return nullptr;
            }
            return &words[i++];
        };
        std::string problem;
        std::string text = word;
        int64_t n;
        double v;
        switch (kind->kind) {
        case CallKind::Lookup: {
            const std::string* t = arg("token", problem);
            if (!t) return problem;
            // The token is rewritten in decimal, so "0x305" and "773" both give "lookup 773".
            if (!whole(*t, n) || n < INT32_MIN || n > INT32_MAX) return "lookup: '" + *t + "' is not a token number";
            text += " " + std::to_string(n);
            break;
        }
        case CallKind::KeyEvent: {
            const std::string* e = arg("key event", problem);
            const std::string* val = e ? arg("value", problem) : nullptr;
            if (!val) return problem;
            if (!whole(*e, n) || n < 0 || n > UINT32_MAX) return "key: '" + *e + "' is not a key event number";
            text += " " + std::to_string(n);
            // Values from INT32_MIN to UINT32_MAX are taken and written in their 32-bit unsigned
            // form, so -1 is written 4294967295.
            if (!whole(*val, n) || n < INT32_MIN || n > UINT32_MAX) return "key: '" + *val + "' is not a value";
            text += " " + std::to_string(static_cast<uint32_t>(n));
            break;
        }
        case CallKind::Sound: {
            const std::string* file = arg("file", problem);
            const std::string* flags = file ? arg("flags", problem) : nullptr;
            const std::string* module = flags ? arg("module (null or module)", problem) : nullptr;
            if (!module) return problem;
            if (!whole(*flags, n) || n < 0 || n > UINT32_MAX) return "sound: '" + *flags + "' is not a set of flags";
            if (*module != "null" && *module != "module") return "sound: '" + *module + "': the module is null or module";
            // The file word is kept as written, while the flags are written in hex (131073 as
            // 0x20001).
            text += " " + *file + " " + hex(n) + " " + *module;
            break;
        }
        case CallKind::Register: {
            const std::string* name = arg("name", problem);
            const std::string* type = name ? arg("variable type", problem) : nullptr;
            if (!type) return problem;
            if (!whole(*type, n) || n < INT32_MIN || n > UINT32_MAX) return "register: '" + *type + "' is not a variable type";
            text += " " + *name + " " + hex(n);
            break;
        }
        case CallKind::Unregister:
        case CallKind::Bind: {
            const std::string* name = arg("name", problem);
            if (!name) return problem;
            text += " " + *name;
            break;
        }
        case CallKind::Element: {
            const std::string* index = arg("element number", problem);
            if (!index) return problem;
            // Element numbers start at 1. An x or y after the number names the axis and is copied
            // as is.
            if (!whole(*index, n) || n < 1 || n > INT32_MAX) return "element: '" + *index + "' is not an element number";
            text += " " + std::to_string(n);
            if (i < words.size() && (words[i] == "x" || words[i] == "y")) text += " " + words[i++];
            const std::string* result = arg("result", problem);
            if (!result) return problem;
            if (!number(*result, v)) return "element: '" + *result + "' is not a number";
            // Results that read as the same double, such as 0.5 and 5e-1, give the same text here.
            text += " " + exact_number(v);
            break;
        }
        }
        // A call is added only once all its words are read; an early return leaves `out` holding
        // the calls read before it.
        out.calls.push_back(std::move(text));
    }
    return "";
}

std::vector<std::string> calls_made(const RecentLog<LoggedCall>& log, std::size_t& from, const std::string& gauge,
                                    const ExpectedCalls& expected, bool& lost)
{
    // Entries below log.first() have been dropped from the log, so a cursor behind it means some
    // calls since the last check are gone. Reading then starts at the oldest entry still kept.
    lost = from < log.first();
    std::vector<std::string> made;
    for (std::size_t n = std::max(from, log.first()); n < log.size(); ++n) {
        const LoggedCall& c = log[n];
        if (c.gauge != gauge) continue;
        if (std::find(expected.kinds.begin(), expected.kinds.end(), c.kind) == expected.kinds.end()) continue;
        made.push_back(call_text(c));
    }
    // The cursor moves to the log's end past calls of other gauges and kinds too, so the next
    // check starts after everything logged so far.
    from = log.size();
    return made;
}

} // namespace host
