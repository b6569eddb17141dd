// Text as the server writes it: file names and gauge texts are whatever bytes they are, while a browser reads
// UTF-8 and a JSON writer refuses anything else. A byte that is not part of a valid character shows as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host::web {

// The text with every byte outside a valid UTF-8 sequence replaced by U+FFFD.
std::string valid_utf8(std::string_view bytes);

// At most `max_bytes` of the text, cut at a character's start and marked with "..." when cut: a message
// that quotes what a request sent never grows with it.
std::string cut_short(std::string_view text, std::size_t max_bytes);

} // namespace host::web
