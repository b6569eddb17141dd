/*
 * Converts between Image pixels and PNG data through libpng. write_png and read_png use libpng's
 * simplified png_image interface in 8-bit RGBA. write_png hands its encoded bytes to
 * write_output_file, so writing the file is checked like every other file the host writes.
 * encode_png uses the lower-level write interface, which lets it choose the compression level and
 * the row filter, and it returns the bytes instead of writing a file.
 */
#include "png_file.h"

#include "files/output_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <string>

namespace host::draw {

static_assert(sizeof(Rgba) == 4, "pixels are handed to libpng as packed RGBA");

namespace {

// The simplified interface needs the structure zeroed and its version set before use; rows are
// then taken as width packed RGBA pixels.
png_image png_for(const Image& image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    return png;
}

} // namespace

void write_png(const Image& image, const std::filesystem::path& file)
{
    // Encoded in memory first, so that the file's writing is checked as every file the host writes.
    png_image png = png_for(image);
    // The first call, given no buffer, only sets `size` to the number of bytes the encoding needs.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels().data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": cannot write the picture (" + png.message + ")");
    std::string bytes(size, '\0');
    // The second call encodes into a buffer of exactly that size; a row stride of 0 means rows
    // follow one another with no padding.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": cannot write the picture (" + png.message + ")");
    // The second call sets `size` to the bytes actually written, which the string is trimmed to.
    bytes.resize(size);
    write_output_file(file, bytes, "picture");
}

std::string encode_png(const Image& image)
{
    // Pictures sent to a browser many times a second: fast compression is worth more than small files.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info structure is made only when the write structure was; when either is missing both
    // are released (the destroy call accepts a null structure) and out of memory is reported.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot encode the picture (out of memory)");
    }
    std::string bytes;
    // libpng jumps back here when any of the calls below fails, and both structures are freed
    // before the error is thrown.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode the picture");
    }
    // Each encoded chunk is appended to `bytes`, reached through the io pointer; no flush function
    // is needed for memory.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    // Only the Sub filter is tried on each row, so libpng does not spend time choosing a filter
    // per row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels()[static_cast<size_t>(y) * image.width()]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Image read_png(const std::filesystem::path& file)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        throw std::runtime_error(file.string() + ": cannot read the picture (" + png.message + ")");
    // The format is set after the header is read, so libpng converts whatever the file holds into
    // RGBA.
    png.format = PNG_FORMAT_RGBA;
    // The size is checked before the pixels are allocated; the product is taken in 64 bits so two
    // large dimensions cannot overflow it.
    if (static_cast<int64_t>(png.width) * png.height > MAX_PICTURE_PIXELS) {
        png_image_free(&png);
        throw std::runtime_error(file.string() + ": a picture of " + std::to_string(png.width) + " x " +
                                 std::to_string(png.height) + " pixels is larger than the host reads");
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.data(), 0, nullptr)) {
        // The message is copied before the image is freed.
        std::string why = png.message;
        png_image_free(&png);
        throw std::runtime_error(file.string() + ": cannot read the picture (" + why + ")");
    }
    return image;
}

} // namespace host::draw
