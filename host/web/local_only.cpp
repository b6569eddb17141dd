/*
 * Decides whether a request may reach the workbench from its headers alone. It checks Host, then
 * any Origin, then a POST's Content-Type, and returns the first refusal found. Values are compared
 * with blanks and tabs trimmed and letters lower-cased. Messages quote the request's own text, cut
 * to QUOTED_BYTES.
 */
#include "local_only.h"

#include "utf8.h"

#include <algorithm>
#include <cctype>

namespace host::web {

namespace {

constexpr std::size_t QUOTED_BYTES = 60;

std::string lower(std::string_view text)
{
    std::string out(text);
    // The unsigned char parameter keeps bytes above 127 out of tolower's negative range.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "127.0.0.1:8080", "localhost:8080" or "[::1]:8080"; the port may be left out only where it is 80, as a
// browser leaves it out.
bool local_authority(std::string_view authority, int port)
{
    const std::string a = lower(authority);
    for (const char* name : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::string n(name);
        // With port 8080, "localhost:8080" passes and a bare "localhost" fails; with port 80, both
        // "localhost" and "localhost:80" pass.
        if (a == n + ":" + std::to_string(port)) return true;
        if (port == 80 && a == n) return true;
    }
    return false;
}

} // namespace

std::optional<Refusal> refusal_of(const RequestHeaders& request, int port)
{
    if (!request.host)
        return Refusal{421, "the request names no Host: the workbench answers 127.0.0.1:" + std::to_string(port)};
    if (!local_authority(trimmed(*request.host), port))
        return Refusal{421, "Host " + cut_short(*request.host, QUOTED_BYTES) +
                                " is not this machine's workbench: it answers 127.0.0.1:" + std::to_string(port) +
                                " or localhost:" + std::to_string(port)};
    if (request.origin) {
        const std::string origin = lower(trimmed(*request.origin));
        const std::string_view scheme = "http://";
        if (origin.rfind(scheme, 0) != 0 || !local_authority(std::string_view(origin).substr(scheme.size()), port))
            return Refusal{403, "a page of " + cut_short(*request.origin, QUOTED_BYTES) +
                                    " may not drive the workbench: only its own page may"};
    }
    if (request.method == "POST") {
        // Parameters after ';' are dropped: "application/json; charset=utf-8" reads as
        // "application/json".
        const std::string type = request.content_type ? lower(trimmed(request.content_type->substr(
                                                            0, request.content_type->find(';'))))
                                                      : std::string();
        if (type != "application/json")
            return Refusal{415, "a request's body is JSON, sent as Content-Type: application/json"};
    }
    return std::nullopt;
}

} // namespace host::web
