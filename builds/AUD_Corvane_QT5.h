// Compact audio panel with marker-beacon lamps, volume power knob and four-position COM selector: the panel
// of instruments/audio_panel/qt5/, which the build chooses (builds/CMakeLists.txt).
#pragma once

namespace profile {

constexpr char GAUGE_NAME[] = "AUD_Corvane_QT5";

} // namespace profile
