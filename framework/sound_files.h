// The sound files a gauge plays, relative to the simulator's folder: one set of names for the gauges, the
// host and the tests.
#pragma once

constexpr char CLICK_SOUND[]      = "sound\\click.wav";        // a knob that turns
constexpr char SOFT_CLICK_SOUND[] = "sound\\soft_click.wav";   // a push key
constexpr char MARKER_TEST_TONE[] = "sound\\omi_test.wav";     // the audio panels' marker lamp test
