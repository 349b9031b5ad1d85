#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "engine/ui/UiInput.h"
#include "social/Config.h"
#include "social/ConfigPop.h"
#include "tests/ui/HudFixture.h"

namespace {
// The settings pop-up over the game scene's UI, its file in a data folder of the test's own.
class ConfigPopTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        folder = std::filesystem::path(testing::TempDir()) / ("config-pop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        pop = registry->Get<ConfigPop>(ConfigPop::PopupName);
        ASSERT_NE(pop, nullptr);
        pop->Show(ConfigPop::SortOrder);
        Step();
    }
    void TearDown() override {
        Config::ResetForTests();
        HudFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    // The file's settings once the pending write landed; nullopt while none was written.
    static std::optional<Config> Saved() {
        EXPECT_TRUE(Config::Flush());
        const std::optional<std::string> text = AtomicFile::ReadAll(Config::Path());
        Config read;
        if (!text || !FromJson(*text, read)) return std::nullopt;
        return read;
    }
    std::string ToggleSprite(int idx) const {
        return pop->toggleButtons[static_cast<std::size_t>(idx)]->gameObject().GetComponent<Image>()->sprite;
    }

    std::filesystem::path folder;
    ConfigPop* pop = nullptr;
};

TEST_F(ConfigPopTest, EachSwitchFlipsItsSettingShowsItAndIsSaved) {
    EXPECT_FALSE(Saved().has_value()) << "opening writes nothing";
    struct Case {
        const char* button;
        int idx;
        bool Config::*field;
        bool after;
    };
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
        EXPECT_EQ(ToggleSprite(c.idx), pop->toggleSprite[c.after ? 0 : 1]);
        EXPECT_EQ(pop->toggleTexts[static_cast<std::size_t>(c.idx)]->text->text, c.after ? "ON" : "OFF");
        const std::optional<Config> saved = Saved();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ((*saved).*c.field, c.after);
    }
    const std::string before = ToJson(ConfigPop::config);
    pop->_OnClickToggle(4);
    EXPECT_EQ(ToJson(ConfigPop::config), before) << "an unknown switch changes nothing";
}

TEST_F(ConfigPopTest, TheSlidersSetTheVolumesAndSaveThem) {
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
    ConfigPop::config.bgmVolume = 0.1f;
    pop->Show(ConfigPop::SortOrder);
    Step();
    EXPECT_FLOAT_EQ(pop->bgmSlider->value(), 0.1f);
    EXPECT_FLOAT_EQ(Saved()->bgmVolume, 0.4f);
}

TEST_F(ConfigPopTest, ALanguageButtonStoresAKnownLanguageOrEnglish) {
    const std::pair<int, int> cases[] = {{20, 20}, {23, 23}, {41, 41}, {10, 10}, {22, 10}, {0, 10}};
    for (const auto& [index, stored] : cases) {
        SCOPED_TRACE(index);
        pop->_OnClickLanguage();
        EXPECT_TRUE(pop->languagePanel->activeSelf());
        pop->_OnClickLanguageButton(index);
        EXPECT_EQ(PlayerPrefs::Instance().GetInt("Language"), stored);
        EXPECT_FALSE(pop->languagePanel->activeSelf());
    }
}

TEST_F(ConfigPopTest, AccountButtonsWaitForTheirRemoteSettingsAndClosingHides) {
    for (GameObject* button :
         {pop->googleButton.Get(), pop->couponButton.Get(), pop->withdrawButton.Get(), pop->logoutButton.Get()})
        EXPECT_FALSE(button->activeSelf()) << button->name;
    EXPECT_FALSE(pop->cheatPanel->activeSelf());
    EXPECT_EQ(pop->versionText->text->text.rfind("v ", 0), 0u);
    ASSERT_TRUE(UiInput::TapButton("configPop/panel/closeButton"));
    Seconds(1);
    EXPECT_EQ(pop->state, PopupState::Hide);
}
}  // namespace
