#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/DevServerProcess.h"

// A fresh server per test and the calls the tests make most.
struct DevServerTest : testing::Test {
    static constexpr const char* ValidId = "com.puppyidle.game";
    static constexpr const char* GuestPassword = "570381942";

    DevServerProcess server;

    void SetUp() override { ASSERT_TRUE(server.Running()) << server.StartError(); }

    // Posts and parses the reply; a reply with another status or not JSON fails the test and gives null.
    nlohmann::json Call(const std::string& path, const DevServerProcess::Fields& fields, int status = 200) {
        const auto reply = server.Post(path, fields);
        if (!reply) {
            ADD_FAILURE() << path << ": no answer";
            return nullptr;
        }
        EXPECT_EQ(reply->status, status) << path << ": " << reply->body;
        nlohmann::json body = nlohmann::json::parse(reply->body, nullptr, false);
        EXPECT_FALSE(body.is_discarded()) << path << " did not answer JSON: " << reply->body;
        return body.is_discarded() ? nlohmann::json() : body;
    }

    nlohmann::json Login(const std::string& userId, const std::string& password = GuestPassword,
                         const std::string& type = "guest") {
        return Call("/api/user/login",
                    {{"validId", ValidId}, {"userId", userId}, {"userPw", password}, {"userLoginType", type}});
    }

    // The uuid of a guest account, made on first use.
    std::string Guest(const std::string& userId) { return Login(userId).value("uuid", ""); }
};
