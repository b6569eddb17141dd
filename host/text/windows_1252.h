// The gauges write their texts in character set 1, the Windows western code page 1252: ASCII, Latin-1
// above 0xA0 (0xB0 is the degree sign the navigators print behind bearings), and typographic signs in
// 0x80-0x9F. The five unassigned bytes there map to the control characters of the same number, as
// Windows maps them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host::text {

constexpr char32_t windows_1252_to_unicode(uint8_t byte)
{
    constexpr char32_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : static_cast<char32_t>(byte);
}

// One character of the Windows-1252 set in UTF-8: all of them lie below U+10000.
inline void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A gauge's text as a terminal or a file shows it: in UTF-8.
inline std::string utf8_from_windows_1252(std::string_view text)
{
    std::string out;
    for (unsigned char byte : text) append_utf8(out, windows_1252_to_unicode(byte));
    return out;
}

// UTF-8 text, as a script is written, in the gauges' character set: "°" becomes the byte 0xB0. Nothing when
// the text is not valid UTF-8 or holds a character the set lacks.
inline std::optional<std::string> windows_1252_from_utf8(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        char32_t c;
        size_t length;
        if (lead < 0x80) c = lead, length = 1;
        else if ((lead & 0xE0) == 0xC0) c = lead & 0x1F, length = 2;
        else if ((lead & 0xF0) == 0xE0) c = lead & 0x0F, length = 3;
        else return std::nullopt;   // four-byte characters lie beyond the set
        if (i + length > text.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        if ((length == 2 && c < 0x80) || (length == 3 && c < 0x800)) return std::nullopt;   // overlong
        i += length;
        int byte = -1;
        for (int b = 0; b < 256 && byte < 0; ++b)
            if (windows_1252_to_unicode(static_cast<uint8_t>(b)) == c) byte = b;
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}

} // namespace host::text
