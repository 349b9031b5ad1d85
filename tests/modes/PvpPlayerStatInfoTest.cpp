#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/Player.h"
#include "engine/json/Json.h"
#include "tests/modes/PvpFixture.h"

namespace {
class PvpPlayerStatInfoTest : public PvpFixture {};
}  // namespace

// The player's own record: the preset's first five skills with their levels, empty slots as -1 and 0, and the
// JSON text the rivals read, every key in order with the equipment types as numbers.
TEST_F(PvpPlayerStatInfoTest, TheOwnRecordCarriesThePresetsFirstFiveSkills) {
    auto& user = Data::pbData.newUserInfo;
    user.presetInfoList.assign(1, PartySlotInfo{});
    user.currentPresetIndex = 0;
    user.presetInfoList[0].puppyIndexList = {1, -1, 2};
    user.presetInfoList[0].skillIndexList = {0, -1, 2, 3, 4, 5};
    UnitTables::ReadSkills(Sheet(UnitTables::SkillSheet, "008.Skill.tsv"), *store);
    Data::pbData.userSkillDataList.clear();
    for (const SkillData& row : store->skillDataList) Data::pbData.userSkillDataList.emplace_back(row.index, 2, 0, 1);
    BuildManager(false);
    BuildParty();
    const PvpPlayerStatInfo record = party->SavePlayerStatusInfo();
    EXPECT_EQ(record.skillIndexList, (std::vector<int32_t>{0, -1, 2, 3, 4}));
    EXPECT_EQ(record.skillLevelList, (std::vector<int32_t>{2, 0, 2, 2, 2}));
    EXPECT_EQ(record.puppyIndexList, (std::vector<int32_t>{1, -1, 2}));
    EXPECT_EQ((std::vector<int32_t>(record.puppyStatusList->begin() + 3, record.puppyStatusList->begin() + 6)),
              (std::vector<int32_t>{0, 0, 0}));

    const auto text = nlohmann::ordered_json::parse(ToJson(record));
    std::vector<std::string> keys;
    for (const auto& [key, value] : text.items()) keys.push_back(key);
    ASSERT_EQ(keys.size(), 30u);
    EXPECT_EQ(keys.front(), "upgradeAttackDamage");
    EXPECT_EQ(keys[12], "puppyIndexList");
    EXPECT_EQ(keys.back(), "buffUpgrade");
    EXPECT_EQ(text["equipmentTypeList"], nlohmann::ordered_json::array({-1, -1, -1}));
}
