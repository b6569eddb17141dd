// A 32-bit value as the format's tables write it: 0x and upper-case hexadecimal digits ("0x4240").
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace host::text {

inline std::string hex_text(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

} // namespace host::text
