// Files that come plain or gzip-compressed (navaid files): a gzip file is inflated whole, members one after
// the other included, as parallel compressors write them. One cut short inside a member, or with other bytes
// after its last member, is refused: read as far as it goes, it would pass for a whole file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// What is wrong with the gzip data, without the file's name.
class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the bytes begin as gzip data does.
bool is_gzip(std::string_view bytes);

// The inflated bytes of every member. Throws GzipError when the data is cut short, damaged, followed by
// other bytes, or inflates to more than `limit` bytes.
std::string gunzip(std::string_view bytes, std::size_t limit);

} // namespace host
