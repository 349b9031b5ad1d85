#pragma once
#include <cstddef>

#include "backend/QuorServerRank.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "engine/net/HttpClient.h"
#include "tests/minigames/MinigameFixture.h"

// A game played to its end in the game scene's UI: what reached the local backend's ranking. The tickets' refill
// stamps are the server's now, so no refill comes in between.
class PlayedGameFixture : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.cGame_rTime = user.rGame_rTime = user.sGame_rTime = ServerManager::ServerTime().Ticks();
    }

    // The score uploads the backend has received, once nothing is on its way any more.
    std::size_t Uploads() {
        EXPECT_TRUE(
            StepUntil([] { return QuorServer::processingList.empty() && HttpClient::AllInFlight() == 0; }, 2000));
        return Sent(QuorServerRank::rankadd).size();
    }
};
