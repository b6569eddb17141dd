// The workbench server over HTTP on loopback, with the two COM radios and the default flight: what a browser
// may send, right and wrong. The simulation does not run by itself here: each test advances it by whole frames.
#include "web/server.h"
#include "raw_http.h"
#include "sim/tokens.h"
#include "two_radios_setup.h"
#include "web/utf8.h"
#include "web/workbench.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

// The two gauge names the tests expect on the panel of the two-radio setup; they serve as click
// targets, as keys of state()["gauges"] and in /api/gauges/ paths, so all of these must agree with
// the panel's names.
constexpr const char* COM1 = "COM1_Corvane_QT3";
constexpr const char* COM2 = "COM2_Corvane_QT3";

// Each test gets a fresh workbench, server and client. Members are built in declaration order, so
// bind(0) has taken a port before the serving thread starts and before the client is pointed at
// that port; reordering them would run or connect with no port.
class ServerTest : public ::testing::Test {
protected:
    host::web::Workbench workbench{two_radios_setup()};
    host::web::Server server{workbench};
    int port = server.bind(0);
    std::thread serving{[this] { server.run(); }};
    httplib::Client client{host::web::LOOPBACK, port};

    // join() waits for run() to return on the serving thread, so stop() has to come first; both
    // happen before the members that the thread uses are destroyed.
    ~ServerTest() override
    {
        server.stop();
        serving.join();
    }

    // Sends the body as application/json and checks the status without aborting the test. The
    // reply is parsed with exceptions off, so a body that is not JSON does not throw from parse
    // itself.
    json post(const std::string& path, const std::string& body, int expected_status)
    {
        auto res = client.Post(path.c_str(), body, "application/json");
        EXPECT_TRUE(res) << path;
        // No response at all: the failure is already recorded, and a null JSON lets the test run
        // on.
        if (!res) return {};
        EXPECT_EQ(res->status, expected_status) << path << " " << body << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }

    json get(const std::string& path, int expected_status = 200)
    {
        auto res = client.Get(path.c_str());
        EXPECT_TRUE(res) << path;
        if (!res) return {};
        EXPECT_EQ(res->status, expected_status) << path << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }

    // The full state as GET /api/state returns it; the helpers below search it for tokens and log
    // lines.
    json state() { return get("/api/state"); }

    // A point of a gauge's faceplate in the panel window's pixels (the radios sit at their own size).
    json window_point(const std::string& gauge, int x, int y)
    {
        // Turns a point on a gauge's faceplate into window 0's pixels by adding the gauge's place
        // on the panel: a gauge at x 100 and a faceplate x of 50 gives x 150.
        const json panel = get("/api/panel");
        for (const json& g : panel["windows"][0]["gauges"])
            if (g["name"] == gauge) return json{{"window", 0}, {"x", g["x"].get<int>() + x}, {"y", g["y"].get<int>() + y}};
        ADD_FAILURE() << gauge << " is not on the panel";
        return json{};
    }

    // Linear search of the state's token list. A token that is missing yields null, so a later
    // comparison fails instead of throwing.
    json token(int32_t number)
    {
        const json s = state();
        for (const json& t : s["tokens"])
            if (t["token"] == number) return t["value"];
        return nullptr;
    }

    // The log entries of the given kind made since the test began.
    std::vector<json> logged(const std::string& kind)
    {
        std::vector<json> out;
        const json s = state();
        for (const json& e : s["log"])
            if (e["kind"] == kind) out.push_back(e);
        return out;
    }

    // An empty string when the body has no "error" key, which makes find() on a message fragment
    // fail visibly.
    std::string error(const json& body) { return body.value("error", std::string()); }
};

TEST_F(ServerTest, MalformedRequestsAreRefusedWithAMessageAndChangeNothing)
{
    struct Case {
        const char* path;
        const char* body;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"/api/click", "{\"gauge\": ", 400, "not JSON"},
        {"/api/click", "[1, 2]", 400, "a JSON object"},
        {"/api/click", "{\"gauge\": \"COM1_Corvane_QT3\", \"x\": 10}", 400, "y is missing"},
        {"/api/click", "{\"gauge\": \"COM1_Corvane_QT3\", \"x\": \"10\", \"y\": 5}", 400, "x: a number"},
        {"/api/click", "{\"gauge\": \"NoSuch_Gauge\", \"x\": 10, \"y\": 5}", 404, "no gauge NoSuch_Gauge"},
        {"/api/click", "{\"window\": 7, \"x\": 10, \"y\": 5}", 404, "no window 7"},
        {"/api/click", "{\"window\": 0.5, \"x\": 10, \"y\": 5}", 400, "window: a whole number"},
        {"/api/speed", "{\"speed\": 2}", 400, "1, 4 or 16"},
        {"/api/pause", "{\"paused\": 1}", 400, "paused: true or false"},
        {"/api/power-failure", "{\"seconds\": -5}", 400, "power failure"},
        {"/api/jump", "{\"nm\": -1}", 400, "0 or more"},
        {"/api/flight", "{\"name\": \"../panels/default/panel\"}", 404, "no flight"},
        {"/api/tokens", "{\"token\": 617, \"value\": 1.5}", 400, "32-bit integer"},
        {"/api/tokens", "{\"token\": 617, \"value\": 4294967296}", 400, "32-bit integer"},
        {"/api/tokens", "{\"token\": 617, \"value\": 1e600}", 400, "number too large to read"},
        {"/api/nothing", "{}", 404, "no such request"},
    };
    // Read before any request, so that a refused /api/tokens write that still took effect would
    // show below.
    const json standby = token(host::token::COM1_STANDBY);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        const json body = post(c.path, c.body, c.status);
        EXPECT_NE(error(body).find(c.message), std::string::npos) << error(body);
    }
    // Two frames are run so that anything a refused request had queued would reach the log and the
    // tokens before they are checked.
    workbench.advance(2);
    EXPECT_TRUE(logged("event").empty());
    EXPECT_TRUE(logged("sound").empty());
    EXPECT_EQ(token(host::token::COM1_STANDBY), standby);
    EXPECT_EQ(state()["speed"], 1);
    get("/api/gauges/NoSuch_Gauge/picture.png", 404);
    get("/api/gauges/NoSuch_Gauge", 404);
    get("/api/gauges/COM1_Corvane_QT3/picture.png?scale=9", 400);
}

TEST_F(ServerTest, AClickOutsideEveryGaugeIsRefusedAndOutsideEveryHotspotDoesNothing)
{
    // Below the window's lowest gauge lies no gauge.
    const int below = get("/api/panel")["windows"][0]["height"].get<int>() + 5;
    const json outside = post("/api/click", json{{"window", 0}, {"x", 300}, {"y", below}}.dump(), 422);
    EXPECT_NE(error(outside).find("no gauge at (300, " + std::to_string(below) + ") in window Window00"), std::string::npos)
        << outside;
    // The top left corner of COM2's faceplate holds no hotspot.
    const json blank = post("/api/click", window_point(COM2, 1, 1).dump(), 200);
    EXPECT_EQ(blank["gauge"], COM2);
    EXPECT_EQ(blank["hotspot"], 0);
    workbench.advance(2);
    EXPECT_TRUE(logged("event").empty());
    EXPECT_TRUE(logged("sound").empty());
}

TEST_F(ServerTest, ClicksReachTheGaugeUnderThePointAndTransferSwapsTheFrequencies)
{
    // COM1's power knob, right half, in panel pixels: hotspot 7.
    const json power = post("/api/click", window_point(COM1, 50, 70).dump(), 200);
    EXPECT_EQ(power["gauge"], COM1);
    EXPECT_EQ(power["hotspot"], 7);
    workbench.advance(2);
    // Taken after the power is on. The ASSERT_NE makes sure a swap can be seen at all, since equal
    // frequencies would look the same swapped.
    const json active = token(host::token::COM1_ACTIVE), standby = token(host::token::COM1_STANDBY);
    ASSERT_NE(active, standby);
    // The gauge-relative form: x and y are faceplate pixels and no window is named.
    EXPECT_EQ(post("/api/click", R"({"gauge": "COM1_Corvane_QT3", "x": 120, "y": 90})", 200)["hotspot"], 1);
    workbench.advance(2);
    EXPECT_EQ(token(host::token::COM1_ACTIVE), standby);
    EXPECT_EQ(token(host::token::COM1_STANDBY), active);

    // Two sounds, one for the power knob and one for the transfer key; the power click caused no
    // logged event, only the swap did.
    const auto sounds = logged("sound");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]["what"], "sound\\click.wav");
    const auto events = logged("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["what"], "66372");   // COM1's swap
    EXPECT_EQ(events[0]["name"], "com1_swap");
    // The export holds those frames as the trace writes them: every element on its first line, then what
    // changed, the swapped frequencies among it.
    auto trace = client.Get("/api/trace.jsonl");
    ASSERT_TRUE(trace);
    // A plain substring search on the compact dump, so it depends on the key order and on there
    // being no spaces.
    EXPECT_NE(trace->body.find(R"("events":[{"event":66372,"gauge":"COM1_Corvane_QT3","value":0}])"), std::string::npos);
    std::istringstream lines(trace->body);
    std::vector<json> frames;
    for (std::string line; std::getline(lines, line);) frames.push_back(json::parse(line));
    ASSERT_GE(frames.size(), 2u);
    EXPECT_TRUE(frames.front().contains("gauges"));
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_TRUE(frames[i].contains("changed")) << frames[i].dump();
    EXPECT_NE(frames.back()["changed"].dump().find(R"("name":"active_display")"), std::string::npos) << frames.back().dump();
}

TEST_F(ServerTest, APictureChangesVersionWhenTheGaugeShowsSomethingNew)
{
    // Returns the X-Picture-Version header together with the PNG bytes, so tests can compare
    // versions and pixels separately.
    auto picture = [&](const std::string& query) {
        auto res = client.Get(("/api/gauges/COM1_Corvane_QT3/picture.png" + query).c_str());
        EXPECT_TRUE(res && res->status == 200);
        return std::make_pair(res->get_header_value("X-Picture-Version"), res->body);
    };
    const auto [v1, dark] = picture("?scale=2");
    // A PNG starts with one non-ASCII byte followed by "PNG", so bytes 1 to 3 are checked.
    EXPECT_EQ(dark.substr(1, 3), "PNG");
    workbench.advance(5);
    EXPECT_EQ(picture("?scale=2").first, v1) << "nothing changed on the faceplate";
    // Switched off, the radio's standby frequency changes behind a blank display: its elements change,
    // its pixels do not, and so its version stays.
    const json hidden = workbench.gauge_view(COM1)["elements"];
    // 617 is the number of COM1's standby token, the one token() reads as
    // host::token::COM1_STANDBY.
    post("/api/tokens", R"({"token": 617, "value": 6250})", 200);
    workbench.advance(2);
    ASSERT_NE(workbench.gauge_view(COM1)["elements"], hidden) << "the hidden text changed";
    EXPECT_EQ(picture("?scale=2").first, v1);
    // The version in the state is the same number as the picture's header, which lets a page tell
    // a stale picture from the state alone.
    EXPECT_EQ(state()["gauges"][COM1].get<uint64_t>(), std::stoull(v1));
    // Released before power-on, so that the new display shows the simulation's value and not the
    // held one.
    post("/api/tokens/release", R"({"token": 617})", 200);
    post("/api/click", R"({"gauge": "COM1_Corvane_QT3", "x": 50, "y": 70})", 200);
    workbench.advance(1);
    const auto [v2, lit] = picture("?scale=2");
    EXPECT_NE(v2, v1);
    EXPECT_NE(lit, dark);
    EXPECT_EQ(state()["gauges"][COM1].get<uint64_t>(), std::stoull(v2));
    // Scale 2 has four times the pixels of the default, so its PNG is larger.
    EXPECT_GT(picture("?scale=2").second.size(), picture("").second.size()) << "twice the pixels at scale 2";
}

// A page reloaded after the server restarted asks for pictures by version; the browser may have kept the
// last run's picture of that address.
TEST_F(ServerTest, PictureVersionsAreNeverThoseOfAnotherRun)
{
    // A second workbench is built after a pause of 2 ms. The test requires only that its version
    // for the same gauge lies more than 1000 above the first run's.
    const uint64_t first = state()["gauges"][COM1].get<uint64_t>();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    host::web::Workbench restarted{two_radios_setup()};
    const uint64_t second = restarted.state(0, 0)["gauges"][COM1].get<uint64_t>();
    EXPECT_NE(second, first);
    EXPECT_GT(second, first + 1000) << "a run's versions lie beyond any frame of the runs before";
}

// Each refusal, whether for a bad query number, an unknown path or a wrong method, must come back
// as JSON carrying an "error" message.
TEST_F(ServerTest, QueryNumbersAreReadStrictlyAndEveryRefusalIsJson)
{
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"GET", "/api/state?sounds_after=-1", 400, "sounds_after: a whole number"},
        {"GET", "/api/state?sounds_after=%2B1", 400, "sounds_after: a whole number"},
        {"GET", "/api/state?log_after=1e3", 400, "log_after: a whole number"},
        {"GET", "/api/state?log_after=18446744073709551616", 400, "log_after: a whole number"},
        {"GET", "/api/state?log_after=", 400, "log_after: a whole number"},
        {"GET", "/api/state?log_after=0x10", 400, "log_after: a whole number"},
        {"GET", "/api/stream?sounds_after=junk", 400, "sounds_after: a whole number"},
        {"GET", "/api/gauges/COM1_Corvane_QT3/picture.png?scale=1e3", 400, "scale: a whole number"},
        {"GET", "/api/gauges/COM1_Corvane_QT3/picture.png?scale=2.0", 400, "scale: a whole number"},
        {"GET", "/api/gauges/COM1_Corvane_QT3/picture.png?scale=99999999999", 400, "scale: a whole number"},
        {"GET", "/api/gauges/COM1_Corvane_QT3/picture.png?scale=2&v=abc", 400, "v: a whole number"},
        {"GET", "/api/state?log_after=%zz", 400, "two hexadecimal digits"},
        {"POST", "/api", 404, "no such request: POST /api"},
        {"POST", "/", 404, "no such request: POST /"},
        {"GET", "/api/nothing", 404, "no such request: GET /api/nothing"},
        {"GET", "/nothing.html", 404, "no such file"},
        {"DELETE", "/api/state", 405, "GET and POST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        // A hand-built request allows methods such as DELETE and raw paths such as %zz. POSTs
        // carry the JSON type so that the refusal is about the path and not a 415 for the body's
        // type.
        httplib::Request req;
        req.method = c.method;
        req.path = c.path;
        if (req.method == "POST") req.set_header("Content-Type", "application/json");
        auto res = client.send(req);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
        const json body = json::parse(res->body, nullptr, false);
        EXPECT_NE(error(body).find(c.message), std::string::npos) << res->body;
    }
    // The largest numbers still read.
    get("/api/state?sounds_after=18446744073709551615&log_after=0");
    EXPECT_EQ(client.Get("/api/gauges/COM1_Corvane_QT3/picture.png?scale=4&v=7")->status, 200);
}

// The page's own files are served. Every traversal attempt, plain, percent-encoded or with
// backslashes, must fail with 400 or above and leak neither the text of a system password file nor
// a panel configuration section.
TEST_F(ServerTest, OnlyThePagesOwnFilesAreServed)
{
    for (const char* path : {"/", "/app.js", "/style.css", "/sound/click.wav"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
    }
    for (const char* path : {"/../../../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/sound/../index.html",
                             "/sound/..%2f..%2fCMakeCache.txt", "/..%5c..%5cetc%5cpasswd", "/panels/default/panel.cfg",
                             "/api/gauges/..%2f..%2fetc/picture.png", "/index.html/.."}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_GE(res->status, 400) << path;
        EXPECT_EQ(res->body.find("root:"), std::string::npos) << path;
        EXPECT_EQ(res->body.find("[Window00]"), std::string::npos) << path;
    }
}

TEST_F(ServerTest, ASecondServerOnTheSamePortIsRefusedWithAClearMessage)
{
    // A second server bound to the fixture's port must throw a runtime_error whose message names
    // the address and says the port is taken.
    host::web::Server second(workbench);
    try {
        second.bind(port);
        FAIL() << "a second server took port " << port;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("127.0.0.1:" + std::to_string(port) + ": the port is taken"), std::string::npos)
            << e.what();
    }
    // The failed bind must leave the first server's listening socket working.
    EXPECT_TRUE(client.Get("/api/state")) << "the first still answers";
}

TEST_F(ServerTest, FlightControlsGoThroughTheSimulation)
{
    const double t0 = state()["time_s"];
    post("/api/pause", R"({"paused": true})", 200);
    // 18 frames make one second, as the event log tests count them. Paused, the time does not
    // move.
    workbench.advance(18);
    EXPECT_EQ(state()["time_s"], t0) << "paused, the clocks stand";
    post("/api/pause", R"({"paused": false})", 200);
    workbench.advance(18);
    // Unpaused, the same 18 frames advance time_s by exactly 1.0 s.
    EXPECT_NEAR(state()["time_s"].get<double>() - t0, 1.0, 1e-9);

    // A 2 s power failure: the bus is off after one frame and back on its own after 36 more
    // frames.
    post("/api/power-failure", R"({"seconds": 2})", 200);
    workbench.advance(1);
    EXPECT_FALSE(state()["power"]);
    workbench.advance(2 * 18);
    EXPECT_TRUE(state()["power"]) << "the bus comes back by itself";
    // Unlike the failure, switching the power off shows in the state at once, with no frame
    // advanced.
    post("/api/power", R"({"on": false})", 200);
    EXPECT_FALSE(state()["power"]);

    // A jump to the third waypoint: over it, with the fourth ahead.
    const json flight = get("/api/flight");
    // route[2] is the third waypoint, and its distance_nm is measured along the route from the
    // start. A jump by that distance lands on it with the fourth waypoint, index 3, as TO.
    const json& sjc = flight["route"][2];
    post("/api/jump", json{{"nm", sjc["distance_nm"]}}.dump(), 200);
    const json aircraft = state()["aircraft"];
    EXPECT_NEAR(aircraft["lat"].get<double>(), sjc["lat"].get<double>(), 1e-6);
    EXPECT_NEAR(aircraft["lon"].get<double>(), sjc["lon"].get<double>(), 1e-6);
    EXPECT_EQ(aircraft["to_index"], 3);
    // Fifty nm past the route's length: to_index equals the route's size, which means no TO
    // waypoint.
    post("/api/jump", json{{"nm", flight["length_nm"].get<double>() + 50}}.dump(), 200);
    EXPECT_EQ(state()["aircraft"]["to_index"], flight["route"].size()) << "beyond the end: no TO waypoint";

    // Restart sets the TO waypoint back to index 1 and powers the bus again, even though it was
    // switched off above.
    post("/api/restart", "{}", 200);
    EXPECT_EQ(state()["aircraft"]["to_index"], 1);
    EXPECT_TRUE(state()["power"]) << "the flight starts with the bus live";
    EXPECT_EQ(get("/api/flights")["flights"], json::array({"default"}));
    post("/api/flight", R"({"name": "default"})", 200);

}

TEST_F(ServerTest, APanelIsChosenOnlyAmongThePanelsFolderAndTheFlightGoesOn)
{
    // The current panel, "web", is not among those listed, and a request to load it by that name
    // is refused like the path escapes.
    const json list = get("/api/panels");
    EXPECT_EQ(list["panels"], json::array({"catalogue", "default"}));
    EXPECT_EQ(list["current"], "web");
    const json before = get("/api/panel");
    const uint64_t epoch = state()["panel_epoch"];
    for (const char* name : {"../tests/host/web", "..", "/etc", "default/../catalogue", "default/", "", "web"})
        EXPECT_NE(error(post("/api/panel", json{{"name", name}}.dump(), 404)), "") << name;
    // The panel's description and panel_epoch are compared before and after, so a refused name
    // must not even reload the panel.
    EXPECT_EQ(get("/api/panel"), before) << "a refused panel changes nothing";
    EXPECT_EQ(state()["panel_epoch"], epoch);

    // Ten seconds of flight, so that the time check after the switch would notice a reset.
    workbench.advance(18 * 10);
    const double t = state()["time_s"];
    post("/api/panel", R"({"name": "default"})", 200);
    const json s = state();
    EXPECT_EQ(s["panel"], "default");
    EXPECT_GT(s["panel_epoch"].get<uint64_t>(), epoch);
    EXPECT_GE(s["time_s"].get<double>(), t) << "the flight goes on under the new panel";
    std::vector<std::string> shown;
    const json panel = get("/api/panel");
    for (const json& w : panel["windows"])
        for (const json& g : w["gauges"]) shown.push_back(g["name"]);
    EXPECT_GT(shown.size(), 2u);
    // Every gauge of the new panel must have a version in the state and a picture that can be
    // served.
    for (const std::string& name : shown) {
        EXPECT_TRUE(s["gauges"].contains(name)) << name;
        auto res = client.Get(("/api/gauges/" + name + "/picture.png").c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << name;
    }
}

TEST_F(ServerTest, ATimeJumpRunsTheFlightAheadEvenWhenPaused)
{
    post("/api/pause", R"({"paused": true})", 200);
    const json before = state();
    // Zero, a negative value, more than 120 minutes, a number too large to read and a string are
    // all refused, and the time stays as it was.
    for (const char* minutes : {"0", "-5", "121", "1e600", "\"ten\""})
        post("/api/time-jump", std::string(R"({"minutes": )") + minutes + "}", 400);
    EXPECT_EQ(state()["time_s"], before["time_s"]);
    post("/api/time-jump", R"({"minutes": 10})", 200);
    const json after = state();
    // Ten minutes are exactly 600 s, even though the simulation is paused.
    EXPECT_NEAR(after["time_s"].get<double>() - before["time_s"].get<double>(), 600.0, 1e-6);
    EXPECT_GT(after["aircraft"]["to_index"].get<int>(), before["aircraft"]["to_index"].get<int>())
        << "ten minutes bring the aircraft past Woodside";
    // A jump raises flight_epoch, the counter a page can use to see that the flight moved other
    // than frame by frame.
    EXPECT_GT(after["flight_epoch"].get<uint64_t>(), before["flight_epoch"].get<uint64_t>());
    workbench.advance(18);
    EXPECT_EQ(state()["time_s"], after["time_s"]) << "still paused after the jump";
}

TEST_F(ServerTest, AnEditedTokenIsHeldUntilReleasedWhileTheSimulationChangesUnderneath)
{
    // Reads the token's "held" flag from the state; a token that is missing counts as not held.
    auto held = [&](int32_t number) {
        const json s = state();
        for (const json& t : s["tokens"])
            if (t["token"] == number) return t["held"].get<bool>();
        return false;
    };
    const json before = token(host::token::COM1_STANDBY);
    // A BCD digit above 9, which no key event could make.
    post("/api/tokens", R"({"token": 617, "value": 6250})", 200);   // 0x186A
    post("/api/click", R"({"gauge": "COM1_Corvane_QT3", "x": 50, "y": 70})", 200);    // power on
    workbench.advance(2);
    // A channel step while the token is held: the held value stays, and the step shows only after
    // the release.
    post("/api/click", R"({"gauge": "COM1_Corvane_QT3", "x": 570, "y": 70})", 200);   // one channel up
    workbench.advance(2);
    EXPECT_EQ(token(host::token::COM1_STANDBY), 0x186A);
    EXPECT_TRUE(held(host::token::COM1_STANDBY));
    // 1, 8, 6 and 10 through "1%d%d.%d%d": 118.610, shown as 118.61.
    EXPECT_EQ(workbench.gauge_view(COM1)["elements"][2]["text"], "s118.61") << "the gauge reads the held value";

    post("/api/tokens/release", R"({"token": 617})", 200);
    workbench.advance(1);
    EXPECT_FALSE(held(host::token::COM1_STANDBY));
    const json after = token(host::token::COM1_STANDBY);
    EXPECT_NE(after, 0x186A);
    EXPECT_NE(after, before) << "the channel step made while held shows on release";
}

// The first message of an event stream, as the page reads it.
std::string first_event(int port)
{
    // Opens the event stream over a raw socket and reads until a "data: " line is followed by a
    // blank line, then returns that line's payload.
    RawConnection stream(port);
    stream.send("GET /api/stream HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n");
    std::string received;
    char buffer[65536];
    pollfd p{stream.fd(), POLLIN, 0};
    // While no "data: " has arrived, find() from npos also gives npos, so reading goes on. Each
    // poll waits at most 5 s; after a timeout the function returns whatever came.
    while (received.find("\n\n", received.find("data: ")) == std::string::npos && ::poll(&p, 1, 5000) > 0) {
        const ssize_t got = ::recv(stream.fd(), buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t data = received.find("data: ");
    if (data == std::string::npos) return received;
    // The 6 characters of "data: " are skipped, and the payload ends at the blank line.
    return received.substr(data + 6, received.find("\n\n", data) - data - 6);
}

// File names are whatever bytes the file system holds: a flight named in Latin-1 is shown with the bytes
// that are not UTF-8 replaced, in every answer and in the event stream.
TEST(ServerText, AFlightWhoseNameIsNotUtf8IsShownWithItsBytesReplaced)
{
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "flights_latin1";
    std::filesystem::create_directories(dir);
    // A file name that is not valid UTF-8, placed in a temporary directory so that the source
    // tree's flights stay untouched.
    const std::filesystem::path flight = dir / "K\xF6ln-\xFF.toml";
    std::filesystem::copy_file(std::filesystem::path(SOURCE_DIR) / "flights/default.toml", flight,
                               std::filesystem::copy_options::overwrite_existing);
    host::web::WorkbenchSetup setup = two_radios_setup();
    setup.setup = host::read_setup({}, std::filesystem::path(SOURCE_DIR) / "tests/host/web/two_radios.cfg", flight);
    setup.flights_dir = dir;
    host::web::Workbench workbench(std::move(setup));
    host::web::Server server(workbench);
    const int port = server.bind(0);
    std::thread serving([&] { server.run(); });
    // One frame is run so that there is a state for the stream's first message to carry.
    workbench.advance(1);

    const std::string event = first_event(port);
    // valid_utf8 leaves valid text unchanged, so equality here means the event was already valid
    // UTF-8.
    EXPECT_EQ(host::web::valid_utf8(event), event);
    // Each invalid byte of the name becomes the three-byte encoding of the replacement character.
    EXPECT_EQ(json::parse(event, nullptr, false).value("flight", std::string()), "K\xEF\xBF\xBDln-\xEF\xBF\xBD") << event.substr(0, 200);
    httplib::Client client(host::web::LOOPBACK, port);
    for (const char* path : {"/api/state", "/api/flights", "/api/flight", "/api/trace.jsonl"}) {
        auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_EQ(host::web::valid_utf8(res->body), res->body) << path;
    }
    EXPECT_EQ(json::parse(client.Get("/api/flights")->body)["current"], "K\xEF\xBF\xBDln-\xEF\xBF\xBD");
    server.stop();
    serving.join();
    // Removed only after the server has stopped, so that no request can still be reading the file.
    std::filesystem::remove_all(dir);
}

TEST(ServerText, InvalidBytesAreReplacedAndCutTextKeepsWholeCharacters)
{
    using host::web::valid_utf8;
    struct Case {
        std::string in, out;
    };
    // Each byte of an invalid sequence gets its own replacement: two bytes of an overlong form
    // give two replacements, three bytes of a surrogate give three.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3\xB6", "\xC3\xB6"},                          // one character of two bytes
        {"\xF6", "\xEF\xBF\xBD"},                             // Latin-1
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},            // an overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // beyond U+10FFFF
        {"a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},           // cut mid-character
    };
    for (const Case& c : cases) EXPECT_EQ(valid_utf8(c.in), c.out) << c.in;
    // The limit counts bytes, and the "..." is not counted. With a limit of 3, taking "ab" plus
    // the two-byte character would need 4 bytes, so the text is cut before the character; with 4
    // the character fits.
    EXPECT_EQ(host::web::cut_short("ab\xC3\xB6" "cd", 3), "ab...");
    EXPECT_EQ(host::web::cut_short("ab\xC3\xB6" "cd", 4), "ab\xC3\xB6...");
    // Text within the limit is returned whole, with no "...".
    EXPECT_EQ(host::web::cut_short("short", 5), "short");
}

// A page opening asks for every gauge's picture at once, beside its event stream. Connections that arrive
// before the server gets to accept them must wait their turn, not be dropped: here 64 requests are sent
// before the server accepts anything, and every one is answered.
TEST(ServerConnections, ManyArrivingAtOnceAreAllAnswered)
{
    host::web::Workbench workbench{two_radios_setup()};
    host::web::Server server{workbench};
    // Bound but not yet run, so that no connection is accepted while the clients below connect.
    const int port = server.bind(0);

    constexpr int CONNECTIONS = 64;
    std::vector<int> sockets;
    for (int i = 0; i < CONNECTIONS; ++i) {
        // Non-blocking sockets, so connect() returns at once instead of waiting for an accept. Its
        // result is ignored because a non-blocking connect normally reports that it is still in
        // progress.
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(s, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to);
        sockets.push_back(s);
    }
    // Every handshake has come as far as it can before anything is accepted.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string request =
        "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n";
    // Each request is sent before run() starts, so every one waits in the kernel's queue.
    for (const int s : sockets) ::send(s, request.data(), request.size(), MSG_NOSIGNAL);

    std::thread serving([&] { server.run(); });
    // A dropped connection would end, or stay silent, long after this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The milliseconds left until the shared 5 s deadline, clamped at 0, because a negative
    // timeout would make poll() wait without limit.
    const auto left_ms = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<int64_t>(0, left.count()));
    };
    int answered = 0;
    for (const int s : sockets) {
        std::string reply;
        pollfd p{s, POLLIN, 0};
        char buffer[4096];
        // Twelve bytes are enough to compare "HTTP/1.1 200"; the rest of the reply is not read.
        while (reply.size() < 12 && ::poll(&p, 1, left_ms()) > 0) {
            const ssize_t got = ::recv(s, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(got));
        }
        if (reply.rfind("HTTP/1.1 200", 0) == 0) ++answered;
        ::close(s);
    }
    server.stop();
    serving.join();
    EXPECT_EQ(answered, CONNECTIONS);
}

} // namespace

TEST_F(ServerTest, TheLogCountsRepeatsFiltersAndTimesFromTheFlightsStart)
{
    // Ninety frames, 5 s, before the power click, so the log's times can be checked against the
    // flight's start.
    workbench.advance(90);
    post("/api/click", window_point(COM1, 50, 70).dump(), 200);   // power on
    workbench.advance(1);
    // The transfer key pressed frame after frame: one line, counting.
    for (int i = 0; i < 10; ++i) {
        // One swap each frame for ten frames: the log merges them into one line with count 10 and
        // 18 a second.
        post("/api/click", R"({"gauge": "COM1_Corvane_QT3", "x": 120, "y": 90})", 200);
        workbench.advance(1);
    }
    const json swaps = get("/api/log?kind=event&gauge=COM1_Corvane_QT3")["log"];
    ASSERT_EQ(swaps.size(), 1u) << swaps;
    EXPECT_EQ(swaps[0]["count"], 10);
    EXPECT_NEAR(swaps[0]["rate"].get<double>(), 18.0, 0.01);
    // The first swap comes after 90 frames, the power-on frame and one more, so about 92/18 s; the
    // tolerance allows one frame either way.
    EXPECT_NEAR(swaps[0]["time_s"].get<double>(), 92 / 18.0, 0.2) << "seconds since the flight started";
    EXPECT_TRUE(get("/api/log?gauge=COM2_Corvane_QT3")["log"].empty());
    const json sounds = get("/api/log?kind=sound")["log"];
    ASSERT_FALSE(sounds.empty());
    for (const json& e : sounds) EXPECT_EQ(e["kind"], "sound");
    // The flight again from its start: so does the time, and the next swap is a line of its own.
    post("/api/restart", "{}", 200);
    workbench.advance(2);
    post("/api/click", R"({"gauge": "COM1_Corvane_QT3", "x": 120, "y": 90})", 200);
    workbench.advance(1);
    const json again = get("/api/log?kind=event")["log"];
    ASSERT_EQ(again.size(), 2u) << again;
    EXPECT_EQ(again[1]["count"], 1);
    EXPECT_LT(again[1]["time_s"].get<double>(), 1.0);
}

TEST_F(ServerTest, PowerUpAllSwitchesTheBusAndEveryRadioOn)
{
    // The bus is switched off first, so that power-up has to turn it on as well as the radios.
    post("/api/power", R"({"on": false})", 200);
    post("/api/power-up", "{}", 200);
    workbench.advance(2);
    EXPECT_TRUE(state()["power"]);
    for (const char* gauge : {COM1, COM2}) {
        const json view = get(std::string("/api/gauges/") + gauge);
        // A lit radio shows two string elements that are not hidden, its active and standby
        // frequencies.
        const auto lit = std::count_if(view["elements"].begin(), view["elements"].end(), [](const json& e) {
            return e["kind"] == "string" && !e["hidden"].get<bool>();
        });
        EXPECT_EQ(lit, 2) << gauge << " shows its two frequencies: " << view;
    }
    EXPECT_EQ(logged("sound").size(), 2u) << "one click of each power knob";
    // A second power-up finds every knob already on, so it moves none, and the number of sounds
    // stays at two.
    post("/api/power-up", "{}", 200);
    workbench.advance(2);
    EXPECT_EQ(logged("sound").size(), 2u) << "switched on already: no knob moves";
}
