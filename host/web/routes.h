// The route table: what each request of the workbench is answered with. The server reads a request, checks
// that it comes from this machine and hands it here whole; a route's handler asks the Workbench and gives
// back a Reply. Adding a request to the workbench is one line in workbench_routes.cpp.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host::web {

struct Request {
    std::string method;                          // "GET" or "POST"
    std::string path;                            // percent-decoded
    std::map<std::string, std::string> query;    // decoded; the first of each name
    std::string body;
    std::vector<std::string> captures;           // the segments the route's "{}" matched, in order

    // Reads a request target ("/path?a=1&b=2"); throws WorkbenchError 400 for one that is not a path or
    // holds a broken %-escape.
    static Request from_target(std::string method, const std::string& target, std::string body);

    bool has(const std::string& name) const { return query.count(name) != 0; }
    // A query number, read strictly: decimal digits alone, no sign, no exponent, at most `max`; `absent`
    // when the query does not hold it. Anything else is refused with 400 naming the parameter.
    uint64_t number(const std::string& name, uint64_t absent,
                    uint64_t max = std::numeric_limits<uint64_t>::max()) const;
};

// Where an event stream starts: the sounds and log entries the page has already.
struct StreamStart {
    uint64_t sounds_after = 0;
    uint64_t log_after = 0;
};

struct Reply {
    int status = 200;
    std::string content_type;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Set: the answer is an event stream of the live state from there on, not this body.
    std::optional<StreamStart> stream;

    // A JSON answer, never kept by the browser; any byte that is not UTF-8 is replaced, never a failure.
    static Reply json(const nlohmann::json& body, int status = 200);
    // {"error": message}, the message cut short: it may quote what the request sent.
    static Reply error(int status, const std::string& message);
};

using Handler = std::function<Reply(const Request&)>;

class Routes {
public:
    // A pattern is a path whose "{}" segments match any one segment and whose last segment "*" matches
    // whatever follows, nothing included. The first route added that matches answers.
    void get(const std::string& pattern, Handler handler);
    void post(const std::string& pattern, Handler handler);

    // The answer of the first matching route. A route that throws WorkbenchError answers its status and
    // message, any other failure 500; no route: 404, a method other than GET and POST: 405.
    Reply answer(Request& request) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };
    void add(std::string method, const std::string& pattern, Handler handler);

    std::vector<Route> routes_;
};

} // namespace host::web
