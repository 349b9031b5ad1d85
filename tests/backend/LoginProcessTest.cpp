#include <filesystem>

#include "engine/core/Application.h"
#include "engine/random/Random.h"
#include "tests/backend/AccountFixture.h"

namespace {
class LoginProcess : public AccountFixture {
protected:
    static ENVData& Flavor() { return const_cast<ENVData&>(ENV::now()); }
    // The game clock runs on in its own steps while the frames go, so a stamp lies within moments of its time.
    static bool Soon(DateTime stamp, DateTime from) {
        const TimeSpan slack = TimeSpan::FromSeconds(30);
        return from - slack < stamp && stamp < from + slack;
    }

    // The flavor reads its addresses once.
    static void PointBackendAt(const std::string& url) {
        Settings::Set("env.serverUrldev", url);
        Settings::Set("env.serverUrl", url);
        ENV::ResetForTests();
    }

    // A guest account that has logged in once, as on an earlier start: the token file and the login type exist.
    void EarlierGuestLogin() {
        PrepareSession();
        manager->Guest_signup("kqvx2024351234567", GuestPassword);
        ASSERT_TRUE(WaitSignedIn());
        manager->isSuccess = false;
        manager->login_type = PlayerPrefs::Instance().GetString("login_type", "null");
        ASSERT_EQ(manager->login_type, "guest");
    }
};

// Step 5 takes the first path that applies; no login panel shows for a path that signs in by itself.
TEST_F(LoginProcess, FirstMatchingPathWins) {
    struct Case {
        const char* what;
        bool customMode;
        const char* loginType;
        bool autoGuest;
        bool customPanel, loginPanel, signsIn;
    };
    const Case cases[] = {
        {"tester mode", true, "guest", true, true, false, false},
        {"a stored login type without a token", false, "guest", true, false, true, false},
        {"a flavor that logs in as a guest", false, "null", true, false, false, true},
        {"a first start", false, "null", false, false, true, false},
    };
    PrepareSession();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerManager::isCustomLoginMode = c.customMode;
        Flavor().AUTOGOOGLE = c.autoGuest;
        manager->login_type = c.loginType;
        manager->guest_id = ServerManager::Create_guest_id();
        manager->isSuccess = false;
        loading->Login_panel_close();
        loading->CustomLoginPanelClose();
        manager->LoginProcess();
        StepAWhile();
        EXPECT_EQ(Shown(loading->customLoginPanelObject), c.customPanel);
        EXPECT_EQ(Shown(loading->Login_panel_object), c.loginPanel);
        EXPECT_EQ(manager->isSuccess, c.signsIn);
    }
    EXPECT_FALSE(BoxShown());
}

TEST_F(LoginProcess, GuestButtonSignsUpStoresTheTypeAndClosesThePanel) {
    PrepareSession();
    manager->guest_id = "kqvx2024351234567";
    loading->Guest_login_popup_open();
    manager->On_guest_login_button();
    EXPECT_FALSE(Shown(loading->Guest_login_panel_object));
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_EQ(PlayerPrefs::Instance().GetString("login_type"), "guest");
    const auto logins = Sent(QuorServer::login);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0], (QuorServer::Form{{"validId", ENV::now().validId},
                                           {"userId", "kqvx2024351234567"},
                                           {"userPw", GuestPassword},
                                           {"userLoginType", "guest"}}));
    EXPECT_TRUE(std::filesystem::exists(TokenPath()));
}

TEST_F(LoginProcess, GuestPasswordIsABuildSettingAndNeverLogged) {
    EXPECT_EQ(ServerManager::GuestPassword(), GuestPassword);
    Settings::Set(ServerManager::GuestPasswordKey, "123456789");
    EXPECT_EQ(ServerManager::GuestPassword(), "123456789");
    PrepareSession();
    manager->guest_id = "kqvx2024351234567";
    manager->On_guest_login_button();
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_EQ(Sent(QuorServer::login).at(0).at(2).second, "123456789");
    for (const auto& [type, text] : logs) {
        EXPECT_EQ(text.find("123456789"), std::string::npos) << text;
        EXPECT_EQ(text.find(QuorServer::cryptKey), std::string::npos) << text;
    }
}

// A failed guest login would otherwise leave the start waiting: the network message tries it again.
TEST_F(LoginProcess, FailedGuestLoginOffersARetry) {
    PrepareSession();
    ASSERT_TRUE(devserver.SetStatus(QuorServer::login, 500));
    manager->guest_id = "kqvx2024351234567";
    manager->On_guest_login_button();
    ASSERT_TRUE(StepUntil([this] { return BoxShown(); }));
    EXPECT_EQ(BoxText(), ServerManager::NetworkMessage);
    EXPECT_FALSE(manager->isSuccess);
    StepAWhile(3);
    ASSERT_TRUE(devserver.SetStatus(QuorServer::login, 0));
    PressBox();
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(Application::IsQuitRequested());
}

// A guest login the backend refused would be refused again: the login panel lets the player choose anew.
TEST_F(LoginProcess, RefusedGuestLoginShowsTheLoginPanel) {
    PrepareSession();
    ASSERT_TRUE(devserver.SetReply(QuorServer::login, R"({"fail":"wrong password"})"));
    manager->guest_id = "kqvx2024351234567";
    manager->On_guest_login_button();
    ASSERT_TRUE(StepUntil([this] { return Shown(loading->Login_panel_object); }));
    StepAWhile();
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(manager->isSuccess);
    EXPECT_FALSE(PlayerPrefs::Instance().HasKey("login_type"));
    EXPECT_EQ(Sent(QuorServer::login).size(), 1u);
}

// The token written at T is good until T + 7 days; a login at T + 6 days moves its end 7 days past that; at
// T + 8 days it is refused, deleted and the login panel shows.
TEST_F(LoginProcess, TokenSixDaysOldRenewsEightDaysOldIsRefused) {
    EarlierGuestLogin();
    const DateTime T = manager->servertime;
    const std::string uuid = QuorServer::userUUID;

    manager->servertime = T.AddDays(6);
    manager->LoginProcess();
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_EQ(QuorServer::userUUID, uuid);
    ASSERT_TRUE(QuorLoginToken::Load());
    EXPECT_TRUE(Soon(QuorLoginToken::Load()->expriedTime, T.AddDays(13)));
    EXPECT_FALSE(Shown(loading->Login_panel_object));

    manager->isSuccess = false;
    manager->servertime = T.AddDays(13 + 8);
    manager->LoginProcess();
    StepAWhile();
    EXPECT_FALSE(manager->isSuccess);
    EXPECT_FALSE(QuorLoginToken::Exists());
    EXPECT_TRUE(Shown(loading->Login_panel_object));
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Sent(QuorServer::login).size(), 2u);
}

// A token in place but no answer: the player keeps the account by trying again instead of making a new one.
TEST_F(LoginProcess, AutomaticLoginWithoutAnAnswerOffersARetry) {
    EarlierGuestLogin();
    ASSERT_TRUE(devserver.SetStatus(QuorServer::login, 503));
    manager->LoginProcess();
    ASSERT_TRUE(StepUntil([this] { return BoxShown(); }));
    EXPECT_EQ(BoxText(), ServerManager::NetworkMessage);
    EXPECT_FALSE(Shown(loading->Login_panel_object));
    StepAWhile(3);
    ASSERT_TRUE(devserver.SetStatus(QuorServer::login, 0));
    PressBox();
    EXPECT_TRUE(WaitSignedIn());
}

// With a token in place, a login the backend refused asks the player to sign in again; a connection that gives
// no reply says so and tries the same token again. Each case starts from its own fresh scene.
TEST_F(LoginProcess, RefusedAutomaticLoginShowsTheLoginPanel) {
    EarlierGuestLogin();
    const std::string uuid = QuorServer::userUUID;
    ASSERT_TRUE(devserver.SetReply(QuorServer::login, R"({"fail":"wrong password"})"));
    manager->LoginProcess();
    ASSERT_TRUE(StepUntil([this] { return BoxShown() || Shown(loading->Login_panel_object); }));
    StepAWhile();
    EXPECT_FALSE(manager->isSuccess);
    EXPECT_TRUE(Shown(loading->Login_panel_object));
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(QuorServer::userUUID, uuid) << "nothing changes";
    EXPECT_EQ(Sent(QuorServer::login).size(), 2u) << "no retry of a refusal";
}

TEST_F(LoginProcess, DroppedAutomaticLoginOffersTheRetryWithTheSameToken) {
    EarlierGuestLogin();
    const std::string uuid = QuorServer::userUUID;
    const std::string url = devserver.BaseUrl();
    // Nothing listens on port 1: the connection is refused before any reply.
    PointBackendAt("http://127.0.0.1:1");
    manager->LoginProcess();
    ASSERT_TRUE(StepUntil([this] { return BoxShown() || Shown(loading->Login_panel_object); }));
    StepAWhile();
    EXPECT_FALSE(manager->isSuccess);
    EXPECT_FALSE(Shown(loading->Login_panel_object));
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), ServerManager::NetworkMessage);
    EXPECT_EQ(QuorServer::userUUID, uuid) << "nothing changes";
    PointBackendAt(url);
    PressBox();
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_EQ(QuorServer::userUUID, uuid) << "the same account";
    EXPECT_FALSE(Shown(loading->Login_panel_object));
}

TEST_F(LoginProcess, CustomLoginNeedsBothFields) {
    PrepareSession();
    ServerManager::isCustomLoginMode = true;
    struct Case {
        const char* id;
        const char* pw;
    };
    for (const Case& c : {Case{"", "secret"}, Case{"qa-1", ""}}) {
        loading->CustomLoginFailedPanelClose();
        manager->CustomLogin(c.id, c.pw);
        EXPECT_TRUE(Shown(loading->customLoginFailedPanelObject)) << c.id << "/" << c.pw;
    }
    StepAWhile();
    EXPECT_TRUE(Sent(QuorServer::customlogin).empty());

    loading->CustomLoginFailedPanelClose();
    manager->CustomLogin("qa-1", "secret");
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_EQ(Sent(QuorServer::customlogin).size(), 1u);
    EXPECT_EQ(PlayerPrefs::Instance().GetString("login_type"), "guest");
    manager->isSuccess = false;
    manager->CustomLogin("qa-1", "wrong");
    ASSERT_TRUE(StepUntil([this] { return Shown(loading->customLoginFailedPanelObject); }));
    EXPECT_FALSE(manager->isSuccess);
}

TEST_F(LoginProcess, GuestIdIsFlavorDateAndSevenDigitsBelowNine) {
    SystemClock::SetTimeZone("UTC0");
    SystemClock::SetFixedUtc(*DateTime::ParseInvariant("03/05/2024 10:00:00"));
    Random::InitState(7);
    std::string digits;
    for (int i = 0; i < 200; ++i) {
        const std::string id = ServerManager::Create_guest_id();
        ASSERT_EQ(id.size(), std::string("kqvx202435").size() + 7) << id;
        ASSERT_EQ(id.rfind("kqvx202435", 0), 0u) << id;
        digits += id.substr(10);
    }
    EXPECT_EQ(digits.find_first_not_of("012345678"), std::string::npos);
    EXPECT_NE(digits.find('8'), std::string::npos) << "8 is drawn";
    SystemClock::SetFixedUtc(*DateTime::ParseInvariant("12/25/2024 10:00:00"));
    EXPECT_EQ(ServerManager::Create_guest_id().substr(0, 12), "kqvx20241225");
}

TEST_F(LoginProcess, LogOutForgetsTheLoginAndQuits) {
    EarlierGuestLogin();
    manager->Log_out();
    EXPECT_FALSE(QuorLoginToken::Exists());
    EXPECT_EQ(manager->login_type, "null");
    EXPECT_FALSE(PlayerPrefs::Instance().HasKey("login_type"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The Google button: a platform sign-in whose token the backend checked logs in with the verified id; a token
// the backend does not know, or a failed sign-in, logs only.
TEST_F(LoginProcess, GoogleSignInLogsInWithTheCheckedId) {
    PrepareSession();
    ASSERT_TRUE(devserver.Post("/test/signin", {{"token", "device-id-token"}, {"id", "g-42"}}));
    struct Case {
        const char* what;
        std::optional<std::string> token;
        bool signsIn;
    };
    const Case cases[] = {
        {"a failed sign-in", std::nullopt, false},
        {"a token the backend does not know", "forged", false},
        {"a good token", "device-id-token", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignIn::SignOut();
        SignIn::SetToken(c.token);
        Federation::onlyWaitUntilGpgsInit = false;
        manager->On_google_login_button();
        // The token check and the login take real time, more of it under the sanitizers.
        StepUntil([this] { return manager->isSuccess; }, c.signsIn ? 3000 : 60);
        ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
        EXPECT_EQ(manager->isSuccess, c.signsIn);
    }
    EXPECT_TRUE(SignIn::CurrentConfiguration().requestIdToken);
    EXPECT_FALSE(SignIn::CurrentConfiguration().requestServerAuthCode);
    EXPECT_EQ(QuorServer::userLoginType, "google");
    EXPECT_EQ(PlayerPrefs::Instance().GetString("login_type"), "google");
    EXPECT_EQ(QuorLoginToken::Load()->id, "g-42");
    EXPECT_EQ(QuorLoginToken::Load()->pw, "");

    const int asked = SignIn::AuthenticateCount();
    manager->On_google_login_button();
    EXPECT_EQ(SignIn::AuthenticateCount(), asked) << "a signed-in player is not asked again";
}

TEST_F(LoginProcess, ConversionLinksTheGuestAccountToGoogle) {
    EarlierGuestLogin();
    const std::string uuid = QuorServer::userUUID;
    ASSERT_TRUE(devserver.Post("/test/signin", {{"token", "device-id-token"}, {"id", "g-7"}}));
    GameObject& host = GameObject::Create("GameManager");
    Behaviour& routines = host.AddComponent<Behaviour>();
    int refreshed = 0;

    SignIn::SetToken(std::nullopt);
    routines.StartCoroutine(Federation::ChangeCustomToFederation([&] { ++refreshed; }));
    ASSERT_TRUE(StepUntil([this] { return BoxShown(); }));
    EXPECT_EQ(BoxText(), Federation::ErrorMessage);
    EXPECT_EQ(BoxTitle(), "Error");
    EXPECT_EQ(manager->login_type, "guest");

    SignIn::SetToken("device-id-token");
    routines.StartCoroutine(Federation::ChangeCustomToFederation([&] { ++refreshed; }));
    ASSERT_TRUE(StepUntil([&] { return refreshed == 1; }));
    EXPECT_EQ(manager->login_type, "google");
    EXPECT_EQ(PlayerPrefs::Instance().GetString("login_type"), "google");
    const auto token = QuorLoginToken::Load();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->id, "g-7");
    EXPECT_EQ(token->logintype, "google");
    EXPECT_TRUE(Soon(manager->servertime.AddDays(7), token->expriedTime));

    // The next start: no one is signed in on the platform until the automatic login asks.
    SignIn::SignOut();
    const int asked = SignIn::AuthenticateCount();
    manager->isSuccess = false;
    manager->LoginProcess();
    ASSERT_TRUE(WaitSignedIn());
    EXPECT_EQ(QuorServer::userUUID, uuid) << "the same account, now by Google";
    EXPECT_EQ(SignIn::AuthenticateCount(), asked + 1);
}

// The backend takes a Google login only with the ticket of a sign-in it has just checked: each automatic start
// signs in on the platform first; without a sign-in, the login panel shows as for any refused login.
TEST_F(LoginProcess, AGoogleTokenLogsInWithAFreshlyCheckedSignIn) {
    PrepareSession();
    ASSERT_TRUE(devserver.Post("/test/signin", {{"token", "device-id-token"}, {"id", "g-42"}}));
    SignIn::SetToken("device-id-token");
    manager->On_google_login_button();
    ASSERT_TRUE(WaitSignedIn());
    const std::string uuid = QuorServer::userUUID;
    manager->login_type = "google";

    // The ticket went with that login: the same login again, unchecked, is refused.
    const Outcome again =
        Run([](Outcome& o) { QuorServer::LoginToServer("g-42", "", FederationType::Google, o.Success(), o.Fail()); });
    EXPECT_TRUE(again.successes.empty());

    struct Case {
        const char* what;
        std::optional<std::string> platformToken;
        bool signsIn;
    };
    const Case cases[] = {
        {"the next start", "device-id-token", true},
        {"a platform that does not sign in", std::nullopt, false},
        {"a sign-in the backend does not know", "forged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignIn::SignOut();
        SignIn::SetToken(c.platformToken);
        manager->isSuccess = false;
        loading->Login_panel_close();
        manager->LoginProcess();
        ASSERT_TRUE(StepUntil([this] { return manager->isSuccess || Shown(loading->Login_panel_object); }));
        StepAWhile();
        EXPECT_EQ(manager->isSuccess, c.signsIn);
        EXPECT_EQ(Shown(loading->Login_panel_object), !c.signsIn);
        EXPECT_FALSE(BoxShown()) << "a refusal, not a network trouble";
        if (c.signsIn) {
            EXPECT_EQ(QuorServer::userUUID, uuid);
        } else {
            EXPECT_FALSE(SignIn::IsAuthenticated()) << "the panel's Google button can sign in afresh";
        }
    }
}
}  // namespace
