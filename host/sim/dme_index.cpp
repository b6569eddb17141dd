#include "dme_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

// A range this small is searched point by point.
constexpr std::size_t LEAF = 8;

// The straight line through the earth between two points PAIRING_M apart on it, on the unit sphere, with a
// margin: the tree only rules out what is certainly farther; the points it leaves are measured on the earth.
const double PRUNE_CHORD = 2.0 * std::sin(DmeIndex::PAIRING_M / geo::EARTH_RADIUS_M / 2.0) * (1.0 + 1e-6);

void unit_vector(geo::LatLon p, double out[3])
{
    const double lat = geo::radians(p.lat), lon = geo::radians(p.lon);
    out[0] = std::cos(lat) * std::cos(lon);
    out[1] = std::cos(lat) * std::sin(lon);
    out[2] = std::sin(lat);
}

} // namespace

std::string DmeIndex::key(std::string_view ident, Khz frequency)
{
    std::string k(ident);
    k += '\0';
    k.append(reinterpret_cast<const char*>(&frequency), sizeof frequency);
    return k;
}

void DmeIndex::add(std::string_view ident, Khz frequency, geo::LatLon position)
{
    Point p{key(ident, frequency), {}, position};
    unit_vector(position, p.xyz);
    points_.push_back(std::move(p));
}

void DmeIndex::build()
{
    std::sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.key < b.key; });
    groups_.clear();
    boxes_.clear();
    for (std::size_t begin = 0; begin < points_.size();) {
        std::size_t end = begin + 1;
        while (end < points_.size() && points_[end].key == points_[begin].key) ++end;
        groups_.push_back({begin, end, boxes_.size()});
        build(groups_.back(), 0, begin, end);
        begin = end;
    }
}

void DmeIndex::build(const Group& g, std::size_t node, std::size_t begin, std::size_t end)
{
    Box box{};
    for (int a = 0; a < 3; ++a) box.low[a] = box.high[a] = points_[begin].xyz[a];
    for (std::size_t i = begin + 1; i < end; ++i)
        for (int a = 0; a < 3; ++a) {
            box.low[a] = std::min(box.low[a], points_[i].xyz[a]);
            box.high[a] = std::max(box.high[a], points_[i].xyz[a]);
        }
    if (boxes_.size() <= g.base + node) boxes_.resize(g.base + node + 1);
    boxes_[g.base + node] = box;
    if (end - begin <= LEAF) return;
    // Halved across its longest side: a cluster of DMEs ends in boxes of its own, which a station away
    // from it rules out at once.
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (box.high[a] - box.low[a] > box.high[axis] - box.low[axis]) axis = a;
    const std::size_t middle = begin + (end - begin) / 2;
    const auto at = [this](std::size_t i) { return points_.begin() + static_cast<std::ptrdiff_t>(i); };
    std::nth_element(at(begin), at(middle), at(end),
                     [axis](const Point& p, const Point& q) { return p.xyz[axis] < q.xyz[axis]; });
    build(g, 2 * node + 1, begin, middle);
    build(g, 2 * node + 2, middle, end);
}

bool DmeIndex::answers(std::string_view ident, Khz frequency, geo::LatLon position) const
{
    const std::string k = key(ident, frequency);
    const auto g = std::lower_bound(groups_.begin(), groups_.end(), k,
                                    [this](const Group& group, const std::string& k) { return points_[group.begin].key < k; });
    if (g == groups_.end() || points_[g->begin].key != k) return false;
    double q[3];
    unit_vector(position, q);
    return answers(*g, 0, g->begin, g->end, q, position);
}

bool DmeIndex::answers(const Group& g, std::size_t node, std::size_t begin, std::size_t end, const double q[3],
                       geo::LatLon position) const
{
    const Box& box = boxes_[g.base + node];
    double outside = 0;
    for (int a = 0; a < 3; ++a) {
        const double d = std::max({0.0, box.low[a] - q[a], q[a] - box.high[a]});
        outside += d * d;
    }
    if (outside > PRUNE_CHORD * PRUNE_CHORD) return false;
    if (end - begin <= LEAF) {
        for (std::size_t i = begin; i < end; ++i)
            if (geo::distance_m(points_[i].position, position) <= PAIRING_M) return true;
        return false;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    return answers(g, 2 * node + 1, begin, middle, q, position) || answers(g, 2 * node + 2, middle, end, q, position);
}

} // namespace host
