/*
 * Taps and moves the controls of the settings pop-up and checks the places each one reaches:
 * ConfigPop::config in memory, the settings file, the widgets, the audio volumes, PlayerPrefs or
 * the opened web pages. No backend runs here; remote settings are handed to QuorSettings as JSON
 * text and show once the pop-up is opened again, so tests set them first and then reopen it. Much
 * of this state is static, so TearDown resets it for the next test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "backend/MessageBoxes.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "engine/audio/AudioService.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/json/Json.h"
#include "engine/platform/WebPage.h"
#include "engine/ui/UiInput.h"
#include "guide/TutorialManager.h"
#include "minigames/DronePanel.h"
#include "social/Config.h"
#include "social/ConfigPop.h"
#include "social/CreditPop.h"
#include "tests/ui/HudFixture.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
// The settings pop-up over the game scene's UI, its file in a data folder of the test's own.
class ConfigPopTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        // A leftover folder is removed first, since a test that expects no file would otherwise
        // find an old one.
        folder = std::filesystem::path(testing::TempDir()) / ("config-pop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The path is switched before the pop-up is shown, so that whatever it reads or writes is
        // in this folder.
        DataPath::Set(folder.string());
        pop = registry->Get<ConfigPop>(ConfigPop::PopupName);
        ASSERT_NE(pop, nullptr);
        pop->Show(ConfigPop::SortOrder);
        Step();
    }
    void TearDown() override {
        Config::ResetForTests();
        QuorSettings::data.reset();
        WebPage::ResetForTests();
        Settings::ResetForTests();
        ENV::ResetForTests();
        QuorServer::userUUID.clear();
        HudFixture::TearDown();
        // The folder goes last, after the objects that may still use it have been torn down.
        std::filesystem::remove_all(folder);
    }
    // The file's settings once the pending write landed; nullopt while none was written.
    static std::optional<Config> Saved() {
        // Without the flush, the read could come before the write and return the old values. Text
        // that can't be parsed gives nullopt too, the same as a missing file.
        EXPECT_TRUE(Config::Flush());
        const std::optional<std::string> text = AtomicFile::ReadAll(Config::Path());
        Config read;
        if (!text || !FromJson(*text, read)) return std::nullopt;
        return read;
    }
    std::string ToggleSprite(int idx) const {
        return pop->toggleButtons[static_cast<std::size_t>(idx)]->gameObject().GetComponent<Image>()->sprite;
    }

    // Opens the pop-up again, as the player would, so it sets itself up anew.
    void Reopen() {
        pop->Hide();
        pop->Show(ConfigPop::SortOrder);
        Step();
    }
    static std::string Shown(const ObjectRef<TextMeshPro_OutlineObject>& label) { return label->text->text; }

    std::filesystem::path folder;
    ConfigPop* pop = nullptr;
};

TEST_F(ConfigPopTest, EachSwitchFlipsItsSettingShowsItAndIsSaved) {
    EXPECT_FALSE(Saved().has_value()) << "opening writes nothing";
    struct Case {
        const char* button;
        int idx;
        // A pointer to member lets one loop check the same setting in memory and in the file read
        // back.
        bool Config::*field;
        bool after;
    };
    // Each "after" is the opposite of the default: vibration and notification start on, powersave
    // and lowspec start off. idx is the switch's place in toggleButtons and toggleTexts and must
    // fit the button named beside it.
    const Case cases[] = {
        {"vibrationButton", 0, &Config::vibration, false},
        {"notificationButton", 1, &Config::notification, false},
        {"powersaveButton", 2, &Config::powersave, true},
        {"lowspecButton", 3, &Config::lowspec, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(UiInput::TapButton(std::string("configPop/panel/") + c.button));
        EXPECT_EQ(ConfigPop::config.*c.field, c.after);
        // Sprite 0 is the picture for on, sprite 1 the one for off.
        EXPECT_EQ(ToggleSprite(c.idx), pop->toggleSprite[c.after ? 0 : 1]);
        EXPECT_EQ(pop->toggleTexts[static_cast<std::size_t>(c.idx)]->text->text, c.after ? "ON" : "OFF");
        const std::optional<Config> saved = Saved();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ((*saved).*c.field, c.after);
    }
    // The switches are 0 to 3, so 4 is the first index past them. Comparing the whole JSON text
    // catches a change to any setting, the volumes included.
    const std::string before = ToJson(ConfigPop::config);
    pop->_OnClickToggle(4);
    EXPECT_EQ(ToJson(ConfigPop::config), before) << "an unknown switch changes nothing";
}

TEST_F(ConfigPopTest, TheSlidersSetTheVolumesAndSaveThem) {
    // A slider move has to reach both the audio service and the file; the test makes no separate
    // save call.
    pop->bgmSlider->SetValue(0.4f);
    pop->sfxSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(AudioService::Music().volume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioService::Effects().volume(), 0.6f);
    const std::optional<Config> saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FLOAT_EQ(saved->bgmVolume, 0.4f);
    EXPECT_FLOAT_EQ(saved->sfxVolume, 0.6f);

    // Opened again, the sliders show the settings without writing them again.
    pop->Hide();
    // The value changes in memory only, so memory holds 0.1 and the file 0.4. If placing the
    // slider on opening counted as a move by the player, the file would read 0.1 as well.
    ConfigPop::config.bgmVolume = 0.1f;
    pop->Show(ConfigPop::SortOrder);
    Step();
    EXPECT_FLOAT_EQ(pop->bgmSlider->value(), 0.1f);
    EXPECT_FLOAT_EQ(Saved()->bgmVolume, 0.4f);
}

TEST_F(ConfigPopTest, ALanguageButtonStoresAKnownLanguageOrEnglish) {
    // Pairs of button index and stored value: 20, 23, 41 and 10 are kept as they are, while 22 and
    // 0 aren't known and become 10, which is English.
    const std::pair<int, int> cases[] = {{20, 20}, {23, 23}, {41, 41}, {10, 10}, {22, 10}, {0, 10}};
    for (const auto& [index, stored] : cases) {
        SCOPED_TRACE(index);
        pop->_OnClickLanguage();
        EXPECT_TRUE(pop->languagePanel->activeSelf());
        pop->_OnClickLanguageButton(index);
        EXPECT_EQ(PlayerPrefs::Instance().GetInt("Language"), stored);
        // The panel closes after an unknown index too, because the fallback is a finished choice.
        EXPECT_FALSE(pop->languagePanel->activeSelf());
    }
}

TEST_F(ConfigPopTest, AccountButtonsWaitForTheirRemoteSettingsAndClosingHides) {
    // This test supplies no remote settings, and a missing setting counts as off, so all four
    // buttons stay hidden.
    for (GameObject* button :
         {pop->googleButton.Get(), pop->couponButton.Get(), pop->withdrawButton.Get(), pop->logoutButton.Get()})
        EXPECT_FALSE(button->activeSelf()) << button->name;
    EXPECT_FALSE(pop->cheatPanel->activeSelf());
    // A search that starts at position 0 with rfind can match only there, so this tests the prefix
    // "v " and leaves the version itself open.
    EXPECT_EQ(pop->versionText->text->text.rfind("v ", 0), 0u);
    ASSERT_TRUE(UiInput::TapButton("configPop/panel/closeButton"));
    // A second of frames passes before the state is read, as closing may need some time to finish.
    Seconds(1);
    EXPECT_EQ(pop->state, PopupState::Hide);
}
TEST_F(ConfigPopTest, TheEffectSliderSetsTheDroneSoundToHalf) {
    // The drone plays through an audio source of its own, so the slider has to set it besides the
    // effects volume: half of 0.6 is 0.3.
    DronePanel& drone = GameObject::Create("drone").AddComponent<DronePanel>();
    pop->sfxSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(drone.audioSource.volume(), 0.3f);
}

TEST_F(ConfigPopTest, PrivacyAndSupportPagesFollowTheLanguage) {
    Settings::Set("env.privacyurl", "https://pages/privacy-ko");
    Settings::Set("env.privacyurl_en", "https://pages/privacy-en");
    Settings::Set("env.cslink", "https://pages/support-ko?id=");
    Settings::Set("env.cslink_en", "https://pages/support-en?id=");
    // ENV is reset after the four addresses are set, so it can't answer with values it read
    // earlier.
    ENV::ResetForTests();
    QuorServer::userUUID = "me-1";
    struct Case {
        int language, stored;
        const char* privacy;
        const char* support;
    };
    // Language 23 leads to the "-ko" pages and the others to the "-en" ones. 0 isn't a known
    // language, and the first tap also stores 10 in its place, which is why its two numbers
    // differ. The user id is put straight after the support address, so the configured text has to
    // end in "id=".
    const Case cases[] = {
        {23, 23, "https://pages/privacy-ko", "https://pages/support-ko?id=me-1"},
        {41, 41, "https://pages/privacy-en", "https://pages/support-en?id=me-1"},
        {20, 20, "https://pages/privacy-en", "https://pages/support-en?id=me-1"},
        {0, 10, "https://pages/privacy-en", "https://pages/support-en?id=me-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Emptied for each case, so the list compared below holds this round's two pages, in the
        // order of the taps.
        WebPage::ResetForTests();
        PlayerPrefs::Instance().SetInt("Language", c.language);
        ASSERT_TRUE(UiInput::TapButton("configPop/panel/privacyButton"));
        EXPECT_EQ(PlayerPrefs::Instance().GetInt("Language"), c.stored);
        ASSERT_TRUE(UiInput::TapButton("configPop/panel/supportButton"));
        EXPECT_EQ(WebPage::Opened(), (std::vector<std::string>{c.privacy, c.support}));
    }
}

TEST_F(ConfigPopTest, TheGoogleButtonFollowsItsRemoteSettingAndTheLoginType) {
    ServerManager& server = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    // Switched off before the next frame runs, so the start routine doesn't work alongside the
    // values this test sets by hand.
    server.runsStartRoutine = false;
    struct Case {
        const char* settings;
        const char* loginType;
        bool shown, clickable;
        const char* label;
        const char* icon;
        Color color;
    };
    const Color grey = pop->loginCompleteColor;
    const Color brown = pop->googleLoginColor;
    // The remote setting decides whether the button shows, the login type decides the rest.
    // "google" and "apple" count as linked: the button can't be clicked, reads "Login Complete"
    // and carries the icon of that login. "guest" and "null" still offer the login. The label,
    // icon and colour of the hidden case aren't compared, because the loop moves on before those
    // checks.
    const Case cases[] = {
        {R"({"googlechange":false})", "guest", false, false, "", "", brown},
        {R"({"googlechange":true})", "google", true, false, "Login Complete", "config_google", grey},
        {R"({"googlechange":true})", "apple", true, false, "Login Complete", "config_apple", grey},
        {R"({"googlechange":true})", "guest", true, true, "Google Login", "config_google", brown},
        {R"({"googlechange":true})", "null", true, true, "Google Login", "config_google", brown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " " + c.loginType);
        ASSERT_TRUE(QuorSettings::SetData(c.settings));
        server.login_type = c.loginType;
        // The remote setting and the login type are both in place before the pop-up opens, since
        // it sets up the button at that point.
        Reopen();
        EXPECT_EQ(pop->googleButton->activeSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(pop->googleButton->GetComponent<Button>()->interactable, c.clickable);
        EXPECT_EQ(Shown(pop->googleText), c.label);
        EXPECT_EQ(pop->googleText->GetColor().r, c.color.r);
        EXPECT_EQ(pop->googleIcon->sprite, c.icon);
    }
}

TEST_F(ConfigPopTest, TheCouponPanelRedeemsACouponAndKeepsAnyOtherText) {
    ASSERT_TRUE(QuorSettings::SetData(R"({"coupon":true})"));
    Data::pbData.newUserInfo.nickname = "Rex";
    Reopen();
    ASSERT_TRUE(UiInput::TapButton("configPop/panel/couponButton"));
    EXPECT_TRUE(pop->couponPanel->activeSelf());
    EXPECT_EQ(Shown(pop->couponNameText), "Rex");
    EXPECT_TRUE(pop->couponInput->text.empty());

    // Text that isn't a coupon is turned down on the spot with a message, and it stays in the
    // field so that the player can correct it.
    pop->couponInput->text = "hello";
    ASSERT_TRUE(UiInput::TapButton("couponPanel/receiveButton"));
    EXPECT_EQ(pop->couponInput->text, "hello");
    const Pubilc_popup_panel* box = MessageBoxes::Game();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(box->infoText->text->text, "Invalid coupon");
    EXPECT_EQ(box->titleText->text->text, "Coupon");

    // A coupon goes to the backend (not running here) and the field empties.
    pop->couponInput->text = "1npuppywelcome01";
    ASSERT_TRUE(UiInput::TapButton("couponPanel/receiveButton"));
    // The field empties as the code is sent and doesn't wait for an answer, so it is already empty
    // here although no backend replies.
    EXPECT_TRUE(pop->couponInput->text.empty());
    ASSERT_TRUE(UiInput::TapButton("couponPanel/closeButton"));
    EXPECT_FALSE(pop->couponPanel->activeSelf());
}

TEST_F(ConfigPopTest, ALanguageChoiceReloadsTheTutorialTextsAndCreditsOpen) {
    TutorialManager* existing = TutorialManager::inst();
    // The scene may already hold a TutorialManager. One is created only if it doesn't, because the
    // reload has to reach the instance this test looks at.
    TutorialManager& tutorial =
        existing ? *existing : GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
    for (std::string& text : tutorial.tutorialText) text = "stale";
    pop->_OnClickLanguageButton(23);
    // One replaced entry is enough to show the reload. The check doesn't ask for all of them, so
    // an entry that gets no new text may stay "stale".
    EXPECT_LT(std::count(tutorial.tutorialText.begin(), tutorial.tutorialText.end(), "stale"),
              static_cast<std::ptrdiff_t>(tutorial.tutorialText.size()))
        << "the tutorial's texts are read again";

    ASSERT_TRUE(UiInput::TapButton("configPop/panel/creditButton"));
    const Popups* credits = registry->Existing(CreditPop::PopupName);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->state, PopupState::Show);
}

TEST_F(ConfigPopTest, TheDeletionPanelShowsItsWarning) {
    // Each key governs its own button. Two are on and one is off, so a button that followed the
    // wrong key could be noticed.
    ASSERT_TRUE(QuorSettings::SetData(R"({"withdraw":true,"logout":true,"coupon":false})"));
    Reopen();
    EXPECT_TRUE(pop->withdrawButton->activeSelf());
    EXPECT_TRUE(pop->logoutButton->activeSelf());
    EXPECT_FALSE(pop->couponButton->activeSelf());
    DBManager* store = DBManager::Instance();
    if (!store) store = &GameObject::Create("DBManager").AddComponent<DBManager>();
    // The row is stored under the index the pop-up looks up, so the test doesn't depend on the
    // shipped texts. Language 10 picks the English text, the second of the four, when the panel is
    // opened.
    store->translateIndexDic[ConfigPop::WithdrawTextIndex] =
        TranslateData{ConfigPop::WithdrawTextIndex, "삭제", "Delete it for good?", "刪除", "Hapus"};
    PlayerPrefs::Instance().SetInt("Language", 10);
    ASSERT_TRUE(UiInput::TapButton("configPop/panel/withdrawButton"));
    EXPECT_TRUE(pop->withdrawPanel->activeSelf());
    EXPECT_EQ(Shown(pop->withdrawText), "Delete it for good?");
    ASSERT_TRUE(UiInput::TapButton("withdrawPanel/cancelButton"));
    EXPECT_FALSE(pop->withdrawPanel->activeSelf());
}
}  // namespace
