/*
 * Runs one Panel and its simulation for the web server and answers its requests, with every shared
 * member guarded by mutex_. A thread started by start() runs frames on a fixed tick; each frame
 * also logs events, sounds, named variables and trace lines and samples the aircraft's track, and
 * each tick ends in publish_locked, which gives a gauge a new picture version only when its pixels
 * changed and wakes anyone in wait_for_publish. Pictures are composed under draw_mutex_ taken
 * inside mutex_, while PNGs are encoded outside both from a copy. Each user action is passed to
 * the session recorder with the frame it happened before, and opening another panel or flight
 * bumps an epoch that pages compare.
 */
#include "workbench.h"

#include "draw/panel_picture.h"
#include "draw/png_file.h"
#include "module/bitmap_source.h"
#include "panel/panel_config.h"
#include "run/switch_on.h"
#include "sim/audio_model.h"
#include "sim/flight_file.h"
#include "sim/geo.h"
#include "sim/radio_range.h"
#include "sim/simulation_names.h"
#include "sim/tokens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace host::web {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// One simulated tick of real time.
constexpr auto TICK = std::chrono::microseconds(1000000 / TICKS_PER_SECOND);
// The aircraft's track on the map: a point every this many seconds of flight.
constexpr double TRAIL_EVERY_S = 5.0;
// When the track reaches this many points it is thinned to every other point and grows again: at
// one point per 5 s, the first thinning comes after 100000 s of flight.
constexpr std::size_t TRAIL_CAPACITY = 20000;
// Only the newest sounds are kept: a page asking for sounds after a sequence number older than the
// oldest kept never sees the ones dropped.
constexpr std::size_t SOUND_CAPACITY = 200;

// Maps a hotspot's cursor constant to the word the page uses; any other value reads as "none".
const char* cursor_name(int32_t cursor)
{
    switch (cursor) {
    case CURSOR_UPARROW: return "up";
    case CURSOR_DOWNARROW: return "down";
    case CURSOR_HAND: return "hand";
    default: return "none";
    }
}

// The return after the switch covers a value outside the three named kinds.
const char* navaid_kind(NavaidKind kind)
{
    switch (kind) {
    case NavaidKind::Vor: return "vor";
    case NavaidKind::Localizer: return "localizer";
    case NavaidKind::Marker: return "marker";
    }
    return "vor";
}

// %g drops trailing zeros: (12.5, 3.0) reads "(12.5, 3)".
std::string point_text(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", x, y);
    return text;
}

// Sixteen bytes hold "HH:MM:SS" and its terminator; snprintf cuts anything longer rather than
// overrunning.
std::string utc_text(const SimClock& clock)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", clock.utc_hour(), clock.utc_minute(), clock.utc_second());
    return text;
}

} // namespace

// Versions start from the wall clock in microseconds, which grows far faster than frames run, so a
// later run of the server does not hand out a picture version an earlier one gave.
Workbench::Workbench(WorkbenchSetup setup)
    : setup_(std::move(setup)),
      version_base_(static_cast<uint64_t>(
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count()))
{
    if (setup_.setup.flight) {
        flight_path_ = setup_.setup.flight->file;
        // The flight's name is its file's stem, so "flights/a.toml" is "a", as flights() lists it.
        flight_name_ = flight_path_.stem().string();
    }
    // The panel's name is the folder holding its panel.cfg, as panels() lists it.
    if (setup_.setup.config) panel_name_ = setup_.setup.config->file.parent_path().filename().string();
    open_locked();
}

// Rebuilds everything from setup_: the constructor calls it before any other thread exists, every
// other caller must hold mutex_.
void Workbench::open_locked()
{
    // The gauges of the panel before go first: their modules unload, so that the new ones load afresh.
    if (panel_) version_base_ += panel_->frame_count() + 1;
    // Pictures go before the panel since they hold the bitmaps of its gauges' modules.
    pictures_.clear();
    panel_.reset();
    panel_ = std::make_unique<Panel>();
    // The new panel's event and sound lists start again, and so do the positions read from them.
    events_seen_ = sounds_seen_ = 0;
    vars_seen_.clear();
    trace_.clear();
    recorder_ = TraceRecorder(TraceRecorder::Listing::changes);
    trail_.clear();
    // Far enough back that the first frame with an aircraft takes a point whatever its flight
    // time.
    last_trail_s_ = -1e9;
    log_.new_flight();

    ScriptOptions options;
    options.module_dirs = setup_.module_dirs;
    start_setup(*panel_, setup_.setup, options);
    // The frames start_setup ran, such as switching radios on, which a recorded script runs itself
    // before its first tick.
    setup_frames_ = panel_->frame_count();
    // Every gauge drawn once, so that each has a faceplate to show and a size to be placed at.
    panel_->frame();
    // Compositors must exist before publish_locked, which updates them.
    build_pictures_locked();
    log_locked();
    publish_locked();
}

// Gives each gauge a compositor, its faceplate size from a first compose, and the size it is
// placed at where the panel places it; an unplaced gauge keeps its faceplate size.
void Workbench::build_pictures_locked()
{
    pictures_.clear();
    // picture_png compares this count to tell that an encode it started belongs to pictures since
    // replaced.
    ++pictures_built_;
    for (const auto& g : panel_->gauges()) {
        Picture& p = pictures_[g->name()];
        p.bitmaps = module_bitmaps(g->module());
        p.compositor = std::make_unique<draw::Compositor>(g->name(), *p.bitmaps, fonts_);
        const draw::Image face = p.compositor->compose(g->elements());
        p.face_width = face.width();
        p.face_height = face.height();
        p.width = face.width();
        p.height = face.height();
        if (const GaugePlacement* at = panel_->placement(g->name())) {
            const draw::PlacedSize size = draw::placed_size(*at, face.width(), face.height());
            p.width = size.width;
            p.height = size.height;
        }
    }
}

// The simulation's thread is joined before the members it uses are destroyed.
Workbench::~Workbench()
{
    stop();
}

// A second start() while running does nothing, so there is never more than one thread.
void Workbench::start()
{
    std::lock_guard lock(mutex_);
    if (running_) return;
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

// The flag is cleared under the lock so run() sees it at its next check; join waits for the tick
// in progress to end, and a second call finds nothing to join.
void Workbench::stop()
{
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    published_cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// Each tick runs its frames and publishes once under the lock, then notifies outside it so that
// woken waiters do not block on the lock just released.
void Workbench::run()
{
    auto next = Clock::now();
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (!running_) return;
            // While paused the panel goes on drawing and taking clicks; only the simulation stands.
            const int frames = paused_ ? 1 : speed_;
            for (int i = 0; i < frames; ++i) frame_locked();
            publish_locked();
        }
        published_cv_.notify_all();
        // Ticks follow a fixed schedule, not a fixed sleep, so the time a tick takes does not add
        // up: behind by less than a second, sleep_until returns at once and ticks run back to back
        // to catch up.
        next += TICK;
        const auto now = Clock::now();
        // A machine too busy to keep up falls behind rather than racing to catch up.
        if (now > next + std::chrono::seconds(1)) next = now;
        std::this_thread::sleep_until(next);
    }
}

// Runs the frames on the caller's thread, between the simulation thread's ticks, publishing once
// at the end rather than after each.
void Workbench::advance(uint64_t frames)
{
    {
        std::lock_guard lock(mutex_);
        for (uint64_t i = 0; i < frames; ++i) frame_locked();
        publish_locked();
    }
    published_cv_.notify_all();
}

// Each frame is logged, and every TRAIL_EVERY_S seconds of flight time adds the aircraft's
// position to the track.
void Workbench::frame_locked()
{
    panel_->frame();
    log_locked();
    if (const Aircraft* a = panel_->sim().aircraft()) {
        const double t = panel_->sim().clock().flight_seconds();
        if (t - last_trail_s_ >= TRAIL_EVERY_S) {
            last_trail_s_ = t;
            // At 20000 points the indices 0, 2, ..., 19998 are kept, 10000 of them, and the new
            // point makes 10001.
            if (trail_.size() >= TRAIL_CAPACITY) {
                // Keep the whole track, at half the detail.
                std::vector<std::array<double, 2>> thinned;
                for (std::size_t i = 0; i < trail_.size(); i += 2) thinned.push_back(trail_[i]);
                trail_ = std::move(thinned);
            }
            trail_.push_back({a->state().position.lat, a->state().position.lon});
        }
    }
}

// Must hold mutex_; each call counts one publish, which wait_for_publish and state() report.
void Workbench::publish_locked()
{
    // A gauge's elements change far more often than what it shows: a switched-off radio still counts its
    // timers. Only a faceplate whose pixels differ from the last published one is a new picture, so that a
    // page fetches a picture only when there is something new to see.
    std::lock_guard draw_lock(draw_mutex_);
    for (const auto& g : panel_->gauges()) {
        Picture& p = pictures_[g->name()];
        // Version 0 means never published, so the first publish always composes and versions every
        // gauge.
        if (g->changes() == p.changes && p.version != 0) continue;
        p.changes = g->changes();
        const draw::Image& face = p.compositor->update(g->elements());
        if (face == p.shown && p.version != 0) continue;
        p.shown = face;
        // Base plus frame count grows with every frame, so a later change always gets a larger
        // version.
        p.version = version_base_ + panel_->frame_count();
    }
    ++published_;
}

// Turns what the last frame produced into log entries and, when anything was logged, one trace
// line.
void Workbench::log_locked()
{
    const Simulation& sim = panel_->sim();
    // Time since the flight started, which a restart or another flight starts again.
    const double t = sim.aircraft() ? sim.flight_seconds() : sim.seconds();
    const uint64_t frame = panel_->frame_count();
    // The first frame always writes a trace line, so a trace starts with one.
    bool logged = frame == 1;
    auto add = [&](std::string kind, std::string gauge, std::string what, std::string name, int64_t value) {
        log_.add(frame, t, std::move(kind), std::move(gauge), std::move(what), std::move(name), value);
        logged = true;
    };
    // The panel's lists keep only their newest entries, first() being the oldest index kept:
    // skipping up to it never reads an entry already dropped.
    events_seen_ = std::max(events_seen_, panel_->events().first());
    sounds_seen_ = std::max(sounds_seen_, panel_->sounds().first());
    for (; events_seen_ < panel_->events().size(); ++events_seen_) {
        const LoggedEvent& e = panel_->events()[events_seen_];
        add("event", std::string(e.gauge), std::to_string(e.event), std::string(event_name(e.event)), e.value);
    }
    for (; sounds_seen_ < panel_->sounds().size(); ++sounds_seen_) {
        const LoggedSound& s = panel_->sounds()[sounds_seen_];
        add("sound", std::string(s.gauge), std::string(s.file), "", 0);
        sounds_.push_back(Sound{++sound_seq_, std::string(s.gauge), std::string(s.file)});
        if (sounds_.size() > SOUND_CAPACITY) sounds_.pop_front();
    }
    auto vars = panel_->named_vars().published();
    // Variables are compared by name, so only a new one or a changed value is logged; one that
    // disappears is not.
    if (vars != vars_seen_) {
        for (const auto& [name, value] : vars) {
            auto old = std::find_if(vars_seen_.begin(), vars_seen_.end(), [&name = name](auto& v) { return v.first == name; });
            if (old == vars_seen_.end() || old->second != value) add("var", "", name, "", value);
        }
        vars_seen_ = std::move(vars);
    }
    if (logged) {
        const std::string& line = recorder_.write(*panel_);
        trace_.push_back(TraceLine{line, recorder_.listed_every_element()});
        // The trace keeps the newest TRACE_CAPACITY lines.
        if (trace_.size() > TRACE_CAPACITY) trace_.pop_front();
    }
}

// Returns the publish count after either a publish beyond `seen` or the timeout, whichever comes
// first; a caller tells which by comparing it with `seen`, and the predicate covers spurious
// wakeups.
uint64_t Workbench::wait_for_publish(uint64_t seen, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    published_cv_.wait_for(lock, timeout, [&] { return published_ > seen; });
    return published_;
}

uint64_t Workbench::published() const
{
    std::lock_guard lock(mutex_);
    return published_;
}

// Must hold mutex_; the returned reference lasts only while the lock is held.
Gauge& Workbench::gauge_locked(const std::string& name)
{
    Gauge* g = panel_->find(name);
    if (!g) throw WorkbenchError(404, "no gauge " + name + " on the panel");
    return *g;
}

// A window's size is the extent of its gauges' placed rectangles from its origin, so a window with
// no placed gauge reports 0 by 0; unplaced gauges are left out.
json Workbench::panel_description()
{
    std::lock_guard lock(mutex_);
    json windows = json::array();
    for (std::size_t w = 0; w < panel_->windows().size(); ++w) {
        const PanelWindow& window = panel_->windows()[w];
        json gauges = json::array();
        int width = 0, height = 0;
        for (const auto& g : panel_->gauges()) {
            const GaugePlacement* at = panel_->placement(g->name());
            if (!at || at->window != static_cast<int>(w)) continue;
            const Picture& p = pictures_.at(g->name());
            json hotspots = json::array();
            for (const HotspotView& h : g->hotspots())
                hotspots.push_back(json{{"number", h.number},
                                        {"x", h.record->x},
                                        {"y", h.record->y},
                                        {"width", h.record->width},
                                        {"height", h.record->height},
                                        {"cursor", cursor_name(h.record->cursor)}});
            gauges.push_back(json{{"name", g->name()},
                                  {"x", at->x},
                                  {"y", at->y},
                                  {"width", p.width},
                                  {"height", p.height},
                                  {"face_width", p.face_width},
                                  {"face_height", p.face_height},
                                  {"hotspots", std::move(hotspots)}});
            width = std::max(width, at->x + p.width);
            height = std::max(height, at->y + p.height);
        }
        windows.push_back(json{{"index", w},
                               {"section", window.section},
                               {"title", window.title},
                               {"visible", window.visible},
                               {"width", width},
                               {"height", height},
                               {"gauges", std::move(gauges)}});
    }
    return json{{"windows", std::move(windows)}};
}

// Without a flight every list is empty and the name null, so a page always finds the same keys.
json Workbench::flight_description()
{
    std::lock_guard lock(mutex_);
    const Flight* f = panel_->sim().flight();
    if (!f) return json{{"name", nullptr}, {"route", json::array()}, {"navaids", json::array()}, {"trail", json::array()}};
    json route = json::array();
    double along_m = 0.0;
    for (std::size_t i = 0; i < f->route.size(); ++i) {
        const Waypoint& w = f->route[i];
        // Distance is cumulative along the route: legs of 10 and 15 nm give 0, 10 and 25.
        if (i) along_m += geo::distance_m(f->route[i - 1].position, w.position);
        route.push_back(json{{"ident", w.ident},
                             {"lat", w.position.lat},
                             {"lon", w.position.lon},
                             {"altitude_ft", w.altitude_ft},
                             {"distance_nm", along_m / geo::METRES_PER_NM}});
    }
    json navaids = json::array();
    for (const Navaid& n : f->navaids)
        navaids.push_back(json{{"ident", n.ident},
                               {"kind", navaid_kind(n.kind)},
                               {"lat", n.position.lat},
                               {"lon", n.position.lon},
                               {"frequency_mhz", n.frequency / 1000.0},
                               {"dme", n.dme},
                               {"course_deg", n.course_deg},
                               {"marker", n.marker},
                               // The map's circle: a VOR's service volume low down, unless it has a range of its own.
                               {"range_nm", n.kind == NavaidKind::Vor && n.range_nm <= 0 ? vor_service_range_nm(n.vor_class, 0) : n.range_nm}});
    json trail = json::array();
    // A jump leaves a NaN point, which the JSON writer turns into null, marking where the track
    // breaks.
    for (const auto& p : trail_) trail.push_back(json::array({p[0], p[1]}));
    return json{{"name", flight_name_},
                {"route", std::move(route)},
                {"length_nm", along_m / geo::METRES_PER_NM},
                {"navaids", std::move(navaids)},
                {"trail", std::move(trail)}};
}

// `sounds_after` and `log_after` are the sequence numbers a page has already seen, so each answer
// carries only what is newer.
json Workbench::state(uint64_t sounds_after, uint64_t log_after)
{
    std::lock_guard lock(mutex_);
    const Simulation& sim = panel_->sim();
    json s;
    s["frame"] = panel_->frame_count();
    s["published"] = published_;
    s["time_s"] = sim.seconds();
    s["flight_time_s"] = sim.aircraft() ? sim.flight_seconds() : sim.seconds();
    s["utc"] = utc_text(sim.clock());
    s["paused"] = paused_;
    s["speed"] = speed_;
    s["power"] = sim.avionics_power();
    s["flight"] = flight_name_;
    s["flight_epoch"] = flight_epoch_;
    s["panel"] = panel_name_;
    s["panel_epoch"] = panel_epoch_;
    if (const Aircraft* a = sim.aircraft()) {
        const AircraftState& st = a->state();
        s["aircraft"] = json{{"lat", st.position.lat},
                             {"lon", st.position.lon},
                             {"altitude_ft", st.altitude_ft},
                             {"heading_deg", st.heading_deg},
                             {"track_deg", st.track_deg},
                             {"ground_speed_kt", st.ground_speed_kt},
                             {"to_index", a->to_index()}};
    } else {
        s["aircraft"] = nullptr;
    }
    // A held marker value may be anything, NaN and 1e300 included: only the three beacons are named.
    s["marker"] = audio_selections(sim).marker_beacon;
    s["marker_audio"] = sim.number(token::MARKER_AUDIO) != 0.0;

    json gauges = json::object();
    // Sorted by token, each token read by any gauge is listed once with every gauge that reads it.
    std::map<int32_t, std::vector<std::string>> readers;
    for (const auto& g : panel_->gauges()) {
        // A page fetches a gauge's picture only when this version differs from the one it has.
        gauges[g->name()] = pictures_.at(g->name()).version;
        for (int32_t t : panel_->tokens_read(*g)) readers[t].push_back(g->name());
    }
    s["gauges"] = std::move(gauges);
    json tokens = json::array();
    for (const auto& [t, names] : readers) {
        // As the gauges read it.
        const bool integer = token::is_integer(t);
        const VAR_VALUE v = sim.value(t);
        json value = integer ? json(v.i) : json(v.f);
        tokens.push_back(json{{"token", t}, {"name", token_name(t)}, {"value", value}, {"integer", integer},
                              {"held", sim.held(t)}, {"read_by", names}});
    }
    s["tokens"] = std::move(tokens);
    json vars = json::object();
    for (const auto& [name, value] : panel_->named_vars().published()) vars[name] = value;
    s["vars"] = std::move(vars);

    json sounds = json::array();
    for (const Sound& snd : sounds_)
        if (snd.seq > sounds_after) sounds.push_back(json{{"seq", snd.seq}, {"gauge", snd.gauge}, {"file", snd.file}});
    s["sounds"] = std::move(sounds);
    s["sound_seq"] = sound_seq_;
    s["log"] = log_.after(log_after);
    s["log_seq"] = log_.count();
    s["recording"] = session_.active();
    return s;
}

json Workbench::log(uint64_t after, const LogFilter& filter)
{
    std::lock_guard lock(mutex_);
    return json{{"log", log_.after(after, filter)}, {"log_seq", log_.count()}};
}

// The folder is listed outside the lock; a missing folder leaves `ec` set and the list empty. Only
// regular .toml files count, by stem, sorted.
json Workbench::flights()
{
    json names = json::array();
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(setup_.flights_dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".toml") found.push_back(entry.path().stem().string());
    std::sort(found.begin(), found.end());
    for (auto& n : found) names.push_back(n);
    std::lock_guard lock(mutex_);
    return json{{"flights", std::move(names)}, {"current", flight_name_}};
}

json Workbench::gauge_view(const std::string& gauge)
{
    std::lock_guard lock(mutex_);
    const Gauge& g = gauge_locked(gauge);
    json elements = json::array();
    for (const ElementView& v : g.elements()) elements.push_back(element_record(v));
    return json{{"gauge", g.name()}, {"version", pictures_.at(gauge).version}, {"elements", std::move(elements)}};
}

// `version` returns the version of the pixels sent; each scale's PNG is cached with the version it
// was encoded from.
std::string Workbench::picture_png(const std::string& gauge, int scale, uint64_t& version)
{
    if (scale < 1 || scale > 4) throw WorkbenchError(400, "scale " + std::to_string(scale) + ": 1 to 4");
    // The picture as published, never the elements as they are now: a version always shows the same pixels.
    draw::Image face;
    int width = 0, height = 0;
    uint64_t built = 0;
    {
        std::lock_guard lock(mutex_);
        gauge_locked(gauge);
        const Picture& picture = pictures_.at(gauge);
        // Each picture's PNG cache is read and written only under draw_mutex_ as well.
        std::lock_guard draw_lock(draw_mutex_);
        version = picture.version;
        if (auto cached = picture.png.find(scale);
            cached != picture.png.end() && cached->second.first == version && !cached->second.second.empty())
            return cached->second.second;
        face = picture.shown;
        width = picture.width;
        height = picture.height;
        built = pictures_built_;
    }
    // Encoded outside the locks, which the simulation's thread takes to publish each frame.
    // A gauge placed at its faceplate's own size only needs its pixels repeated.
    const bool own_size = width == face.width() && height == face.height();
    std::string png = draw::encode_png(own_size ? draw::scaled(face, scale)
                                                : draw::resized(face, width * scale, height * scale));
    // Kept for the next page that asks, unless another panel has replaced the pictures meanwhile.
    std::lock_guard lock(mutex_);
    // The encode is cached only if the pictures were not rebuilt meanwhile, and never over an
    // encode of a later version that finished first.
    if (auto picture = pictures_.find(gauge); picture != pictures_.end() && pictures_built_ == built) {
        std::lock_guard draw_lock(draw_mutex_);
        auto& cached = picture->second.png[scale];
        if (cached.first <= version) cached = {version, png};
    }
    return png;
}

std::string Workbench::trace_jsonl()
{
    std::lock_guard lock(mutex_);
    // From the oldest kept line that lists every element: the lines of changes before it have lost theirs.
    auto from = std::find_if(trace_.begin(), trace_.end(), [](const TraceLine& l) { return l.every_element; });
    std::string out;
    for (auto line = from; line != trace_.end(); ++line) {
        out += line->text;
        out += '\n';
    }
    return out;
}

// Must hold mutex_; x and y are faceplate pixels, truncated to whole ones.
ClickResult Workbench::click_locked(Gauge& gauge, double x, double y)
{
    const Picture& p = pictures_.at(gauge.name());
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || x >= p.face_width || y >= p.face_height)
        throw WorkbenchError(422, "the point " + point_text(x, y) + " lies outside " +
                                      gauge.name() + "'s faceplate (" + std::to_string(p.face_width) + " x " +
                                      std::to_string(p.face_height) + ")");
    ClickResult r;
    r.gauge = gauge.name();
    r.x = static_cast<int>(x);
    r.y = static_cast<int>(y);
    r.hotspot = panel_->click_at(gauge, r.x, r.y);
    r.frame = panel_->frame_count();
    // Hotspot numbers start at 1, so number n is entry n-1; 0 or less means no hotspot was hit and
    // nothing is recorded.
    if (r.hotspot > 0)
        session_.click(r.frame, r.gauge, gauge.hotspots()[static_cast<std::size_t>(r.hotspot) - 1].name, r.hotspot);
    return r;
}

ClickResult Workbench::click_gauge(const std::string& gauge, double x, double y)
{
    std::lock_guard lock(mutex_);
    return click_locked(gauge_locked(gauge), x, y);
}

// A click in window coordinates goes to the topmost gauge under it, in that gauge's faceplate
// pixels.
ClickResult Workbench::click_window(int window, double x, double y)
{
    std::lock_guard lock(mutex_);
    if (window < 0 || window >= static_cast<int>(panel_->windows().size()))
        throw WorkbenchError(404, "the panel has no window " + std::to_string(window));
    if (std::isfinite(x) && std::isfinite(y)) {
        // The gauge drawn last lies on top.
        const auto& gauges = panel_->gauges();
        for (auto it = gauges.rbegin(); it != gauges.rend(); ++it) {
            const GaugePlacement* at = panel_->placement((*it)->name());
            if (!at || at->window != window) continue;
            const Picture& p = pictures_.at((*it)->name());
            if (x < at->x || y < at->y || x >= at->x + p.width || y >= at->y + p.height) continue;
            // Placed size is scaled back to the faceplate: a gauge at (100, 50) placed 200 by 100
            // with a 100 by 50 face, clicked at (150, 70), gets (25, 10).
            return click_locked(**it, (x - at->x) * p.face_width / p.width, (y - at->y) * p.face_height / p.height);
        }
    }
    // NaN or infinite coordinates skip the search and end here too.
    throw WorkbenchError(422, "no gauge at " + point_text(x, y) + " in window " +
                                  panel_->windows()[window].section);
}

// Only pausing is refused while recording; resuming is not.
void Workbench::pause(bool paused)
{
    std::lock_guard lock(mutex_);
    // A script runs every frame it counts: it cannot stand the simulation still.
    if (paused) refuse_while_recording_locked("pause");
    paused_ = paused;
    panel_->sim().freeze(paused);
}

void Workbench::refuse_while_recording_locked(const char* what)
{
    if (session_.active())
        throw WorkbenchError(422, std::string("a recorded script cannot ") + what + ": finish the recording first");
}

// The speed is checked before taking the lock, so a bad request never waits on the simulation.
void Workbench::set_speed(int speed)
{
    if (std::find(std::begin(SPEEDS), std::end(SPEEDS), speed) == std::end(SPEEDS))
        throw WorkbenchError(400, "speed " + std::to_string(speed) + ": 1, 4 or 16");
    std::lock_guard lock(mutex_);
    speed_ = speed;
}

void Workbench::set_power(bool on)
{
    std::lock_guard lock(mutex_);
    panel_->sim().set_avionics_power(on);
    session_.power(panel_->frame_count(), on);
}

// Recorded as the bus set on, then a switch on that covers the frames switching took.
void Workbench::power_up_all()
{
    std::lock_guard lock(mutex_);
    panel_->sim().set_avionics_power(true);
    session_.power(panel_->frame_count(), true);
    switch_on_locked();
}

// Must hold mutex_; frames run between the switching steps go through frame_locked, and the
// recorder gets the frame counts before and after so the script writes one "switch on" and counts
// those frames as its own.
void Workbench::switch_on_locked()
{
    const uint64_t before = panel_->frame_count();
    // Between its steps the panel runs frames as it always does, logged and published.
    switch_on_radios(*panel_, [this] { frame_locked(); });
    session_.switched_on(before, panel_->frame_count());
}

void Workbench::fail_power(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > 3600)
        throw WorkbenchError(400, "a power failure lasts more than 0 and at most 3600 seconds");
    std::lock_guard lock(mutex_);
    refuse_while_recording_locked("fail the power for a while");
    panel_->sim().fail_power(seconds);
}

// Must hold mutex_; the epoch bump tells a page's map to fetch the new route and track.
void Workbench::start_flight_locked(const Flight& flight)
{
    panel_->sim().load_flight(flight);
    trail_.clear();
    last_trail_s_ = -1e9;
    ++flight_epoch_;
    log_.new_flight();
    const uint64_t before = panel_->frame_count();
    if (flight.radios_on) switch_on_radios(*panel_, [this] { frame_locked(); });
    session_.flight(before, flight.file, flight.radios_on, panel_->frame_count());
}

// Only a listed name becomes a path, so "../x" is never a flight; it calls flights(), which takes
// mutex_, so it must be called without that lock held.
fs::path Workbench::flight_file(const std::string& name)
{
    const json list = flights()["flights"];
    if (std::find(list.begin(), list.end(), name) == list.end())
        throw WorkbenchError(404, "no flight " + name + " in " + setup_.flights_dir.string());
    return setup_.flights_dir / (name + ".toml");
}

// The file is read again, so edits to it since take effect.
void Workbench::restart()
{
    std::lock_guard lock(mutex_);
    if (flight_path_.empty()) throw WorkbenchError(422, "no flight to restart");
    try {
        start_flight_locked(read_flight(flight_path_));
    } catch (const FlightFileError& e) {
        throw WorkbenchError(422, e.what());
    }
}

// The file is found and read before taking the lock, since flight_file takes it itself.
void Workbench::choose_flight(const std::string& name)
{
    const fs::path file = flight_file(name);
    Flight flight;
    try {
        flight = read_flight(file);
    } catch (const FlightFileError& e) {
        throw WorkbenchError(422, e.what());
    }
    std::lock_guard lock(mutex_);
    start_flight_locked(flight);
    flight_path_ = file;
    flight_name_ = name;
    // Opening the panel afresh (to record) starts the flight chosen last.
    setup_.setup.flight = std::move(flight);
}

// A folder counts as a panel only where it holds a regular panel.cfg.
json Workbench::panels()
{
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(setup_.panels_dir, ec))
        if (entry.is_directory() && fs::is_regular_file(entry.path() / "panel.cfg", ec))
            found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    json names = json::array();
    for (auto& n : found) names.push_back(n);
    std::lock_guard lock(mutex_);
    return json{{"panels", std::move(names)}, {"current", panel_name_}};
}

// Only a name the list gives: a path, "..", or a folder beside panels/ is no panel.
fs::path Workbench::panel_file(const std::string& name)
{
    const json list = panels()["panels"];
    if (std::find(list.begin(), list.end(), name) == list.end())
        throw WorkbenchError(404, "no panel " + name + " in " + setup_.panels_dir.string());
    return setup_.panels_dir / name / "panel.cfg";
}

void Workbench::load_panel_locked(const PanelConfig& config)
{
    // The names are copied first, since unloading a gauge changes the list being walked.
    std::vector<std::string> names;
    for (const auto& g : panel_->gauges()) names.push_back(g->name());
    for (const auto& n : names) panel_->unload(n);
    load_panel(*panel_, config, setup_.module_dirs);
}

// A config that reads but fails to load leaves the panel as before: the last config is loaded
// again, drawn and published, and the error is reported, with neither the name nor the epoch
// changed.
void Workbench::choose_panel(const std::string& name)
{
    const fs::path file = panel_file(name);
    PanelConfig config;
    try {
        config = read_panel_config(file);
    } catch (const std::exception& e) {
        throw WorkbenchError(422, e.what());
    }
    // No picture is composed while the gauges change under it: pictures are composed under this lock only
    // (a page's PNG is encoded from a copy of the published picture).
    std::lock_guard lock(mutex_);
    try {
        load_panel_locked(config);
    } catch (const std::exception& e) {
        const std::string why = e.what();
        if (setup_.setup.config) load_panel_locked(*setup_.setup.config);
        frame_locked();
        build_pictures_locked();
        publish_locked();
        throw WorkbenchError(422, why);
    }
    setup_.setup.config = std::move(config);
    panel_name_ = name;
    ++panel_epoch_;
    // The trace starts again with every element of the new panel.
    trace_.clear();
    recorder_ = TraceRecorder(TraceRecorder::Listing::changes);
    vars_seen_.clear();
    frame_locked();
    build_pictures_locked();
    publish_locked();
}

// Runs every frame the jump covers under one lock, so no page sees the panel halfway: minutes × 60
// × TICKS_PER_SECOND frames, rounded.
void Workbench::time_jump(double minutes)
{
    if (!std::isfinite(minutes) || minutes <= 0 || minutes > LONGEST_TIME_JUMP_MIN)
        throw WorkbenchError(400, "a time jump goes more than 0 and at most " +
                                      std::to_string(static_cast<int>(LONGEST_TIME_JUMP_MIN)) + " minutes ahead");
    {
        std::lock_guard lock(mutex_);
        const auto frames = static_cast<uint64_t>(std::llround(minutes * 60.0 * TICKS_PER_SECOND));
        // Paused, the simulation stands only until the jump is over.
        panel_->sim().freeze(false);
        for (uint64_t i = 0; i < frames; ++i) frame_locked();
        panel_->sim().freeze(paused_);
        // The map takes the whole track flown meanwhile.
        ++flight_epoch_;
        publish_locked();
    }
    published_cv_.notify_all();
}

void Workbench::jump(double nm)
{
    // The negated comparison also refuses NaN.
    if (!std::isfinite(nm) || nm < 0) throw WorkbenchError(400, "a jump goes 0 or more nautical miles along the route");
    std::lock_guard lock(mutex_);
    if (!panel_->sim().aircraft()) throw WorkbenchError(422, "no flight to jump along");
    refuse_while_recording_locked("jump along the route");
    panel_->sim().jump_along_route(nm * geo::METRES_PER_NM);
    // The track breaks where the aircraft leapt.
    trail_.push_back({std::nan(""), std::nan("")});
    last_trail_s_ = -1e9;
    ++flight_epoch_;
}

void Workbench::edit_token(int32_t token, double value)
{
    VAR_VALUE raw{};
    const bool integer = token::is_integer(token);
    if (integer) {
        // Accepts signed and unsigned 32-bit values alike and keeps their bits: 4294967295 and -1
        // both become -1, which the recorder writes as 0xFFFFFFFF.
        if (!std::isfinite(value) || value != std::floor(value) || value < INT32_MIN || value > UINT32_MAX)
            throw WorkbenchError(400, "token " + std::to_string(token) + " holds a 32-bit integer");
        raw.i = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(value)));
    } else {
        raw.f = value;
    }
    std::lock_guard lock(mutex_);
    panel_->sim().hold(token, raw);
    session_.hold(panel_->frame_count(), token, raw, integer);
}

void Workbench::release_token(int32_t token)
{
    std::lock_guard lock(mutex_);
    panel_->sim().release(token);
    session_.release(panel_->frame_count(), token);
}

// The panel is opened afresh, so the recording and its replay start from the same first frame, and
// the map takes the restarted flight.
void Workbench::start_recording()
{
    // The pictures and their compositors go with the panel: they are composed under this lock only.
    std::lock_guard lock(mutex_);
    if (!setup_.setup.config) throw WorkbenchError(422, "a script records a panel: this workbench has no panel.cfg");
    // The script starts from the panel's first frame: so does the panel.
    paused_ = false;
    open_locked();
    ++flight_epoch_;
    const bool switch_on = panel_->sim().flight() && panel_->sim().flight()->radios_on;
    session_.start(setup_.setup.config->file, flight_path_, switch_on, setup_.module_dirs, setup_frames_,
                   panel_->frame_count());
}

std::string Workbench::finish_recording()
{
    std::lock_guard lock(mutex_);
    if (!session_.active()) throw WorkbenchError(422, "nothing is being recorded");
    return session_.finish(panel_->frame_count(), *panel_);
}

bool Workbench::recording() const
{
    std::lock_guard lock(mutex_);
    return session_.active();
}

} // namespace host::web
