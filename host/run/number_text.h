// Numbers as a person writes them in a script or on the command line: decimal, or hexadecimal after 0x.
// A leading zero is a decimal zero, never the mark of an octal number: "010" is ten, as a reader of the
// README counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// A whole number with an optional sign: "42", "-7", "0x2200", "0773". None for anything else, or beyond
// 64 bits.
std::optional<int64_t> whole_number_of(std::string_view word);

// A number: a whole number as above, or a decimal fraction ("2.5", "1e3"); with `any`, also nan, inf and
// -inf. None for anything else (hexadecimal fractions included).
std::optional<double> number_of(std::string_view word, bool any = false);

} // namespace host
