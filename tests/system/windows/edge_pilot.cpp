// edge_pilot SCRIPT SEED FRAMES
//   Writes down, as a panelhost script, what the random pilot does on the catalogue panel along the default
//   flight for FRAMES frames (clicks, the avionics bus switched and failing, hostile held values), with
//   values held on the edges of what the gauges compute (edge_values.h). The Windows builds run the script
//   beside the native host, and the two traces must be the same byte for byte: a build whose arithmetic
//   differs from the native one shows it in the first figure that lands on the other side of an edge.
#include "edge_values.h"
#include "random_pilot.h"

#include "common/simulation_ids.h"
#include "panel/panel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The script's text for a raw value: any 32 bits of an integer token in hexadecimal, a number in full
// precision (nan and the infinities by name) for the others.
std::string value_text(int32_t t, VAR_VALUE raw)
{
    char text[40];
    if (token::is_integer(t)) {
        std::snprintf(text, sizeof text, "0x%X", static_cast<uint32_t>(raw.i));
    } else if (std::isnan(raw.f)) {
        return "nan";
    } else if (std::isinf(raw.f)) {
        return raw.f > 0 ? "inf" : "-inf";
    } else {
        std::snprintf(text, sizeof text, "%.17g", raw.f);
    }
    return text;
}

// The hands that write down what they would do, frame by frame.
class ScriptHands : public PilotHands {
public:
    explicit ScriptHands(std::ostream& out) : out_(out) {}

    void click(host::Gauge& gauge, int hotspot) override
    {
        line() << "click " << gauge.name() << " hotspot " << hotspot << "\n";
    }
    void hold(int32_t t, VAR_VALUE raw) override
    {
        // A script's numbers are read as text: a subnormal number has no exact text both hosts read alike.
        if (!token::is_integer(t) && std::fpclassify(raw.f) == FP_SUBNORMAL) return;
        line() << "hold " << t << " " << value_text(t, raw) << "\n";
    }
    void release(int32_t t) override { line() << "release " << t << "\n"; }
    void set_avionics_power(bool on) override
    {
        power_ = on;
        power_back_at_.reset();
        line() << "set " << token::BUS_POWER << (on ? " 1" : " 0") << "\n";
    }
    bool avionics_power() const override { return power_; }
    // A script has no failure that ends by itself: the bus is switched off now and on again when it is due.
    void fail_power(double seconds) override
    {
        set_avionics_power(false);
        power_back_at_ = frame_ + static_cast<uint64_t>(std::lround(seconds * 18.0));
    }

    void tick()
    {
        ++frame_;
        ++ticks_;
        if (power_back_at_ && *power_back_at_ == frame_) set_avionics_power(true);
    }
    void finish() { line(); }

private:
    // Frames run without anything done in between are one `tick N`.
    std::ostream& line()
    {
        if (ticks_ > 0) out_ << "tick " << ticks_ << "\n";
        ticks_ = 0;
        return out_;
    }

    std::ostream& out_;
    uint64_t frame_ = 0;
    uint64_t ticks_ = 0;
    bool power_ = true;
    std::optional<uint64_t> power_back_at_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: edge_pilot SCRIPT SEED FRAMES\n";
        return 2;
    }
    const fs::path script = fs::absolute(argv[1]);
    const uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const uint64_t frames = std::strtoull(argv[3], nullptr, 10);

    // The native panel tells the pilot what there is to click and what the gauges read.
    host::Panel panel;
    start_catalogue_flight(panel);

    std::ofstream out(script);
    // The panel and the flight named relative to the script, so that a Windows host finds them too.
    const fs::path folder = script.parent_path();
    out << "# Written by edge_pilot " << seed << " " << frames << ": the random pilot on the catalogue panel,\n"
        << "# with values held on the edges of what the gauges compute.\n"
        << "panel " << fs::relative(SOURCE_DIR "/panels/catalogue/panel.cfg", folder).generic_string() << "\n"
        << "flight " << fs::relative(SOURCE_DIR "/flights/default.toml", folder).generic_string() << "\n"
        << "tick\n";
    ScriptHands hands(out);
    RandomPilot pilot(panel, seed, &hands);
    EdgeValues edges(pilot.tokens());
    for (uint64_t f = 0; f < frames; ++f) {
        pilot.act();
        edges.act(pilot, hands);
        hands.tick();
    }
    hands.finish();
    out.close();
    if (!out) {
        std::cerr << "edge_pilot: cannot write " << script.string() << "\n";
        return 2;
    }
    return 0;
}
