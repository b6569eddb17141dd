#include "server.h"

#include "event_streams.h"
#include "local_only.h"
#include "workbench_routes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

namespace host::web {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

// Connections waiting to be accepted: a page opening asks for a picture of every gauge at once, beside its
// event stream, and a room full of pages opens at once.
constexpr int LISTEN_QUEUE = 4096;
// After a refusal whose body was left unread, what the client still sends is read and dropped for a
// moment before the connection closes, so that it reads the refusal rather than a reset connection.
constexpr auto LINGER_TIME = std::chrono::seconds(2);
constexpr std::size_t LINGER_BYTES = 1 << 20;
// A failed accept (out of file descriptors) is tried again after this, not at once in a loop.
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(50);

const std::string STREAM_HEAD =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";

// What every connection of a server shares.
struct Shared {
    Shared(Workbench& workbench, ServerLimits limits)
        : limits(limits), routes(workbench_routes(workbench)), streams(workbench), workers(limits.workers)
    {
    }
    ServerLimits limits;
    Routes routes;
    EventStreams streams;
    net::thread_pool workers;
    std::atomic<std::size_t> open{0};
    int port = 0;
};

std::optional<std::string_view> header(const http::request<http::string_body>& req, http::field field)
{
    const auto it = req.find(field);
    if (it == req.end()) return std::nullopt;
    return std::string_view(it->value().data(), it->value().size());
}

// One client's connection: its requests one after another, or, once it asks for /api/stream, that stream.
class Connection : public Subscriber, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Shared& shared) : stream_(std::move(socket)), shared_(shared) { ++shared_.open; }
    ~Connection() override { --shared_.open; }

    void start() { read_head(); }

    // From the event streams' thread.
    void send(Message message) override
    {
        net::post(stream_.get_executor(), [self = shared_from_this(), message] { self->write_event(message); });
    }

private:
    void read_head()
    {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(shared_.limits.head_bytes));
        parser_->body_limit(shared_.limits.body_bytes);
        // The head and the body together must arrive within the request time.
        stream_.expires_after(shared_.limits.request_time);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_head(ec); });
    }

    void on_head(beast::error_code ec)
    {
        if (ec) return on_read_error(ec);
        const auto& req = parser_->get();
        const std::string_view method(req.method_string().data(), req.method_string().size());
        const RequestHeaders headers{method, header(req, http::field::host), header(req, http::field::origin),
                                     header(req, http::field::content_type)};
        if (const auto refusal = refusal_of(headers, shared_.port)) return refuse(refusal->status, refusal->message);
        if (const auto length = parser_->content_length(); length && *length > shared_.limits.body_bytes)
            return refuse(413, "a request's body is at most " + std::to_string(shared_.limits.body_bytes) +
                                   " bytes; this one has " + std::to_string(*length));
        if (parser_->is_done()) return on_body({});
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_body(ec); });
    }

    void on_read_error(beast::error_code ec)
    {
        // A connection left idle, or whose request has not arrived whole in time, has been closed already.
        if (ec == beast::error::timeout) return;
        if (ec == http::error::header_limit)
            return refuse(431, "a request's head is at most " + std::to_string(shared_.limits.head_bytes) + " bytes");
        if (ec == http::error::body_limit) {
            // Told by its length as soon as the head is read, or found while a chunked body arrives.
            const auto length = parser_->content_length();
            return refuse(413, "a request's body is at most " + std::to_string(shared_.limits.body_bytes) + " bytes" +
                                   (length ? "; this one has " + std::to_string(*length) : std::string()));
        }
        if (ec == http::error::end_of_stream || ec == net::error::eof || ec == net::error::connection_reset ||
            ec == net::error::operation_aborted)
            return close();
        refuse(400, "not an HTTP request: " + ec.message());
    }

    void on_body(beast::error_code ec)
    {
        if (ec) return on_read_error(ec);
        http::request<http::string_body> req = parser_->release();
        keep_alive_ = req.keep_alive();
        version_ = req.version();
        std::string method(req.method_string());
        std::string target(req.target());
        // The answer is made on a worker: the Workbench's lock and the drawing of pictures never hold up
        // the reading and writing of other connections.
        net::post(shared_.workers, [self = shared_from_this(), method = std::move(method), target = std::move(target),
                                    body = std::move(req.body())]() mutable {
            Reply reply;
            Message first;
            try {
                Request request = Request::from_target(std::move(method), target, std::move(body));
                reply = self->shared_.routes.answer(request);
                if (reply.stream) first = self->shared_.streams.open(self, *reply.stream);
            } catch (const WorkbenchError& e) {
                reply = Reply::error(e.status(), e.what());
            } catch (const std::exception& e) {
                reply = Reply::error(500, e.what());
            }
            net::post(self->stream_.get_executor(), [self, reply = std::move(reply), first]() mutable {
                if (first)
                    self->start_stream(first);
                else
                    self->answer(std::move(reply), self->keep_alive_);
            });
        });
    }

    void answer(Reply reply, bool keep_alive)
    {
        auto res = std::make_shared<http::response<http::string_body>>();
        res->version(version_);
        res->result(static_cast<unsigned>(reply.status));
        if (!reply.content_type.empty()) res->set(http::field::content_type, reply.content_type);
        for (const auto& [name, value] : reply.headers) res->set(name, value);
        res->body() = std::move(reply.body);
        res->keep_alive(keep_alive);
        res->prepare_payload();
        stream_.expires_after(shared_.limits.write_time);
        http::async_write(stream_, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
            if (ec) return self->close();
            if (res->keep_alive()) return self->read_head();
            self->linger();
        });
    }

    // Answers with the refusal and ends the connection, whatever of the request is still unread.
    void refuse(int status, const std::string& message)
    {
        if (version_ == 0) version_ = parser_ && parser_->is_header_done() ? parser_->get().version() : 11;
        answer(Reply::error(status, message), false);
    }

    void start_stream(const Message& first)
    {
        // Read on while streaming, only to learn at once when the page goes; the stream has no deadline of
        // its own, each state written has one.
        stream_.expires_never();
        read_discarding();
        write_event(std::make_shared<const std::string>(STREAM_HEAD + *first));
    }

    void write_event(const Message& message)
    {
        if (!stream_.socket().is_open()) return;
        stream_.expires_after(shared_.limits.write_time);
        net::async_write(stream_, net::buffer(*message), [self = shared_from_this(), message](beast::error_code ec, std::size_t) {
            if (ec) return self->close();
            self->shared_.streams.written(*self);
        });
    }

    void read_discarding()
    {
        stream_.async_read_some(net::buffer(discard_), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->close();
            self->read_discarding();
        });
    }

    void linger()
    {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        lingered_ = 0;
        stream_.expires_after(LINGER_TIME);
        drain();
    }

    void drain()
    {
        stream_.async_read_some(net::buffer(discard_), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->lingered_ += n;
            if (ec || self->lingered_ >= LINGER_BYTES) return self->close();
            self->drain();
        });
    }

    void close() { stream_.close(); }

    beast::tcp_stream stream_;
    Shared& shared_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool keep_alive_ = false;
    unsigned version_ = 0;
    std::array<char, 4096> discard_{};
    std::size_t lingered_ = 0;
};

} // namespace

struct Server::Impl {
    Impl(Workbench& workbench, ServerLimits limits) : shared(workbench, limits) {}
    ~Impl()
    {
        shared.workers.stop();
        shared.workers.join();
    }

    void accept()
    {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted) return;
            if (ec) {
                retry.expires_after(ACCEPT_RETRY);
                retry.async_wait([this](beast::error_code wait) {
                    if (!wait) accept();
                });
                return;
            }
            if (shared.open >= shared.limits.connections) {
                // A room fuller than the server takes: the newest are turned away, the rest served.
                socket.close(ec);
            } else {
                socket.set_option(tcp::no_delay(true), ec);
                std::make_shared<Connection>(std::move(socket), shared)->start();
            }
            accept();
        });
    }

    Shared shared;
    net::io_context io{1};
    tcp::acceptor acceptor{io};
    net::steady_timer retry{io};
};

Server::Server(Workbench& workbench, ServerLimits limits) : impl_(std::make_unique<Impl>(workbench, limits)) {}

Server::~Server()
{
    stop();
}

int Server::bind(int port)
{
    if (port < 0 || port > 65535) throw std::runtime_error("port " + std::to_string(port) + ": 0 to 65535");
    const tcp::endpoint endpoint(net::ip::make_address(LOOPBACK), static_cast<unsigned short>(port));
    const std::string where = std::string(LOOPBACK) + ":" + std::to_string(port);
    beast::error_code ec;
    tcp::acceptor& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    // Without SO_REUSEPORT, which would let a second server share the port unnoticed.
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (ec == net::error::address_in_use)
        throw std::runtime_error("cannot listen on " + where +
                                 ": the port is taken (another program listens there); choose another with --port");
    if (!ec) acceptor.listen(LISTEN_QUEUE, ec);
    if (ec) {
        acceptor.close();
        throw std::runtime_error("cannot listen on " + where + ": " + ec.message());
    }
    impl_->shared.port = acceptor.local_endpoint().port();
    return impl_->shared.port;
}

void Server::run()
{
    if (!impl_->acceptor.is_open()) return;
    impl_->accept();
    std::thread streams([this] { impl_->shared.streams.run(); });
    impl_->io.run();
    impl_->shared.streams.stop();
    streams.join();
}

void Server::stop()
{
    impl_->shared.streams.stop();
    impl_->io.stop();
}

} // namespace host::web
