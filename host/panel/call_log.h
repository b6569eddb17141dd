// The calls a gauge makes into its host, in the order it made them, with their arguments and results:
// each look-up of a simulation variable, each key event, each named variable published, bound or
// withdrawn, each sound, and what each element callback returned. A panel designer checking a module
// against the format sees here what the module asked of the panel, not just what came of it.
//
// Logging costs a few entries a token a frame, so a panel keeps this log only on request.
#pragma once

#include "gauge_abi.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

enum class CallKind : uint8_t { Lookup, KeyEvent, Register, Unregister, Bind, Sound, Element };

// The word a call is written with in traces and scripts: lookup, key, register, unregister, bind, sound,
// element.
const char* call_word(CallKind kind);

struct LoggedCall {
    uint64_t frame = 0;
    std::string_view gauge;
    int32_t during = 0;          // the service id the gauge was called with, or CLICK
    CallKind kind = CallKind::Lookup;
    int32_t number = 0;          // lookup: token; key: event; register: variable type; element: index
    uint32_t value = 0;          // key: value; sound: flags
    char axis = 0;               // element: 'x' or 'y' for a slider's callbacks, else 0
    bool found = false;          // bind: a publisher was found
    std::string_view name;       // register, unregister, bind: the name; sound: the file
    const void* module = nullptr;   // sound: the module argument
    VAR_VALUE read{};            // lookup: the value the variable was given
    bool integer = false;        // lookup: the token is read as a 32-bit integer
    double result = 0.0;         // element: what the callback returned
};

// `during` for a call made from a hotspot callback.
constexpr int32_t CLICK = -1;

// What the gauge was called for: "install", "initialize", "update", "draw", "kill", "click", or "" for any
// other service id.
const char* during_name(int32_t during);

// The call as a script names it, with its arguments and without its results: "lookup 773", "key 65639 0",
// "sound sound\click.wav 0x20001 null", "register send_msg 0x13", "unregister send_msg", "bind send_msg",
// "element 3 13", "element 5 x 0.5". Numbers are written in their shortest exact form.
std::string call_text(const LoggedCall& call);

// The same with its result, for messages and the trace: "lookup 773 = 1", "bind send_msg = none".
std::string call_text_with_result(const LoggedCall& call);

// A number in its shortest text that reads back as the same double.
std::string exact_number(double v);

// How many calls a panel keeps: a few frames of a whole panel, a few thousand of one gauge.
constexpr std::size_t CALL_LOG_CAPACITY = 1 << 17;

} // namespace host
