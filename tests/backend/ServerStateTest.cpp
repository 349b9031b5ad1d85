/*
 * Tests the gates a player passes at start: server state, app version and lost internet, and then
 * two parts of MaintenancePop. ServerState scripts the state reply and has the manager fetch it; a
 * test then calls a gate with a callback and sees whether the callback ran or the message box
 * opened instead. NetworkPopup builds a scene with a popup panel on top of that and steps the
 * engine by hand. The gates read static state such as QuorServer::isWhite and the DeviceInfo
 * reachability, so tests set it before the call and hide a box left over from the row before.
 */
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "tests/backend/AccountFixture.h"
#include "ui/MaintenancePop.h"
#include "ui/Network_popup_panel.h"

namespace {
class ServerState : public AccountFixture {
protected:
    // The reachability set through DeviceInfo is static: without the reset a test that cut the
    // internet would leave it cut for the next one.
    void TearDown() override {
        AccountFixture::TearDown();
        Network_popup_panel::ResetForTests();
        DeviceInfo::ResetForTests();
    }

    // The backend answers the state call with this state word.
    void ServerSays(const std::string& state) {
        // The state word is spliced in unescaped, so it must not hold quotes or backslashes. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(devserver.SetReply(QuorServer::serverstate, R"({"state":")" + state + R"(","key":"k"})"));
        Run([this](Outcome& o) { manager->ServeStatus(o.SuccessAction()); });
    }
};

TEST_F(ServerState, OnlyOpenOrTheWhiteListGoesOn) {
    struct Case {
        const char* state;
        bool white;
        bool goesOn;
        const char* message;
        const char* title;
    };
    // The white list is tried against maintenance only. The last row stands for a word the client
    // does not know, which ends in the same network message as "close".
    const Case cases[] = {
        {"maintenance", true, true, "", ""},
        {"open", false, true, "", ""},
        {"maintenance", false, false, ServerManager::MaintenanceMessage, "System Message"},
        {"close", false, false, ServerManager::NetworkMessage, "Error"},
        {"anything else", false, false, ServerManager::NetworkMessage, "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The third row leaves the box open; if it stayed so, the fourth would pass its BoxShown
        // check without a message of its own.
        box->gameObject().SetActive(false);
        ServerSays(c.state);
        // Set after the state call, so that the row's value is the one in force when the gate
        // decides.
        QuorServer::isWhite = c.white;
        bool wentOn = false;
        manager->ActionByServerstate([&] { wentOn = true; });
        StepAWhile(3);
        EXPECT_EQ(wentOn, c.goesOn);
        EXPECT_EQ(BoxShown(), !c.goesOn);
        if (!c.goesOn) {
            EXPECT_EQ(BoxText(), c.message);
            EXPECT_EQ(BoxTitle(), c.title);
        }
    }
}

// A closed server may open again: the network message's button asks for the state once more.
TEST_F(ServerState, ClosedServerMessageAsksAgain) {
    ServerSays("close");
    int wentOn = 0;
    manager->ActionByServerstate([&] { ++wentOn; });
    StepAWhile(3);
    ASSERT_TRUE(BoxShown());
    // Without the scripted reply the dev server gives its own answer, which the checks below
    // expect to be "open". This has to come before the press, since the press sends the new
    // request.
    ASSERT_TRUE(devserver.ClearReply(QuorServer::serverstate));
    PressBox();
    // The callback handed over before the first refusal is the one that runs after the retry; the
    // caller does not ask again.
    ASSERT_TRUE(StepUntil([&] { return wentOn == 1; }));
    EXPECT_EQ(QuorServer::serverState, "open");
    EXPECT_FALSE(BoxShown());
}

TEST_F(ServerState, OutdatedAppAsksForAnUpdateUnlessWhiteListed) {
    struct Case {
        const char* appVersion;
        bool white;
        bool goesOn;
    };
    // By these rows the version asked for lies above 0.9.9 and not above 1.0.0. A white-listed
    // player passes even with the outdated app.
    const Case cases[] = {
        {"0.9.9", false, false}, {"0.9.9", true, true}, {"1.0.0", false, true}, {"1.0.10", false, true}};
    Settings::Set(ServerManager::StorePageKey, "https://store.example/puppy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appVersion);
        Settings::Set("app.version", c.appVersion);
        // The reset follows the Set, so that ENV takes up this row's version and not the one
        // before.
        ENV::ResetForTests();
        // The wait below ends on a shown box as well. The first row leaves one open, so the second
        // would stop waiting at once, with wentOn still false.
        box->gameObject().SetActive(false);
        QuorServer::isWhite = c.white;
        bool wentOn = false;
        manager->VersionCheck([&] { wentOn = true; });
        // The reply takes real time, more of it under the sanitizers.
        ASSERT_TRUE(StepUntil([&] { return wentOn || BoxShown(); }));
        EXPECT_EQ(wentOn, c.goesOn);
        EXPECT_EQ(BoxShown(), !c.goesOn);
    }
    // The last row went on with the box hidden, so the box awaited here is a new one. Nothing
    // should go on, hence the empty callback.
    Settings::Set("app.version", "0.9.9");
    ENV::ResetForTests();
    QuorServer::isWhite = false;
    manager->VersionCheck({});
    ASSERT_TRUE(StepUntil([this] { return BoxShown(); }));
    EXPECT_EQ(BoxText(), ServerManager::UpdateMessage);
    EXPECT_EQ(BoxTitle(), "UPDATE");
    PressBox();
    // Must be an ASSERT: back() on an empty list is undefined.
    ASSERT_FALSE(WebPage::Opened().empty());
    EXPECT_EQ(WebPage::Opened().back(), "https://store.example/puppy");
}

class NetworkPopup : public ServerState {
protected:
    void SetUp() override {
        ServerState::SetUp();
        // LoadScene runs this builder, so it has to be registered first, and popup stays null
        // until the scene is loaded. The panel starts inactive; the tests open it with Show or
        // through the manager's check.
        SceneManager::Register("GameScene", [this](Scene&) {
            GameObject& object = GameObject::Create("Network_popup_panel");
            popup = &object.AddComponent<Network_popup_panel>();
            popup->popup_info_text = &TextMeshPro_OutlineObject::Create("popup_info_text", object);
            popup->engErrorTextList = {"Network lost", "", "Network back"};
            object.SetActive(false);
        });
        ASSERT_TRUE(SceneManager::LoadScene("GameScene"));
        Engine::Step(FrameSeconds);
        PrepareSession();
    }

    bool PopupShown() const { return popup->gameObject().activeSelf(); }
    std::string PopupText() const { return popup->popup_info_text->text->text; }

    Network_popup_panel* popup = nullptr;
};

// The flag and the reachability are changed together, so this test does not tell which of the two
// opens the popup.
TEST_F(NetworkPopup, ShowsOnlyWhenTheNetworkCountsAsLost) {
    manager->Server_connect_check();
    EXPECT_FALSE(PopupShown());
    manager->network_check = false;
    DeviceInfo::SetInternetReachable(false);
    manager->Server_connect_check();
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(BoxShown()) << "the game scene has no loading message";
}

TEST_F(NetworkPopup, WithoutInternetCountsAFailureEveryThreeSeconds) {
    // Cut before Show, because the first check comes with the very next frame and would otherwise
    // find the network back.
    DeviceInfo::SetInternetReachable(false);
    manager->network_check = false;
    popup->Show();
    Engine::Step(FrameSeconds);
    EXPECT_EQ(popup->network_connect_count, 1) << "the first check runs on the first frame";
    EXPECT_EQ(PopupText(), "Network lost");
    // The timer reaches 3 s, and the check runs on the frame after.
    for (int i = 0; i < 8; ++i) Engine::Step(1.0);
    // One more check falls by the fourth step and another by the eighth; with the one on the first
    // frame that makes 3.
    EXPECT_EQ(popup->network_connect_count, 3);
    EXPECT_TRUE(PopupShown());
}

TEST_F(NetworkPopup, NetworkBackClosesItAndRefreshesTheServerTime) {
    DeviceInfo::SetInternetReachable(true);
    manager->network_check = false;
    // Stopped on purpose: the 1.0 expected below then shows that the popup sets time going again,
    // and that its first check runs even with time stopped.
    Time::SetTimeScale(0.0f);
    ASSERT_TRUE(devserver.Reset());
    popup->Show();
    Engine::Step(FrameSeconds);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(manager->network_check);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(popup->network_connect_count, 0);
    EXPECT_TRUE(StepUntil([this] { return !Sent(QuorServer::servertime).empty(); }));
}

TEST(MaintenancePop, TimeTextGivesTheWindowAndItsHours) {
    // The input is month/day/year, the output year/month/day with two-digit year and unpadded
    // month. The end is start plus hours, 12:00 + 2 = 14:00. Past midnight, 22:30 + 3 gives 1:30,
    // with neither a leading zero nor the new date.
    EXPECT_EQ(MaintenancePop::TimeText(2, *DateTime::ParseInvariant("05/10/2024 12:00:00")),
              "24/5/10 12:00 ~ 14:00 [2 hours]");
    EXPECT_EQ(MaintenancePop::TimeText(3, *DateTime::ParseInvariant("12/31/2024 22:30:00")),
              "24/12/31 22:30 ~ 1:30 [3 hours]");
}

TEST(MaintenancePop, TheResetButtonQuitsAndWithoutAShopScreenDrawsNothing) {
    Engine::Reset();
    std::vector<std::string> errors;
    // The handler holds a reference to the local errors list, so it has to be removed before the
    // test returns.
    const int handler = Debug::AddHandler([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(message);
    });
    Data::pbData.newUserInfo.diamond = 500;
    MaintenancePop& pop = GameObject::Create("maintenancePop").AddComponent<MaintenancePop>();
    pop._OnClickResetButton();
    Debug::RemoveHandler(handler);
    EXPECT_TRUE(Application::IsQuitRequested());
    // Comparing the whole list also proves that no other error was logged.
    EXPECT_EQ(errors, std::vector<std::string>{"MaintenancePop: no shop screen to reroll the bone shop in"});
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 500);
    // All 16 places hold -1 and the 500 diamonds are still there: the failed reroll neither fills
    // the shop nor costs anything.
    EXPECT_EQ(Data::pbData.newUserInfo.boneShopProductIndexList, std::vector<int32_t>(16, -1));
    // Data is global; the 500 diamonds would otherwise reach later tests.
    Data::Reset();
    Engine::Reset();
}
}  // namespace
