/*
 * Runs the account part of the settings pop-up against a local backend, so coupon and deletion
 * requests are really sent and answered. The setup signs in, fetches the remote settings, builds
 * the scene and then shows the pop-up, in that order, because the account buttons take their
 * visibility from those settings. Tapped buttons start the requests, and frames are stepped until
 * QuorServer::processingList is empty or the application asks to quit; before that, data and
 * panels may still hold their old values.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/MessageBoxes.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "backend/SocialManager.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiInput.h"
#include "social/ConfigPop.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"
#include "ui/PopupRef.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
// The settings pop-up of a signed-in player in the game scene's UI, against the local backend and its settings.
class ConfigPopAccountTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        SignIn("settings-20261231");
        manager->login_type = "guest";
        Run([](Outcome& o) { QuorServer::GetSetting(o.Success(), o.Fail()); });
        ASSERT_TRUE(QuorSettings::data.has_value());
        GameObject::Create("SocialManager").AddComponent<SocialManager>();
        GameObject::Create("GameManager").AddComponent<GameManager>();
        GameSceneUi::Build();
        Engine::Step(FrameSeconds);
        pop = PopupRef::inst()->Get<ConfigPop>(ConfigPop::PopupName);
        ASSERT_NE(pop, nullptr);
        pop->Show(ConfigPop::SortOrder);
        Engine::Step(FrameSeconds);
    }
    void TearDown() override {
        ConfigPop::ResetForTests();
        DevServerFixture::TearDown();
    }
    // No box and a hidden box both give an empty string, so callers need no null check.
    static std::string Box() {
        const Pubilc_popup_panel* box = MessageBoxes::Game();
        return box && box->gameObject().activeSelf() ? box->infoText->text->text : std::string();
    }
    // The panel is opened anew for each code, which lets a test redeem twice. The few frames after
    // the list has emptied leave room for what follows from the answer. A failed ASSERT in here
    // ends this helper, not the test that called it.
    void Redeem(const std::string& code) {
        ASSERT_TRUE(UiInput::TapButton("configPop/panel/couponButton"));
        pop->couponInput->text = code;
        ASSERT_TRUE(UiInput::TapButton("couponPanel/receiveButton"));
        ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
        StepAWhile(3);
    }

    ConfigPop* pop = nullptr;
};

TEST_F(ConfigPopAccountTest, TheWelcomeCouponTypedInTheSettingsGrantsOnceThenIsAlreadyUsed) {
    EXPECT_TRUE(pop->couponButton->activeSelf()) << "the local backend offers coupons";
    EXPECT_FALSE(pop->googleButton->activeSelf());
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 1000);
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 100);
    EXPECT_TRUE(pop->couponInput->text.empty());

    // This code differs from the first in letter case alone, and it still counts as the same
    // coupon: gold and diamonds stay at 1000 and 100.
    Redeem("1npuppywelcome01");
    EXPECT_EQ(Box(), "Already used");
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 1000);
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 100);
}

TEST_F(ConfigPopAccountTest, DeletingLogsOutOnlyOnTheBackendsOk) {
    ASSERT_TRUE(UiInput::TapButton("configPop/panel/withdrawButton"));
    // Four answers that must not count as consent: a JSON object, another bare word, ok wrapped in
    // JSON quotes, and an empty body. The third comes closest, but its quotes are part of the
    // reply.
    for (const char* refusal : {R"({"result":"no"})", "fail", R"("ok")", ""}) {
        SCOPED_TRACE(refusal);
        ASSERT_TRUE(devserver.SetReply(QuorServer::deleteUser, refusal));
        // The panel was opened once, before the loop, so each round relies on the refusal before
        // it having left the panel open.
        ASSERT_TRUE(UiInput::TapButton("withdrawPanel/confirmButton"));
        ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_EQ(manager->login_type, "guest");
        EXPECT_TRUE(pop->withdrawPanel->activeSelf()) << "the pop-up stays as it was";
    }

    ASSERT_TRUE(devserver.ClearReply(QuorServer::deleteUser));
    ASSERT_TRUE(UiInput::TapButton("withdrawPanel/confirmButton"));
    ASSERT_TRUE(StepUntil([] { return Application::IsQuitRequested(); }));
    // The signed-out state is the word "null", a string and not an empty value. The stored key
    // goes as well, so the old login isn't left for a later start.
    EXPECT_EQ(manager->login_type, "null");
    EXPECT_FALSE(PlayerPrefs::Instance().HasKey("login_type"));
}
}  // namespace
