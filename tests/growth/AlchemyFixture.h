#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/MonsterStatInfo.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/SheetTable.h"
#include "data/tables/UnitTables.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "events/StartMissionPop.h"
#include "shop/ADManager.h"
#include "tests/ui/AlarmRedFixture.h"
#include "ui/Reward_instance_panel.h"

// The game scene's UI over the game's own puppy, alchemy and monster tables, a server clock standing at Now and a
// player whose best stage is 4-1.
class AlchemyFixture : public AlarmRedFixture {
protected:
    void SetUp() override {
        AlarmRedFixture::SetUp();
        // The packed table set lives with the build's resources, the layouts and clips in content/.
        Resources::ResetForTests();
        const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load("dt_crbin");
        ASSERT_TRUE(bytes);
        std::optional<std::map<std::string, std::string>> sheets =
            ExcelReader::DecryptStore(*bytes, ExcelReader::SourceAddress());
        Resources::SetRoot(GAME_CONTENT_DIR);
        ASSERT_TRUE(sheets);
        ExcelReader::SetData(std::move(*sheets));
        UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store);
        GrowthTables::ReadAlchemy(SheetTable::Load(GrowthTables::AlchemySheet), *store);
        GrowthTables::ReadMonsterStats(SheetTable::Load(GrowthTables::MonsterStatSheet));
        user().bestChapter = 4;
        user().bestStage = 1;
        save().userPuppyInfoList.resize(store->puppyInfoList.size());
        missions = &GameObject::Create("StartMissionPop").AddComponent<StartMissionPop>();
    }
    void TearDown() override {
        Random::SetNextValuesForTests({});
        AlarmRedFixture::TearDown();
        ExcelReader::ResetForTests();
        MonsterStatInfo::ResetForTests();
    }

    int Position(int id) const { return store->GetConvertUnitIndex(id); }
    void Own(std::initializer_list<int> ids) {
        for (int id : ids) save().userPuppyInfoList.at(Position(id)).level = 1;
    }
    // A slot at work since secondsAgo.
    void Working(int slot, int puppyId, int secondsAgo, double totalTime) {
        AlchemySlotInfo& info = user().alchemySlotList.at(slot);
        info.puppyIndex = puppyId;
        info.startTime = Now.AddSeconds(-secondsAgo);
        info.totalTime = totalTime;
    }

    StartMissionPop* missions = nullptr;
};
