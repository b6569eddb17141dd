// Writing the files the host is asked for (traces, pictures, bitmaps): every write, the flush and the close
// checked, so that a full disk or a path that cannot be written ends in a message naming the file and the
// system's reason instead of a file silently cut short.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// Why a file could not be written: "PATH: cannot write the WHAT: REASON".
class OutputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file written from the start, in order. `what` names it in messages ("trace", "picture", ...).
class OutputFile {
public:
    // Creates or empties the file; throws OutputFileError.
    OutputFile(const std::filesystem::path& file, const char* what);
    ~OutputFile();   // closes a file not closed yet, without a word: close() is where errors are told
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Throws OutputFileError when the bytes cannot be handed on.
    void write(std::string_view bytes);
    // Everything written reaches the file, which is closed; throws OutputFileError.
    void close();

    const std::filesystem::path& path() const { return path_; }
    // The bytes written so far, whether or not the system has taken them yet.
    std::size_t size() const { return size_; }

private:
    [[noreturn]] void fail(int error);

    std::filesystem::path path_;
    std::string what_;
    std::unique_ptr<char[]> buffer_;   // large: a trace writes a line a frame
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0;
};

// Writes the whole file at once; throws OutputFileError.
void write_output_file(const std::filesystem::path& file, std::string_view bytes, const char* what);

} // namespace host
