#include "output_file.h"

#include <cerrno>
#include <cstring>

namespace host {

OutputFile::OutputFile(const std::filesystem::path& file, const char* what) : path_(file), what_(what)
{
    // The same bytes on every system: no line ends translated.
    errno = 0;
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) fail(errno);
    constexpr std::size_t BUFFER = 1 << 16;
    buffer_ = std::make_unique<char[]>(BUFFER);
    std::setvbuf(file_, buffer_.get(), _IOFBF, BUFFER);
}

OutputFile::~OutputFile()
{
    if (file_) std::fclose(file_);
}

void OutputFile::fail(int error)
{
    const std::string reason = error ? std::strerror(error) : "the system took fewer bytes than were written";
    throw OutputFileError(path_.string() + ": cannot write the " + what_ + ": " + reason);
}

void OutputFile::write(std::string_view bytes)
{
    if (!file_) fail(EBADF);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno);
    size_ += bytes.size();
}

void OutputFile::close()
{
    if (!file_) return;
    std::FILE* file = file_;
    file_ = nullptr;
    // fflush tells a full disk on the buffer's last bytes; fclose what the system could only tell then.
    errno = 0;
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flush_error = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) fail(flush_error);
    if (!closed) fail(errno);
}

void write_output_file(const std::filesystem::path& file, std::string_view bytes, const char* what)
{
    OutputFile out(file, what);
    out.write(bytes);
    out.close();
}

} // namespace host
