// The workbench's log of what the gauges did: key events, sounds and named variables' new values, with
// the names beside the numbers and the time since the flight started. A line that repeats what one shortly
// before said (the audio panel sending its COM selection on every update) does not add a line: it counts
// on the first one, which then reads "x 18/s", so that one busy gauge does not bury everything else.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>

namespace host::web {

struct LogEntry {
    uint64_t seq = 0;          // the line's number, for good
    uint64_t changed = 0;      // the log's count when the line was written or last repeated
    uint64_t frame = 0;        // the frame of its first occurrence
    double time_s = 0.0;       // seconds since the flight started, at the first occurrence
    double last_time_s = 0.0;  // and at the latest repeat
    std::string kind;          // "event", "sound", "var"
    std::string gauge;         // events and sounds
    std::string what;          // the event number, the sound file, the variable's name
    std::string name;          // the event's name in the simulation's table; "" for the others
    int64_t value = 0;         // the event's value, the variable's value
    uint64_t count = 1;        // how many times it happened

    // Repeats a second: the count over the time they took, 0 for a line that happened once.
    double rate() const;
};

// Which lines a reader wants: "" for every gauge or kind.
struct LogFilter {
    std::string gauge;
    std::string kind;
    bool matches(const LogEntry& e) const;
};

class EventLog {
public:
    // Repeats further apart than this are lines of their own: a click now and one a minute later.
    static constexpr double MERGE_WITHIN_S = 1.0;

    explicit EventLog(std::size_t capacity) : capacity_(capacity) {}

    void add(uint64_t frame, double time_s, std::string kind, std::string gauge, std::string what, std::string name,
             int64_t value);
    // A new flight or a restart: its lines start anew, and no repeat merges across it.
    void new_flight() { open_.clear(); }

    // The lines written or repeated after `after` (a count the log returned before), that pass the filter.
    nlohmann::json after(uint64_t after, const LogFilter& filter = {}) const;
    uint64_t count() const { return changed_; }
    const std::deque<LogEntry>& entries() const { return entries_; }

private:
    using Key = std::tuple<std::string, std::string, std::string, int64_t>;
    std::size_t capacity_;
    std::deque<LogEntry> entries_;
    std::map<Key, uint64_t> open_;   // the line each kind of repeat counts on, by its seq
    uint64_t seq_ = 0, changed_ = 0;
};

nlohmann::json to_json(const LogEntry& e);

} // namespace host::web
