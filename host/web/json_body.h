// A request body that must be a JSON object, read field by field with the field's name in every refusal.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace host::web {

class JsonBody {
public:
    // An empty body is the empty object. Throws WorkbenchError 400 for anything but a JSON object.
    explicit JsonBody(const std::string& text);

    bool has(const char* key) const { return value_.contains(key); }
    double number(const char* key) const;
    int64_t integer(const char* key) const;   // a whole number within 32 bits, signed or not
    bool boolean(const char* key) const;
    std::string text(const char* key) const;

private:
    const nlohmann::json& field(const char* key) const;

    nlohmann::json value_;
};

} // namespace host::web
