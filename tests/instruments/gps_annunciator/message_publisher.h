// The stand-in navigator's message code comes from this simulation variable, which a test sets: not a token
// of the simulator, the tests' own.
#pragma once

#include <cstdint>

constexpr int32_t MESSAGE_TOKEN = 9990;
