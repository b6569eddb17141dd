// The workbench under load, on loopback only; the simulation runs in real time as under `panelhost serve`,
// the server and its clients share this process. WORKBENCH_LOAD_SECONDS sets each run's length (default 30).
//
// ClickToPicture: 50 browsers-to-be, each following the event stream as the page does and clicking a radio's
// inner knob (one channel up, so that every click changes the display), then fetching the new picture the
// stream announces; beside them one client asking for /api/state again and again. Reported: click to
// changed picture and /api/state, p50 and p99.
//
// RoomFull: 1,000 open event streams, read as they come, and 100 slow clients sending a request one byte a
// second (reconnecting when cut off), while one client asks for /api/state and clicks. Reported: that
// client's p50 and p99, and the process's memory (RSS) after the room filled, at the end and at most.
#include "draw/compositor.h"
#include "draw/png_file.h"
#include "web/server.h"
#include "web/workbench.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const char* const GAUGES[] = {"COM1_Corvane_QT3", "COM2_Corvane_QT3"};
constexpr int INNER_KNOB_UP_X = 570, INNER_KNOB_UP_Y = 70;

int load_seconds()
{
    const char* env = std::getenv("WORKBENCH_LOAD_SECONDS");
    return std::clamp(env ? std::atoi(env) : 30, 1, 3600);
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, static_cast<std::size_t>(p / 100.0 * values.size()));
    return values[i];
}

void report_latency(benchmark::State& state, const std::string& name, const std::vector<double>& ms)
{
    state.counters[name + "_p50_ms"] = percentile(ms, 50);
    state.counters[name + "_p99_ms"] = percentile(ms, 99);
}

double ms_since(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double rss_mb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The default panel and flight, both radios on so that a channel step shows, served on a free port.
struct Served {
    host::web::Workbench workbench{[] {
        host::web::WorkbenchSetup setup;
        const fs::path repo(SOURCE_DIR);
        setup.setup = host::read_setup({}, repo / "panels/default/panel.cfg", repo / "flights/default.toml");
        setup.flights_dir = repo / "flights";
        setup.module_dirs = {GAUGE_DIR};
        return setup;
    }()};
    host::web::Server server{workbench};
    int port = server.bind(0);
    std::thread serving;

    Served()
    {
        for (const char* gauge : GAUGES) workbench.click_gauge(gauge, 50, 70);
        serving = std::thread([this] { server.run(); });
        workbench.start();
    }
    ~Served()
    {
        workbench.stop();
        server.stop();
        serving.join();
    }
};

// What one client's event stream last reported: the frame and the gauges' picture versions.
struct StreamView {
    std::mutex mutex;
    std::condition_variable changed;
    uint64_t frame = 0;
    std::map<std::string, uint64_t> versions;
    bool closed = false;
};

void follow_stream(int port, StreamView& view, const std::atomic<bool>& stop)
{
    httplib::Client client(host::web::LOOPBACK, port);
    std::string pending;
    client.Get("/api/stream", [&](const char* data, size_t size) {
        pending.append(data, size);
        for (std::size_t end; (end = pending.find("\n\n")) != std::string::npos;) {
            const std::string message = pending.substr(0, end);
            pending.erase(0, end + 2);
            if (message.rfind("data: ", 0) != 0) continue;
            const json state = json::parse(message.substr(6), nullptr, false);
            if (state.is_discarded()) continue;
            std::lock_guard lock(view.mutex);
            view.frame = state["frame"].get<uint64_t>();
            for (const auto& [name, version] : state["gauges"].items()) view.versions[name] = version.get<uint64_t>();
            view.changed.notify_all();
        }
        return !stop.load();
    });
    std::lock_guard lock(view.mutex);
    view.closed = true;
    view.changed.notify_all();
}

// Clicks one channel up, waits for the stream to announce a frame after the click with a new picture of
// the gauge, and fetches that picture: the time a pilot waits to see the click.
void click_loop(int id, int port, Clock::time_point until, std::vector<double>& latencies_ms, std::atomic<int>& failures)
{
    std::atomic<bool> stop{false};
    StreamView view;
    std::thread stream([&] { follow_stream(port, view, stop); });
    httplib::Client client(host::web::LOOPBACK, port);
    std::mt19937 random(static_cast<unsigned>(id));
    std::uniform_int_distribution<int> pause_ms(100, 300);
    const std::string gauge = GAUGES[id % 2];
    const json click{{"gauge", gauge}, {"x", INNER_KNOB_UP_X}, {"y", INNER_KNOB_UP_Y}};
    while (Clock::now() < until) {
        uint64_t before = 0;
        {
            std::lock_guard lock(view.mutex);
            before = view.versions[gauge];
        }
        const auto t0 = Clock::now();
        auto res = client.Post("/api/click", click.dump(), "application/json");
        if (!res || res->status != 200) {
            ++failures;
            continue;
        }
        const uint64_t frame = json::parse(res->body)["frame"].get<uint64_t>();
        uint64_t version = 0;
        {
            std::unique_lock lock(view.mutex);
            const bool seen = view.changed.wait_for(lock, std::chrono::seconds(5), [&] {
                return view.closed || (view.frame > frame && view.versions[gauge] != before);
            });
            if (!seen || view.closed) {
                ++failures;
                continue;
            }
            version = view.versions[gauge];
        }
        auto picture = client.Get(("/api/gauges/" + gauge + "/picture.png?scale=2&v=" + std::to_string(version)).c_str());
        if (!picture || picture->status != 200) {
            ++failures;
            continue;
        }
        latencies_ms.push_back(ms_since(t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(random)));
    }
    stop = true;
    stream.join();
}

// /api/state again and again, a few times a second, as a page polling it would.
void state_loop(int port, Clock::time_point until, std::vector<double>& latencies_ms, std::atomic<int>& failures)
{
    httplib::Client client(host::web::LOOPBACK, port);
    client.set_keep_alive(true);
    while (Clock::now() < until) {
        const auto t0 = Clock::now();
        auto res = client.Get("/api/state");
        if (!res || res->status != 200)
            ++failures;
        else
            latencies_ms.push_back(ms_since(t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ClickToPicture(benchmark::State& state)
{
    constexpr int CLIENTS = 50;
    Served served;
    std::vector<double> clicks, states;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(CLIENTS);
        std::vector<std::thread> clients;
        const auto until = Clock::now() + std::chrono::seconds(load_seconds());
        for (int i = 0; i < CLIENTS; ++i)
            clients.emplace_back([&, i] { click_loop(i, served.port, until, latencies[i], failures); });
        state_loop(served.port, until, states, failures);
        for (auto& c : clients) c.join();
        for (auto& l : latencies) clicks.insert(clicks.end(), l.begin(), l.end());
    }
    state.counters["clicks"] = static_cast<double>(clicks.size());
    state.counters["failures"] = failures.load();
    report_latency(state, "click", clicks);
    report_latency(state, "state", states);
}

int connect_to(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// 1,000 event streams, each read as it comes by one thread.
void open_streams(int port, int count, const std::atomic<bool>& stop, std::atomic<uint64_t>& bytes)
{
    const int ep = ::epoll_create1(0);
    std::vector<int> fds;
    const std::string request = "GET /api/stream HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    for (int i = 0; i < count; ++i) {
        const int fd = connect_to(port);
        if (fd < 0) continue;
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = fd;
        ::epoll_ctl(ep, EPOLL_CTL_ADD, fd, &e);
        fds.push_back(fd);
    }
    std::vector<char> buffer(1 << 16);
    epoll_event ready[256];
    while (!stop) {
        const int n = ::epoll_wait(ep, ready, 256, 100);
        for (int i = 0; i < n; ++i) {
            const ssize_t got = ::recv(ready[i].data.fd, buffer.data(), buffer.size(), 0);
            if (got > 0) bytes += static_cast<uint64_t>(got);
            else ::epoll_ctl(ep, EPOLL_CTL_DEL, ready[i].data.fd, nullptr);
        }
    }
    for (int fd : fds) ::close(fd);
    ::close(ep);
}

// 100 clients sending a request a byte a second; one the server has cut off connects again.
void slow_clients(int port, int count, const std::atomic<bool>& stop, std::atomic<int>& cut_off)
{
    const std::string request = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    struct Slow {
        int fd = -1;
        std::size_t sent = 0;
    };
    std::vector<Slow> clients(static_cast<std::size_t>(count));
    while (!stop) {
        for (Slow& c : clients) {
            if (c.fd < 0 || c.sent >= request.size()) {
                if (c.fd >= 0) ::close(c.fd);
                c = Slow{connect_to(port), 0};
            }
            if (c.fd >= 0 && ::send(c.fd, &request[c.sent], 1, MSG_NOSIGNAL) == 1) {
                ++c.sent;
            } else {
                ++cut_off;
                ::close(c.fd);
                c.fd = -1;
            }
        }
        for (int i = 0; i < 10 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (Slow& c : clients)
        if (c.fd >= 0) ::close(c.fd);
}

void RoomFull(benchmark::State& state)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    Served served;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> stream_bytes{0};
    std::atomic<int> cut_off{0}, failures{0};
    std::thread streams([&] { open_streams(served.port, 1000, stop, stream_bytes); });
    std::thread slow([&] { slow_clients(served.port, 100, stop, cut_off); });
    // The room fills.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double rss_full = rss_mb();
    double rss_max = rss_full;
    std::vector<double> states, clicks;
    for (auto _ : state) {
        httplib::Client client(host::web::LOOPBACK, served.port);
        const json click{{"gauge", GAUGES[0]}, {"x", INNER_KNOB_UP_X}, {"y", INNER_KNOB_UP_Y}};
        const auto until = Clock::now() + std::chrono::seconds(load_seconds());
        auto sampled = Clock::now();
        while (Clock::now() < until) {
            auto t0 = Clock::now();
            auto res = client.Get("/api/state");
            if (res && res->status == 200) states.push_back(ms_since(t0)); else ++failures;
            t0 = Clock::now();
            res = client.Post("/api/click", click.dump(), "application/json");
            if (res && res->status == 200) clicks.push_back(ms_since(t0)); else ++failures;
            if (Clock::now() - sampled > std::chrono::seconds(5)) {
                sampled = Clock::now();
                rss_max = std::max(rss_max, rss_mb());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    const double rss_end = rss_mb();
    stop = true;
    streams.join();
    slow.join();
    std::vector<double> all = states;
    all.insert(all.end(), clicks.begin(), clicks.end());
    state.counters["requests"] = static_cast<double>(all.size());
    state.counters["failures"] = failures.load();
    report_latency(state, "all", all);
    report_latency(state, "state", states);
    report_latency(state, "click", clicks);
    state.counters["stream_MB"] = static_cast<double>(stream_bytes.load()) / 1e6;
    state.counters["slow_cut_off"] = cut_off.load();
    state.counters["rss_full_MB"] = rss_full;
    state.counters["rss_end_MB"] = rss_end;
    state.counters["rss_max_MB"] = std::max(rss_max, rss_end);
}

// What one new picture of a lit radio costs the server: composing the faceplate, bringing it to its
// panel size at 2x, encoding the PNG.
void PictureSteps(benchmark::State& state)
{
    host::Panel panel;
    host::Gauge& gauge = panel.load(fs::path(GAUGE_DIR) / "COM1_Corvane_QT3.gau");
    panel.sim().set(773, 1);
    panel.frame();
    panel.click(gauge, 7);
    panel.frame();
    host::draw::Fonts fonts;
    const auto bitmaps = host::module_bitmaps(gauge.module());
    host::draw::Compositor compositor(gauge.name(), *bitmaps, fonts);
    const int step = static_cast<int>(state.range(0));
    host::draw::Image face = compositor.compose(gauge.elements());
    host::draw::Image sized = host::draw::resized(face, face.width() * 2, face.height() * 2);
    for (auto _ : state) {
        if (step == 0) benchmark::DoNotOptimize(face = compositor.compose(gauge.elements()));
        if (step == 1) benchmark::DoNotOptimize(sized = host::draw::resized(face, face.width() * 2, face.height() * 2));
        if (step == 2) benchmark::DoNotOptimize(host::draw::encode_png(sized));
    }
}
BENCHMARK(PictureSteps)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK(ClickToPicture)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(RoomFull)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
