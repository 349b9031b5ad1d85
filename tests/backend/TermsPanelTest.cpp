/*
 * Tests the consent panel shown at start: which consents hold the player up, what Next does with
 * the push token, and which page the terms links open. The consents live in the shared user data;
 * the panel's marks and its Next button follow them on the next engine step. CheckTerms either
 * sets the static termsOk or shows the panel, and Next sets termsOk and closes it. Since termsOk
 * is static, tests clear it before they expect it to be set again.
 */
#include "backend/QuorPush.h"
#include "engine/platform/PushTokenService.h"
#include "tests/backend/AccountFixture.h"

namespace {
class TermsPanelTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        GameObject& object = GameObject::Create("TermsPanel");
        object.SetActive(false);
        panel = &object.AddComponent<TermsPanel>();
        // The place in agreeImages is the consent number: 0 is terms, 1 privacy, and the push
        // consents follow.
        for (int num = 0; num < TermsPanel::ConsentCount; ++num) {
            GameObject& mark = GameObject::Create("mark" + std::to_string(num), &object);
            panel->agreeImages[static_cast<size_t>(num)] = &mark.AddComponent<Image>();
        }
        panel->agreeButton = &GameObject::Create("next", &object).AddComponent<Button>();
        manager->termsPanel = panel;
        // Gives every test a token to begin with, so that its removal can be seen.
        PushTokenService::GetToken({});
    }
    void TearDown() override {
        AccountFixture::TearDown();
        PushTokenService::ResetForTests();
    }

    bool Mark(int num) const { return panel->agreeImages[static_cast<size_t>(num)]->gameObject().activeSelf(); }
    bool PanelShown() const { return panel->gameObject().activeSelf(); }
    static void Consents(bool terms, bool privacy, bool day, bool night) {
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.terms = terms;
        user.privacy = privacy;
        user.pushday = day;
        user.pushnight = night;
    }

    TermsPanel* panel = nullptr;
};

// Numbers 4 and -1 lie just outside the range. Setting them changes nothing, reading them gives
// false, and the last check makes sure that the first and last consents were not hit instead.
TEST_F(TermsPanelTest, ConsentsByNumberAndOthersIgnored) {
    Consents(false, false, false, false);
    for (int num = 0; num < TermsPanel::ConsentCount; ++num) {
        TermsPanel::SetAgree(true, num);
        EXPECT_TRUE(TermsPanel::GetAgree(num)) << num;
    }
    TermsPanel::SetAgree(false, 4);
    TermsPanel::SetAgree(false, -1);
    EXPECT_FALSE(TermsPanel::GetAgree(4));
    EXPECT_FALSE(TermsPanel::GetAgree(-1));
    EXPECT_TRUE(Data::pbData.newUserInfo.terms && Data::pbData.newUserInfo.pushnight);
}

TEST_F(TermsPanelTest, StartAsksOnlyWhileARequiredConsentIsMissing) {
    // Both push consents are refused here, yet the start goes on: only terms and privacy are
    // required.
    Consents(true, true, false, false);
    manager->CheckTerms();
    EXPECT_TRUE(TermsPanel::termsOk);
    EXPECT_FALSE(PanelShown());

    TermsPanel::termsOk = false;
    Consents(true, false, false, false);
    manager->CheckTerms();
    EXPECT_FALSE(TermsPanel::termsOk);
    ASSERT_TRUE(PanelShown());
    // The marks and the button are brought up to date by a frame, so they are read only after a
    // step.
    Engine::Step(FrameSeconds);
    EXPECT_TRUE(Mark(0));
    EXPECT_FALSE(Mark(1));
    EXPECT_FALSE(panel->agreeButton->interactable) << "privacy is still missing";

    // The click turns consent 1 from false to true, and with that both required ones are given.
    panel->_OnClickAgree(1);
    Engine::Step(FrameSeconds);
    EXPECT_TRUE(Mark(1));
    EXPECT_TRUE(panel->agreeButton->interactable);
}

// Next lets the start go on; it removes the push token only without the day consent (night has no say here).
TEST_F(TermsPanelTest, NextRemovesThePushTokenWithoutTheDayConsent) {
    struct Case {
        bool day, night, tokenKept;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, false}}) {
        // A fresh token for each row, so that the result does not hang on what the row before did
        // to it.
        PushTokenService::GetToken({});
        TermsPanel::termsOk = false;
        Consents(true, true, c.day, c.night);
        panel->gameObject().SetActive(true);
        panel->_OnClickNext();
        EXPECT_TRUE(TermsPanel::termsOk);
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(PushTokenService::HasToken(), c.tokenKept) << c.day << c.night;
    }
}

TEST_F(TermsPanelTest, WithoutTheAgreementStepAllConsentsAreGivenAtOnce) {
    const_cast<ENVData&>(ENV::now()).EULA = false;
    Consents(false, false, false, false);
    manager->CheckTerms();
    EXPECT_TRUE(TermsPanel::termsOk);
    EXPECT_FALSE(PanelShown());
    for (int num = 0; num < TermsPanel::ConsentCount; ++num) EXPECT_TRUE(TermsPanel::GetAgree(num)) << num;
    // The day consent is among those given at once, so the token stays.
    EXPECT_TRUE(PushTokenService::HasToken());
}

TEST_F(TermsPanelTest, PagesFollowTheLanguage) {
    Settings::Set("env.termsurl", "ko-terms");
    Settings::Set("env.termsurl_en", "en-terms");
    Settings::Set("env.privacyurl", "ko-privacy");
    Settings::Set("env.privacyurl_en", "en-privacy");
    struct Case {
        int language;
        int languageAfter;
        const char* terms;
    };
    // Language 23 opens the plain page, 10 and 41 the "_en" one. 20 is not kept: it is replaced by
    // 10 in the saved preference, and the English page opens.
    const Case cases[] = {{23, 23, "ko-terms"}, {10, 10, "en-terms"}, {41, 41, "en-terms"}, {20, 10, "en-terms"}};
    for (const Case& c : cases) {
        PlayerPrefs::Instance().SetInt("Language", c.language);
        // Cleared for each row, so that comparing the whole list proves exactly one page was
        // opened.
        WebPage::ResetForTests();
        panel->On_teram_0_url();
        EXPECT_EQ(WebPage::Opened(), std::vector<std::string>{c.terms}) << c.language;
        EXPECT_EQ(PlayerPrefs::Instance().GetInt("Language"), c.languageAfter);
    }
    // The last row left the language at 10, which would open the "_en" page.
    PlayerPrefs::Instance().SetInt("Language", 23);
    panel->On_teram_1_url();
    EXPECT_EQ(WebPage::Opened().back(), "ko-privacy");
}
}  // namespace
