#pragma once
#include <string>

#include "data/Data.h"
#include "data/DataBackend.h"
#include "data/LocalSave.h"
#include "engine/json/Json.h"
#include "tests/backend/DevServerFixture.h"

// The save talking to the local backend through the backend client, with the player's files in a fresh folder.
class SaveFixture : public DevServerFixture {
protected:
    enum class Load { Success, Fail, None };

    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_NE(DataBackend::Installed(), nullptr) << "the running backend client carries the save's calls";
    }

    // Runs LoadServer until it called one of its actions.
    Load RunLoadServer() {
        Load outcome = Load::None;
        Data::LoadServer([&] { outcome = Load::Success; }, [&] { outcome = Load::Fail; });
        EXPECT_TRUE(StepUntil([&] { return outcome != Load::None; }));
        return outcome;
    }

    // Runs SaveServer until next ran or it logged its failure; true when next ran.
    bool RunSaveServer() {
        bool done = false;
        Data::SaveServer([&] { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done || Logged(LogType::Warning, "SaveServer:"); }));
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::setUserLevel); }));
        return done;
    }

    // Stores text as the signed-in player's backend record, as another device would.
    void StoreOnBackend(const std::string& collectName, const std::string& text) {
        const auto reply = devserver.Post(QuorServer::saveuserdata,
                                          {{"validId", QuorServer::ValidId()},
                                           {"collectName", collectName},
                                           {"userUUID", QuorServer::userUUID},
                                           {"data", text}},
                                          OtherDeviceSession());
        ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no answer");
    }
};
