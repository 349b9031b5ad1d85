#include "devserver/friendclient/BackendLink.h"

#include <httplib.h>

#include "devserver/Sessions.h"

namespace {
constexpr time_t TimeoutSeconds = 5;

httplib::Client MakeClient(const std::string& url) {
    httplib::Client client(url);
    client.set_connection_timeout(TimeoutSeconds);
    client.set_read_timeout(TimeoutSeconds);
    return client;
}

std::optional<nlohmann::json> ReadReply(const httplib::Result& result, const std::string& path, std::string& error) {
    if (!result) {
        error = path + ": no answer (" + httplib::to_string(result.error()) + ")";
        return std::nullopt;
    }
    if (result->status != 200) {
        error = path + ": status " + std::to_string(result->status) + " " + result->body;
        return std::nullopt;
    }
    nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
    if (body.is_discarded()) {
        error = path + ": the reply is no JSON: " + result->body;
        return std::nullopt;
    }
    return body;
}
}  // namespace

BackendLink::BackendLink(const std::string& url, std::string validId) : url(url), validId(std::move(validId)) {}

std::optional<nlohmann::json> BackendLink::Post(const std::string& path, Fields fields, const std::string& session,
                                                std::string& error) const {
    httplib::Params form{{"validId", validId}};
    for (auto& [name, value] : fields) form.emplace(std::move(name), std::move(value));
    httplib::Headers headers;
    if (!session.empty()) headers.emplace(Sessions::Header, session);
    httplib::Client client = MakeClient(url);
    return ReadReply(client.Post(path, headers, form), path, error);
}

std::optional<std::string> BackendLink::Day(std::string& error) const {
    static const std::string path = "/api/server/servertime";
    httplib::Client client = MakeClient(url);
    const std::optional<nlohmann::json> reply = ReadReply(client.Get(path), path, error);
    if (!reply) return std::nullopt;
    const auto time = reply->find("time");
    if (!reply->is_object() || time == reply->end() || !time->is_string() || time->get<std::string>().empty()) {
        error = path + ": the reply holds no time";
        return std::nullopt;
    }
    // "M/dd/yyyy h:mm:ss tt": the date comes before the first space.
    const std::string text = time->get<std::string>();
    return text.substr(0, text.find(' '));
}
