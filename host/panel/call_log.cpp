#include "call_log.h"
#include "text/hex_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host {

const char* call_word(CallKind kind)
{
    switch (kind) {
    case CallKind::Lookup: return "lookup";
    case CallKind::KeyEvent: return "key";
    case CallKind::Register: return "register";
    case CallKind::Unregister: return "unregister";
    case CallKind::Bind: return "bind";
    case CallKind::Sound: return "sound";
    case CallKind::Element: return "element";
    }
    return "?";
}

const char* during_name(int32_t during)
{
    switch (during) {
    case PANEL_SERVICE_PRE_INSTALL: return "install";
    case PANEL_SERVICE_PRE_INITIALIZE: return "initialize";
    case PANEL_SERVICE_PRE_UPDATE: return "update";
    case PANEL_SERVICE_PRE_DRAW: return "draw";
    case PANEL_SERVICE_PRE_KILL: return "kill";
    case CLICK: return "click";
    default: return "";
    }
}

std::string exact_number(double v)
{
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == 0) v = 0;   // -0 reads as 0
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string call_text(const LoggedCall& c)
{
    std::string text = call_word(c.kind);
    text += ' ';
    switch (c.kind) {
    case CallKind::Lookup: text += std::to_string(c.number); break;
    case CallKind::KeyEvent: text += std::to_string(static_cast<uint32_t>(c.number)) + " " + std::to_string(c.value); break;
    case CallKind::Register: text.append(c.name) += " " + text::hex_text(static_cast<uint32_t>(c.number)); break;
    case CallKind::Unregister:
    case CallKind::Bind: text.append(c.name); break;
    case CallKind::Sound:
        text.append(c.name) += " " + text::hex_text(c.value) + (c.module ? " module" : " null");
        break;
    case CallKind::Element:
        text += std::to_string(c.number);
        if (c.axis) (text += ' ') += c.axis;
        text += " " + exact_number(c.result);
        break;
    }
    return text;
}

std::string call_text_with_result(const LoggedCall& c)
{
    switch (c.kind) {
    case CallKind::Lookup:
        return call_text(c) + " = " + (c.integer ? std::to_string(c.read.i) : exact_number(c.read.f));
    case CallKind::Bind: return call_text(c) + (c.found ? " = found" : " = none");
    default: return call_text(c);
    }
}

} // namespace host
