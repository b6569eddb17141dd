/*
 * Loads one module into a fresh panel and prints its records as JSON indented by two spaces, or
 * through write_module_records.
 */
#include "inspect.h"

#include "panel/panel.h"
#include "run/module_records.h"

#include <ostream>

namespace host {

void inspect_module(const std::filesystem::path& module, std::ostream& out, bool json)
{
    Panel panel;
    Gauge& g = panel.load(module);
    const nlohmann::json records = module_records(g);
    if (json) out << records.dump(2) << "\n";
    else write_module_records(records, out);
}

} // namespace host
