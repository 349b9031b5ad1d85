/*
 * Checks how settings travel between ConfigPop::config, the shared copy in memory, and the JSON
 * file, and that a successful load passes the volumes on to the audio service. Save takes that
 * copy and Flush completes the write; Load fills it from the file, or with defaults if the file is
 * missing or can't be used.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"
#include "social/Config.h"
#include "social/ConfigPop.h"

namespace {
// The settings file in a data folder of the test's own.
class ConfigTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) / ("config-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        AudioService::Reset();
        ConfigPop::ResetForTests();
    }
    void TearDown() override {
        Config::ResetForTests();
        ConfigPop::ResetForTests();
        DataPath::ResetForTests();
        AudioService::Reset();
        std::filesystem::remove_all(folder);
    }
    static std::optional<std::string> File() { return AtomicFile::ReadAll(Config::Path()); }

    std::filesystem::path folder;
};

TEST_F(ConfigTest, AMissingOrUnreadableFileLeavesTheDefaultsAndWritesNothing) {
    // The empty string means that no file is written, so it must come first: each later case
    // leaves a file behind.
    for (const char* text : {"", "{not json", "[1,2]", "{\"bgmVolume\":\"loud\"}"}) {
        SCOPED_TRACE(text);
        if (*text) {
            ASSERT_TRUE(AtomicFile::Write(Config::Path(), std::string_view(text)));
        }
        // Changed beforehand, so the defaults found afterwards must have been put back by Load.
        ConfigPop::config.lowspec = true;
        Config::Load();
        EXPECT_EQ(ToJson(ConfigPop::config), ToJson(Config{}));
        EXPECT_EQ(AudioService::Music().volume(), 1.0f) << "no volume is touched";
        EXPECT_EQ(File(), *text ? std::optional<std::string>(text) : std::nullopt) << "nothing written";
    }
}

TEST_F(ConfigTest, SavedSettingsComeBackAndMissingKeysKeepTheirDefaults) {
    ConfigPop::config.bgmVolume = 0.25f;
    ConfigPop::config.sfxVolume = 0.6f;
    ConfigPop::config.vibration = false;
    ConfigPop::config.lowspec = true;
    Config::Save();
    ASSERT_TRUE(Config::Flush());
    // The exact text fixes the key names, their order and the short form of numbers: 0.6f is
    // written as 0.6, not as its longer double value.
    EXPECT_EQ(File(),
              "{\"bgmVolume\":0.25,\"sfxVolume\":0.6,\"vibration\":false,\"notification\":true,"
              "\"powersave\":false,\"lowspec\":true}");
    ConfigPop::config = {};
    Config::Load();
    EXPECT_EQ(ConfigPop::config.bgmVolume, 0.25f);
    EXPECT_FALSE(ConfigPop::config.vibration);
    EXPECT_TRUE(ConfigPop::config.lowspec);
    EXPECT_EQ(AudioService::Music().volume(), 0.25f);
    EXPECT_EQ(AudioService::Effects().volume(), 0.6f);

    ASSERT_TRUE(AtomicFile::Write(Config::Path(), std::string_view("{\"powersave\":true}")));
    // Missing keys get their defaults, not the values in memory: vibration was false and sfxVolume
    // 0.6, and they return to true and 1.0.
    Config::Load();
    EXPECT_TRUE(ConfigPop::config.powersave);
    EXPECT_TRUE(ConfigPop::config.vibration);
    EXPECT_EQ(ConfigPop::config.sfxVolume, 1.0f);
}
}  // namespace
