/*
 * Inflates gzip data into one string, member after member, up to a byte limit. The Inflater owns
 * the zlib stream so that inflateEnd runs on every return or throw once it is set up. Each inflate
 * call fills a 64 KiB piece, which is appended, and each member's end either returns, restarts for
 * the next member, or refuses the bytes after it.
 */
#include "gzip_text.h"

#include <zlib.h>

namespace host {

bool is_gzip(std::string_view bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F && static_cast<unsigned char>(bytes[1]) == 0x8B;
}

namespace {

// zlib's stream, ended whatever way the inflating ends.
struct Inflater {
    z_stream z{};
    Inflater()
    {
        // 15 + 16: a window of 32 KiB, gzip headers and trailers (whose checksums zlib verifies).
        if (inflateInit2(&z, 15 + 16) != Z_OK) throw GzipError("cannot inflate the gzip data (out of memory)");
    }
    ~Inflater() { inflateEnd(&z); }
};

} // namespace

std::string gunzip(std::string_view bytes, std::size_t limit)
{
    Inflater in;
    z_stream& z = in.z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    std::string text;
    char piece[1 << 16];
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(piece);
        z.avail_out = sizeof piece;
        const int result = inflate(&z, Z_NO_FLUSH);
        text.append(piece, sizeof piece - z.avail_out);
        // The limit is checked after each appended piece, so up to one piece beyond it is held
        // before the throw; the message rounds the limit down to whole MiB.
        if (text.size() > limit)
            throw GzipError("larger than " + std::to_string(limit >> 20) + " MiB uncompressed");
        if (result == Z_STREAM_END) {
            if (z.avail_in == 0) return text;
            // Another member follows, or bytes that are none.
            if (!is_gzip(std::string_view(reinterpret_cast<const char*>(z.next_in), z.avail_in)))
                throw GzipError("other bytes follow the gzip data");
            // inflateReset leaves next_in and avail_in as they are, so the next member is read
            // from where the last one ended.
            inflateReset(&z);
            continue;
        }
        // With no input left, Z_BUF_ERROR means zlib needs bytes that are not there, so the data
        // stopped inside a member.
        if (result == Z_BUF_ERROR && z.avail_in == 0) throw GzipError("the gzip data is cut short");
        if (result != Z_OK)
            throw GzipError(std::string("damaged gzip data (") + (z.msg ? std::string(z.msg) : "zlib error " + std::to_string(result)) + ")");
    }
}

} // namespace host
