/*
 * Signs a guest in and drives ServerManager's nickname work: drawing a random name, checking its
 * shape, asking the backend whether it is free, storing it and paying for a change. Backend
 * answers arrive later, so a test starts a call and then steps with StepUntil until the name, the
 * callback count or a message changes. Messages show in two places: the box read through BoxText
 * and pressed with PressBox, and the public_popup_panel read through GameBoxText. The name, the
 * diamonds and the panel counters are static, so tests set or clear them before relying on them.
 */
#include <algorithm>
#include <cctype>

#include "engine/random/Random.h"
#include "social/ProfilePanel.h"
#include "tests/backend/AccountFixture.h"
#include "ui/UIManager.h"

namespace {
class Nickname : public AccountFixture {
protected:
    // The base set-up comes first because manager is used below. A failed sign-up ends set-up with
    // a fatal assertion, and the test body is then not run.
    void SetUp() override {
        AccountFixture::SetUp();
        GameObject& ui = GameObject::Create("UIManager");
        gameBox = &MakeBox("public_popup_panel", &ui);
        ui.AddComponent<UIManager>().public_popup_panel = gameBox;
        PrepareSession();
        manager->Guest_signup("kqvx2024351234567", GuestPassword);
        ASSERT_TRUE(WaitSignedIn());
    }

    void TearDown() override {
        AccountFixture::TearDown();
        UIManager::ResetStatics();
    }

    // A hidden panel reads as empty text, so waiting for a non-empty result means waiting for the
    // panel to open.
    std::string GameBoxText() const { return gameBox->gameObject().activeSelf() ? gameBox->infoText->text->text : ""; }

    Pubilc_popup_panel* gameBox = nullptr;
};

TEST_F(Nickname, RandomNicknamesAreSeventeenLettersAndDigits) {
    // The fixed seed makes the draws the same on every run, so the check that all kinds of
    // character appear cannot fail by chance.
    Random::InitState(11);
    for (const bool tester : {false, true}) {
        QuorFunnel::noFunnel = tester;
        // The prefix counts toward the 17 characters: "_" leaves 16 drawn ones, "_Tester" leaves
        // 10.
        const std::string prefix = tester ? "_Tester" : "_";
        bool upper = false, lower = false, digit = false;
        for (int i = 0; i < 100; ++i) {
            const std::string name = ServerManager::MakeRandomNickname();
            ASSERT_EQ(name.size(), 17u) << name;
            ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
            const std::string rest = name.substr(prefix.size());
            // The character is taken as unsigned char because std::isalnum is undefined for
            // negative values other than EOF.
            ASSERT_TRUE(std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isalnum(c); })) << name;
            for (const unsigned char c : rest) {
                // The flags gather over all 100 names of one prefix, since a single name may well
                // lack a digit or a case.
                upper |= std::isupper(c) != 0;
                lower |= std::islower(c) != 0;
                digit |= std::isdigit(c) != 0;
            }
        }
        EXPECT_TRUE(upper && lower && digit) << "every kind is drawn";
    }
}

TEST_F(Nickname, StartGivesANewAccountARandomNameOnce) {
    int done = 0;
    manager->CheckNick([&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 1 && !QuorServer::userNickname.empty(); }));
    EXPECT_TRUE(manager->user_new);
    const std::string name = QuorServer::userNickname;
    EXPECT_EQ(name.size(), 17u);
    ASSERT_EQ(Sent(QuorServer::changenick).size(), 1u);
    // The first index picks the request, the second its form field; the name is the second field
    // of the form.
    EXPECT_EQ(Sent(QuorServer::changenick)[0][1].second, name);

    // Cleared by hand, so that the check below shows that an existing name does not set it again.
    manager->user_new = false;
    manager->CheckNick([&] { ++done; });
    EXPECT_EQ(done, 2) << "an existing name completes at once";
    EXPECT_FALSE(manager->user_new);
    StepAWhile();
    // The one request is the first call's. Stepping beforehand gives a late second request time to
    // appear.
    EXPECT_EQ(Sent(QuorServer::checknick).size(), 1u);
}

// At start a taken or unchecked name would hold the routine: the message's button tries again with a new name.
TEST_F(Nickname, StartNameTroubleOffersARetry) {
    struct Case {
        const char* what;
        bool duplicate;
        const char* message;
    };
    const Case cases[] = {
        {"taken", true, ServerManager::DuplicateNickname},
        {"no answer", false, ServerManager::NetworkMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A name that is already set would complete at once, so each case has to start without
        // one.
        QuorServer::userNickname.clear();
        if (c.duplicate)
            ASSERT_TRUE(devserver.SetReply(QuorServer::checknick, R"({"result":"duplicate"})"));
        else
            ASSERT_TRUE(devserver.SetStatus(QuorServer::checknick, 500));
        int done = 0;
        manager->CheckNick([&] { ++done; });
        ASSERT_TRUE(StepUntil([this] { return BoxShown(); }));
        EXPECT_EQ(BoxText(), c.message);
        EXPECT_EQ(BoxTitle(), "Error");
        // The extra steps show that the routine really waits for the button and does not finish by
        // itself.
        StepAWhile(3);
        EXPECT_EQ(done, 0);
        // The forced reply is dropped before the press. In the other order the retry would meet
        // the same trouble and open the box again.
        ASSERT_TRUE(devserver.Reset());
        PressBox();
        ASSERT_TRUE(StepUntil([&] { return done == 1; }));
        EXPECT_FALSE(BoxShown());
    }
}

// A name shorter than 2 letters or with a space never reaches the backend.
TEST_F(Nickname, ShapeIsCheckedBeforeTheBackend) {
    struct Case {
        const char* name;
        bool valid;
    };
    // Two letters are enough, also outside ASCII, while "A B" fails for its space although it is
    // long enough.
    const Case cases[] = {{"A", false}, {"A B", false}, {"AB", true}, {"강아", true}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(ServerManager::IsNicknameShapeValid(c.name), c.valid) << c.name;

    manager->UserNicknameChangeCheck("A B", true);
    // Read without stepping first: the shape error is shown within the call itself.
    EXPECT_EQ(GameBoxText(), LanguageManager::GetTranslate(ServerManager::NicknameErrorEntry));
    manager->UserNicknameChangeCheck("AB", true);
    ASSERT_TRUE(StepUntil([this] { return QuorServer::userNickname == "AB"; }));
    // Two names were tried but one request went out, the one for "AB".
    EXPECT_EQ(Sent(QuorServer::checknick).size(), 1u);
}

// A change costs 5000 diamonds, and only once the backend took the name.
TEST_F(Nickname, ChangeSpendsOnlyAfterTheBackendTookTheName) {
    // The other account logs in directly through devserver, so the game's own session and nickname
    // stay as they are.
    const auto other = devserver.Post(QuorServer::login, {{"validId", ENV::now().validId},
                                                          {"userId", "someone-else"},
                                                          {"userPw", GuestPassword},
                                                          {"userLoginType", "guest"}});
    ASSERT_TRUE(other);
    const nlohmann::json otherLogin = nlohmann::json::parse(other->body);
    const std::string otherUuid = otherLogin.value("uuid", "");
    // The name is stored under the other account's uuid and session token, which makes it a
    // duplicate for the player under test.
    const auto taken = devserver.Post(QuorServer::changenick,
                                      {{"validId", ENV::now().validId}, {"userNick", "Taken"}, {"userUUID", otherUuid}},
                                      {{QuorServer::SessionHeader, otherLogin.value("sessionToken", "")}});
    ASSERT_TRUE(taken && taken->status == 200);
    // Exactly one price: a refused change must leave all of it, and a successful one must leave 0.
    Data::pbData.newUserInfo.diamond = ServerManager::NicknameChangePrice;

    manager->UserNicknameChangeCheck("Taken", false);
    ASSERT_TRUE(StepUntil([this] { return !GameBoxText().empty(); }));
    EXPECT_EQ(GameBoxText(), ServerManager::DuplicateNickname);
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, ServerManager::NicknameChangePrice);

    // Zeroes the close counter, so that the count of 1 below belongs to this change alone.
    ProfilePanel::ResetForTests();
    manager->UserNicknameChangeCheck("Rex", false);
    ASSERT_TRUE(StepUntil([] { return QuorServer::userNickname == "Rex"; }));
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, 0);
    EXPECT_EQ(ProfilePanel::changeNicknameCloses, 1) << "the profile pop-up closes its change panel";
    EXPECT_EQ(GameBoxText(), "Nickname Change Success");
    ProfilePanel::ResetForTests();
}
}  // namespace
