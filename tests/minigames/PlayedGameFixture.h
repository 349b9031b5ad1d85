#pragma once
#include <cstddef>

#include "backend/QuorServerRank.h"
#include "engine/net/HttpClient.h"
#include "tests/minigames/MinigameFixture.h"

// A game played to its end in the game scene's UI: what reached the local backend's ranking.
class PlayedGameFixture : public MinigameFixture {
protected:
    // The score uploads the backend has received, once nothing is on its way any more.
    std::size_t Uploads() {
        EXPECT_TRUE(StepUntil([] { return QuorServer::processingList.empty() && HttpClient::AllInFlight() == 0; }, 2000));
        return Sent(QuorServerRank::rankadd).size();
    }
};
