// `expect calls GAUGE ...`: the calls a gauge made into the host, checked in order with their arguments.
//
// The line names calls as the call log writes them (a kind word, then its arguments):
//   lookup TOKEN | key EVENT VALUE | sound FILE FLAGS null|module | register NAME TYPE | unregister NAME |
//   bind NAME | element N RESULT | element N x|y RESULT
// and `KIND none` for a kind the gauge must not have called. The gauge's calls of the kinds the line names,
// made since its previous `expect calls` (or since the script began), must be exactly these, in this order;
// calls of other kinds are not looked at. So `expect calls NAV lookup 773 25 ...` after one tick checks the
// order of one update's look-ups, and `expect calls COM1 key 65639 0 sound sound\click.wav 0x20001 null`
// a click's key event and its sound.
#pragma once

#include "panel/call_log.h"
#include "panel/recent_log.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host {

struct ExpectedCalls {
    std::vector<CallKind> kinds;      // the kinds the line names, each once
    std::vector<std::string> calls;   // as call_text() writes them
};

// Reads `words` from `from` on; returns the problem, or "" when they name calls.
std::string parse_expected_calls(const std::vector<std::string>& words, std::size_t from, ExpectedCalls& out);

// The calls `gauge` made of the kinds `expected` names, from entry `from` of the log on, as call_text()
// writes them; `from` moves past the log's end. `lost` is set when calls since `from` fell out of the log.
std::vector<std::string> calls_made(const RecentLog<LoggedCall>& log, std::size_t& from, const std::string& gauge,
                                    const ExpectedCalls& expected, bool& lost);

} // namespace host
