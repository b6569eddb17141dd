/*
 * Turns the workbench's HTTP requests into calls on one Workbench. GET routes read descriptions,
 * the live state, the log, the trace and gauge pictures. POST routes read a JSON body and change
 * the workbench, mostly through `command`, which answers the same acknowledgement each time. Every
 * handler holds the Workbench by reference, so the routes must not outlive it. Unknown API
 * addresses of either method answer 404, and any other GET is served from the page's embedded
 * files.
 */
#include "workbench_routes.h"

#include "embedded_files.h"
#include "json_body.h"

#include <climits>

namespace host::web {

using nlohmann::json;

namespace {

// A command answers {"ok": true} once done; a body it cannot take answers 400 before anything changes.
template <typename Action>
Handler command(Action action)
{
    // The lambda keeps its own copy of the action; the body is parsed before the action runs, so a
    // route that must answer more than {"ok": true}, like finishing a recording, is written as a
    // full handler instead.
    return [action](const Request& req) {
        action(JsonBody(req.body));
        return Reply::json(json{{"ok", true}});
    };
}

// The page's own files, by whole name; nothing is ever read from a folder.
Reply page_file(const Request& req)
{
    // Only the root address is renamed; any other path is looked up exactly as it came, so a path
    // with ".." simply finds no file.
    const EmbeddedFile* file = find_embedded_file(req.path == "/" ? "/index.html" : req.path);
    if (!file) return Reply::error(404, "no such file: " + req.path);
    Reply r;
    r.content_type = content_type(file->name);
    // The embedded bytes are copied into a new string for the reply's body.
    r.body = std::string(file->bytes());
    return r;
}

} // namespace

Routes workbench_routes(Workbench& wb)
{
    Routes r;
    r.get("/api/panel", [&wb](const Request&) { return Reply::json(wb.panel_description()); });
    r.get("/api/flight", [&wb](const Request&) { return Reply::json(wb.flight_description()); });
    r.get("/api/flights", [&wb](const Request&) { return Reply::json(wb.flights()); });
    r.get("/api/panels", [&wb](const Request&) { return Reply::json(wb.panels()); });
    r.get("/api/log", [&wb](const Request& req) {
        // An absent gauge or kind parameter becomes an empty string rather than a refusal.
        const auto text = [&req](const char* name) { return req.has(name) ? req.query.at(name) : std::string(); };
        return Reply::json(wb.log(req.number("after", 0), LogFilter{text("gauge"), text("kind")}));
    });
    r.get("/api/state", [&wb](const Request& req) {
        // Both counts default to 0, asking for every sound and log line still kept.
        return Reply::json(wb.state(req.number("sounds_after", 0), req.number("log_after", 0)));
    });
    // The server sends the state on every published frame from here on.
    r.get("/api/stream", [](const Request& req) {
        Reply stream;
        // The reply has no body, only the two counts the stream begins from, with the same
        // defaults as /api/state.
        stream.stream = StreamStart{req.number("sounds_after", 0), req.number("log_after", 0)};
        return stream;
    });
    r.get("/api/trace.jsonl", [&wb](const Request&) {
        Reply trace;
        trace.content_type = "application/x-ndjson";
        trace.headers = {{"Content-Disposition", "attachment; filename=\"workbench.jsonl\""}, {"Cache-Control", "no-store"}};
        trace.body = wb.trace_jsonl();
        return trace;
    });
    r.get("/api/gauges/{}", [&wb](const Request& req) { return Reply::json(wb.gauge_view(req.captures[0])); });
    r.get("/api/gauges/{}/picture.png", [&wb](const Request& req) {
        // The upper bound of INT_MAX keeps the narrowing to int from wrapping.
        const int scale = static_cast<int>(req.number("scale", 1, INT_MAX));
        // The version only makes the address of each picture its own: read as strictly as any number.
        req.number("v", 0);
        uint64_t version = 0;
        Reply picture;
        // picture_png fills in `version`, and the header below sends it back.
        picture.body = wb.picture_png(req.captures[0], scale, version);
        picture.content_type = "image/png";
        // A picture asked for with its version may be kept: versions are never used twice, even by
        // another run of the server.
        picture.headers = {{"X-Picture-Version", std::to_string(version)},
                           {"Cache-Control", req.has("v") ? "max-age=60" : "no-store"}};
        return picture;
    });
    // Any other GET under /api is refused here rather than falling through to the page's files.
    r.get("/api/*", [](const Request& req) { return Reply::error(404, "no such request: GET " + req.path); });

    r.post("/api/click", [&wb](const Request& req) {
        const JsonBody body(req.body);
        // A body naming a gauge clicks its faceplate; otherwise it must name a window, and x and y
        // are read for either.
        const ClickResult c = body.has("gauge")
                                  ? wb.click_gauge(body.text("gauge"), body.number("x"), body.number("y"))
                                  : wb.click_window(static_cast<int>(body.integer("window")), body.number("x"),
                                                    body.number("y"));
        // The frame tells the page from which published frame the click's effect shows.
        return Reply::json(json{{"gauge", c.gauge}, {"hotspot", c.hotspot}, {"x", c.x}, {"y", c.y}, {"frame", c.frame}});
    });
    r.post("/api/pause", command([&wb](const JsonBody& body) { wb.pause(body.boolean("paused")); }));
    r.post("/api/speed", command([&wb](const JsonBody& body) { wb.set_speed(static_cast<int>(body.integer("speed"))); }));
    r.post("/api/power", command([&wb](const JsonBody& body) { wb.set_power(body.boolean("on")); }));
    r.post("/api/power-failure", command([&wb](const JsonBody& body) { wb.fail_power(body.number("seconds")); }));
    r.post("/api/restart", command([&wb](const JsonBody&) { wb.restart(); }));
    r.post("/api/flight", command([&wb](const JsonBody& body) { wb.choose_flight(body.text("name")); }));
    r.post("/api/jump", command([&wb](const JsonBody& body) { wb.jump(body.number("nm")); }));
    r.post("/api/power-up", command([&wb](const JsonBody&) { wb.power_up_all(); }));
    r.post("/api/record/start", command([&wb](const JsonBody&) { wb.start_recording(); }));
    // The recorded script, as `panelhost run` reads it: UTF-8, as every script.
    r.post("/api/record/finish", [&wb](const Request&) {
        Reply script;
        script.content_type = "text/plain; charset=utf-8";
        script.headers = {{"Content-Disposition", "attachment; filename=\"workbench.script\""},
                          {"Cache-Control", "no-store"}};
        script.body = wb.finish_recording();
        return script;
    });
    r.post("/api/time-jump", command([&wb](const JsonBody& body) { wb.time_jump(body.number("minutes")); }));
    r.post("/api/panel", command([&wb](const JsonBody& body) { wb.choose_panel(body.text("name")); }));
    r.post("/api/tokens", command([&wb](const JsonBody& body) {
        wb.edit_token(static_cast<int32_t>(body.integer("token")), body.number("value"));
    }));
    r.post("/api/tokens/release",
           command([&wb](const JsonBody& body) { wb.release_token(static_cast<int32_t>(body.integer("token"))); }));
    // Every POST that matched none of the routes above is refused.
    r.post("/*", [](const Request& req) { return Reply::error(404, "no such request: POST " + req.path); });

    // Every remaining GET is answered from the embedded page files.
    r.get("/*", page_file);
    return r;
}

} // namespace host::web
