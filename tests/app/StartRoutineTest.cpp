#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/LoadingManager.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "backend/Federation.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/LanguageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/platform/SignIn.h"
#include "engine/ui/UiInput.h"
#include "guide/TutorialManager.h"
#include "social/Friend.h"
#include "tests/app/NewPlayerStart.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/StepUntil.h"
#include "ui/AlarmRed.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/TermsPanel.h"

namespace {
constexpr double FrameSeconds = 1.0 / 60.0;

// The real loading scene against the local backend, with a new player who taps through the login; the terms are
// tapped only when a test asks.
class StartRoutine : public NewPlayerStart {
protected:
    StartRoutine() : NewPlayerStart("puppy-start-") {}

    void SetUp() override {
        NewPlayerStart::SetUp();
        if (HasFatalFailure()) return;
        scripted->buttons = {"Guest_login_panel/StartButton", "Login_panel/GuestButton"};
    }

    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        return ::StepUntil(done, maxFrames, FrameSeconds);
    }
    // Game time without waiting on anything outside.
    static void StepSeconds(double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds) Engine::Step(FrameSeconds);
    }

    static ServerManager& Manager() { return *ServerManager::Instance(); }
    static int LoadNum() { return PlayerPrefs::Instance().GetInt(ServerManager::LoadNumKey, -1); }

    // Starts the loading scene and steps until the routine holds at step (it stays there a while).
    bool RunUntilHeldAt(int step) {
        SceneManager::LoadScene(Scenes::Loading);
        const bool reached = StepUntil([step] { return ServerManager::Instance() && Manager().currentStep == step; });
        for (int frame = 0; frame < 60; ++frame) {
            Engine::Step(FrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reached && Manager().currentStep == step;
    }

    int Requests(const std::string& path) const {
        int count = 0;
        if (const auto requests = devserver.Requests())
            for (const auto& request : *requests) count += request.value("path", "") == path ? 1 : 0;
        return count;
    }
};
}  // namespace

TEST_F(StartRoutine, LoadNumKeyCountsTheGatedStepsCompletedBeforeAStop) {
    struct Case {
        const char* name;
        // A path forced to fail, and a canned reply.
        std::string failing, repliedPath, reply;
        int heldAt, loadnumkey;
    };
    const Case cases[] = {
        // Steps 0 to 4 and 6 to 8; the ban check itself is not gated.
        {"ban check fails", "/api/user/checkbanperiod", "", "", 9, 8},
        {"subscription check fails", "/api/purchase/validSubscription", "", "", 65, 62},
        // The terms wait without a gate, after every table and save step.
        {"terms not accepted", "", "", "", 84, 81},
        // Steps 67 and 68 count as one for a white-listed player.
        {"terms not accepted, white-listed", "", "/api/whitelist/validwhite", R"({"result":"yes"})", 84, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(devserver.Reset());
        if (!c.failing.empty()) {
            ASSERT_TRUE(devserver.SetStatus(c.failing, 500));
        }
        if (!c.repliedPath.empty()) {
            ASSERT_TRUE(devserver.SetReply(c.repliedPath, c.reply));
        }
        ASSERT_TRUE(RunUntilHeldAt(c.heldAt)) << "at step " << Manager().currentStep;
        EXPECT_EQ(LoadNum(), c.loadnumkey);
        EXPECT_EQ(ServerManager::check, c.loadnumkey);
    }
}

// The login panel's Google button signs in on the platform and logs in with the id the backend checked.
TEST_F(StartRoutine, GoogleButtonLogsInThroughThePlatformSignIn) {
    ASSERT_TRUE(devserver.Post("/test/signin", {{"token", "device-id-token"}, {"id", "g-42"}}));
    SignIn::SetToken("device-id-token");
    scripted->buttons = {"Login_panel/GoogleButton"};
    SceneManager::LoadScene(Scenes::Loading);
    ASSERT_TRUE(StepUntil([] { return ServerManager::Instance() && Manager().currentStep > 5; }));
    EXPECT_EQ(SignIn::AuthenticateCount(), 1);
    EXPECT_EQ(QuorServer::userLoginType, "google");
    EXPECT_EQ(PlayerPrefs::Instance().GetString("login_type"), "google");
}

TEST_F(StartRoutine, FailedCallShowsTheNetworkMessageAndItsButtonTriesAgain) {
    ASSERT_TRUE(devserver.SetStatus("/api/purchase/validSubscription", 500));
    ASSERT_TRUE(RunUntilHeldAt(65));
    LoadingManager* loading = LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->public_popup_panel->gameObject().activeSelf());

    ASSERT_TRUE(devserver.SetStatus("/api/purchase/validSubscription", 0));
    ASSERT_TRUE(UiInput::TapButton("Pubilc_popup_panel/mainPanel/button"));
    EXPECT_TRUE(StepUntil([] { return Manager().currentStep == 84; }));
    EXPECT_FALSE(Application::IsQuitRequested()) << "the retry must not close the game";
}

// A login answered slowly is waited for: the scripted player taps the guest login once, and the start goes on
// with the one account it made.
TEST_F(StartRoutine, ASlowLoginIsTappedOnceAndMakesOneAccount) {
    ASSERT_TRUE(devserver.SetDelay(QuorServer::login, 1.5));
    ASSERT_TRUE(RunUntilHeldAt(84)) << "at step " << Manager().currentStep;
    EXPECT_EQ(Requests(QuorServer::login), 1);
}

TEST_F(StartRoutine, FullStartEndsAtZeroAndStartsTheTimersOnlyThen) {
    ASSERT_TRUE(RunUntilHeldAt(84));
    ASSERT_EQ(Requests("/api/server/servertime"), 1);
    // Held in the loading scene long past both periods: no refresh.
    StepSeconds(ServerManager::ServerTimeRefreshSeconds + 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Requests("/api/server/servertime"), 1);

    ASSERT_TRUE(UiInput::TapButton("TermsPanel/AllAgreeButton"));
    ASSERT_TRUE(StepUntil([] { return Manager().currentStep == 88; }));
    EXPECT_EQ(LoadNum(), 0);
    EXPECT_TRUE(Manager().allDataInitialized);
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name() == Scenes::Comic; }));
    EXPECT_TRUE(Manager().user_new);
    // The loading screen's manager stays; its art went with the loading scene.
    ASSERT_NE(LoadingManager::Instance(), nullptr);
    EXPECT_EQ(LoadingManager::Instance()->loading_bar.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("loading_bg"), nullptr);

    // The refresh asks for the time five minutes after the last step; no lesson pauses the game meanwhile.
    Data::pbData.newUserInfo.tutorialClearList.assign(std::begin(TutorialManager::Segments),
                                                      std::end(TutorialManager::Segments));
    StepSeconds(ServerManager::ServerTimeRefreshSeconds - 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Requests("/api/server/servertime"), 1);
    StepSeconds(6);
    EXPECT_TRUE(StepUntil([this] { return Requests("/api/server/servertime") == 2; }, 600));
}

// A save planted on the backend that the reader refuses (nested past its bound) is set aside: the start goes on
// past the save steps to the terms, and the reply is kept in the data folder.
TEST_F(StartRoutine, ABackendSaveThatDoesNotReadIsSetAsideAndTheStartGoesOn) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    ASSERT_TRUE(devserver.SetReply(QuorServer::loaduserdata, R"({"result":{"data":)" + deep + "}}"));
    ASSERT_TRUE(RunUntilHeldAt(84)) << "at step " << Manager().currentStep;
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        kept += entry.path().filename().string().starts_with("data_user_") ? 1 : 0;
    EXPECT_EQ(kept, 2) << "both records answered with the planted reply";
}
