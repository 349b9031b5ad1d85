#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle/DeadRewardPop.h"
#include "battle/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"

// A signed-in player in the game scene's UI with a game manager and a server clock the test sets; the item logs
// go to the local backend, where a test reads them back.
class MinigameFixture : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        SignIn("ramble20261231");
        GameObject::Create("GameManager").AddComponent<GameManager>();
        GameSceneUi::Build();
        Engine::Step(FrameSeconds);
        DeadRewardPop::isBonus = false;
    }

    void TearDown() override {
        DeadRewardPop::isBonus = false;
        DevServerFixture::TearDown();
    }

    void SetServerTime(DateTime now) { manager->servertime = now; }

    // Per item-log post on path, its records as (itemtype, count, route), oldest first.
    using Record = std::tuple<std::string, int64_t, std::string>;
    std::vector<Record> Logged(const std::string& path) const {
        std::vector<Record> records;
        for (const QuorServer::Form& form : Sent(path)) {
            for (const auto& [field, value] : form) {
                if (field != "data") continue;
                for (const auto& record : nlohmann::json::parse(value))
                    records.emplace_back(record["itemtype"], record["count"], record["route"]);
            }
        }
        return records;
    }

    // The records on path once posts posts have reached the backend, and a few frames more for a stray one.
    std::vector<Record> Delivered(const std::string& path, std::size_t posts) {
        EXPECT_TRUE(StepUntil([&] { return Sent(path).size() >= posts && QuorServer::processingList.empty(); }, 2000));
        StepAWhile(5);
        return Logged(path);
    }
};
