#include "session_recorder.h"

#include "panel/panel.h"
#include "sim/tokens.h"
#include "text/windows_1252.h"

#include <algorithm>
#include <cstdio>

namespace host::web {

namespace {

// A path as a script word: quoted, since a folder may hold blanks.
std::string quoted(const std::filesystem::path& path)
{
    return "\"" + std::filesystem::absolute(path).lexically_normal().string() + "\"";
}

// A hotspot by its name where the build names it, else by its number.
std::string hotspot_word(const std::string& name, int number)
{
    return name.empty() ? std::to_string(number) : name;
}

// A text a script can quote: no double quote (which would end the word) and no line break.
bool quotable(const std::string& text)
{
    for (char c : text)
        if (c == '"' || c == '\n' || c == '\r') return false;
    return true;
}

} // namespace

void SessionRecorder::start(const std::filesystem::path& panel_cfg, const std::filesystem::path& flight,
                            bool switch_on, const std::vector<std::filesystem::path>& module_dirs,
                            uint64_t setup_frames, uint64_t frame)
{
    active_ = true;
    frame_ = setup_frames;
    pending_ = 0;
    script_ = "# Recorded in the workbench: what was clicked and held, frame by frame, and what the gauges\n"
              "# showed at the end. `panelhost run` on this file replays it.\n";
    // `modules` puts each folder first: the first given ends up searched first.
    for (auto dir = module_dirs.rbegin(); dir != module_dirs.rend(); ++dir) script_ += "modules " + quoted(*dir) + "\n";
    script_ += "panel " + quoted(panel_cfg) + "\n";
    if (!flight.empty()) {
        script_ += "flight " + quoted(flight) + "\n";
        if (switch_on) script_ += "switch on\n";
    }
    // What the panel ran before the recording started, as a script does it from the same start.
    at(frame);
}

void SessionRecorder::at(uint64_t frame)
{
    if (frame > frame_) pending_ += frame - frame_;
    frame_ = std::max(frame_, frame);
}

void SessionRecorder::write(const std::string& line)
{
    if (pending_) script_ += "tick " + std::to_string(pending_) + "\n";
    pending_ = 0;
    script_ += line;
    script_ += '\n';
}

void SessionRecorder::click(uint64_t frame, const std::string& gauge, const std::string& hotspot_name, int hotspot)
{
    if (!active_ || hotspot <= 0) return;
    at(frame);
    write("click " + gauge + " hotspot " + hotspot_word(hotspot_name, hotspot));
}

void SessionRecorder::hold(uint64_t frame, int32_t token, const VAR_VALUE& raw, bool integer)
{
    if (!active_) return;
    at(frame);
    char value[64];
    if (integer) std::snprintf(value, sizeof value, "0x%X", static_cast<unsigned>(raw.i));
    else std::snprintf(value, sizeof value, "%.17g", raw.f);
    write("hold " + std::to_string(token) + " " + value);
}

void SessionRecorder::release(uint64_t frame, int32_t token)
{
    if (!active_) return;
    at(frame);
    write("release " + std::to_string(token));
}

void SessionRecorder::power(uint64_t frame, bool on)
{
    if (!active_) return;
    at(frame);
    write("set " + std::to_string(token::BUS_POWER) + (on ? " 1" : " 0") + "   # the avionics bus");
}

void SessionRecorder::flight(uint64_t frame, const std::filesystem::path& flight, bool switch_on, uint64_t after)
{
    if (!active_) return;
    at(frame);
    write("flight " + quoted(flight));
    if (switch_on) write("switch on");
    frame_ = std::max(frame_, after);
}

void SessionRecorder::switched_on(uint64_t frame, uint64_t after)
{
    if (!active_) return;
    at(frame);
    write("switch on");
    frame_ = std::max(frame_, after);
}

std::string SessionRecorder::finish(uint64_t frame, const Panel& panel)
{
    if (!active_) return {};
    at(frame);
    write("# What the gauges show at the end.");
    for (const auto& g : panel.gauges())
        for (const ElementView& e : g->elements()) {
            if (e.kind != ElementKind::String || e.hidden) continue;
            const std::string element = e.name.empty() ? std::to_string(e.index) : e.name;
            if (quotable(e.text))
                // A script is UTF-8: "45°" in it matches the display's Windows-1252 byte.
                script_ += "expect " + g->name() + " element " + element + " text \"" +
                           text::utf8_from_windows_1252(e.text) + "\"\n";
            else
                script_ += "expect " + g->name() + " element " + element + " shown\n";
        }
    active_ = false;
    return std::move(script_);
}

} // namespace host::web
