// Any request to the workbench's server: the first line is the method and the target (path and query), the
// rest the body, sent as the page sends a request, whatever bytes they are. Every request is answered,
// 2xx or 4xx, never a crash or a 500; a frame then runs with whatever the request changed, and the state a
// browser reads is built from it.
#include "web/server.h"
#include "web/workbench.h"
#include "../host/web/two_radios_setup.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct Bench {
    host::web::Workbench workbench{two_radios_setup()};
    host::web::Server server{workbench};
    int port = server.bind(0);
    std::thread serving{[this] { server.run(); }};
};

// The answer's head and as much of its body as it announces; an event stream's first message.
std::string exchange(int port, const std::string& request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[65536];
        pollfd p{fd, POLLIN, 0};
        for (;;) {
            const std::size_t head = reply.find("\r\n\r\n");
            if (head != std::string::npos) {
                const std::size_t length = reply.find("Content-Length: ");
                if (length == std::string::npos || length > head) break;   // a stream: its head is enough
                if (reply.size() >= head + 4 + std::stoul(reply.substr(length + 16))) break;
            }
            if (::poll(&p, 1, 5000) <= 0) break;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One workbench for the whole run, as one browser would drive it; never destroyed (its server thread
    // lives as long as the fuzzer).
    static Bench* bench = new Bench;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    const std::string request = input.substr(0, end);
    const std::string body = end == std::string::npos ? "" : input.substr(end + 1);
    const size_t blank = request.find(' ');
    if (blank == std::string::npos) return 0;
    const std::string method = request.substr(0, blank), target = request.substr(blank + 1);
    const std::string sent = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(bench->port) +
                             "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body;
    const std::string reply = exchange(bench->port, sent);
    if (reply.rfind("HTTP/1.1 5", 0) == 0) {
        std::fprintf(stderr, "%s %s\n%s\n-> %s\n", method.c_str(), target.c_str(), body.c_str(), reply.c_str());
        std::abort();
    }
    bench->workbench.advance(1);
    bench->workbench.state(0, 0);
    return 0;
}
