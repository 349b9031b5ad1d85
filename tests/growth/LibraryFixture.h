/*
 * Builds the scene the growth tests share and gives them short helpers to own things, open screens
 * and tap controls. SetUp fills the store's rows and the player's records side by side, so the
 * same position means the same unit in both, then builds the manager, stage loop and party and
 * ends with a first save. A record at level 0 counts as not owned, and puppy 0 alone starts at
 * level 1. Tests change records through Own and Preset, mostly before they open a screen.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/AccessoryData.h"
#include "data/ArmorData.h"
#include "data/MateData.h"
#include "data/NewPuppyInfo.h"
#include "data/WeaponData.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "growth/Library_panel.h"
#include "growth/MatePanel.h"
#include "guide/UnlockPop.h"
#include "tests/battle/ManagerFixture.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/BattleSceneFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"

// The game scene with the library and mate screens registered, a party and a recording stage loop, saving into a
// temporary folder. Five puppies and mates (ids 0 to 4, every one in this build's lists; personalities Active,
// Honest, Wacky, 3 and Active) and one weapon, armor and accessory per grade C and B; the test owns what it needs.
class LibraryFixture : public BattleSceneFixture {
protected:
    static constexpr int Units = 5;

    void SetUp() override {
        BattleSceneFixture::SetUp();
        // The folder is set before the reset, so that PlayerPrefs start again from the temporary
        // folder and not from an earlier test's instance.
        DataPath::Set(saveFolder.path);
        PlayerPrefs::ResetInstanceForTests();
        MenuPanelRegistry::Register("libraryPanel", Library_panel::Template);
        MenuPanelRegistry::Register("matePanel", MatePanel::Template, MatePanel::SetVisible);
        for (int i = 0; i < Units; ++i) {
            NewPuppyInfo puppy;
            puppy.index = i;
            puppy.nameEng = "Puppy " + std::to_string(i);
            puppy.grade = "C";
            // Ids 0 to 4 get personalities 0, 1, 2, 3 and 1; 3 is outside the three that place
            // points by themselves.
            puppy.personality = i == 3 ? 3 : i % 3;
            puppy.attack = 100;
            puppy.criticalDamage = 50;
            puppy.hp = 200;
            // Percent of the base value per point, for attack, critical damage and HP: 5 on an HP
            // of 200 adds 10 a point.
            puppy.statPerLevelList = {10.0f, 4.0f, 5.0f};
            store->puppyInfoList.push_back(puppy);
            Data::pbData.userPuppyInfoList.emplace_back(i, 0, 0, 0, 0, std::vector<int32_t>{0, 0, 0});
            MateData mate;
            mate.index = i;
            mate.grade = "C";
            mate.mountValue = 10;
            store->mateDataList.push_back(mate);
            Data::pbData.userMateList.emplace_back(i, 0, 0, 0, 0);
        }
        Own(0, 1, 0);
        for (int grade = 0; grade < 2; ++grade) {
            // The ids are 0 and 100 and the values 20 and 40, so an id taken for a position falls
            // outside the two-entry list.
            AddItem(store->weaponList, Data::pbData.userWeaponList, grade * 100, grade, 20 + grade * 20);
            AddItem(store->armorList, Data::pbData.userArmorList, grade * 100, grade, 20 + grade * 20);
            AddItem(store->accessoryList, Data::pbData.userAccessoryList, grade * 100, grade, 20 + grade * 20);
        }
        BuildManager(false);
        BuildHud();
        BuildPools();
        BuildServices();
        GameObject& loopObject = GameObject::Create("StageLoop");
        loop = &loopObject.AddComponent<RecordingStageLoop>();
        manager->SetStageLoop(loop, *loop);
        BuildParty();
        party->PlayerInit();
        // By now the records are all in place, so the first save holds the full starting state.
        // SavesSince compares versions, so a test notes the version just before the action it
        // counts.
        Data::allowSave = true;
        Data::SaveLocal();
    }

    void TearDown() override {
        MenuPanelRegistry::Unregister("libraryPanel");
        MenuPanelRegistry::Unregister("matePanel");
        BattleSceneFixture::TearDown();
        // Drops the instance that worked on this test's folder, so the next test starts with its
        // own.
        PlayerPrefs::ResetInstanceForTests();
    }

    template <typename Row, typename Owned>
    static void AddItem(std::vector<Row>& rows, std::vector<Owned>& owned, int id, int grade, int64_t mount) {
        Row row;
        row.index = id;
        row.equipmentName = "Item " + std::to_string(id);
        row.grade = grade == 0 ? "C" : "B";
        row.gradeIndex = grade;
        row.mountValue = mount;
        row.mountPerLevel = 5.0f;
        rows.push_back(row);
        owned.emplace_back(id, 0, 0);
    }

    // Takes a position, not an id. Points already placed in statValueList stay as they were, so a
    // test that checks them sets that list itself.
    static void Own(int puppy, int level, int copies, int points = 0) {
        NewUserPuppyInfo& record = Data::pbData.userPuppyInfoList[static_cast<std::size_t>(puppy)];
        record.level = level;
        record.exp = copies;
        record.statPoint = points;
    }

    // A reference into the user data: writing to it changes the preset in use.
    static PartySlotInfo& Preset() {
        auto& user = Data::pbData.newUserInfo;
        return user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)];
    }

    // Saves since the test's start.
    static int32_t SavesSince(int32_t version) { return Data::pbData.version - version; }

    Library_panel& OpenLibrary() {
        root->OnLibraryPanel();
        Step();
        return *Library_panel::Instance();
    }

    MatePanel& OpenMates() {
        root->OnClickMatePanel();
        Step();
        return *MatePanel::Instance();
    }

    // Taps the centre of an object as a finger would; true when a control took it.
    static bool TapCentre(const GameObject& object) {
        return UiInput::Tap(RectTransform::Of(const_cast<GameObject&>(object)).WorldRect().center());
    }

    RecordingStageLoop* loop = nullptr;
    TempFolder saveFolder;
};
