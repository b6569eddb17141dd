#include "switch_on.h"

#include "panel/gauge_names.h"
#include "panel/panel.h"
#include "sim/tokens.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace {

// A gauge's switch-on clicks, hotspot numbers split into the steps between which a frame passes.
std::vector<std::vector<int>> steps_of(const Gauge& gauge)
{
    std::vector<std::vector<int>> steps(1);
    const FaceplateNames* names = faceplate_names(gauge.name());
    if (!names) return {};
    for (const std::string& word : names->switch_on) {
        if (word == "tick") {
            steps.emplace_back();
        } else if (const auto number = number_of_name(names->hotspots, word)) {
            steps.back().push_back(*number);
        }
    }
    return steps;
}

// The receivers the pilot listens to, which an audio panel switched off keeps toggling off.
constexpr int32_t AUDIO_SELECTIONS[] = {token::NAV1_AUDIO, token::NAV2_AUDIO, token::DME_AUDIO, token::ADF_AUDIO,
                                        token::MARKER_AUDIO};

} // namespace

void switch_on_radios(Panel& panel, const std::function<void()>& frame)
{
    const auto next_frame = [&] { frame ? frame() : panel.frame(); };
    std::vector<double> listening;
    for (int32_t t : AUDIO_SELECTIONS) listening.push_back(panel.sim().number(t));
    // Clicks before the first frame would be undone by the gauges' one-time resets.
    if (panel.frame_count() == 0) next_frame();
    std::vector<std::pair<Gauge*, std::vector<std::vector<int>>>> plan;
    std::size_t step_count = 0;
    for (const auto& g : panel.gauges()) {
        auto steps = steps_of(*g);
        step_count = std::max(step_count, steps.size());
        if (!steps.empty()) plan.emplace_back(g.get(), std::move(steps));
    }
    for (std::size_t step = 0; step < step_count; ++step) {
        if (step > 0) next_frame();
        for (auto& [gauge, steps] : plan)
            if (step < steps.size())
                for (int hotspot : steps[step]) panel.click(*gauge, hotspot);
    }
    // An audio panel that was off toggled every selected receiver off on its updates until now; once it is
    // on (a frame on, with those toggles performed), the pilot selects again what he listened to before.
    next_frame();
    for (std::size_t i = 0; i < listening.size(); ++i)
        if (panel.sim().number(AUDIO_SELECTIONS[i]) != listening[i]) panel.sim().set(AUDIO_SELECTIONS[i], listening[i]);
}

} // namespace host
