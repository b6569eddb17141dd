// The DME rows of a navaid file, indexed by identifier, channel and position: which VOR or localizer a DME
// answers for is one look-up per station, so that a file of a million rows is paired in about a second,
// however many stations share an identifier.
#pragma once

#include "geo.h"
#include "vhf_channels.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class DmeIndex {
public:
    // A DME answers for the VOR or localizer of its identifier and channel when it stands this close.
    static constexpr double PAIRING_M = 2.0 * geo::METRES_PER_NM;

    void add(std::string_view ident, Khz frequency, geo::LatLon position);
    // Builds the index; call once, after the last add.
    void build();
    // Whether a DME of this identifier and channel stands within PAIRING_M of `position`.
    bool answers(std::string_view ident, Khz frequency, geo::LatLon position) const;

private:
    struct Point {
        std::string key;   // identifier and channel
        double xyz[3];     // on the unit sphere: straight-line distances grow with the distances on the earth
        geo::LatLon position;
    };
    struct Box {
        double low[3], high[3];
    };
    // The DMEs of one identifier and channel, points [begin, end) once sorted by key, as a tree of halves:
    // node k covers a range of them within boxes_[base + k], its halves are nodes 2k+1 and 2k+2.
    struct Group {
        std::size_t begin, end, base;
    };
    void build(const Group& g, std::size_t node, std::size_t begin, std::size_t end);
    bool answers(const Group& g, std::size_t node, std::size_t begin, std::size_t end, const double q[3],
                 geo::LatLon position) const;

    static std::string key(std::string_view ident, Khz frequency);
    std::vector<Point> points_;
    std::vector<Box> boxes_;
    std::vector<Group> groups_;   // in the order of their keys
};

} // namespace host
