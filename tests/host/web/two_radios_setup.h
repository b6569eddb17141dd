// The workbench the server tests and the request fuzzer drive: the two COM radios, which send nothing unless
// clicked, with the default flight. SOURCE_DIR and GAUGE_DIR come from the build.
#pragma once

#include "web/workbench.h"

#include <filesystem>

inline host::web::WorkbenchSetup two_radios_setup()
{
    host::web::WorkbenchSetup setup;
    const std::filesystem::path repo(SOURCE_DIR);
    setup.setup = host::read_setup({}, repo / "tests/host/web/two_radios.cfg", repo / "flights/default.toml");
    // The radios as they come, switched off: the tests switch them on themselves.
    setup.setup.flight->radios_on = false;
    setup.flights_dir = repo / "flights";
    setup.panels_dir = repo / "panels";
    setup.module_dirs = {GAUGE_DIR};
    return setup;
}
