// The event streams of every page open: the live state once a published frame. The state is built once for
// all the streams that have seen the same sounds and log entries (after its first message, every stream of
// a run), and written by the server's I/O thread: no thread waits for a stream. A stream still writing the
// last state when the next frame is published skips that frame, so that a slow page gets fewer states,
// never an ever longer queue of them.
#pragma once

#include "routes.h"
#include "workbench.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host::web {

using Message = std::shared_ptr<const std::string>;

// One page's stream, as the server's connection carries it.
class Subscriber {
public:
    virtual ~Subscriber() = default;
    // Starts writing the message; must not block. The connection calls EventStreams::written when the
    // write is done, and drops the subscriber when the page has gone.
    virtual void send(Message message) = 0;

private:
    friend class EventStreams;
    StreamStart cursor_;     // guarded by the EventStreams' lock
    bool writing_ = false;
};

class EventStreams {
public:
    // With nothing published for this long (the simulation not running), a comment keeps each stream open.
    static constexpr auto KEEP_ALIVE = std::chrono::seconds(10);

    explicit EventStreams(Workbench& workbench) : workbench_(workbench) {}

    // A new stream from `start` on: returns its first message, the state as it is now, which the caller
    // writes (the stream counts as writing it).
    Message open(const std::shared_ptr<Subscriber>& subscriber, StreamStart start);
    void written(Subscriber& subscriber);

    // Sends each published frame to the streams until stop().
    void run();
    void stop();

private:
    Message message_for(StreamStart& cursor);
    void send_to_ready(const std::function<Message(StreamStart&)>& message_of);

    Workbench& workbench_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<Subscriber>> subscribers_;
    std::atomic<bool> stopping_{false};
};

} // namespace host::web
