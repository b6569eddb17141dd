// What the server takes from a client before any request reaches the workbench: only this machine's pages,
// bodies of JSON within 64 KiB, requests that arrive whole in good time. Sent byte for byte, as a hostile
// page or a stalled client would.
#include "raw_http.h"
#include "two_radios_setup.h"
#include "web/server.h"
#include "web/workbench.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <thread>

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class LocalRequests : public ::testing::Test {
protected:
    static host::web::ServerLimits short_limits()
    {
        host::web::ServerLimits limits;
        limits.request_time = 1000ms;
        return limits;
    }

    host::web::Workbench workbench{two_radios_setup()};
    host::web::Server server{workbench, short_limits()};
    int port = server.bind(0);
    std::thread serving{[this] { server.run(); }};
    std::string here = "127.0.0.1:" + std::to_string(port);

    ~LocalRequests() override
    {
        server.stop();
        serving.join();
    }

    std::string exchange(const std::string& request)
    {
        RawConnection c(port);
        c.send(request);
        return c.read_until_closed();
    }

    std::string post_pause(const std::string& headers)
    {
        const std::string body = R"({"paused": true})";
        return exchange("POST /api/pause HTTP/1.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body);
    }

    bool paused() { return workbench.state(0, 0)["paused"].get<bool>(); }
};

TEST_F(LocalRequests, OnlyThisMachinesPagesMayDriveIt)
{
    struct Case {
        std::string headers;
        int status;
        const char* message;
    };
    const std::string json_type = "Content-Type: application/json\r\n";
    const Case cases[] = {
        // A name of another site pointed at 127.0.0.1, the right address with another port, no Host at all.
        {"Host: evil.example:" + std::to_string(port) + "\r\n" + json_type, 421, "Host evil.example"},
        {"Host: 127.0.0.1:" + std::to_string(port + 1) + "\r\n" + json_type, 421, "is not this machine's"},
        {"Host: 127.0.0.1\r\n" + json_type, 421, "is not this machine's"},
        {json_type, 421, "names no Host"},
        // Another site's page, a page with no origin of its own (a file, a sandbox), the server's own
        // address over https.
        {"Host: " + here + "\r\nOrigin: http://evil.example\r\n" + json_type, 403, "http://evil.example may not"},
        {"Host: " + here + "\r\nOrigin: null\r\n" + json_type, 403, "may not drive"},
        {"Host: " + here + "\r\nOrigin: https://" + here + "\r\n" + json_type, 403, "may not drive"},
        // A form's body, which a foreign page may send without asking first, and no type at all.
        {"Host: " + here + "\r\nContent-Type: text/plain\r\n", 415, "application/json"},
        {"Host: " + here + "\r\nContent-Type: application/x-www-form-urlencoded\r\n", 415, "application/json"},
        {"Host: " + here + "\r\n", 415, "application/json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers);
        const std::string reply = post_pause(c.headers);
        EXPECT_EQ(status_of(reply), c.status) << reply;
        const json body = json::parse(body_of(reply), nullptr, false);
        EXPECT_NE(body.value("error", std::string()).find(c.message), std::string::npos) << reply;
    }
    EXPECT_FALSE(paused()) << "no refused request reached the workbench";

    // The page itself, as a browser sends it from each name of this machine.
    for (const std::string name : {"127.0.0.1", "localhost", "LOCALHOST", "[::1]"}) {
        const std::string place = name + ":" + std::to_string(port);
        const std::string reply = post_pause("Host: " + place + "\r\nOrigin: http://" + place +
                                             "\r\nContent-Type: application/json; charset=utf-8\r\n");
        EXPECT_EQ(status_of(reply), 200) << name << ": " << reply;
    }
    EXPECT_TRUE(paused());
    // Another site's page may not even read the state.
    const std::string read = exchange("GET /api/state HTTP/1.1\r\nHost: " + here +
                                      "\r\nOrigin: http://evil.example\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(status_of(read), 403);
    EXPECT_EQ(body_of(read).find("\"frame\""), std::string::npos);
}

TEST_F(LocalRequests, ABodyTooLargeIsRefusedBeforeItIsRead)
{
    const std::string head = "POST /api/flight HTTP/1.1\r\nHost: " + here + "\r\nContent-Type: application/json\r\n";
    // 50 MB announced and never sent: the refusal comes without waiting for any of it.
    RawConnection announced(port);
    announced.send(head + "Content-Length: 50000000\r\n\r\n");
    const std::string reply = announced.read_until_closed();
    EXPECT_EQ(status_of(reply), 413) << reply;
    EXPECT_NE(body_of(reply).find("at most 65536 bytes; this one has 50000000"), std::string::npos) << reply;
    EXPECT_TRUE(announced.closed());

    // Sent in chunks, with no length told beforehand: refused once it passes the limit.
    RawConnection chunked(port);
    chunked.send(head + "Transfer-Encoding: chunked\r\n\r\n");
    const std::string chunk(16 * 1024, ' ');
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    for (int i = 0; i < 5; ++i) chunked.send(size + chunk + "\r\n");
    EXPECT_EQ(status_of(chunked.read_until_closed()), 413);

    // A head beyond 16 KiB.
    const std::string long_head = exchange("GET /api/state?x=" + std::string(20000, 'x') + " HTTP/1.1\r\nHost: " + here + "\r\n\r\n");
    EXPECT_EQ(status_of(long_head), 431) << long_head.substr(0, 200);

    // Just within the limit is read, and what the body named is quoted short in the refusal.
    const std::string name(60000, 'x');
    const std::string body = json{{"name", name}}.dump();
    const std::string within = exchange(head + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    EXPECT_EQ(status_of(within), 404) << within.substr(0, 200);
    EXPECT_LT(body_of(within).size(), 400u) << "the 60,000-byte name is not echoed whole";
}

TEST_F(LocalRequests, ASlowClientIsCutOffWhileOthersAreServed)
{
    // A byte every 100 ms: the request would take seconds to arrive, the server allows it one.
    RawConnection slow(port);
    const std::string request = "GET /api/state HTTP/1.1\r\nHost: " + here + "\r\n\r\n";
    RawConnection idle(port);
    std::thread trickle([&] {
        for (char c : request) {
            if (!slow.send(std::string(1, c))) return;
            std::this_thread::sleep_for(100ms);
        }
    });
    // Meanwhile another client's requests are answered.
    for (int i = 0; i < 3; ++i) {
        const std::string reply = exchange("GET /api/state HTTP/1.1\r\nHost: " + here + "\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(status_of(reply), 200);
    }
    EXPECT_EQ(slow.read_until_closed(5000ms), "");
    EXPECT_TRUE(slow.closed()) << "the slow client is still connected";
    // A connection that never sent anything simply ends.
    EXPECT_EQ(idle.read_until_closed(5000ms), "");
    EXPECT_TRUE(idle.closed());
    ::shutdown(slow.fd(), SHUT_RDWR);
    trickle.join();
}

} // namespace
