/*
 * Checks how the item descriptions are read into ItemInfoData::dic, keyed by item kind. Setup
 * takes the sheet from ExcelReader, finds the columns by name and runs its callback only if the
 * read succeeds; otherwise the error text goes to the TableStep failure handler, which the fixture
 * collects. ParseType and IsSheetType are checked over the range of kind numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/ExcelReader.h"
#include "data/ItemInfoData.h"
#include "data/tables/TableStep.h"

namespace {
class ItemInfoDataTest : public testing::Test {
protected:
    void SetUp() override {
        ItemInfoData::ResetForTests();
        ExcelReader::ResetForTests();
        TableStep::SetFailureHandler(
            [this](const std::string& error, TableStep::Action) { failures.push_back(error); });
    }
    void TearDown() override {
        // The handler holds this, so it has to go before the fixture is destroyed; otherwise a
        // later failure would write into a dead vector.
        TableStep::SetFailureHandler({});
        ExcelReader::ResetForTests();
        ItemInfoData::ResetForTests();
    }

    std::vector<std::string> failures;
};

TEST_F(ItemInfoDataTest, SetupReadsKindsByNameAndTheFirstRowOfAKindWins) {
    // MineTicket comes twice: its second row is skipped without an error, so the dictionary ends
    // with two entries.
    ExcelReader::SetData({{ItemInfoData::ItemInfoSheet,
                           "info\tidx\tname\t\v"
                           "Digs for the walk\tDigCount\tDig\t\v"
                           "Opens the mine\tMineTicket\tMine Ticket\t\v"
                           "Second text\tMineTicket\tOther\t\v"
                           "\v"}});
    bool done = false;
    ItemInfoData::Setup([&] { done = true; });
    ASSERT_TRUE(done);

    struct Case {
        ItemInfoType type;
        const char* title;
        const char* info;
    };
    const Case cases[] = {
        {ItemInfoType::DigCount, "Dig", "Digs for the walk"},
        {ItemInfoType::MineTicket, "Mine Ticket", "Opens the mine"},
    };
    for (const Case& c : cases) {
        const ItemInfoData* data = ItemInfoData::Find(c.type);
        ASSERT_NE(data, nullptr) << ItemInfoTypeName(c.type);
        EXPECT_EQ(data->type, c.type);
        EXPECT_EQ(data->titleEn, c.title);
        EXPECT_EQ(data->infoEn, c.info);
    }
    EXPECT_EQ(ItemInfoData::dic.size(), 2u);
    EXPECT_EQ(ItemInfoData::Find(ItemInfoType::BossTicket), nullptr);
}

TEST_F(ItemInfoDataTest, AnUnknownKindOrAMissingSheetLeavesSuccessUnrun) {
    bool done = false;
    // No data has been set yet, so the sheet is missing here; the second call finds the sheet but
    // a kind spelled with a small t, and names are case-sensitive.
    ItemInfoData::Setup([&] { done = true; });
    ExcelReader::SetData({{ItemInfoData::ItemInfoSheet, "idx\tname\tinfo\t\vMineticket\tMine\tText\t\v"}});
    ItemInfoData::Setup([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "the table set has no sheet XL1_044.ItemInfo",
                            "XL1_044.ItemInfo, row 1, column 0 (idx): \"Mineticket\" is not an item kind"}));
}

TEST_F(ItemInfoDataTest, SheetKindsAreAllButNoneAndTheUnitKinds) {
    int sheetKinds = 0;
    for (int32_t value = 0; value <= 34; ++value) {
        const auto type = static_cast<ItemInfoType>(value);
        EXPECT_EQ(ItemInfoData::ParseType(ItemInfoTypeName(type)), type);
        if (ItemInfoData::IsSheetType(type)) ++sheetKinds;
    }
    // Of the 35 numbers from 0 to 34, 28 may stand in the sheet and 7 may not; the four kinds
    // listed below are among those 7.
    EXPECT_EQ(sheetKinds, 28);
    for (ItemInfoType unit : {ItemInfoType::None, ItemInfoType::Skill, ItemInfoType::Puppy, ItemInfoType::Mate})
        EXPECT_FALSE(ItemInfoData::IsSheetType(unit)) << ItemInfoTypeName(unit);
    EXPECT_TRUE(ItemInfoData::IsSheetType(ItemInfoType::BuffUnlimited));
    EXPECT_EQ(ItemInfoData::ParseType("35"), std::nullopt);
}
}  // namespace
