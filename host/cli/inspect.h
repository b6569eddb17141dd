// `panelhost inspect`: what a module declares, as a panel designer wants to see it.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace host {

// Every field of every record the module exports, as text or (with `json`) as one JSON object.
void inspect_module(const std::filesystem::path& module, std::ostream& out, bool json = false);

} // namespace host
