/*
 * Reads a script, a panel configuration and a flight, each optional, and then brings a panel up in
 * a fixed order: call recording, the panel's gauges, the flight and its radios, and last the
 * script.
 */
#include "setup.h"

#include "switch_on.h"

#include "panel/panel.h"

namespace host {

// An empty path leaves that part of the setup empty.
PanelSetup read_setup(const std::filesystem::path& script, const std::filesystem::path& panel_cfg,
                      const std::filesystem::path& flight)
{
    PanelSetup setup;
    if (!script.empty()) setup.script = read_script(script);
    if (!panel_cfg.empty()) setup.config = read_panel_config(panel_cfg);
    if (!flight.empty()) setup.flight = read_flight(flight);
    return setup;
}

int start_setup(Panel& panel, const PanelSetup& setup, const ScriptOptions& options)
{
    // The gauges' calls are recorded from their install on when the script checks them.
    if (checks_calls(setup.script)) panel.record_calls(true);
    if (setup.config) load_panel(panel, *setup.config, options.module_dirs);
    if (setup.flight) {
        panel.sim().load_flight(*setup.flight);
        // The radios are switched on only after the flight is loaded, and only when the flight
        // asks for it.
        if (setup.flight->radios_on) switch_on_radios(panel);
    }
    // Returns the number of failed expectations, or 0 when there is no script.
    return setup.script.empty() ? 0 : run_script(setup.script, panel, options);
}

} // namespace host
