// Every field of every record a module exports, as the host read them: the linkage, the import table, the
// gauge header, each element record of the faceplate chain, every entry of the hotspot table (the parent,
// the children, the end of the parent and the end of the list) and the bitmaps the faceplate draws from.
// Pointers show as set or null (their values differ from load to load); flags and colours are numbers.
#pragma once

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace host {

class Gauge;

nlohmann::json module_records(const Gauge& gauge);

// The same as text for a panel designer, one record a line, flags and colours in hexadecimal
// ("image flags 0x83", "text flags 0x4240").
void write_module_records(const nlohmann::json& records, std::ostream& out);

} // namespace host
