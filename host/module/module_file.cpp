/*
 * Checks a module file's headers before it is loaded, so that a file whose tables, segments or
 * sections reach past its end is refused with a message naming the file. check_module_file reads
 * the whole file up to a size limit and picks the ELF or PE check by the file's first bytes. Both
 * checks read through Bytes, which reads little-endian integers at given offsets and fails on any
 * range that does not lie inside the file. Every failure is thrown as std::runtime_error in the
 * form "FILE: cannot load module (PROBLEM)".
 */
#include "module_file.h"

#include "files/input_file.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace host {

namespace {

// The largest module file read: a gauge module is a few megabytes at most, with debugging information.
constexpr std::size_t MODULE_FILE_LIMIT = std::size_t{512} << 20;

// Holds a reference to the file's bytes, so it must not outlive the string it was made from.
class Bytes {
public:
    Bytes(const std::filesystem::path& file, const std::string& bytes) : file_(file.string()), bytes_(bytes) {}

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw std::runtime_error(file_ + ": cannot load module (" + problem + ")");
    }

    std::size_t size() const { return bytes_.size(); }

    // `count` items of `size` bytes at `at` must lie inside the file.
    void need(uint64_t at, uint64_t size, uint64_t count, const std::string& what) const
    {
        // at + size * count could wrap around 64 bits; when count exceeds (UINT64_MAX - at) / size
        // the range is reported as beyond any file. A size of 0 needs no such guard, and its range
        // ends at `at`.
        if (size != 0 && count > (UINT64_MAX - at) / size) fail("cut short: " + what + " lies beyond any file");
        const uint64_t end = at + size * count;
        // `at` is checked on its own too, so an empty range that starts past the end also fails.
        // For example, at 900 with 4 items of 56 bytes ends at byte 1124, which fails in a file of
        // 1000 bytes.
        if (at > bytes_.size() || end > bytes_.size())
            fail("cut short: " + what + " ends at byte " + std::to_string(end) + ", the file has " +
                 std::to_string(bytes_.size()));
    }

    uint64_t u(uint64_t at, int width) const
    {
        need(at, static_cast<uint64_t>(width), 1, "a header");
        uint64_t v = 0;
        // The bytes are read from the highest offset down, so the first byte is the lowest: 0x34
        // then 0x12 with width 2 gives 0x1234.
        for (int i = width - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes_[at + static_cast<uint64_t>(i)]);
        return v;
    }

private:
    std::string file_;
    const std::string& bytes_;
};

// ELF: the program headers say what the loader maps, the section headers what the linker wrote.
void check_elf(const Bytes& b)
{
    constexpr unsigned ET_DYN = 3, SHT_NOBITS = 8;
    // Byte 4 holds the class, 1 for 32-bit and 2 for 64-bit files; it sets the word width and the
    // offsets of every field read below.
    const unsigned elf_class = static_cast<unsigned>(b.u(4, 1));
    if (elf_class != 1 && elf_class != 2) b.fail("unknown ELF class " + std::to_string(elf_class));
    // The data encoding must be little-endian, because `u` reads every field that way.
    if (b.u(5, 1) != 1) b.fail("not a little-endian ELF file");
    const bool wide = elf_class == 2;
    const int word = wide ? 8 : 4;
    // Only shared objects are accepted as modules.
    if (b.u(16, 2) != ET_DYN) b.fail("an ELF file, but no shared object");
    const uint64_t phoff = b.u(wide ? 32 : 28, word);
    const uint64_t shoff = b.u(wide ? 40 : 32, word);
    const uint64_t phentsize = b.u(wide ? 54 : 42, 2), phnum = b.u(wide ? 56 : 44, 2);
    const uint64_t shentsize = b.u(wide ? 58 : 46, 2), shnum = b.u(wide ? 60 : 48, 2);
    if (phnum == 0) b.fail("no program headers");
    // Each entry must be at least the standard size for its class, so that the offset and file
    // size read at fixed positions lie inside it.
    if (phentsize < (wide ? 56u : 32u)) b.fail("program headers of " + std::to_string(phentsize) + " bytes");
    b.need(phoff, phentsize, phnum, "the program header table");
    for (uint64_t i = 0; i < phnum; ++i) {
        const uint64_t at = phoff + i * phentsize;
        const uint64_t offset = b.u(at + (wide ? 8 : 4), word);
        const uint64_t filesz = b.u(at + (wide ? 32 : 16), word);
        // The bytes each segment takes from the file must lie inside the file.
        b.need(offset, filesz, 1, "segment " + std::to_string(i));
    }
    // An offset of 0 means the file has no section header table, and the check ends with the
    // segments.
    if (shoff == 0) return;
    if (shentsize < (wide ? 64u : 40u)) b.fail("section headers of " + std::to_string(shentsize) + " bytes");
    b.need(shoff, shentsize, shnum, "the section header table");
    for (uint64_t i = 0; i < shnum; ++i) {
        const uint64_t at = shoff + i * shentsize;
        // NOBITS sections take no bytes in the file, so their offset and size are not checked.
        if (b.u(at + 4, 4) == SHT_NOBITS) continue;
        const uint64_t offset = b.u(at + (wide ? 24 : 16), word);
        const uint64_t size = b.u(at + (wide ? 32 : 20), word);
        b.need(offset, size, 1, "section " + std::to_string(i));
    }
}

// PE: the COFF header, the optional header and the section table, and every section's raw data.
void check_pe(const Bytes& b)
{
    constexpr uint64_t IMAGE_FILE_DLL = 0x2000;
    // The word at 0x3C gives the offset of the PE header.
    const uint64_t pe = b.u(0x3C, 4);
    // 24 bytes are the signature and the COFF header, whose fields are read below.
    b.need(pe, 24, 1, "the PE header");
    if (b.u(pe, 4) != 0x4550) b.fail("an MZ file without a PE header");
    const uint64_t sections = b.u(pe + 6, 2), optional_size = b.u(pe + 20, 2);
    // The characteristics must have the DLL bit set.
    if (!(b.u(pe + 22, 2) & IMAGE_FILE_DLL)) b.fail("a program, not a DLL");
    b.need(pe + 24, optional_size, 1, "the optional header");
    // The section table follows the optional header, and each of its entries is 40 bytes.
    const uint64_t table = pe + 24 + optional_size;
    b.need(table, 40, sections, "the section table");
    for (uint64_t i = 0; i < sections; ++i) {
        const uint64_t at = table + i * 40;
        const uint64_t raw_size = b.u(at + 16, 4), raw_at = b.u(at + 20, 4);
        // The raw size is at +16 and the raw data's offset at +20; sections with no raw data are
        // skipped.
        if (raw_size) b.need(raw_at, raw_size, 1, "section " + std::to_string(i));
    }
}

} // namespace

void check_module_file(const std::filesystem::path& file)
{
    std::string bytes;
    try {
        // An input error is thrown again as std::runtime_error with the same message.
        bytes = read_input_file(file, "module", MODULE_FILE_LIMIT);
    } catch (const InputFileError& e) {
        throw std::runtime_error(e.what());
    }
    // `bytes` outlives `b` here, as Bytes requires.
    const Bytes b(file, bytes);
    // Either form is looked over here; one of the other platform is then refused by the loader.
    if (bytes.rfind("\x7f" "ELF", 0) == 0) check_elf(b);
    else if (bytes.rfind("MZ", 0) == 0) check_pe(b);
    else b.fail("neither a shared object nor a DLL");
}

} // namespace host
