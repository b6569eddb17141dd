/*
 * Turns a request target into a decoded path and query map, then matches the path segment by
 * segment against routes in the order they were added. answer() fills the request's captures from
 * the "{}" segments of the route that matches and calls its handler. It turns thrown errors into
 * JSON error replies built by Reply::error.
 */
#include "routes.h"

#include "utf8.h"
#include "workbench.h"

#include <charconv>

namespace host::web {

namespace {

// An error message: long enough for any message of the workbench's own, short whatever a request quotes.
constexpr std::size_t MESSAGE_BYTES = 300;
// What a message quotes of a request's value.
constexpr std::size_t QUOTED_BYTES = 40;

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded, and '+' as a blank in a query.
std::string decoded(std::string_view text, bool query)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            const int high = i + 2 < text.size() ? hex_digit(text[i + 1]) : -1;
            // An escape needs two characters after the '%': "%4" at the end or "%G1" throws.
            const int low = high >= 0 ? hex_digit(text[i + 2]) : -1;
            if (low < 0) throw WorkbenchError(400, "a % in the address is followed by two hexadecimal digits");
            // "%41" gives 'A'; a "%2F" becomes '/' before segments_of splits the path, so it
            // separates segments like a plain slash.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            // Outside the query a '+' stays as it is.
            out += query && c == '+' ? ' ' : c;
        }
    }
    return out;
}

std::vector<std::string> segments_of(std::string_view path)
{
    std::vector<std::string> out;
    // "/" and "" have no segments.
    if (path.size() <= 1) return out;
    // The leading '/' goes first, so "/api/gauges/x" splits to "api", "gauges", "x" and "/api/" to
    // "api", "".
    path.remove_prefix(1);
    for (;;) {
        const std::size_t slash = path.find('/');
        out.emplace_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return out;
        path.remove_prefix(slash + 1);
    }
}

bool matches(const std::vector<std::string>& pattern, const std::vector<std::string>& path,
             std::vector<std::string>& captures)
{
    captures.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "*") return true;
        if (i >= path.size()) return false;
        if (pattern[i] == "{}") {
            // An empty segment never fills "{}", so "/api/gauges/" does not match
            // "/api/gauges/{}".
            if (path[i].empty()) return false;
            captures.push_back(path[i]);
        } else if (pattern[i] != path[i]) {
            return false;
        }
    }
    // A path with segments beyond the pattern does not match.
    return pattern.size() == path.size();
}

} // namespace

Request Request::from_target(std::string method, const std::string& target, std::string body)
{
    if (target.empty() || target[0] != '/') throw WorkbenchError(400, "the address is a path from /");
    Request r;
    r.method = std::move(method);
    r.body = std::move(body);
    const std::size_t question = target.find('?');
    r.path = decoded(std::string_view(target).substr(0, question), false);
    if (question == std::string::npos) return r;
    std::string_view query = std::string_view(target).substr(question + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t equals = pair.find('=');
        std::string name = decoded(pair.substr(0, equals), true);
        std::string value = equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1), true);
        // "a=1&b&=x" gives a="1" and b="", drops the nameless pair, and emplace keeps the first of
        // a repeated name.
        if (!name.empty()) r.query.emplace(std::move(name), std::move(value));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return r;
}

uint64_t Request::number(const std::string& name, uint64_t absent, uint64_t max) const
{
    const auto it = query.find(name);
    if (it == query.end()) return absent;
    const std::string& text = it->second;
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    // The digit check refuses "", "+5", "-1" and " 5"; from_chars then refuses a value past 64
    // bits, such as "18446744073709551616".
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (!digits || ec != std::errc() || stop != end || value > max)
        throw WorkbenchError(400, name + ": a whole number from 0 to " + std::to_string(max) + " is wanted, not \"" +
                                      cut_short(text, QUOTED_BYTES) + "\"");
    return value;
}

Reply Reply::json(const nlohmann::json& body, int status)
{
    Reply r;
    r.status = status;
    r.content_type = "application/json";
    r.headers.emplace_back("Cache-Control", "no-store");
    r.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return r;
}

Reply Reply::error(int status, const std::string& message)
{
    // The message is cut to MESSAGE_BYTES, however much of the request it quotes.
    return json(nlohmann::json{{"error", cut_short(message, MESSAGE_BYTES)}}, status);
}

void Routes::get(const std::string& pattern, Handler handler)
{
    add("GET", pattern, std::move(handler));
}

void Routes::post(const std::string& pattern, Handler handler)
{
    add("POST", pattern, std::move(handler));
}

void Routes::add(std::string method, const std::string& pattern, Handler handler)
{
    routes_.push_back(Route{std::move(method), segments_of(pattern), std::move(handler)});
}

Reply Routes::answer(Request& request) const
{
    try {
        if (request.method != "GET" && request.method != "POST")
            return Reply::error(405, "the workbench answers GET and POST, not " + request.method);
        const std::vector<std::string> path = segments_of(request.path);
        for (const Route& route : routes_)
            if (route.method == request.method && matches(route.segments, path, request.captures))
                return route.handler(request);
        return Reply::error(404, "no such request: " + request.method + " " + request.path);
    } catch (const WorkbenchError& e) {
        // A WorkbenchError answers with its own status and message; any other exception answers
        // 500.
        return Reply::error(e.status(), e.what());
    } catch (const std::exception& e) {
        return Reply::error(500, e.what());
    }
}

} // namespace host::web
