// Switching the radios on as a pilot does before a flight: every gauge of the panel gets the clicks its
// build lists for it (power knobs to on, the transponder to altitude, the audio selector to COM 1), one
// step a frame where a key needs the power the step before switched on.
#pragma once

#include <functional>

namespace host {

class Panel;

// Clicks every gauge's switch-on hotspots, running the frames between the steps (and first the frame of
// the one-time resets, on a panel that has run none). Each click leaves the gauge as it was if it is on
// already, so it may be done at any time; gauges the build lists no switch-on for are left alone. The
// receivers selected for listening before are selected again once the audio panel is on.
// `frame` runs one frame (a script's also records it in its trace); by default the panel's own.
void switch_on_radios(Panel& panel, const std::function<void()>& frame = {});

} // namespace host
