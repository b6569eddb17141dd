// Files the host writes: a system that does not take the bytes (a full disk, a path that cannot be a
// file) ends in an error naming the file and the system's reason, whether it tells at the open, at a
// write or only at the close.
#include "files/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The message writing `bytes` to `file` ends in, or "" when the file is written.
std::string problem(const fs::path& file, const std::string& bytes)
{
    try {
        host::OutputFile out(file, "trace");
        out.write(bytes);
        out.close();
        return "";
    } catch (const host::OutputFileError& e) {
        return e.what();
    }
}

} // namespace

TEST(OutputFile, RefusalsNameTheFileAndTheReason)
{
    const fs::path folder = fs::path(testing::TempDir()) / "output_file_test";
    fs::create_directories(folder);
    const fs::path regular = folder / "regular";
    std::ofstream(regular) << "a file, not a folder\n";

    struct Case { const char* what; fs::path file; std::string bytes, expected; };
    const Case cases[] = {
        {"a full disk, told at the close", "/dev/full", "one line\n", "/dev/full: cannot write the trace: No space left on device"},
        {"a full disk, told at a write", "/dev/full", std::string(1 << 20, 'x'), "/dev/full: cannot write the trace: No space left on device"},
        {"a path under a file", regular / "trace.jsonl", "x", (regular / "trace.jsonl").string() + ": cannot write the trace: Not a directory"},
        {"a folder", folder, "x", folder.string() + ": cannot write the trace: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(problem(c.file, c.bytes), c.expected);
    }

    const fs::path written = folder / "written";
    EXPECT_EQ(problem(written, "every byte\n"), "");
    std::ifstream in(written);
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "every byte");
}

// A write the system refuses stops at once: nothing after it pretends to be written.
TEST(OutputFile, WriteThrowsWhenTheSystemRefusesTheBytes)
{
    host::OutputFile out("/dev/full", "picture");
    EXPECT_THROW(out.write(std::string(1 << 20, 'x')), host::OutputFileError);
}
