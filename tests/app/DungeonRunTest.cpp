#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "data/LocalSave.h"
#include "engine/io/DataPath.h"
#include "tests/support/DevServerProcess.h"

namespace {
struct RunResult {
    int exitCode = -1;
    std::string out;
};

RunResult RunGame(const std::string& args) {
    RunResult result;
    const std::string command = std::string(GAME_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Moves the saved player of the data folder past stage 5-1, one save version ahead of the backend's copy so the
// next start takes it.
bool MovePastFiveOne(const std::string& dir) {
    DataPath::Set(dir);
    LocalSave::Dic saves;
    const bool read = LocalSave::Read(LocalSave::publicFile, saves) == LocalSave::Outcome::Read && !saves.empty();
    for (auto& [uuid, text] : saves) {
        nlohmann::ordered_json save = nlohmann::ordered_json::parse(text);
        save["version"] = save["version"].get<int>() + 100;
        nlohmann::ordered_json& user = save["newUserInfo"];
        user["bestChapter"] = user["userChapter"] = 5;
        user["bestStage"] = user["userStage"] = 2;
        text = save.dump();
    }
    const bool written = read && LocalSave::Write(LocalSave::publicFile, saves);
    DataPath::ResetForTests();
    return written;
}

std::string Taps(const std::vector<std::pair<std::string, double>>& taps) {
    std::string args;
    for (const auto& [path, at] : taps) args += " --tap " + path + "@" + std::to_string(at);
    return args;
}
}  // namespace

// From a save past 5-1 the dungeon tab of the bottom menu runs the gold, boss and mystery dungeons one after the
// other, and the run prints how each ended, what it paid and the tickets left.
TEST(DungeonRun, FromTheTabEachDungeonRunsAndItsEndIsPrinted) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    std::string pattern = "/tmp/puppyidle-dungeons-XXXXXX";
    const std::string dir = mkdtemp(pattern.data());
    const std::string args = "--headless --fast --data-dir " + dir + " --backend " + devserver.BaseUrl();
    const RunResult first = RunGame(args + " --seconds 30");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_TRUE(MovePastFiveOne(dir));

    const RunResult run = RunGame(args + " --seconds 240" +
                                  Taps({{"bottom_panel/dungeonButton", 20},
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
