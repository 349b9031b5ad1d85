#pragma once
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/DevServerProcess.h"

// A fresh server per test and the calls the tests make most. Logins made here keep their session token, and
// Call sends the session of the player the form names.
struct DevServerTest : testing::Test {
    static constexpr const char* ValidId = "com.puppyidle.game";
    static constexpr const char* GuestPassword = "570381942";
    static constexpr const char* SessionHeader = "X-Session-Token";
    static constexpr const char* OperatorHeader = "X-Operator-Key";

    DevServerProcess server;
    // Session token by uuid, of the latest login here.
    std::map<std::string, std::string> tokens;

    DevServerTest() = default;
    explicit DevServerTest(std::vector<std::string> extraArgs, bool socket = false)
        : server(std::move(extraArgs), true, socket) {}

    void SetUp() override { ASSERT_TRUE(server.Running()) << server.StartError(); }

    // Posts and parses the reply; a reply with another status or not JSON fails the test and gives null.
    nlohmann::json CallWith(const DevServerProcess::Headers& headers, const std::string& path,
                            const DevServerProcess::Fields& fields, int status = 200) {
        const auto reply = server.Post(path, fields, headers);
        if (!reply) {
            ADD_FAILURE() << path << ": no answer";
            return nullptr;
        }
        EXPECT_EQ(reply->status, status) << path << ": " << reply->body;
        nlohmann::json body = nlohmann::json::parse(reply->body, nullptr, false);
        EXPECT_FALSE(body.is_discarded()) << path << " did not answer JSON: " << reply->body;
        return body.is_discarded() ? nlohmann::json() : body;
    }

    // With the session of the player in the form's "userUUID" (or "uuid"), when that player logged in here.
    nlohmann::json Call(const std::string& path, const DevServerProcess::Fields& fields, int status = 200) {
        return CallWith(SessionOf(fields), path, fields, status);
    }

    // As the holder of this player's session, whoever the form names.
    nlohmann::json CallAs(const std::string& uuid, const std::string& path, const DevServerProcess::Fields& fields,
                          int status = 200) {
        return CallWith(Session(uuid), path, fields, status);
    }

    DevServerProcess::Headers Session(const std::string& uuid) const {
        const auto token = tokens.find(uuid);
        if (token == tokens.end()) return {};
        return {{SessionHeader, token->second}};
    }

    DevServerProcess::Headers SessionOf(const DevServerProcess::Fields& fields) const {
        for (const auto& [name, value] : fields)
            if (name == "userUUID" || name == "uuid") return Session(value);
        return {};
    }

    nlohmann::json Login(const std::string& userId, const std::string& password = GuestPassword,
                         const std::string& type = "guest") {
        nlohmann::json reply =
            Call("/api/user/login",
                 {{"validId", ValidId}, {"userId", userId}, {"userPw", password}, {"userLoginType", type}});
        if (reply.is_object() && reply.contains("uuid") && reply.contains("sessionToken"))
            tokens[reply["uuid"].get<std::string>()] = reply["sessionToken"].get<std::string>();
        return reply;
    }

    // The uuid of a guest account, made on first use.
    std::string Guest(const std::string& userId) { return Login(userId).value("uuid", ""); }
};
