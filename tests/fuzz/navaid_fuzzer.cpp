// Any bytes as a navaid file, plain or gzip: it is refused with a GzipError or a NavaidFileError, or it
// reads, and then every station it holds is found by its identifier with its runway's markers.
#include "sim/gzip_text.h"
#include "sim/navaid_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        if (host::is_gzip(text)) text = host::gunzip(text, 1 << 20);
        const host::NavaidFile file = host::NavaidFile::parse(text, "fuzz/nav.dat");
        // A VOR or localizer row names its identifier in its eighth word; the file ends at its 99 row.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream columns(line);
            std::vector<std::string> w;
            for (std::string word; columns >> word;) w.push_back(word);
            if (w.empty()) continue;
            char* end = nullptr;
            const long code = std::strtol(w[0].c_str(), &end, 10);
            if (*end != '\0') continue;
            if (code == 99) break;
            if (w.size() < 8 || (code != 3 && code != 4 && code != 5)) continue;
            const auto found = file.find(w[7], std::nullopt, {std::strtod(w[1].c_str(), nullptr), std::strtod(w[2].c_str(), nullptr)});
            if (!found) std::abort();   // a station read is a station found where it stands
            file.markers_of(*found);
        }
    } catch (const host::GzipError&) {
    } catch (const host::NavaidFileError&) {
    }
    return 0;
}
