#include "navaid_file.h"

#include "dme_index.h"
#include "gzip_text.h"
#include "files/input_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace host {

namespace {

namespace fs = std::filesystem;

// Row codes of the layout.
enum Row { NDB = 2, VOR = 3, LOC_ILS = 4, LOC = 5, GLIDE_SLOPE = 6, OUTER = 7, MIDDLE = 8, INNER = 9,
           DME_VOR = 12, DME = 13, END = 99 };
constexpr int FIRST_VERSION = 810;
// From this version on, localizers and markers carry the ICAO region between the airport and the runway.
constexpr int REGION_VERSION = 1100;
// The frequency column: MHz x 100 for the VHF rows, kHz for NDBs, 0 for markers; no row writes more
// digits, and more would not fit the channel's kHz.
constexpr long HIGHEST_FREQUENCY_COLUMN = 99999;
// The NAV band and the localizers' part of it, as the frequency column writes them.
constexpr long NAV_LOWEST = 10800, NAV_HIGHEST = 11795;
constexpr long LOCALIZER_LOWEST = 10810, LOCALIZER_HIGHEST = 11195;
// A VOR's declination, as a flight file's.
constexpr double LARGEST_DECLINATION_DEG = 180.0;

[[noreturn]] void refuse(const fs::path& name, std::size_t line, const std::string& problem)
{
    throw NavaidFileError(name.string() + ":" + std::to_string(line) + ": " + problem);
}

// A decimal number: no hexadecimal, no nan or infinity.
std::optional<double> number_of(std::string_view text)
{
    double v = 0;
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), v, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || begin == end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A whole decimal number; none beyond the range of long either.
std::optional<long> integer_of(std::string_view text)
{
    long v = 0;
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || begin == end) return std::nullopt;
    return v;
}

// What is wrong with a whole number written in `text`, "" when nothing is.
std::string whole_number_problem(std::string_view text)
{
    const std::string_view digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return "is not a whole number";
    return "is too large";
}

// The nav.dat range column is the service volume the station is protected for.
VorClass class_of_range(double range_nm)
{
    return range_nm <= 25.0 ? VorClass::Terminal : range_nm <= 40.0 ? VorClass::Low : VorClass::High;
}

// The whole world's navaids, approach rows included, are a few MiB of text: anything far beyond is not a
// navaid file, and a device without end (/dev/zero) must not be read for ever.
constexpr std::size_t NAVAID_FILE_LIMIT = 64u << 20;

std::string read_text(const fs::path& file)
{
    std::string bytes;
    try {
        bytes = read_input_file(file, "navaid file", NAVAID_FILE_LIMIT);
    } catch (const InputFileError& e) {
        throw NavaidFileError(e.what());
    }
    if (!is_gzip(bytes)) return bytes;
    try {
        return gunzip(bytes, NAVAID_FILE_LIMIT);
    } catch (const GzipError& e) {
        throw NavaidFileError(file.string() + ": " + e.what() + ": not a whole navaid file");
    }
}

// The blank-separated words of a line, without copies; blanks are what the C locale counts as space.
constexpr const char* BLANKS = " \t\r\v\f";

void split_words(std::string_view line, std::vector<std::string_view>& words)
{
    words.clear();
    std::size_t i = 0;
    while (true) {
        i = line.find_first_not_of(BLANKS, i);
        if (i == std::string_view::npos) return;
        std::size_t end = line.find_first_of(BLANKS, i);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        i = end;
    }
}

std::shared_ptr<const NavaidFile>& program_navaid_file()
{
    static std::shared_ptr<const NavaidFile> file;
    return file;
}

} // namespace

NavaidFile NavaidFile::read(const fs::path& file)
{
    return parse(read_text(file), file);
}

NavaidFile NavaidFile::parse(const std::string& text, const fs::path& name)
{
    if (text.empty()) throw NavaidFileError(name.string() + ": empty: not a navaid file");
    NavaidFile f;
    f.name_ = name;
    DmeIndex dmes;
    std::vector<std::string_view> c;
    std::size_t n = 0;
    bool ended = false;
    for (std::size_t at = 0; at < text.size() && !ended;) {
        std::size_t line_end = text.find('\n', at);
        if (line_end == std::string::npos) line_end = text.size();
        const std::string_view line(text.data() + at, line_end - at);
        at = line_end + 1;
        ++n;
        split_words(line, c);
        const auto word = [&](std::size_t i) { return std::string(c[i]); };
        if (n == 1) {
            if (c.size() != 1 || (c[0] != "I" && c[0] != "A"))
                refuse(name, n, "not a navaid file: its first line is I or A");
            continue;
        }
        if (n == 2) {
            const auto version = c.empty() ? std::nullopt : integer_of(c[0]);
            if (!version) {
                if (!c.empty() && whole_number_problem(c[0]) == "is too large")
                    refuse(name, n, "version " + word(0) + " is too large to be a version");
                refuse(name, n, "not a navaid file: its second line begins with the version number");
            }
            if (*version > INT32_MAX) refuse(name, n, "version " + word(0) + " is too large to be a version");
            if (*version < FIRST_VERSION)
                refuse(name, n, "version " + std::to_string(*version) + ": only version 810 and later are read");
            f.version_ = static_cast<int>(*version);
            continue;
        }
        if (c.empty()) continue;
        const auto code = integer_of(c[0]);
        if (!code) refuse(name, n, "'" + word(0) + "' is not a row code");
        if (*code == END) {
            ended = true;
            continue;
        }
        // The later versions' approach records (final approach path points, GLS, threshold points).
        if (*code >= 14 && *code <= 16) continue;
        if (*code != NDB && *code != VOR && *code != LOC_ILS && *code != LOC && *code != GLIDE_SLOPE && *code != OUTER &&
            *code != MIDDLE && *code != INNER && *code != DME_VOR && *code != DME)
            refuse(name, n, "unknown row code " + word(0));
        const bool runway_row = *code == LOC_ILS || *code == LOC || *code == GLIDE_SLOPE || *code == OUTER ||
                                *code == MIDDLE || *code == INNER;
        const std::size_t needed = runway_row ? (f.version_ >= REGION_VERSION ? 11 : 10) : 9;
        if (c.size() < needed)
            refuse(name, n, "row code " + word(0) + " has " + std::to_string(needed) + " columns or more, this line " +
                                std::to_string(c.size()));
        const auto lat = number_of(c[1]), lon = number_of(c[2]), elevation = number_of(c[3]);
        const auto frequency = integer_of(c[4]);
        const auto range = number_of(c[5]), third = number_of(c[6]);
        if (!lat || *lat < -90 || *lat > 90) refuse(name, n, "latitude '" + word(1) + "' is not between -90 and 90");
        if (!lon || *lon < -180 || *lon > 180) refuse(name, n, "longitude '" + word(2) + "' is not between -180 and 180");
        if (!elevation || *elevation < -1500 || *elevation > 30000)
            refuse(name, n, "elevation '" + word(3) + "' is not between -1500 and 30000 ft");
        if (!frequency) refuse(name, n, "frequency '" + word(4) + "' " + whole_number_problem(c[4]));
        if (*frequency < 0) refuse(name, n, "frequency '" + word(4) + "' is negative");
        if (*frequency > HIGHEST_FREQUENCY_COLUMN)
            refuse(name, n, "frequency '" + word(4) + "' is larger than any frequency (0 to 99999)");
        if (!range || *range < 0 || *range > 1000) refuse(name, n, "range '" + word(5) + "' is not between 0 and 1000 nm");
        if (!third) refuse(name, n, "'" + word(6) + "' is not a number");
        if (*code == NDB || *code == GLIDE_SLOPE) continue;

        const Khz khz = static_cast<Khz>(*frequency * 10);   // the column holds MHz x 100
        const geo::LatLon position{*lat, *lon};
        if (*code == DME_VOR || *code == DME) {
            // A DME is paired with a VOR or a localizer: its channel is the NAV frequency it answers on.
            if (*frequency < NAV_LOWEST || *frequency > NAV_HIGHEST)
                refuse(name, n, "DME frequency " + word(4) + " is not on the NAV band (10800 to 11795)");
            dmes.add(c[7], khz, position);
            continue;
        }
        Entry e;
        Navaid& v = e.navaid;
        v.ident = word(7);
        v.position = position;
        v.elevation_ft = *elevation;
        if (runway_row) e.runway = word(8) + " " + word(f.version_ >= REGION_VERSION ? 10 : 9);
        if (*code == VOR) {
            if (*frequency < NAV_LOWEST || *frequency > NAV_HIGHEST)
                refuse(name, n, "VOR frequency " + word(4) + " is not on the NAV band (10800 to 11795)");
            if (std::fabs(*third) > LARGEST_DECLINATION_DEG)
                refuse(name, n, "declination '" + word(6) + "' is not between -180 and 180");
            v.kind = NavaidKind::Vor;
            v.frequency = khz;
            v.declination_deg = *third;
            v.vor_class = class_of_range(*range);
        } else if (*code == LOC_ILS || *code == LOC) {
            if (*frequency < LOCALIZER_LOWEST || *frequency > LOCALIZER_HIGHEST)
                refuse(name, n, "localizer frequency " + word(4) + " is not on the localizer band (10810 to 11195)");
            v.kind = NavaidKind::Localizer;
            v.frequency = khz;
            // The course is the part of the column below 360 (files also write other figures in front of it).
            v.course_deg = geo::wrap360(std::fmod(*third, 360.0));
        } else {
            v.kind = NavaidKind::Marker;
            v.marker = *code == OUTER ? 1 : *code == MIDDLE ? 2 : 3;
            v.ident = std::string(*code == OUTER ? "OM" : *code == MIDDLE ? "MM" : "IM") + " " + e.runway;
        }
        f.entries_.push_back(std::move(e));
    }
    if (n < 2) refuse(name, n, "not a navaid file: no version line");
    // A file cut short (a gzip file after a complete member too) reads as whole up to its end: only the
    // missing end row tells.
    if (!ended) refuse(name, n, "the file ends without its closing 99 row: it is cut short");
    dmes.build();
    for (std::size_t i = 0; i < f.entries_.size(); ++i) {
        Navaid& v = f.entries_[i].navaid;
        if (v.kind == NavaidKind::Marker) {
            f.markers_.push_back(i);
            continue;
        }
        v.dme = dmes.answers(v.ident, v.frequency, v.position);
        f.stations_.push_back(i);
    }
    const auto by = [&f](auto field) {
        return [&f, field](std::size_t a, std::size_t b) { return field(f.entries_[a]) < field(f.entries_[b]); };
    };
    std::stable_sort(f.stations_.begin(), f.stations_.end(), by([](const Entry& e) -> const std::string& { return e.navaid.ident; }));
    std::stable_sort(f.markers_.begin(), f.markers_.end(), by([](const Entry& e) -> const std::string& { return e.runway; }));
    return f;
}

// The indices of `sorted` whose entries have `value` in `field`, in the file's order.
template <class Field>
std::pair<std::vector<std::size_t>::const_iterator, std::vector<std::size_t>::const_iterator>
NavaidFile::named(const std::vector<std::size_t>& sorted, const std::string& value, Field field) const
{
    const auto below = [&](std::size_t i, const std::string& v) { return field(entries_[i]) < v; };
    const auto above = [&](const std::string& v, std::size_t i) { return v < field(entries_[i]); };
    return {std::lower_bound(sorted.begin(), sorted.end(), value, below),
            std::upper_bound(sorted.begin(), sorted.end(), value, above)};
}

std::optional<Navaid> NavaidFile::find(const std::string& ident, std::optional<NavaidKind> kind, geo::LatLon near) const
{
    const auto [first, last] = named(stations_, ident, [](const Entry& e) -> const std::string& { return e.navaid.ident; });
    const Navaid* best = nullptr;
    double nearest = SEARCH_RADIUS_NM * geo::METRES_PER_NM;
    for (auto i = first; i != last; ++i) {
        const Navaid& v = entries_[*i].navaid;
        if (kind && v.kind != *kind) continue;
        const double d = geo::distance_m(v.position, near);
        if (d <= nearest) {
            nearest = d;
            best = &v;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

std::vector<Navaid> NavaidFile::markers_of(const Navaid& localizer) const
{
    std::vector<Navaid> markers;
    const auto [first, last] = named(stations_, localizer.ident, [](const Entry& e) -> const std::string& { return e.navaid.ident; });
    const std::string* runway = nullptr;
    for (auto i = first; i != last; ++i) {
        const Entry& e = entries_[*i];
        if (e.navaid.kind == NavaidKind::Localizer && e.navaid.position.lat == localizer.position.lat &&
            e.navaid.position.lon == localizer.position.lon)
            runway = &e.runway;
    }
    if (!runway) return markers;
    const auto [from, to] = named(markers_, *runway, [](const Entry& e) -> const std::string& { return e.runway; });
    for (auto i = from; i != to; ++i) markers.push_back(entries_[*i].navaid);
    return markers;
}

void set_default_navaid_file(std::shared_ptr<const NavaidFile> file)
{
    program_navaid_file() = std::move(file);
}

const NavaidFile* default_navaid_file()
{
    return program_navaid_file().get();
}

} // namespace host
