// Navaid files in the fixed-column layout: what a good one gives a flight, and how a bad line is refused.
#include "flight_text.h"
#include "sim/dme_index.h"
#include "sim/navaid_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>

using namespace host;

namespace {

// SOURCE_DIR must expand to a string literal, since it is joined to the suffix by literal
// concatenation; the fixtures are then found in the source tree wherever the test runs.
const std::filesystem::path FIXTURES = SOURCE_DIR "/tests/host/sim/navdata";
// The position every lookup is made from: find picks the namesake near it, and a station too far
// from it is not found at all.
const geo::LatLon BAY{37.6, -122.3};

// The file is opened in binary, so its bytes, line ends included, reach the compressor and the
// parser exactly as stored.
std::string file_text(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The message a navaid text gets, or "" when it reads.
std::string problem(const std::string& text)
{
    // The name nav.dat is what the parser puts before each message, which is why every expected
    // message in the table starts with it. Only NavaidFileError is caught, so any other exception
    // fails the test instead of counting as a message.
    try {
        NavaidFile::parse(text, "nav.dat");
        return "";
    } catch (const NavaidFileError& e) {
        return e.what();
    }
}

} // namespace

// Both layouts give the same VOR, its DME, the localizer with its DME and its runway's markers.
TEST(NavaidFile, ReadsVorsLocalizersDmesAndMarkers)
{
    for (const char* name : {"bay_810.dat", "bay_1100.dat"}) {
        SCOPED_TRACE(name);
        const NavaidFile file = NavaidFile::read(FIXTURES / name);
        // find takes an identifier, a kind or std::nullopt for any kind, and the position to
        // search from. ASSERT_TRUE ends this pass before the dereferences that follow when nothing
        // is found.
        const auto sfo = file.find("SFO", NavaidKind::Vor, BAY);
        ASSERT_TRUE(sfo);
        // Frequencies are in kHz: 115800 is 115.80 MHz.
        EXPECT_EQ(sfo->frequency, 115800);
        EXPECT_DOUBLE_EQ(sfo->position.lat, 37.61948);
        EXPECT_DOUBLE_EQ(sfo->elevation_ft, 13);
        EXPECT_DOUBLE_EQ(sfo->declination_deg, 17);
        EXPECT_EQ(sfo->vor_class, VorClass::Low);
        EXPECT_TRUE(sfo->dme);
        const auto loc = file.find("IGWQ", std::nullopt, BAY);
        ASSERT_TRUE(loc);
        EXPECT_EQ(loc->kind, NavaidKind::Localizer);
        EXPECT_EQ(loc->frequency, 111700);
        EXPECT_DOUBLE_EQ(loc->course_deg, 297.9);
        EXPECT_TRUE(loc->dme);
        // These are the markers of the localizer's runway; the emptiness check guards markers[0].
        const std::vector<Navaid> markers = file.markers_of(*loc);
        ASSERT_FALSE(markers.empty());
        EXPECT_EQ(markers[0].marker, 2);
        EXPECT_EQ(markers[0].ident, "MM KSFO 28R");
    }
    const NavaidFile file = NavaidFile::read(FIXTURES / "bay_810.dat");
    EXPECT_EQ(file.version(), 810);
    // The fixture also holds 28L's outer marker, which must not be attached to 28R's localizer.
    EXPECT_EQ(file.markers_of(*file.find("IGWQ", std::nullopt, BAY)).size(), 2u) << "28R's middle and inner, not 28L's outer";
    EXPECT_EQ(file.find("OSI", NavaidKind::Vor, BAY)->vor_class, VorClass::High);
    EXPECT_EQ(file.find("SJC", NavaidKind::Vor, BAY)->vor_class, VorClass::Terminal);
    EXPECT_FALSE(file.find("SJC", NavaidKind::Vor, BAY)->dme) << "no DME row for it";
    // Even with no kind given, an identifier found only in NDB rows yields nothing, since those
    // rows are skipped when the file is read.
    EXPECT_FALSE(file.find("SF", std::nullopt, BAY)) << "NDBs are read past";
    EXPECT_FALSE(file.find("IGWQ", NavaidKind::Vor, BAY)) << "a localizer is no VOR";
    // The namesake in Europe is not the Bay's SFO, and from Europe the Bay's is too far.
    EXPECT_DOUBLE_EQ(file.find("SFO", NavaidKind::Vor, {50.1, 8.1})->declination_deg, 1);
    EXPECT_FALSE(file.find("OSI", NavaidKind::Vor, {50.1, 8.1}));
}

namespace {

// `text` gzip-compressed, in one member, as gzip writes it.
std::string gzip_member(const std::string& text)
{
    // Window bits of 15 + 16 make zlib write a gzip header and trailer instead of its own zlib
    // wrapper. EXPECT is used rather than ASSERT because ASSERT can only return from a void
    // function.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives room for the whole output, so a single deflate call with Z_FINISH can end
    // the stream and return Z_STREAM_END.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // This trims the buffer to the bytes deflate wrote.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The message reading `bytes` as a file gets, or "" when it reads.
std::string file_problem(const std::string& bytes)
{
    // Every call writes the same temporary path, replacing what the call before left there.
    const auto file = std::filesystem::path(::testing::TempDir()) / "navaid_file_test.dat.gz";
    // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes the
    // file before read opens it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    try {
        NavaidFile::read(file);
        return "";
    } catch (const NavaidFileError& e) {
        return e.what();
    }
}

} // namespace

// A gzip file reads as the plain one, in one member or several; one cut short anywhere is refused.
TEST(NavaidFile, GzipFilesAreReadWholeOrNotAtAll)
{
    // The fixture is read once compressed whole, and then split into two gzip members written back
    // to back, which must read as one file.
    const std::string text = file_text(FIXTURES / "bay_810.dat");
    const std::string packed = gzip_member(text);
    EXPECT_EQ(file_problem(packed), "");
    // The + 1 steps past the newline, so the second member starts exactly at OSI's first row and
    // neither member holds a partial line.
    const std::size_t half = text.find("\n3  37.39249000") + 1;   // at a line's start: OSI's rows follow
    const std::string first = gzip_member(text.substr(0, half));
    EXPECT_EQ(file_problem(first + gzip_member(text.substr(half))), "") << "two members, as parallel compressors write";

    // The packed file is read again to check its contents and not only that no error was raised:
    // OSI's 2270 ft elevation comes through the decompression.
    const auto file = std::filesystem::path(::testing::TempDir()) / "navaid_file_test.dat.gz";
    std::ofstream(file, std::ios::binary).write(packed.data(), static_cast<std::streamsize>(packed.size()));
    const NavaidFile read = NavaidFile::read(file);
    ASSERT_TRUE(read.find("OSI", NavaidKind::Vor, BAY));
    EXPECT_EQ(read.find("OSI", NavaidKind::Vor, BAY)->elevation_ft, 2270);

    struct Case { const char* what; std::string bytes, expected; };
    const Case cases[] = {
        {"cut after a complete member", first, ":6: the file ends without its closing 99 row: it is cut short"},
        {"cut inside a member", packed.substr(0, packed.size() / 2), ": the gzip data is cut short: not a whole navaid file"},
        {"cut before the trailer", packed.substr(0, packed.size() - 4), ": the gzip data is cut short"},
        {"other bytes after it", packed + "99\n", ": other bytes follow the gzip data"},
        {"a damaged checksum", packed.substr(0, packed.size() - 8) + "XXXX" + packed.substr(packed.size() - 4), ": damaged gzip data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = file_problem(c.bytes);
        EXPECT_NE(got.find(c.expected), std::string::npos) << got;
    }
}

// A wrong path ends in a message that names it, never in an endless read.
TEST(NavaidFile, WrongPathsAreNamed)
{
    // Each path must end in a NavaidFileError that names it. /dev/zero never reaches an end, so
    // the 64 MiB limit is what stops the read.
    struct Case { std::filesystem::path file; std::string expected; };
    const Case cases[] = {
        {FIXTURES / "missing.dat", "missing.dat: no such navaid file"},
        {FIXTURES, ": is a folder, not a navaid file"},
        {"/dev/zero", "/dev/zero: larger than 64 MiB: not a navaid file"},
    };
    for (const Case& c : cases) {
        try {
            NavaidFile::read(c.file);
            ADD_FAILURE() << c.file << " was read";
        } catch (const NavaidFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(NavaidFile, BadLinesNameTheFileAndTheLine)
{
    const std::string head = "I\n810 Version - test\n";
    // A valid VOR row with the nine columns that row code 3 needs. It is used to push a bad line
    // further down, or to give a file a row.
    const std::string vor = "3  37.6 -122.3 13 11580 40 17.0 SFO SAN FRANCISCO\n";
    struct Case { std::string text, expected; };
    // Line numbers count blank lines: in the fifth case the blank line is 3, the VOR row 4 and the
    // bad row 5. The overflow cases use numbers that would pass if cut down: 2147495228 is 2^31 +
    // 11580, and 4294968106 is 2^32 + 810, which would read as version 810 if cut to 32 bits.
    const Case cases[] = {
        {"X\n810 Version\n", "nav.dat:1: not a navaid file: its first line is I or A"},
        {"I\nVersion 810\n", "nav.dat:2: not a navaid file: its second line begins with the version number"},
        {"I\n740 Version - older\n" + vor, "nav.dat:2: version 740: only version 810 and later are read"},
        {"I\n", "nav.dat:1: not a navaid file: no version line"},
        {head + "\n" + vor + "three 37.6 -122.3 13 11580 40 17.0 X\n", "nav.dat:5: 'three' is not a row code"},
        {head + "42 37.6 -122.3 13 11580 40 17.0 X NAME\n", "nav.dat:3: unknown row code 42"},
        {head + "3  37.6 -122.3 13 11580 40 17.0 SFO\n", "nav.dat:3: row code 3 has 9 columns or more, this line 8"},
        {head + "4  37.6 -122.3 13 11170 18 297.9 IGWQ KSFO\n", "nav.dat:3: row code 4 has 10 columns or more, this line 9"},
        {head + "3  97.6 -122.3 13 11580 40 17.0 SFO NAME\n", "nav.dat:3: latitude '97.6' is not between -90 and 90"},
        {head + "3  37.6 -122.3x 13 11580 40 17.0 SFO NAME\n", "nav.dat:3: longitude '-122.3x' is not between -180 and 180"},
        {head + "3  37.6 -122.3 99999 11580 40 17.0 SFO NAME\n", "nav.dat:3: elevation '99999' is not between -1500 and 30000 ft"},
        {head + "3  37.6 -122.3 13 115.80 40 17.0 SFO NAME\n", "nav.dat:3: frequency '115.80' is not a whole number"},
        {head + "3  37.6 -122.3 13 11580 -4 17.0 SFO NAME\n", "nav.dat:3: range '-4' is not between 0 and 1000 nm"},
        {head + "3  37.6 -122.3 13 11580 40 east SFO NAME\n", "nav.dat:3: 'east' is not a number"},
        {head + "3  37.6 -122.3 13 12580 40 17.0 SFO NAME\n", "nav.dat:3: VOR frequency 12580 is not on the NAV band"},
        {head + "4  37.6 -122.3 13 11580 18 297.9 IGWQ KSFO 28R ILS\n", "nav.dat:3: localizer frequency 11580 is not on the localizer band"},
        // Numbers that would pass for others: a frequency wrapping at 32 bits, a version truncated to an int.
        {head + "3  37.6 -122.3 13 -11580 40 17.0 SFO NAME\n", "nav.dat:3: frequency '-11580' is negative"},
        {head + "3  37.6 -122.3 13 2147495228 40 17.0 SFO NAME\n", "nav.dat:3: frequency '2147495228' is larger than any frequency"},
        {head + "3  37.6 -122.3 13 99999999999999999999 40 17.0 SFO NAME\n", "nav.dat:3: frequency '99999999999999999999' is too large"},
        {head + "12 37.6 -122.3 13 12580 40 0.0 SFO NAME DME\n", "nav.dat:3: DME frequency 12580 is not on the NAV band"},
        {head + "13 37.6 -122.3 13 -1 40 0.0 SFO NAME DME\n", "nav.dat:3: frequency '-1' is negative"},
        {head + "3  37.6 -122.3 13 11580 40 1e300 SFO NAME\n", "nav.dat:3: declination '1e300' is not between -180 and 180"},
        {head + "3  0x25 -122.3 13 11580 40 17.0 SFO NAME\n", "nav.dat:3: latitude '0x25' is not between -90 and 90"},
        {"I\n4294968106 Version\n" + vor, "nav.dat:2: version 4294968106 is too large to be a version"},
        {"I\n99999999999999999999 Version\n" + vor, "nav.dat:2: version 99999999999999999999 is too large to be a version"},
        // A file that ends before its end row is cut short, however whole its last line.
        {"", "nav.dat: empty: not a navaid file"},
        {head + vor, "nav.dat:3: the file ends without its closing 99 row: it is cut short"},
        {head + vor + "12 37.6 -122.3 13 11580 40 0.0 SFO NA", "nav.dat:4: the file ends without its closing 99 row"},
    };
    // Each message need only contain its expected text. On a failure both texts are printed, one
    // above the other.
    for (const Case& c : cases) {
        const std::string got = problem(c.text);
        EXPECT_NE(got.find(c.expected), std::string::npos) << "expected: " << c.expected << "\n     got: " << got;
    }
    // Windows line ends, blank lines, the later versions' approach rows and anything after the end row.
    EXPECT_EQ(problem("A\r\n1150 Version\r\n\r\n" + vor + "16 37.6 -122.3 13 0 0 297.9 R28R KSFO K2 28R LTP\n99\nrubbish\n"), "");
}

// A flight names navaids by identifier; without a navaid file it is told where to get one.
TEST(NavaidFile, FlightsTakeNavaidsByIdentifier)
{
    // With a navaid file, a flight's navaid entry can name a station by its identifier alone; the
    // file supplies the rest, as OSI's 2270 ft elevation shows.
    const NavaidFile file = NavaidFile::read(FIXTURES / "bay_810.dat");
    const Flight f = read_flight(FIXTURES / "by_ident.toml", &file);
    ASSERT_EQ(f.navaids.size(), 4u) << "OSI, IGWQ and 28R's two markers";
    EXPECT_EQ(f.navaids[0].ident, "OSI");
    EXPECT_DOUBLE_EQ(f.navaids[0].elevation_ft, 2270);
    EXPECT_EQ(f.navaids[1].ident, "IGWQ");
    EXPECT_EQ(f.navaids[2].kind, NavaidKind::Marker);

    using namespace test_flight;
    const std::string route = waypoint("A", 37.6, -122.3, 3000) + waypoint("B", 37.5, -122.2, 3000);
    // This builds a flight text from the route and one navaid table and reads it with the given
    // navaid file or with none. It returns the error message, or an empty string when the text
    // reads.
    const auto message = [&](const std::string& navaid, const NavaidFile* navaids) {
        try {
            parse_flight(text(route, navaid), "test.toml", navaids);
            return std::string();
        } catch (const FlightFileError& e) {
            return std::string(e.what());
        }
    };
    EXPECT_NE(message("[[navaid]]\nident = \"OSI\"\n", nullptr).find("test.toml:19: navaid[1].lat: missing (or name a navaid file with --navdata to take OSI from it)"),
              std::string::npos);
    EXPECT_NE(message("[[navaid]]\nident = \"LAX\"\n", &file).find("navaid[1].ident: LAX: not in"), std::string::npos);
    EXPECT_NE(message("[[navaid]]\nident = \"IGWQ\"\ntype = \"vor\"\n", &file).find("navaid[1].type: IGWQ is a localizer in"),
              std::string::npos);
    EXPECT_NE(message("[[navaid]]\nident = \"OSI\"\ntype = \"localizer\"\n", &file).find("OSI is a VOR in"), std::string::npos);
    // A type given for a navaid taken from the file must be vor or localizer; any other type is
    // refused.
    EXPECT_NE(message("[[navaid]]\nident = \"OSI\"\ntype = \"ndb\"\n", &file).find("navaid[1].type: a navaid taken from the navaid file is a vor or a localizer"),
              std::string::npos);
    // range_nm is refused as an unknown key when the navaid is taken by its identifier.
    EXPECT_NE(message("[[navaid]]\nident = \"OSI\"\nrange_nm = 50\n", &file).find("navaid[1].range_nm: unknown key"), std::string::npos);
}

// The index pairs a DME with a station exactly when measuring every pair would: same identifier, same
// channel, within 2 nm on the earth. Stations and DMEs crowd a few identifiers and spots, at the pole and
// across the date line too, where latitude and longitude mislead.
TEST(DmeIndex, PairsAsMeasuringEveryPairWould)
{
    // The brute-force check keeps its own copy of every DME added, so it can measure each pair
    // that the index is asked about.
    struct Dme { std::string ident; Khz frequency; geo::LatLon position; };
    // A fixed seed gives the same 3000 DMEs and queries on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    // The spots lie near the pole and on both sides of the date line, where points close on the
    // earth can be far apart in longitude.
    const geo::LatLon spots[] = {{37.6, -122.3}, {89.99, 0.0}, {0.0, 179.99}, {0.0, -179.99}, {-45.0, 10.0}};
    const auto near_spot = [&] {
        const geo::LatLon s = spots[random() % std::size(spots)];
        // Latitude is clamped, so points near the pole pile up at 90. Longitude is wrapped back
        // into -180 to 180: 179.99 + 0.5 becomes -179.51.
        const double lat = std::clamp(s.lat + uniform(-0.6, 0.6), -90.0, 90.0);
        double lon = s.lon + uniform(-0.6, 0.6);
        if (lon > 180) lon -= 360;
        if (lon < -180) lon += 360;
        return geo::LatLon{lat, lon};
    };
    const std::string idents[] = {"SFO", "OSI", "X"};
    const Khz channels[] = {115800, 113900};
    std::vector<Dme> dmes;
    DmeIndex index;
    for (int i = 0; i < 3000; ++i) {
        // Three identifiers, two channels and five spots put many DMEs on each combination, so
        // both matches and near misses are common.
        const Dme d{idents[random() % 3], channels[random() % 2], near_spot()};
        dmes.push_back(d);
        index.add(d.ident, d.frequency, d.position);
    }
    index.build();
    int paired = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string ident = idents[random() % 3];
        const Khz frequency = channels[random() % 2];
        const geo::LatLon station = near_spot();
        // The station pairs when any stored DME has the same identifier and channel and lies
        // within PAIRING_M of it, measured on the earth with no shortcut through latitude or
        // longitude.
        bool expected = false;
        for (const Dme& d : dmes)
            expected = expected || (d.ident == ident && d.frequency == frequency &&
                                    geo::distance_m(d.position, station) <= DmeIndex::PAIRING_M);
        // ASSERT stops at the first disagreement and prints the query that caused it.
        ASSERT_EQ(index.answers(ident, frequency, station), expected)
            << ident << " " << frequency << " at " << station.lat << ", " << station.lon;
        paired += expected;
    }
    // Both bounds make sure the queries reach each answer often enough for the comparison to mean
    // something.
    EXPECT_GT(paired, 100) << "the cases pair some stations";
    EXPECT_LT(paired, 2900) << "and leave some unpaired";
}
