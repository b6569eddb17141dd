/*
 * Parses a request body once in the constructor. Each accessor then looks its key up through
 * field(), checks the JSON type and converts it. Every refusal is a WorkbenchError 400 that names
 * the key. integer() reads through number(), so it refuses a missing key or a non-number the same
 * way.
 */
#include "json_body.h"

#include "workbench.h"

#include <cmath>

namespace host::web {

using nlohmann::json;

JsonBody::JsonBody(const std::string& text)
{
    try {
        // An empty body reads as "{}", so a command without fields may send nothing.
        value_ = json::parse(text.empty() ? std::string("{}") : text);
    } catch (const json::parse_error& e) {
        throw WorkbenchError(400, std::string("the body is not JSON: ") + e.what());
    } catch (const json::out_of_range& e) {
        // A number beyond any double, such as 1e600: the JSON reader refuses it while reading.
        throw WorkbenchError(400, std::string("the body holds a number too large to read: ") + e.what());
    }
    // An array, string, number or null body is refused here, before any field is read.
    if (!value_.is_object()) throw WorkbenchError(400, "the body is a JSON object");
}

double JsonBody::number(const char* key) const
{
    const json& v = field(key);
    if (!v.is_number()) throw WorkbenchError(400, std::string(key) + ": a number is wanted");
    return v.get<double>();
}

int64_t JsonBody::integer(const char* key) const
{
    const double d = number(key);
    // 3.0 passes, while 2.5 and 3000000000 are refused; the bound is 2147483647 either way from
    // zero.
    if (d != std::floor(d) || std::fabs(d) > 2147483647.0)
        throw WorkbenchError(400, std::string(key) + ": a whole number is wanted");
    return static_cast<int64_t>(d);
}

bool JsonBody::boolean(const char* key) const
{
    const json& v = field(key);
    if (!v.is_boolean()) throw WorkbenchError(400, std::string(key) + ": true or false is wanted");
    return v.get<bool>();
}

std::string JsonBody::text(const char* key) const
{
    const json& v = field(key);
    if (!v.is_string()) throw WorkbenchError(400, std::string(key) + ": a string is wanted");
    return v.get<std::string>();
}

const json& JsonBody::field(const char* key) const
{
    auto it = value_.find(key);
    if (it == value_.end()) throw WorkbenchError(400, std::string(key) + " is missing");
    return *it;
}

} // namespace host::web
