#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
// A fast run with seed from a fresh data folder and a fresh backend seeded alike, as scripts/play starts them;
// its standard output only (the error stream is written from other threads too).
std::string SeededRun(int seed, double seconds) {
    DevServerProcess devserver({"--seed", "--clock-seed", std::to_string(seed)}, true, true);
    EXPECT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-seeded");
    const GameRun::Result run =
        GameRun::RunCommand("(" + std::string(GAME_BINARY) + " --headless --fast --seconds " + std::to_string(seconds) +
                            " --seed " + std::to_string(seed) + " --data-dir " + folder.path + " --backend " +
                            devserver.BaseUrl() + " --socket " + devserver.SocketUrl() + " 2>/dev/null)");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The new account's uuid is the backend's own secret, not the seed's: the nickname typed from it is left out.
    return std::regex_replace(run.out, std::regex(R"(\(Pup[0-9A-Za-z]*\))"), "(Pup...)");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

// No wall time enters game time: two seeded runs print the same lines, and the summary closes each with every
// section once, after the last hour's line and before the stop.
TEST(SeededRun, TwoRunsWithOneSeedPrintTheSameLinesAndCloseWithTheSummary) {
    const std::string first = SeededRun(5, 1200);
    const std::string second = SeededRun(5, 1200);
    EXPECT_EQ(Lines(first), Lines(second));
    EXPECT_NE(first.find("] unlocked IdleGift at 1-4"), std::string::npos) << "the run played\n" << first;

    const std::vector<std::string> lines = Lines(first);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines.back().find("] stopped"), std::string::npos);
    const char* const sections[] = {"gold earned ", "gold spent ", "pulls ",  "dungeons: ", "pvp: ",    "mini-games: ",
                                    "claims: ",     "mails ",      "store: ", "unlocked: ", "warnings "};
    std::size_t at = 0;
    for (const char* section : sections) {
        const std::string tag = std::string("] summary ") + section;
        const std::size_t found = first.find(tag, at);
        ASSERT_NE(found, std::string::npos) << tag << "\n" << first;
        EXPECT_EQ(first.find(tag, found + 1), std::string::npos) << "once: " << tag;
        at = found;
    }
    EXPECT_NE(first.find("] summary unlocked: Skill at 1-2 ("), std::string::npos);
    // The welcome mails are received in the first minutes.
    EXPECT_EQ(first.find("] summary mails 0,"), std::string::npos);
}

// A player back eight hours later goes on where he stopped and is paid the time away once. Each start has its
// backend started anew on the same database, its clock at the seed's time, as scripts/play does.
TEST(SeededRun, AReturnEightHoursLaterGoesOnAtTheStageAndClaimsTheIdleRewardOnce) {
    const TempFolder folder("puppyidle-return");
    const std::string database = folder.path + "/backend.db";
    const auto run = [&](int seed, int seconds) {
        DevServerProcess devserver({"--seed", "--clock-seed", std::to_string(seed), "--db", database}, true, false);
        EXPECT_TRUE(devserver.Running()) << devserver.StartError();
        return GameRun::RunCommand("(" + std::string(GAME_BINARY) + " --headless --fast --seconds " +
                                   std::to_string(seconds) + " --seed " + std::to_string(seed) + " --data-dir " +
                                   folder.path + "/data --backend " + devserver.BaseUrl() + " 2>/dev/null)");
    };
    const GameRun::Result first = run(6, 900);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::size_t last = first.out.rfind("] stage ");
    ASSERT_NE(last, std::string::npos) << first.out;
    const std::string stage = first.out.substr(last + 2, first.out.find(',', last) - last - 2);

    // The seed's clock starts that many minutes after midnight: the first run ended 15 minutes after its start.
    const GameRun::Result second = run(6 + 15 + 8 * 60, 120);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("] " + stage + ","), std::string::npos) << stage << "\n" << second.out;
    const std::size_t claim = second.out.find("] idle reward claimed: +");
    ASSERT_NE(claim, std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("] idle reward claimed: +", claim + 1), std::string::npos) << second.out;
    EXPECT_NE(second.out.find(" for 08:", claim), std::string::npos) << "the eight hours away\n" << second.out;
}
