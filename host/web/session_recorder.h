// Recording a workbench session as a `panelhost run` script: the panel and the flight it started from,
// then what the user did between which frames (clicks on hotspots, tokens held and released, the avionics
// switched, flights started), and at the end an expectation for every text the gauges show. Replayed, the
// script runs the very same frames, so that trying the panel in the browser turns into a regression test.
#pragma once

#include "gauge_abi.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace host {
class Panel;
}

namespace host::web {

class SessionRecorder {
public:
    // Starts a script at `frame` on a panel just opened from `panel_cfg` with `flight` (none: ""), with
    // the radios switched on first where `switch_on`, which ran the panel's first `setup_frames` frames;
    // `module_dirs` are searched before the host's own.
    void start(const std::filesystem::path& panel_cfg, const std::filesystem::path& flight, bool switch_on,
               const std::vector<std::filesystem::path>& module_dirs, uint64_t setup_frames, uint64_t frame);
    bool active() const { return active_; }

    // Each happened before `frame` ran; a click that hit no hotspot did nothing and is not written.
    void click(uint64_t frame, const std::string& gauge, const std::string& hotspot_name, int hotspot);
    void hold(uint64_t frame, int32_t token, const VAR_VALUE& raw, bool integer);
    void release(uint64_t frame, int32_t token);
    void power(uint64_t frame, bool on);
    // Every radio switched on before `frame`, which ran the frames up to `after`.
    void switched_on(uint64_t frame, uint64_t after);
    // A flight started before `frame`; switching its radios on ran the frames up to `after`.
    void flight(uint64_t frame, const std::filesystem::path& flight, bool switch_on, uint64_t after);

    // Ends the script after `frame` frames with what the panel shows now, and returns it.
    std::string finish(uint64_t frame, const Panel& panel);

private:
    // The frames run up to `frame`, written as one tick before the next line.
    void at(uint64_t frame);
    void write(const std::string& line);

    bool active_ = false;
    uint64_t frame_ = 0;     // the frames the script has run so far
    uint64_t pending_ = 0;   // of which not written yet
    std::string script_;
};

} // namespace host::web
