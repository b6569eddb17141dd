// Audio panel with marker-beacon receiver and six-position COM selector: the panel of
// instruments/audio_panel/qt1m/, which the build chooses (builds/CMakeLists.txt).
#pragma once

namespace profile {

constexpr char GAUGE_NAME[] = "AUD_Corvane_QT1M";

} // namespace profile
