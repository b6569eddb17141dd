// HTTP as a client may send it, byte for byte: requests no HTTP library would make (a foreign Host, a body
// longer than it says, a byte a second), and the server's answer read as it comes.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

class RawConnection {
public:
    explicit RawConnection(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    }
    ~RawConnection() { ::close(fd_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool send(const std::string& bytes) { return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); }

    // What arrives until the server closes the connection or `wait` passes without a byte.
    std::string read_until_closed(std::chrono::milliseconds wait = std::chrono::seconds(5))
    {
        std::string reply;
        char buffer[4096];
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) {
                timed_out_ = true;
                return reply;
            }
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) return reply;
            reply.append(buffer, static_cast<std::size_t>(got));
        }
    }

    // The server closed the connection rather than `wait` passing.
    bool closed() const { return !timed_out_; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    bool timed_out_ = false;
};

// The status of an answer ("HTTP/1.1 413 ..." gives 413), 0 for none.
inline int status_of(const std::string& reply)
{
    if (reply.rfind("HTTP/1.", 0) != 0 || reply.size() < 12) return 0;
    return std::stoi(reply.substr(9, 3));
}

inline std::string body_of(const std::string& reply)
{
    const std::size_t blank = reply.find("\r\n\r\n");
    return blank == std::string::npos ? std::string() : reply.substr(blank + 4);
}
