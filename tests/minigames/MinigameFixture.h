#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle/DeadRewardPop.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"

// A signed-in player in the game scene's UI with a game manager, the server clock at Now and every refill stamped
// then, so the game manager's own refills of digs and tickets add nothing; the item logs go to the local backend,
// where a test reads them back.
class MinigameFixture : public DevServerFixture {
protected:
    static inline const DateTime Now{2026, 3, 1, 12};

    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        SignIn("ramble20261231");
        SetServerTime(Now);
        NewUserInfo& user = Data::pbData.newUserInfo;
        for (int64_t* stamp : {&user.dig_rTime, &user.cGame_rTime, &user.rGame_rTime, &user.sGame_rTime})
            *stamp = Now.Ticks();
        if (gameScene) {
            GameObject::Create("GameManager").AddComponent<GameManager>();
            GameSceneUi::Build();
        }
        Engine::Step(FrameSeconds);
        SetServerTime(Now);
        DeadRewardPop::isBonus = false;
    }

    void TearDown() override {
        DeadRewardPop::isBonus = false;
        DevServerFixture::TearDown();
    }

    void SetServerTime(DateTime now) { manager->servertime = now; }

    // The item-log records on path as (itemtype, count, route), oldest first. Without refills, the records of the
    // game manager's own refill checks, which log each check, are left out.
    using Record = std::tuple<std::string, int64_t, std::string>;
    std::vector<Record> Logged(const std::string& path, bool refills = false) const {
        std::vector<Record> records;
        for (const QuorServer::Form& form : Sent(path)) {
            for (const auto& [field, value] : form) {
                if (field != "data") continue;
                for (const auto& record : nlohmann::json::parse(value)) {
                    if (!refills && record["route"] == "DailyRefill") continue;
                    records.emplace_back(record["itemtype"], record["count"], record["route"]);
                }
            }
        }
        return records;
    }

    // The records on path once that many have reached the backend, and a few frames more for a stray one.
    std::vector<Record> Delivered(const std::string& path, std::size_t records, bool refills = false) {
        EXPECT_TRUE(
            StepUntil([&] { return Logged(path, refills).size() >= records && QuorServer::processingList.empty(); }));
        StepAWhile(5);
        return Logged(path, refills);
    }

    // Off for tests of a refill check alone: no game manager runs the game's own checks.
    bool gameScene = true;
};
