#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/DevServerProcess.h"

namespace {
struct RunResult {
    int exitCode = -1;
    std::string out;
};

RunResult RunGame(const std::string& args) {
    RunResult result;
    std::string command = std::string(GAME_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string TempFolder() {
    char pattern[] = "/tmp/puppyidle-run-XXXXXX";
    return mkdtemp(pattern);
}
}  // namespace

TEST(HeadlessRun, FastRunStopsAfterItsGameSecondsAndUsesTheDataFolder) {
    const std::string dir = TempFolder();
    RunResult run = RunGame("--headless --fast --seconds 600 --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("started, data in " + dir), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[600.00] stopped"), std::string::npos) << run.out;
}

TEST(HeadlessRun, BadOptionExitsWithUsage) {
    for (const char* args : {"--seconds never", "--tap OkButton", "--taps /nonexistent/taps.txt"}) {
        RunResult run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.out.find("usage:"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("started"), std::string::npos) << "stops at launch\n" << run.out;
    }
}

TEST(HeadlessRun, NewGuestReachesTheGameSceneAndTheSecondRunLogsInFromTheToken) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const std::string dir = TempFolder();
    const std::string args = "--headless --fast --seconds 60 --data-dir " + dir + " --backend " + devserver.BaseUrl();

    // A tap on a path that names nothing yet is reported, and the run goes on to tap the top bar's menu.
    RunResult first = RunGame(args + " --tap Top_panel/HBMenuButton@2 --tap Top_panel/HBMenuButton@40");
    EXPECT_EQ(first.exitCode, 0) << first.out;
    const size_t comic = first.out.find("scene ComicScene");
    ASSERT_NE(comic, std::string::npos) << first.out;
    EXPECT_NE(first.out.find("scene GameScene", comic), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("tapped Guest_login_panel/StartButton"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("stage 1-1, gold 0, level 1"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[2.00] error: tap Top_panel/HBMenuButton at 2.00"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[40.00] tapped Top_panel/HBMenuButton"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("save written"), std::string::npos) << first.out;

    RunResult second = RunGame(args);
    EXPECT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("scene GameScene"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("scene ComicScene"), std::string::npos) << "the account is no longer new\n" << second.out;
    EXPECT_EQ(second.out.find("tapped"), std::string::npos) << "the token logs in without a tap\n" << second.out;
}
