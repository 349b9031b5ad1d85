#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
using RunResult = GameRun::Result;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(HeadlessRun, FastRunStopsAfterItsGameSecondsAndUsesTheDataFolder) {
    const TempFolder folder("puppyidle-run");
    const std::string& dir = folder.path;
    RunResult run = GameRun::Run("--headless --fast --seconds 600 --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("[0.00] started"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[600.00] stopped"), std::string::npos) << run.out;
}

// The backend starts its chat peer again when it dies, on the same address, so the running game links again.
TEST(HeadlessRun, TheGameLinksAgainAfterTheChatPeerIsKilled) {
    DevServerProcess devserver({}, true, true);
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-run");
    const std::string command = std::string(GAME_BINARY) + " --headless --seconds 20 --data-dir " + folder.path +
                                " --backend " + devserver.BaseUrl() + " --socket " + devserver.SocketUrl() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    std::array<char, 4096> line{};
    bool killed = false;
    while (std::fgets(line.data(), line.size(), pipe)) {
        out += line.data();
        if (killed || out.find("] socket connected") == std::string::npos) continue;
        const pid_t peer = devserver.SocketPeerPid();
        ASSERT_GT(peer, 0) << out;
        killed = kill(peer, SIGKILL) == 0;
    }
    pclose(pipe);
    ASSERT_TRUE(killed) << out;
    const size_t first = out.find("] socket connected");
    const size_t dropped = out.find("] socket disconnected", first);
    ASSERT_NE(dropped, std::string::npos) << out;
    EXPECT_NE(out.find("] socket connected", dropped), std::string::npos) << out;
}

TEST(HeadlessRun, BadOptionExitsWithUsage) {
    for (const char* args : {"--seconds never", "--tap OkButton", "--taps /nonexistent/taps.txt"}) {
        RunResult run = GameRun::Run(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.out.find("usage:"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("started"), std::string::npos) << "stops at launch\n" << run.out;
    }
}

TEST(HeadlessRun, NewGuestReachesTheGameSceneAndTheSecondRunLogsInFromTheToken) {
    DevServerProcess devserver({}, true, true);
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-run");
    const std::string& dir = folder.path;
    const std::string args = "--headless --fast --seconds 115 --data-dir " + dir + " --backend " + devserver.BaseUrl() +
                             " --socket " + devserver.SocketUrl();

    // A tap on a path that names nothing yet is reported, and the run goes on to tap the top bar's menu.
    RunResult first = GameRun::Run(args + " --tap Top_panel/HBMenuButton@2 --tap Top_panel/HBMenuButton@108");
    EXPECT_EQ(first.exitCode, 0) << first.out;
    const size_t comic = first.out.find("scene ComicScene");
    ASSERT_NE(comic, std::string::npos) << first.out;
    const size_t game = first.out.find("scene GameScene", comic);
    EXPECT_NE(game, std::string::npos) << first.out;
    // The prologue's four pages of 3 s, then its talk, which the scripted player taps through.
    EXPECT_GE(std::stod(first.out.substr(first.out.rfind('[', game) + 1)),
              std::stod(first.out.substr(first.out.rfind('[', comic) + 1)) + 12.0)
        << first.out;
    const size_t talked = first.out.find("tapped ComicScene/ComicCanvas/dialoguePanel/Flower/speechBubble", comic);
    EXPECT_LT(talked, game) << first.out;
    // The chat link joins during the loading, before the game scene, whose start reports the own power rank.
    const size_t linked = first.out.find("] socket connected");
    EXPECT_LT(linked, game) << first.out;
    EXPECT_NE(first.out.find("] power rank ", game), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("tapped Guest_login_panel/StartButton"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("stage 1-1, gold 0, level 1"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[2.00] error: tap Top_panel/HBMenuButton at 2.00"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("[108.00] tapped Top_panel/HBMenuButton"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("save written"), std::string::npos) << first.out;

    RunResult second = GameRun::Run(args);
    EXPECT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("scene GameScene"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("scene ComicScene"), std::string::npos) << "the account is no longer new\n" << second.out;
    for (const char* login : {"tapped Guest_login_panel", "tapped Login_panel", "tapped TermsPanel"})
        EXPECT_EQ(second.out.find(login), std::string::npos) << "the token logs in without a tap\n" << second.out;

    // Both runs' calls were their player's: each save went with the run's session and none was refused.
    for (const RunResult* run : {&first, &second}) EXPECT_EQ(run->out.find("HTTP 401"), std::string::npos) << run->out;
    const auto requests = devserver.Requests();
    ASSERT_TRUE(requests);
    int saves = 0;
    for (const auto& request : *requests) {
        if (request.value("path", "") != "/api/user/saveuserdata") continue;
        ++saves;
        EXPECT_TRUE(request.value("session", false));
    }
    EXPECT_GE(saves, 4) << "two records a run";
}

// Once skills open (stage 1-2), the bottom menu's skill button opens the skill screen: its exit button is there
// to tap, and after that tap it is gone.
TEST(HeadlessRun, TheBottomMenuOpensTheSkillScreen) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-run");
    const std::string& dir = folder.path;
    // Eight times, five seconds apart: a stage change's cover, a claimed reward or a lesson may take a tap, and the
    // scripted player's own screens may close the skill screen before its exit is tapped.
    std::string taps;
    std::vector<int> attempts;
    for (int at = 150; at < 190; at += 5) {
        attempts.push_back(at);
        taps += " --tap bottom_panel/skillButton@" + std::to_string(at) + " --tap skill_select_panel/exitButton@" +
                std::to_string(at + 1);
    }
    const RunResult run = GameRun::Run("--headless --fast --seconds 200 --data-dir " + dir + " --backend " +
                                       devserver.BaseUrl() + taps + " --tap skill_select_panel/exitButton@198");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Its backend runs no chat socket, so the run tries none: no address of another server is dialled.
    EXPECT_EQ(run.out.find("socket:"), std::string::npos) << run.out;
    const size_t unlocked = run.out.find("unlocked Skill at 1-2");
    ASSERT_NE(unlocked, std::string::npos) << run.out;
    int openedAndLeft = 0;
    for (const int at : attempts) {
        const std::string open = "[" + std::to_string(at) + ".00] tapped bottom_panel/skillButton";
        const std::string exit = "[" + std::to_string(at + 1) + ".00] tapped skill_select_panel/exitButton";
        const size_t opened = run.out.find(open, unlocked);
        if (opened != std::string::npos && run.out.find(exit, opened) != std::string::npos) ++openedAndLeft;
    }
    EXPECT_GE(openedAndLeft, 1) << run.out;
    EXPECT_NE(run.out.find("[198.00] error: tap skill_select_panel/exitButton at 198.00"), std::string::npos)
        << "closed, the screen takes no tap" << run.out;
}

// Without the scripted player a run stays on the first start-up screen until taps act: the README's tap file logs
// a new guest in and reaches the game scene, where a path takes the first lesson's next button.
TEST(HeadlessRun, WithoutAutoplayOnlyTheTapsAct) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-run");
    const std::string args =
        "--headless --fast --no-autoplay --data-dir " + folder.path + " --backend " + devserver.BaseUrl();

    const std::string layout = folder.path + "/layout.json";
    const RunResult waiting = GameRun::Run(args + " --seconds 20 --layout-out " + layout);
    EXPECT_EQ(waiting.exitCode, 0) << waiting.out;
    EXPECT_NE(waiting.out.find("scene LoadingScene"), std::string::npos) << waiting.out;
    EXPECT_EQ(waiting.out.find("scene GameScene"), std::string::npos) << waiting.out;
    EXPECT_EQ(waiting.out.find("tapped"), std::string::npos) << "nobody taps\n" << waiting.out;
    EXPECT_NE(FileText(layout).find("\"LoadingManager/Login_panel/GuestButton\""), std::string::npos)
        << "the login choice waits on screen";

    const RunResult played = GameRun::Run(args + " --seconds 32 --taps " + std::string(GAME_CONTENT_DIR) +
                                     "/../docs/guest-login.taps --tap tutorialPanel/tutoButton@30");
    EXPECT_EQ(played.exitCode, 0) << played.out;
    const size_t game = played.out.find("scene GameScene");
    ASSERT_NE(game, std::string::npos) << played.out;
    for (const char* tap : {"tapped Login_panel/GuestButton", "tapped Guest_login_panel/StartButton",
                            "tapped TermsPanel/AllAgreeButton", "tapped skipButton"})
        EXPECT_LT(played.out.find(tap), game) << tap << "\n" << played.out;
    EXPECT_NE(played.out.find("[30.00] tapped tutorialPanel/tutoButton", game), std::string::npos) << played.out;
}

// The data folder's path is the key of the save files. A normal run and one whose workbook download cannot be
// written (a folder in its place, with the tables served by download) show, log and report only file names.
TEST(HeadlessRun, NoOutputLogOrErrorReportNamesTheDataFolder) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("savekey");
    const std::string& dir = folder.path;
    ASSERT_FALSE(dir.empty());
    const std::string lastName = std::filesystem::path(dir).filename().string();
    // A write killed before its rename, and a file that only looks like one.
    std::ofstream(dir + "/pbdata.4242.0.tmp") << "half a save";
    std::ofstream(dir + "/notes.tmp") << "mine";
    const std::string args = "--headless --fast --data-dir " + dir + " --backend " + devserver.BaseUrl();

    const RunResult normal = GameRun::Run(args + " --seconds 100");
    EXPECT_NE(normal.out.find("scene GameScene"), std::string::npos) << normal.out;
    EXPECT_FALSE(std::filesystem::exists(dir + "/pbdata.4242.0.tmp")) << "the start removes the killed write's file";
    EXPECT_TRUE(std::filesystem::exists(dir + "/notes.tmp"));

    ASSERT_TRUE(devserver.SetReply("/api/setting/getSetting",
                                   R"({"connect_server":"work","cdn":true,"coupon":false,"withdraw":true,)"
                                   R"("logout":true,"googlechange":false})"));
    std::filesystem::create_directories(dir + "/XL1/inside");
    const RunResult failing = GameRun::Run(args + " --seconds 20");
    const std::optional<nlohmann::ordered_json> requests = devserver.Requests();
    ASSERT_TRUE(requests);
    const std::string sent = requests->dump();
    EXPECT_NE(sent.find("could not write the download of workbook"), std::string::npos) << "the failure is reported\n"
                                                                                        << failing.out;

    std::vector<std::pair<std::string, std::string>> places = {
        {"the normal run's output", normal.out},
        {"the failing run's output", failing.out},
        {"the requests the backend received", sent},
        {"the backend's database", FileText(devserver.DbPath()) + FileText(devserver.DbPath() + "-wal")},
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) places.emplace_back(entry.path().filename().string(), FileText(entry.path()));
    for (const auto& [place, text] : places) {
        EXPECT_EQ(text.find(dir), std::string::npos) << place << "\n" << text;
        EXPECT_EQ(text.find(lastName), std::string::npos) << place << "\n" << text;
    }
}
