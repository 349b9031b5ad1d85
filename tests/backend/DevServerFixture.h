#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DateText.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/DevServerProcess.h"

// The backend client talking to the local backend, started fresh for each test; both base addresses point at it.
class DevServerFixture : public BackendFixture {
protected:
    static constexpr const char* GuestPassword = "570381942";

    // socket: the server also runs its chat socket's peer.
    explicit DevServerFixture(std::vector<std::string> serverArgs = {}, bool socket = false)
        : devserver(std::move(serverArgs), true, socket) {}

    void SetUp() override {
        ASSERT_TRUE(devserver.Running()) << devserver.StartError();
        BackendFixture::SetUp();
        Settings::Set("env.serverUrldev", devserver.BaseUrl());
        Settings::Set("env.serverUrl", devserver.BaseUrl());
    }

    // The forms the backend received on path, oldest first, fields in the order sent.
    std::vector<QuorServer::Form> Sent(const std::string& path) const {
        std::vector<QuorServer::Form> forms;
        const auto requests = devserver.Requests();
        EXPECT_TRUE(requests.has_value());
        if (!requests) return forms;
        for (const auto& request : *requests) {
            if (request.value("path", "") != path) continue;
            QuorServer::Form form;
            for (const auto& [name, value] : request["form"].items())
                form.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
            forms.push_back(std::move(form));
        }
        return forms;
    }

    // Runs one call and steps until one of its callbacks ran.
    Outcome Run(const std::function<void(Outcome&)>& call) {
        Outcome outcome;
        call(outcome);
        EXPECT_TRUE(StepUntil([&] { return outcome.Done(); }));
        return outcome;
    }

    // The session header of a second login to the signed-in guest's account, as another device of his has.
    DevServerProcess::Headers OtherDeviceSession() const {
        const auto reply = devserver.Post(QuorServer::login, {{"validId", QuorServer::ValidId()},
                                                              {"userId", signedInAs},
                                                              {"userPw", GuestPassword},
                                                              {"userLoginType", "guest"}});
        EXPECT_TRUE(reply && reply->status == 200);
        const auto login = nlohmann::json::parse(reply ? reply->body : "", nullptr, false);
        return {{QuorServer::SessionHeader, login.is_object() ? login.value("sessionToken", "") : ""}};
    }

    // Signs in as a guest (an account is made on first use) with the server's key and clock, as start-up does.
    void SignIn(const std::string& guestId) {
        signedInAs = guestId;
        Run([](Outcome& o) { QuorServer::GetServerState(o.SuccessAction()); });
        const Outcome time = Run([](Outcome& o) { QuorServer::GetServerTime(o.Success(), o.Fail()); });
        ASSERT_EQ(time.successes.size(), 1u);
        const auto now = DateText::ParseExact(time.successes[0], "M/dd/yyyy h:mm:ss tt");
        ASSERT_TRUE(now) << time.successes[0];
        manager->servertime = *now;
        const Outcome login = Run([&](Outcome& o) {
            QuorServer::LoginToServer(guestId, GuestPassword, FederationType::Guest, o.Success(), o.Fail());
        });
        ASSERT_EQ(login.successes.size(), 1u) << (login.failures.empty() ? "" : login.failures[0]);
        ASSERT_FALSE(QuorServer::userUUID.empty());
    }

    DevServerProcess devserver;
    std::string signedInAs;
};
