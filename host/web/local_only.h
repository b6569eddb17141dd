// Only this machine's pages may drive the workbench. A page of any other site open in the same browser can
// send requests to the loopback address too: with a Host of its own name (a name made to point at
// 127.0.0.1), or with its own Origin, or as a form whose body is not JSON and so needs no permission first.
// Each is refused before the request's body is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::web {

struct Refusal {
    int status;
    std::string message;
};

struct RequestHeaders {
    std::string_view method;
    std::optional<std::string_view> host;
    std::optional<std::string_view> origin;
    std::optional<std::string_view> content_type;
};

// Host must name the loopback address (127.0.0.1, localhost or [::1]) with the server's port: 421
// otherwise. An Origin must be that same place over http: 403 otherwise. A POST carries JSON: 415 otherwise.
std::optional<Refusal> refusal_of(const RequestHeaders& request, int port);

} // namespace host::web
