#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

// Past 5-2 the scripted new player spends each dungeon's tickets from the dungeon tab, then the advertisement
// entry, plays every run to its end, and spends its PvP tickets in the lobby; nothing is left open and nothing
// logs an error.
TEST(ScriptedPlayerDungeons, TheDaysDungeonAndPvpTicketsAreSpent) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-dungeon-round");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 30");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    // A party strong enough to clear the gold dungeon's first level and to hold 5-2.
    ASSERT_TRUE(GameRun::EditSaves(folder.path, [](nlohmann::ordered_json& save) {
        GameRun::MoveTo(save, 5, 2);
        for (const char* upgrade : {"upgradeAttackDamage", "upgradeLife"}) save["newUserInfo"][upgrade] = 400;
        save["newUserInfo"]["upgradeAttackSpeed"] = 150;
        // The first puppies, whose mates wait in the rescue's first tab.
        for (int puppy : {0, 1}) save["userPuppyInfoList"][puppy]["level"] = 1;
    }));

    const GameRun::Result run = GameRun::Run(args + " --seconds 1300");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, "] error: "), 0u) << run.out;
    // Two tickets, then the first advertisement entry (the second waits out its three minutes); the rescue's
    // jail tickets, each clear raising the relationship.
    const struct {
        const char* end;
        std::size_t runs;
    } dungeons[] = {{"] dungeon gold ", 3}, {"] dungeon boss over: ", 3}, {"] dungeon mystery over at stage ", 3}};
    for (const auto& d : dungeons) EXPECT_GE(GameRun::Count(run.out, d.end), d.runs) << d.end << "\n" << run.out;
    EXPECT_GE(GameRun::Count(run.out, " advertisement entry: +1 ticket, 1 entries left"), 3u) << run.out;
    EXPECT_EQ(GameRun::Count(run.out, " did not start"), 0u) << run.out;
    // The first rescue plays the mates' talk, tapped through line by line.
    const std::size_t rescue = run.out.find("] mate rescue clear: ");
    ASSERT_NE(rescue, std::string::npos) << run.out;
    const std::size_t talk = run.out.find("] tapped UIManager/UiCanvas/dialoguePanel (\"");
    EXPECT_LT(talk, rescue) << run.out;
    EXPECT_GE(GameRun::Count(run.out, ", jail tickets left "), 2u) << "the second jail ticket\n" << run.out;
    // The mini-game round opens its games' menu by the bottom bar's ramble button, never by a view that is gone.
    EXPECT_NE(run.out.find("] concentration game: score "), std::string::npos) << run.out;
    // The three PvP tickets, each match to its result.
    EXPECT_EQ(GameRun::Count(run.out, "] pvp match: "), 3u) << run.out;
    EXPECT_NE(run.out.find("tickets left 0", run.out.rfind("] pvp match: ")), std::string::npos) << run.out;
    // No dungeon or PvP screen was left for the back key (the defeat's reward offer of this learned save may be).
    for (std::size_t at = run.out.find(" with the back key"); at != std::string::npos;
         at = run.out.find(" with the back key", at + 1)) {
        const std::string line = run.out.substr(run.out.rfind('\n', at) + 1, at - run.out.rfind('\n', at));
        EXPECT_EQ(line.find("ungeon"), std::string::npos) << line;
        EXPECT_EQ(line.find("pvp"), std::string::npos) << line;
    }
}
