#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/SheetTable.h"
#include "data/tables/UnitTables.h"
#include "engine/core/Debug.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "guide/DialogueInfo.h"
#include "guide/DialogueManager.h"
#include "modes/BuddyDungeonMosnterInfo.h"
#include "modes/ClearDungeonPanel.h"
#include "modes/DungeonBuddyList.h"
#include "modes/DungeonBuddyPop.h"
#include "modes/DungeonEnds.h"
#include "modes/DungeonFailPanel.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/Dungeon_panel.h"
#include "modes/MateRescueBattlePanel.h"
#include "modes/MateRescueDungeonObject.h"
#include "tests/battle/ManagerFixture.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/BattleSceneFixture.h"
#include "ui/Game_panel.h"
#include "ui/PopupRef.h"

// The game scene with the game's puppy, mate, rescue-enemy and rescue-reward sheets, the rescue enemy and a party
// whose own blows are held back, saving into a temporary folder. Every puppy is owned unless a test says not.
class MateRescueFixture : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        DataPath::Set(saveFolder.path);
        PlayerPrefs::ResetInstanceForTests();
        ResetStandIns();
        std::map<std::string, std::string> sheets;
        for (const auto& [key, file] : SheetFiles) sheets[key] = SheetText(file);
        ExcelReader::SetData(std::move(sheets));
        UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store);
        UnitTables::ReadMates(SheetTable::Load(UnitTables::MateSheet), *store);
        GrowthTables::ReadMateDungeonRewards(SheetTable::Load(GrowthTables::MateDungeonRewardSheet), *store);
        for (const NewPuppyInfo& puppy : store->puppyInfoList)
            Data::pbData.userPuppyInfoList.emplace_back(puppy.index, 1, 0, 0, 0, std::vector<int32_t>{0, 0, 0});
        for (const MateData& mate : store->mateDataList) Data::pbData.userMateList.emplace_back(mate.index, 0, 0, 0, 0);
        BuildManager(false);
        BuildHud();
        BuildPools();
        BuildServices();
        GameObject& loopObject = GameObject::Create("StageLoop");
        loop = &loopObject.AddComponent<RecordingStageLoop>();
        manager->SetStageLoop(loop, *loop);
        BuildParty();
        party->PlayerInit();
        GameObject& rescue = GameObject::Instantiate(MateRescueDungeonObject::Template);
        rescue.SetActive(false);
        GameObject::Instantiate(Dungeon_panel::Template);
        if (Game_panel* hud = Game_panel::Instance(); hud && !hud->dungeonClearPanel)
            hud->dungeonClearPanel = &ClearDungeonPanel::Create(hud->gameObject().parent());
        manager->mateRescueDungeon = rescue.GetComponent<MateRescueDungeonObject>();
        errors = Debug::AddHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) logged.push_back(text);
        });
        Data::allowSave = true;
    }

    void TearDown() override {
        Debug::RemoveHandler(errors);
        BattleSceneFixture::TearDown();
        ResetStandIns();
        ExcelReader::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
    }

    static void ResetStandIns() {
        BuddyDungeonMosnterInfo::ResetForTests();
        DungeonRewardPanel::ResetForTests();
        DungeonFailPanel::ResetForTests();
        DialogueManager::ResetForTests();
        DialogueInfo::ResetForTests();
        DungeonEnds::ResetForTests();
    }

    // A content sheet as the sheet store holds it (cells end with TAB, rows with VT).
    static std::string SheetText(const std::string& file) {
        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/sheets/" + file);
        std::stringstream text;
        text << in.rdbuf();
        std::string sheet;
        std::string line;
        while (std::getline(text, line)) sheet += line + "\t\v";
        return sheet;
    }

    // The list position of the first mate of a grade, and the mate.
    int FirstMateOfGrade(int grade) const {
        for (std::size_t i = 0; i < store->mateDataList.size(); ++i)
            if (store->mateDataList[i].gradeIndex == grade) return static_cast<int>(i);
        return -1;
    }
    static UserMateData& MateRecord(int position) {
        return Data::pbData.userMateList[static_cast<std::size_t>(position)];
    }
    static int& JailTickets() { return Data::pbData.newUserInfo.dungeonTicketList[3]; }

    DungeonBuddyPop& Selection() { return *DungeonBuddyPop::Instance(); }
    Dungeon_panel& Hub() { return *Dungeon_panel::Instance(); }
    // How many rescues ended so ("clear", "failed"), as the run reports each end once.
    static int Endings(const std::string& how) {
        int count = 0;
        for (const std::string& line : DungeonEnds::lines) count += line.rfind("mate rescue " + how, 0) == 0 ? 1 : 0;
        return count;
    }
    static bool ClearBannerShown() {
        Game_panel* hud = Game_panel::Instance();
        GameObject* banner = hud ? hud->dungeonClearPanel.Get() : nullptr;
        return banner && banner->activeSelf();
    }
    // The reward pop-up once its delay is over.
    static DungeonRewardPanel& ShownReward() {
        DungeonRewardPanel* reward = DungeonRewardPanel::Get();
        EXPECT_NE(reward, nullptr);
        EXPECT_TRUE(reward && reward->gameObject().activeSelf());
        return *reward;
    }
    MateRescueBattlePanel& Hud() { return *MateRescueBattlePanel::Instance(); }
    MateRescueDungeonObject& Enemy() { return *manager->mateRescueDungeon.Get(); }

    // Opens the selection on the mate's grade, picks the pair and starts; the party then holds its blows so the
    // test decides every hit.
    MateRescueDungeonObject& StartRescue(int matePosition) {
        const MateData& mate = store->mateDataList[static_cast<std::size_t>(matePosition)];
        DungeonBuddyPop& pop = Selection();
        pop.Show(DungeonBuddyPop::SortOrder);
        pop._OnClickTopTab(mate.gradeIndex);
        for (const auto& row : pop.dungeonBuddyLists) {
            if (row && row->gameObject().activeSelf() && row->thismate.index == mate.index) row->_OnClickEnter();
        }
        pop._OnClickStart();
        party->SetAttackable(false);
        return Enemy();
    }

    // Clears one rescue of a mate now at level - 1: the guard falls to one blow, the cage counts each blow as one.
    void ClearAt(int mate, int level) {
        MateRecord(mate).relationShipLevel = level - 1;
        MateRescueDungeonObject& enemy = StartRescue(mate);
        while (!enemy.isClear) enemy.TakeDamage(enemy.totalHp * 2, -1, false);
    }

    static constexpr std::pair<const char*, const char*> SheetFiles[] = {
        {"XL1_009.PuppyInfo", "009.PuppyInfo.tsv"},
        {"XL1_010.MateData", "010.MateData.tsv"},
        {"XL1_016.MateRescueDungeon", "016.MateRescueDungeon.tsv"},
        {"XL1_017.BuddyDungeonReward", "017.BuddyDungeonReward.tsv"},
        {"XL1_037.MateDescription", "037.MateDescription.tsv"},
    };

    RecordingStageLoop* loop = nullptr;
    int errors = 0;
    std::vector<std::string> logged;
    TempFolder saveFolder;
};
