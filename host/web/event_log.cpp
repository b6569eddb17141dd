/*
 * Keeps at most capacity_ lines in a deque and merges a repeat into an open line. A repeat has the
 * same kind, gauge, what and value and comes within MERGE_WITHIN_S of that line's latest
 * occurrence; it raises the line's count instead of adding a line. open_ maps each key to the seq
 * of the line that its repeats count on. Every add raises changed_ and stamps it on the line
 * written or repeated, so after() returns what changed since a count a reader got before.
 */
#include "event_log.h"


namespace host::web {

double LogEntry::rate() const
{
    const double span = last_time_s - time_s;
    // Nineteen occurrences from 3.0 s to 4.0 s give (19 - 1) / 1.0 = 18 repeats a second; a single
    // line or a zero span gives 0.
    return count > 1 && span > 0 ? static_cast<double>(count - 1) / span : 0.0;
}

bool LogFilter::matches(const LogEntry& e) const
{
    return (gauge.empty() || e.gauge == gauge) && (kind.empty() || e.kind == kind);
}

void EventLog::add(uint64_t frame, double time_s, std::string kind, std::string gauge, std::string what,
                   std::string name, int64_t value)
{
    ++changed_;
    Key key{kind, gauge, what, value};
    // Seqs in the deque run one by one from the front's, so an open seq below the front's is a
    // line already dropped, and the repeat starts a new line.
    if (auto open = open_.find(key); open != open_.end() && !entries_.empty() && open->second >= entries_.front().seq) {
        // Front seq 40 and open seq 43 give entries_[3].
        LogEntry& e = entries_[open->second - entries_.front().seq];
        // A time before the latest repeat never merges, nor does a gap over MERGE_WITHIN_S.
        if (time_s >= e.last_time_s && time_s - e.last_time_s <= MERGE_WITHIN_S) {
            ++e.count;
            e.last_time_s = time_s;
            // Restamped so that after() hands the line out again with its new count.
            e.changed = changed_;
            return;
        }
    }
    entries_.push_back(LogEntry{++seq_, changed_, frame, time_s, time_s, std::move(kind), std::move(gauge),
                                std::move(what), std::move(name), value, 1});
    open_[std::move(key)] = seq_;
    // Popping after the push keeps the deque at capacity_ lines at most.
    if (entries_.size() > capacity_) entries_.pop_front();
    // Repeats of lines gone from the log start lines of their own: forget them (a variable taking ever
    // new values would otherwise keep one each).
    if (open_.size() > 2 * capacity_)
        std::erase_if(open_, [first = entries_.front().seq](const auto& o) { return o.second < first; });
}

nlohmann::json EventLog::after(uint64_t after, const LogFilter& filter) const
{
    nlohmann::json lines = nlohmann::json::array();
    for (const LogEntry& e : entries_)
        if (e.changed > after && filter.matches(e)) lines.push_back(to_json(e));
    return lines;
}

nlohmann::json to_json(const LogEntry& e)
{
    return nlohmann::json{{"seq", e.seq},       {"frame", e.frame}, {"time_s", e.time_s},
                          {"last_time_s", e.last_time_s}, {"kind", e.kind},   {"gauge", e.gauge},
                          {"what", e.what},     {"name", e.name},   {"value", e.value},
                          {"count", e.count},   {"rate", e.rate()}};
}

} // namespace host::web
