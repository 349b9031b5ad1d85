#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/GameRun.h"
#include "tests/support/DevServerProcess.h"

// From a save past 5-1 the dungeon tab of the bottom menu runs the gold, boss and mystery dungeons one after the
// other, and the run prints how each ended, what it paid and the tickets left.
TEST(DungeonRun, FromTheTabEachDungeonRunsAndItsEndIsPrinted) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    std::string pattern = "/tmp/puppyidle-dungeons-XXXXXX";
    const std::string dir = mkdtemp(pattern.data());
    const std::string args = "--headless --fast --data-dir " + dir + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 30");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    // Past stage 5-1.
    ASSERT_TRUE(GameRun::EditSaves(dir, [](nlohmann::ordered_json& save) { GameRun::MoveTo(save, 5, 2); }));

    const GameRun::Result run =
        GameRun::Run(args + " --seconds 240" +
                     GameRun::Taps({{"bottom_panel/dungeonButton", 20},
                                    {"dungeon_object_0/buttonImage", 22},
                                    {"goldDungeonInfoPanel/panel/startButton", 24},
                                    // Left at once, then played to its end.
                                    {"goldDungeonBattlePanel/exitButton", 27},
                                    {"dungeonExitMainPanel/dungeonExitButton", 28},
                                    {"dungeon_object_0/buttonImage", 28.1},
                                    {"goldDungeonInfoPanel/panel/startButton", 28.5},
                                    {"dungeonRewardPanel/panel/receiveButton", 72},
                                    {"dungeonFailPop/panel/closeButton", 72},
                                    {"goldDungeonInfoPanel/panel/closeButton", 74.0},
                                    {"dungeon_object_1/buttonImage", 74.1},
                                    {"bossDungeonInfoPanel/panel/startButton", 74.5},
                                    {"dungeonRewardPanel/panel/receiveButton", 150},
                                    {"bossDungeonInfoPanel/panel/closeButton", 152.0},
                                    {"dungeon_object_2/buttonImage", 152.1},
                                    {"mysteryDungeonInfo/panel/startButton", 152.5},
                                    // A party that outlives the swarm leaves by the exit question.
                                    {"mysteryDungeonBattlePanel/exitButton", 200},
                                    {"dungeonExitMainPanel/dungeonExitButton", 201},
                                    {"dungeonRewardPanel/panel/receiveButton", 202}}));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    size_t at = 0;
    for (const char* dungeon : {"dungeon gold left", "dungeon gold ", "dungeon boss ", "dungeon mystery "}) {
        at = run.out.find(dungeon, at);
        ASSERT_NE(at, std::string::npos) << dungeon << "\n" << run.out;
        const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
        EXPECT_NE(line.find(", tickets left "), std::string::npos) << line;
    }
    // The boss always pays what it took and spends its ticket; a gold time-out or exit pays nothing.
    const size_t boss = run.out.find("dungeon boss over: exp ");
    ASSERT_NE(boss, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("tickets left 1", boss), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("dungeon gold time-out: nothing paid, tickets left 1"), std::string::npos) << run.out;

    // Each gold start logs a ticket used; the exit logs it back, and nothing else gains a gold ticket.
    int used = 0, gained = 0;
    const auto requests = devserver.Requests();
    ASSERT_TRUE(requests.has_value());
    for (const auto& request : *requests) {
        const std::string path = request.value("path", "");
        if (path != "/api/inven/useitem" && path != "/api/inven/getitem") continue;
        for (const auto& record : nlohmann::json::parse(request["form"].value("data", "[]"))) {
            if (record.value("itemtype", "") != "MineTicket") continue;
            (path == "/api/inven/useitem" ? used : gained) += record.value("count", 0);
        }
    }
    EXPECT_EQ(used, 2);
    EXPECT_EQ(gained, 1);
    std::filesystem::remove_all(dir);
}
