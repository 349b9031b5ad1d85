#include "devserver/TestHooks.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>

#include "devserver/Router.h"
#include "devserver/ServerClock.h"

namespace {
std::optional<DateTime> ParseTime(const std::string& text) {
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int64_t ticks = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        if (ec != std::errc() || end != text.data() + text.size() || ticks > DateTime::MaxTicks) return std::nullopt;
        return DateTime(ticks);
    }
    return DateTime::ParseInvariant(text);
}

nlohmann::ordered_json ClockReply(DateTime time) {
    return {{"time", time.ToInvariantString()}, {"ticks", time.Ticks()}};
}
}  // namespace

bool TestHooks::Intercept(const std::string& path, const Form& form, bool session, httplib::Response& response) {
    std::unique_lock lock(mutex);
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [name, value] : form.Fields())
        if (!fields.contains(name)) fields[name] = value;
    requests.push_back({{"path", path}, {"form", std::move(fields)}, {"session", session}});
    if (requests.size() > MaxLoggedRequests) requests.pop_front();

    if (auto delay = delays.find(path); delay != delays.end() && !stopped) {
        const uint64_t resetsBefore = resets;
        const auto length = std::chrono::duration<double>(delay->second);
        wake.wait_for(lock, length, [&] { return stopped || resets != resetsBefore; });
    }

    const auto status = statuses.find(path);
    const auto reply = replies.find(path);
    if (status == statuses.end() && reply == replies.end()) return false;
    response.status = status != statuses.end() ? status->second : 200;
    if (reply != replies.end())
        response.set_content(reply->second, "application/json");
    else
        response.set_content(R"({"error":"forced status"})", "application/json");
    return true;
}

void TestHooks::Register(Router& router, const RouteTable& table) {
    router.Post(
        "/test/delay", Access::TestHook(),
        [this](ApiCall& call) {
            const std::string path = call.NonEmpty("path");
            const double seconds = call.Number("seconds");
            if (call.Ok() && !(seconds >= 0 && seconds <= 3600)) call.Fault("seconds must lie in 0..3600");
            if (!call.Ok()) return;
            std::lock_guard lock(mutex);
            if (seconds > 0)
                delays[path] = seconds;
            else
                delays.erase(path);
            call.Reply({{"result", "ok"}});
        },
        IdField::None);
    router.Post(
        "/test/status", Access::TestHook(),
        [this](ApiCall& call) {
            const std::string path = call.NonEmpty("path");
            const int64_t code = call.Integer("code");
            if (call.Ok() && code != 0 && (code < 100 || code > 599)) call.Fault("code must be 0 or 100..599");
            if (!call.Ok()) return;
            std::lock_guard lock(mutex);
            if (code != 0)
                statuses[path] = static_cast<int>(code);
            else
                statuses.erase(path);
            call.Reply({{"result", "ok"}});
        },
        IdField::None);
    router.Post(
        "/test/reply", Access::TestHook(),
        [this](ApiCall& call) {
            const std::string path = call.NonEmpty("path");
            if (!call.Ok()) return;
            std::lock_guard lock(mutex);
            if (const std::string* body = call.form.Find("body"))
                replies[path] = *body;
            else
                replies.erase(path);
            call.Reply({{"result", "ok"}});
        },
        IdField::None);
    router.Post(
        "/test/reset", Access::TestHook(),
        [this](ApiCall& call) {
            Reset();
            call.Reply({{"result", "ok"}});
        },
        IdField::None);
    router.Post(
        "/test/clock", Access::TestHook(),
        [this](ApiCall& call) {
            const std::optional<DateTime> time = ParseTime(call.NonEmpty("time"));
            if (call.Ok() && !time) call.Fault("time must be ticks or MM/dd/yyyy HH:mm:ss");
            if (!call.Ok()) return;
            call.Reply(ClockReply(clock.MoveForwardTo(*time)));
        },
        IdField::None);
    router.Get("/test/clock", Access::TestHook(), [this](ApiCall& call) { call.Reply(ClockReply(clock.Now())); });
    router.Get("/test/requests", Access::TestHook(), [this](ApiCall& call) {
        std::lock_guard lock(mutex);
        nlohmann::ordered_json log = nlohmann::ordered_json::array();
        for (const auto& entry : requests) log.push_back(entry);
        call.Reply(log);
    });
    router.Get("/test/routes", Access::TestHook(), [&table](ApiCall& call) { call.Reply(table.ToJson()); });
}

void TestHooks::Reset() {
    std::lock_guard lock(mutex);
    delays.clear();
    statuses.clear();
    replies.clear();
    requests.clear();
    ++resets;
    wake.notify_all();
}

void TestHooks::Stop() {
    std::lock_guard lock(mutex);
    stopped = true;
    wake.notify_all();
}
