// The workbench's HTTP server: the page's own files and the JSON API over one Workbench (workbench_routes.h),
// on the loopback address only.
//
// One thread does all the reading and writing, event-driven (Boost.Beast over Boost.Asio): an open page's
// event stream, an idle connection or a client sending a byte a second costs a socket and a few kilobytes,
// never a thread. A request read whole goes to a few worker threads, which ask the Workbench and draw
// pictures, so that a slow answer never holds up the reading of others.
#pragma once

#include "routes.h"
#include "workbench.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace host::web {

constexpr const char* LOOPBACK = "127.0.0.1";

struct ServerLimits {
    // A request's head and body must arrive within this, from the moment the server waits for it: an idle
    // connection ends then too, and a client sending a byte a second is cut off.
    std::chrono::milliseconds request_time{10000};
    // An answer, or one state of an event stream, must be taken by the client within this.
    std::chrono::milliseconds write_time{15000};
    std::size_t body_bytes = 64 * 1024;     // larger: 413, before any of it is read
    std::size_t head_bytes = 16 * 1024;     // larger: 431
    std::size_t connections = 4000;         // more open at once: the newest are closed at once
    int workers = 4;
};

class Server {
public:
    explicit Server(Workbench& workbench, ServerLimits limits = {});
    ~Server();

    // Listens on 127.0.0.1:port (0: a free port); returns the port. Throws std::runtime_error saying so
    // when the port is taken.
    int bind(int port);
    // Serves until stop(); returns at once if bind() has not succeeded.
    void run();
    // From any thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace host::web
