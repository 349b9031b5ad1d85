#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/Data.h"
#include "data/UpgradeCostData.h"
#include "engine/io/DataPath.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "tests/support/BattleSceneFixture.h"

// The HUD with the upgrade rows over a dormant game manager, the game's upgrade intervals and a save folder of the
// test's own. Each test sets its cost lists and gold, then builds the party (which copies the intervals when it is
// made) with Build.
class UpgradeFixture : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        UpgradeCostData::ResetForTests();
        Upgrade_object::upgradeUnit = 1;
        UpgradeCostInfo& info = store->upgradeCostInfo;
        info.adInterval = 1.0f;
        info.asInterval = 0.001f;
        info.crdInterval = 0.1f;
        info.crpInterval = 0.05f;
        info.lifeInterval = 5.0f;
        info.adPlusInterval = 5.0f;
        info.lifePlusInterval = 25.0f;
        folder =
            std::filesystem::temp_directory_path() / ("growth-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
    }

    void TearDown() override {
        BattleSceneFixture::TearDown();
        UpgradeCostData::ResetForTests();
        Upgrade_object::upgradeUnit = 1;
        DataPath::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    void Build() {
        Data::allowSave = true;
        BuildManager(false);
        BuildHud();
        BuildPools();
        BuildParty();
        Step();
        panel = Upgrade_panel::Instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->upgradeObject.size(), 7u);
    }

    Upgrade_object& Row(int index) { return *panel->upgradeObject[static_cast<std::size_t>(index)].Get(); }
    static std::string Text(const ObjectRef<TextMeshPro_OutlineObject>& text) { return text->text->text; }
    static std::string RowPath(int index) { return "upgradeObject" + std::to_string(index) + "/upgradeButton"; }
    // The save as the last local save wrote it.
    static std::string Saved() {
        std::string all;
        for (const auto& [user, text] : Data::pbDic) all += text;
        return all;
    }

    std::filesystem::path folder;
    Upgrade_panel* panel = nullptr;
};
