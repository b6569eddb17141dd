/*
 * Reads whole numbers and numbers from words. whole_number_of takes an optional sign, then decimal
 * digits or 0x and hexadecimal digits, into 64 bits. number_of sends hexadecimal words to
 * whole_number_of. It gives everything else to strtod, after refusing whatever strtod would read
 * beyond plain decimals.
 */
#include "number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace host {

namespace {

// At least one character must follow 0x, so "0x" alone is read as decimal and is then refused at
// the x.
bool hexadecimal(std::string_view digits)
{
    return digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
}

} // namespace

std::optional<int64_t> whole_number_of(std::string_view word)
{
    const bool negative = !word.empty() && word[0] == '-';
    std::string_view digits = word;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    int base = 10;
    if (hexadecimal(digits)) {
        digits.remove_prefix(2);
        base = 16;
    }
    // from_chars takes neither a sign nor blanks here: only digits of the base are left.
    if (digits.empty() || digits[0] == '-' || digits[0] == '+') return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // One more value is allowed below zero than above: "-9223372036854775808" gives INT64_MIN,
    // while "9223372036854775808" is refused. The subtraction runs in unsigned arithmetic, so it
    // cannot overflow.
    if (negative) {
        if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1) return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::optional<double> number_of(std::string_view word, bool any)
{
    std::string_view unsigned_part = word;
    if (!unsigned_part.empty() && (unsigned_part[0] == '-' || unsigned_part[0] == '+')) unsigned_part.remove_prefix(1);
    if (hexadecimal(unsigned_part)) {
        const auto whole = whole_number_of(word);
        if (!whole) return std::nullopt;
        return static_cast<double>(*whole);
    }
    // strtod alone would read "0x1p3" and blanks in front: only a decimal number or a word of nan and inf.
    if (word.empty() || word.find_first_of(" \t\r\nxXpP") != std::string_view::npos) return std::nullopt;
    const std::string text(word);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // ERANGE refuses a value too large for a double, such as "1e999".
    if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
    if (!any && !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace host
