// Values at which a figure the gauges compute sits on an edge: on a whole or half unit once the gauge has
// converted it (knots, nautical miles, feet, degrees, minutes of a position, hours and minutes of a time en
// route), or within a fraction of a single-precision step of one. There a build that keeps a wider
// intermediate than the gauge's own arithmetic truncates to the other side: 1.75 h shown as 1:44, a
// position on a whole degree shown with minutes. Held on the tokens the gauges read, now and then, by the
// edge pilot's script.
#pragma once

#include "random_pilot.h"
#include "common/gps_units.h"
#include "common/simulation_ids.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class EdgeValues {
public:
    explicit EdgeValues(const std::vector<int32_t>& tokens_read)
    {
        for (int32_t t : tokens_read)
            if (!token::is_integer(t)) tokens_.push_back(t);
    }

    // What happens before one frame, after the pilot has acted.
    void act(RandomPilot& pick, PilotHands& hands)
    {
        if (!tokens_.empty() && pick.chance(0.04)) {
            const int32_t t = tokens_[pick.any(tokens_.size())];
            hold(hands, t, raw_value(pick, t));
        }
        if (pick.chance(0.01)) time_en_route(pick, hands);
        if (!held_.empty() && pick.chance(0.01)) {
            auto it = held_.begin();
            std::advance(it, pick.any(held_.size()));
            hands.release(*it);
            held_.erase(it);
        }
    }

private:
    // How a token's raw value becomes what a gauge shows: shown = raw * factor.
    static std::vector<double> factors_of(int32_t t)
    {
        constexpr double NM_PER_METRE = 1.0 / (1000.0 * KM_PER_NM);
        switch (t) {
        case token::GPS_DISTANCE: case token::GPS_CROSS_TRACK: return {NM_PER_METRE, 0.001};
        case token::GPS_GROUND_SPEED: return {KNOTS_PER_MPS};
        case token::GPS_BEARING: case token::GPS_DESIRED_TRACK: return {DEGREES_PER_RADIAN, 180.0 / M_PI};
        case token::LATITUDE: return {1.0 / LATITUDE_UNITS_PER_DEGREE};
        case token::LONGITUDE: return {1.0 / LONGITUDE_UNITS_PER_DEGREE};
        case token::PRESSURE_ALTITUDE: case token::HEIGHT_ABOVE_GROUND:
            return {FEET_PER_METRE, FEET_PER_METRE_MSA, FEET_PER_METRE / 100.0};
        case token::VERTICAL_SPEED: return {1.0 / 256.0, FEET_PER_METRE * 60.0 / 256.0};
        case token::NAV1_RADIAL: case token::NAV2_RADIAL: return {1.0 / 180.0};
        case token::SIMULATION_TIME: return {1.0 / 3600.0, 1.0 / 60.0, 18.0};
        case token::INDICATED_ALTITUDE: return {1.0, 0.01};
        default: return {1.0};
        }
    }

    // A shown figure on an edge: whole, half, or whole degrees and minutes (a position, hours and minutes),
    // of a size the token's figures have.
    static double edge_figure(RandomPilot& pick)
    {
        static const double SCALES[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
        const double whole = std::floor(static_cast<double>(pick.any(1000)) * SCALES[pick.any(5)] / 10.0);
        const double sign = pick.chance(0.2) ? -1.0 : 1.0;
        switch (pick.any(4)) {
        case 0: return sign * whole;
        case 1: return sign * (whole + 0.5);
        case 2: return sign * (whole + static_cast<double>(pick.any(60)) / 60.0);     // minutes of a degree or hour
        default: return sign * (whole + static_cast<double>(pick.any(100)) / 100.0);  // hundredths
        }
    }

    // The figure moved off its edge by a fraction of a single-precision step (or not at all, or by one step
    // of a double): the side a wider intermediate would truncate to differs from the gauge's own.
    static double nudged(RandomPilot& pick, double figure)
    {
        static const double STEPS[] = {0.0, 0.3, -0.3, 0.49, -0.49, 0.51, -0.51, 1.0, -1.0};
        const size_t which = pick.any(std::size(STEPS) + 2);
        if (which == std::size(STEPS)) return std::nextafter(figure, HUGE_VAL);
        if (which == std::size(STEPS) + 1) return std::nextafter(figure, -HUGE_VAL);
        int exponent = 0;
        std::frexp(figure, &exponent);
        return figure + STEPS[which] * std::ldexp(1.0, exponent - 24);
    }

    static VAR_VALUE raw_value(RandomPilot& pick, int32_t t)
    {
        const std::vector<double> factors = factors_of(t);
        VAR_VALUE raw{};
        raw.f = nudged(pick, edge_figure(pick)) / factors[pick.any(factors.size())];
        return raw;
    }

    // The distance and the ground speed together: a time en route of whole hours, quarters or whole minutes,
    // out of figures that are whole (or nudged) in nautical miles and knots.
    void time_en_route(RandomPilot& pick, PilotHands& hands)
    {
        static const double SPEEDS_KT[] = {64.0, 100.0, 120.0, 128.0, 140.0, 255.0, 256.0};
        const double kt = nudged(pick, SPEEDS_KT[pick.any(std::size(SPEEDS_KT))]);
        const double hours = static_cast<double>(pick.any(4)) + static_cast<double>(pick.any(60)) / 60.0;
        const double nm = nudged(pick, pick.chance(0.5) ? std::round(hours * 4.0) / 4.0 * kt : hours * kt);
        VAR_VALUE distance{}, speed{};
        distance.f = nm * 1000.0 * KM_PER_NM;
        speed.f = kt / KNOTS_PER_MPS;
        hold(hands, token::GPS_DISTANCE, distance);
        hold(hands, token::GPS_GROUND_SPEED, speed);
    }

    void hold(PilotHands& hands, int32_t t, VAR_VALUE raw)
    {
        hands.hold(t, raw);
        held_.insert(t);
    }

    std::vector<int32_t> tokens_;
    std::set<int32_t> held_;
};
