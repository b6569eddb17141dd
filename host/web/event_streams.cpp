/*
 * Sends each page the live state, one message for each frame that the workbench publishes. run()
 * waits on the workbench's publish count. On a new count, it hands every stream not busy writing a
 * state built from that stream's cursor. After KEEP_ALIVE without one, it sends an idle comment
 * instead. A stream counts as writing from open() or a send until the connection calls written().
 * Cursors and writing flags change only under mutex_, while states are built outside it.
 */
#include "event_streams.h"

#include <map>
#include <utility>

namespace host::web {

namespace {

constexpr auto WAIT = std::chrono::milliseconds(1000);

} // namespace

Message EventStreams::message_for(StreamStart& cursor)
{
    const nlohmann::json state = workbench_.state(cursor.sounds_after, cursor.log_after);
    // The cursor moves on to the sequence numbers the state reports, so the next state carries
    // only newer sounds and log lines.
    cursor.sounds_after = state["sound_seq"].get<uint64_t>();
    cursor.log_after = state["log_seq"].get<uint64_t>();
    // Flight names and gauge texts may hold any bytes: replaced, never a reason for the stream to fail.
    return std::make_shared<const std::string>(
        "data: " + state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n\n");
}

Message EventStreams::open(const std::shared_ptr<Subscriber>& subscriber, StreamStart start)
{
    Message first = message_for(start);
    std::lock_guard lock(mutex_);
    subscriber->cursor_ = start;
    // Set under the lock together with the registration, so send_to_ready skips this stream until
    // its first message is written.
    subscriber->writing_ = true;
    subscribers_.push_back(subscriber);
    return first;
}

void EventStreams::written(Subscriber& subscriber)
{
    std::lock_guard lock(mutex_);
    subscriber.writing_ = false;
}

void EventStreams::send_to_ready(const std::function<Message(StreamStart&)>& message_of)
{
    // The streams ready for another message, and the places they have come to.
    std::vector<std::shared_ptr<Subscriber>> ready;
    // Keyed by cursor, so streams at the same place share one built state: three streams at (5,
    // 12) and one at (5, 10) build two states.
    std::map<std::pair<uint64_t, uint64_t>, std::pair<Message, StreamStart>> built;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(subscribers_, [](const std::weak_ptr<Subscriber>& s) { return s.expired(); });
        for (const auto& weak : subscribers_)
            if (auto s = weak.lock(); s && !s->writing_) {
                ready.push_back(s);
                built.emplace(std::make_pair(s->cursor_.sounds_after, s->cursor_.log_after),
                              std::make_pair(nullptr, s->cursor_));
            }
    }
    // Built outside the lock: a stream that finishes writing meanwhile waits for the next frame.
    for (auto& [key, message] : built) message.first = message_of(message.second);
    for (const auto& s : ready) {
        // The cursor has not changed since it was collected, so at() finds the message built from
        // it.
        const auto& [message, next] = built.at({s->cursor_.sounds_after, s->cursor_.log_after});
        {
            std::lock_guard lock(mutex_);
            s->cursor_ = next;
            // Set before send(), so a written() arriving on completion finds the flag already set
            // rather than having it set again after.
            s->writing_ = true;
        }
        s->send(message);
    }
}

void EventStreams::run()
{
    uint64_t seen = workbench_.published();
    auto quiet_since = std::chrono::steady_clock::now();
    const Message keep_alive = std::make_shared<const std::string>(": idle\n\n");
    while (!stopping_) {
        const uint64_t now = workbench_.wait_for_publish(seen, WAIT);
        // stop() takes effect once the current wait returns.
        if (stopping_) return;
        if (now != seen) {
            seen = now;
            quiet_since = std::chrono::steady_clock::now();
            send_to_ready([this](StreamStart& cursor) { return message_for(cursor); });
        } else if (std::chrono::steady_clock::now() - quiet_since >= KEEP_ALIVE) {
            quiet_since = std::chrono::steady_clock::now();
            send_to_ready([&keep_alive](StreamStart&) { return keep_alive; });
        }
    }
}

void EventStreams::stop()
{
    stopping_ = true;
}

} // namespace host::web
