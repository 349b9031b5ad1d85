#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/Form.h"

namespace httplib {
class Response;
}
class Router;
class RouteTable;
class ServerClock;

// The /test/ hooks of --test-mode: per-path delay, forced status and canned reply, a log of the requests
// received, and the clock. Hooks stay in force until /test/reset. The router answers a /test/ path only to a
// call that carries the test-hook key in KeyHeader.
class TestHooks {
public:
    static constexpr const char* PathPrefix = "/test/";
    static constexpr const char* KeyHeader = "X-Test-Hook-Key";
    // The log keeps the most recent requests only, so a long local run does not grow without end.
    static constexpr size_t MaxLoggedRequests = 1000;

    explicit TestHooks(ServerClock& clock) : clock(clock) {}

    // Logs the request (whether it carried a session, never the token), waits out the path's delay and answers
    // with its forced status or canned reply. True when the hooks answered and the route must not run.
    bool Intercept(const std::string& path, const Form& form, bool session, httplib::Response& response);
    // POST /test/delay (path, seconds), /test/status (path, code; 0 clears), /test/reply (path, body; without
    // body clears), /test/reset, /test/clock (time: ticks or date text); GET /test/requests, and GET /test/routes
    // (every route of the table with who may call it and its calls since the start, which no reset clears).
    void Register(Router& router, const RouteTable& table);
    // Lets every delayed request go on at once; later delays are skipped.
    void Stop();

private:
    ServerClock& clock;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    uint64_t resets = 0;
    std::map<std::string, double> delays;
    std::map<std::string, int> statuses;
    std::map<std::string, std::string> replies;
    std::deque<nlohmann::ordered_json> requests;

    void Reset();
};
