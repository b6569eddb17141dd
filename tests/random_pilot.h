// A pilot who clicks anything at random on a panel, switches the avionics on and off, and a simulation
// that feeds the gauges values nobody meant: NaN, infinities, huge and negative numbers, BCD digits above
// 9, held on the tokens the gauges read and released again. Where he flies: every gauge of the suite, the
// catalogue panel, along the default flight.
#pragma once

#include "sim/flight_file.h"
#include "panel/panel.h"
#include "panel/panel_config.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <vector>

// The catalogue panel loaded from the build (GAUGE_DIR) and the default flight started (SOURCE_DIR), one
// frame run.
inline void start_catalogue_flight(host::Panel& panel)
{
    host::load_panel(panel, host::read_panel_config(SOURCE_DIR "/panels/catalogue/panel.cfg"), {GAUGE_DIR});
    panel.sim().load_flight(host::read_flight(SOURCE_DIR "/flights/default.toml"));
    panel.frame();
}

// What the pilot and the simulation do to the panel: done to it at once, or written down (as a script that
// another host runs; see tests/system/windows/edge_pilot.cpp).
class PilotHands {
public:
    virtual ~PilotHands() = default;
    virtual void click(host::Gauge& gauge, int hotspot) = 0;
    virtual void hold(int32_t token, VAR_VALUE raw) = 0;
    virtual void release(int32_t token) = 0;
    virtual void set_avionics_power(bool on) = 0;
    virtual bool avionics_power() const = 0;
    // The bus fails now and comes back by itself after `seconds` of simulated time.
    virtual void fail_power(double seconds) = 0;
};

// The hands on the panel itself.
class HandsOnPanel : public PilotHands {
public:
    explicit HandsOnPanel(host::Panel& panel) : panel_(panel) {}
    void click(host::Gauge& gauge, int hotspot) override { panel_.click(gauge, hotspot); }
    void hold(int32_t token, VAR_VALUE raw) override { panel_.sim().hold(token, raw); }
    void release(int32_t token) override { panel_.sim().release(token); }
    void set_avionics_power(bool on) override { panel_.sim().set_avionics_power(on); }
    bool avionics_power() const override { return panel_.sim().avionics_power(); }
    void fail_power(double seconds) override { panel_.sim().fail_power(seconds); }

private:
    host::Panel& panel_;
};

class RandomPilot {
public:
    // The pilot acts on the panel through HANDS, or on the panel itself without them; the panel tells him
    // the gauges, their hotspots and the tokens they read (it has run a frame).
    RandomPilot(host::Panel& panel, uint64_t seed, PilotHands* hands = nullptr)
        : panel_(panel), on_panel_(panel), hands_(hands ? *hands : on_panel_), pick_(seed)
    {
        std::set<int32_t> read;
        for (const auto& g : panel.gauges()) read.insert(panel.tokens_read(*g).begin(), panel.tokens_read(*g).end());
        tokens_.assign(read.begin(), read.end());

        const double inf = std::numeric_limits<double>::infinity();
        for (double d : {std::nan(""), -std::nan(""), inf, -inf, 1e300, -1e300, -1.0, -0.0, 4294967296.5, -2147483649.0,
                         std::numeric_limits<double>::denorm_min(), 1e-300, 99999999.0}) {
            VAR_VALUE raw{};
            raw.f = d;
            hostile_.push_back(raw);
        }
        for (int32_t i : {-1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0xFFFF, 0xAAAA,
                          0x9F9F, 0x7FFF0000, 0x1FFFF}) {
            VAR_VALUE raw{};
            raw.i = i;
            hostile_.push_back(raw);
        }
    }

    const std::vector<int32_t>& tokens() const { return tokens_; }

    // What happens before one frame.
    void act()
    {
        if (chance(0.3)) {
            host::Gauge& g = *panel_.gauges()[any(panel_.gauges().size())];
            if (!g.hotspots().empty()) hands_.click(g, static_cast<int>(any(g.hotspots().size())) + 1);
        }
        if (!tokens_.empty() && chance(0.02)) {
            const int32_t token = tokens_[any(tokens_.size())];
            hands_.hold(token, hostile_[any(hostile_.size())]);
            held_.insert(token);
        }
        if (!held_.empty() && chance(0.02)) {
            auto it = held_.begin();
            std::advance(it, any(held_.size()));
            hands_.release(*it);
            held_.erase(it);
        }
        if (chance(0.002)) hands_.set_avionics_power(!hands_.avionics_power());
        if (chance(0.0005)) hands_.fail_power(static_cast<double>(any(30) + 1));
    }

    // The same choices for whoever needs more of them (the edge values of tests/system/windows).
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(pick_) < p; }
    size_t any(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(pick_); }

private:
    host::Panel& panel_;
    HandsOnPanel on_panel_;
    PilotHands& hands_;
    std::mt19937_64 pick_;
    std::vector<int32_t> tokens_;
    std::vector<VAR_VALUE> hostile_;
    std::set<int32_t> held_;
};
