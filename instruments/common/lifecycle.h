// How an instrument answers the host's service calls, the same for every family: the update refreshes the
// module variables and runs the instrument's update logic; the first draw after loading performs the
// one-time reset (and no later one, not even after the host kills and reinstalls the gauge); a gauge that
// publishes or binds named variables does so at install or initialise and withdraws them at kill.
//
//     constexpr Lifecycle LIFECYCLE = {.update = update, .reset_state = reset_state};
//     ...
//     INSTRUMENT_MODULE(LIFECYCLE)      // last line of the instrument source
#pragma once

#include "gauge_module.h"
#include "records.h"

namespace {

struct Lifecycle {
    void (*update)();               // service 6, every frame
    void (*reset_state)();          // the one-time reset, at the first draw (service 10)
    void (*install)() = nullptr;    // service 2: publish named variables
    void (*initialize)() = nullptr; // service 4: bind named variables of other gauges
    void (*kill)() = nullptr;       // service 12: withdraw what install published
};

// The calls an instrument leaves out are left out at compile time: no test of a function's address, which
// the compiler knows is never null and warns about.
template <const Lifecycle& lifecycle>
void GAUGE_CALL service_callback(GAUGEHDR*, int32_t service_id, uint32_t)
{
    switch (service_id) {
    case PANEL_SERVICE_PRE_INSTALL:
        if constexpr (lifecycle.install != nullptr) lifecycle.install();
        break;
    case PANEL_SERVICE_PRE_INITIALIZE:
        if constexpr (lifecycle.initialize != nullptr) lifecycle.initialize();
        break;
    case PANEL_SERVICE_PRE_UPDATE:
        lifecycle.update();
        break;
    case PANEL_SERVICE_PRE_DRAW:
        if (take_one_time_reset()) lifecycle.reset_state();
        break;
    case PANEL_SERVICE_PRE_KILL:
        if constexpr (lifecycle.kill != nullptr) lifecycle.kill();
        break;
    default:
        break;
    }
}

} // namespace

// The end of every instrument source: the module's one gauge, named by the build profile, drawn from its
// background, clicked through its hotspot table and serviced by its lifecycle, and the exported record that
// holds it.
#define INSTRUMENT_MODULE(lifecycle)                                                                        \
    namespace {                                                                                             \
    GAUGEHDR gauge_header =                                                                                 \
        gauge_header_of(profile::GAUGE_NAME, &background.header, hotspots, service_callback<lifecycle>);   \
    }                                                                                                       \
    GAUGE_MODULE(gauge_header)
