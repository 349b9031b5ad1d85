/*
 * Feeds small in-memory sheets to the five relic loaders and checks the stored rows, the lookups
 * over them and the failure path. Sheets go in through ExcelReader::SetData; a Parse call then
 * either runs the caller's callback or hands an error text and a retry action to the TableStep
 * handler, which the fixture records. Two tables are also filled straight through Read, without
 * ExcelReader. The loaders keep their rows in static state, so the fixture clears them before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/ExcelReader.h"
#include "data/RelicAdditionalOptionRate.h"
#include "data/RelicAddtionalData.h"
#include "data/RelicData.h"
#include "data/RelicEnchantData.h"
#include "data/RelicLookupError.h"
#include "data/RelicStatData.h"
#include "data/tables/TableStep.h"

namespace {
class RelicTablesTest : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        TableStep::SetFailureHandler([this](const std::string& error, TableStep::Action retry) {
            failures.push_back(error);
            this->retry = std::move(retry);
        });
    }
    void TearDown() override {
        // The handler set in SetUp captures this, so it is replaced before the fixture object goes
        // away.
        TableStep::SetFailureHandler({});
        Reset();
    }
    static void Reset() {
        ExcelReader::ResetForTests();
        RelicData::ResetForTests();
        RelicEnchantData::ResetForTests();
        RelicStatData::ResetForTests();
        RelicAddtionalData::ResetForTests();
        RelicAdditionalOptionRate::ResetForTests();
    }

    // The message of a lookup that fails, or "" when it returns.
    static std::string Failure(const std::function<float()>& lookup) {
        // Only RelicLookupError is turned into text; another exception type would leave this
        // helper and fail the test.
        try {
            lookup();
        } catch (const RelicLookupError& error) {
            return error.what();
        }
        return "";
    }

    std::vector<std::string> failures;
    TableStep::Action retry;
};

TEST_F(RelicTablesTest, EachLoaderKeysItsRowsAndALaterRowReplacesAnEarlierOne) {
    DBManager store;
    store.relicSpriteList = {"relic_a", "relic_b"};
    // Cells end with TAB and rows with VT, and adjacent literals join, so the C row's BonusStat is
    // 0.25. Both relic rows have Idx 7 and so compete for the one key Relic_7.
    ExcelReader::SetData({
        {RelicEnchantData::Sheet,
         "Grade\tLevel\tSuccessRate\tAdditionalRate\tBonusStat\tCost\t\vS\t3\t73\t14\t6\t14\t\vC\t1\t100\t10\t0."
         "25\t2\t\v\v"},
        {RelicStatData::Sheet, "StatType\tGrade\tOptionType\tValue\t\vAdditonal\tA\tBossPush\t1.5\t\v\v"},
        {RelicAddtionalData::Sheet, "Level\tLow\tHigh\t\v25\t1.46\t5.12\t\v\v"},
        {RelicAdditionalOptionRate::Sheet, "OptionValueType\tSuccessRate\t\vHighest\t3\t\v\v"},
        {RelicData::Sheet,
         "Idx\tName\tSpriteName\tGrade\tOptionType\t\v"
         "7\tSilver Collar\trelic_a\tB\tAttack\t\v"
         "7\tStar Collar\trelic_b\tS\tReduceMateDungeonMaxHP\t\v\v"},
    });
    // Must come before ParseRelicData: a relic row naming a picture outside the loaded list fails,
    // and done would stop at 4.
    store.LoadRelicSprite();
    int done = 0;
    const auto count = [&] { ++done; };
    RelicEnchantData::ParseRelicEnchant(count);
    RelicStatData::ParseRelicStatData(count);
    RelicAddtionalData::ParseRelicAddtionalData(count);
    RelicAdditionalOptionRate::ParseRelicAdditionalOptionRate(count);
    RelicData::ParseRelicData(count);
    // Stops here if a loader failed, since at() below would throw on an empty table.
    ASSERT_EQ(done, 5) << (failures.empty() ? "" : failures[0]);

    ASSERT_EQ(RelicData::data.size(), 1u);
    const RelicData& relic = RelicData::data.at("Relic_7");
    EXPECT_EQ(relic.name, "Star Collar");
    EXPECT_EQ(relic.sprite, "relic_b");
    EXPECT_EQ(relic.grade, RelicGrade::S);
    EXPECT_EQ(relic.optionType, RelicOptionType::ReduceMateDungeonMaxHP);

    struct Case {
        const char* lookup;
        std::function<float()> get;
        float value;
    };
    // The S 3 row has 14 in both AdditionalRate and Cost, so cost is checked on C 1, where 10 and
    // 2 tell the columns apart.
    const Case cases[] = {
        {"success S 3", [] { return RelicEnchantData::GetSuccessRate(RelicGrade::S, 3); }, 73},
        {"additional S 3", [] { return RelicEnchantData::GetAdditionalRate(RelicGrade::S, 3); }, 14},
        {"bonus C 1", [] { return RelicEnchantData::GetBonusStat(RelicGrade::C, 1); }, 0.25f},
        {"cost C 1", [] { return RelicEnchantData::GetCost(RelicGrade::C, 1); }, 2},
        {"stat",
         [] { return RelicStatData::GetValue(RelicStatType::Additonal, RelicGrade::A, RelicOptionType::BossPush); },
         1.5f},
        {"additional 25 High", [] { return RelicAddtionalData::GetValue(25, RelicOptionValueType::High); }, 5.12f},
        {"rate Highest", [] { return RelicAdditionalOptionRate::GetSuccessRate(RelicOptionValueType::Highest); }, 3},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.get(), c.value) << c.lookup;
}

TEST_F(RelicTablesTest, LookupsWithoutARowFailWithTheirMessages) {
    // Level 20 has a row here and still fails, so the limit of 21 applies whatever the sheet
    // holds. Level 25 has a row, but the sheet has no Middle column.
    RelicAddtionalData::Read(
        SheetTable::FromText(RelicAddtionalData::Sheet, "Level\tLow\tHigh\t\v20\t1\t2\t\v25\t1\t2\t\v"));
    RelicEnchantData::Read(SheetTable::FromText(RelicEnchantData::Sheet,
                                                "Grade\tLevel\tSuccessRate\tAdditionalRate\tBonusStat\tCost\t\v"
                                                "B\t2\t89\t12\t2\t5\t\v"));
    struct Case {
        std::function<float()> lookup;
        const char* message;
    };
    // Against the single row B 2, the lookup B 3 misses by level and A 2 by grade. The last two
    // lookups go to tables this test does not fill, empty since SetUp.
    const Case cases[] = {
        {[] { return RelicAddtionalData::GetValue(25, RelicOptionValueType::Middle); },
         "No data found for level 25 and valueType Middle"},
        {[] { return RelicAddtionalData::GetValue(20, RelicOptionValueType::Low); }, "Level must be 21 or higher."},
        {[] { return RelicEnchantData::GetCost(RelicGrade::B, 3); }, "No data found for grade B and level 3"},
        {[] { return RelicEnchantData::GetSuccessRate(RelicGrade::A, 2); }, "No data found for grade A and level 2"},
        {[] { return RelicStatData::GetValue(RelicStatType::Origin, RelicGrade::C, RelicOptionType::AddGold); },
         "No data found for type Origin, grade C and optionType AddGold"},
        {[] { return RelicAdditionalOptionRate::GetSuccessRate(RelicOptionValueType::Lowest); },
         "No data found for type Lowest"},
    };
    for (const Case& c : cases) EXPECT_EQ(Failure(c.lookup), c.message);
    EXPECT_EQ(Failure([] { return RelicAddtionalData::GetValue(25, RelicOptionValueType::Low); }), "");
}

TEST_F(RelicTablesTest, ABadSheetShowsTheNetworkMessageAndItsRetryReadsOnce) {
    const std::string header = "StatType\tGrade\tOptionType\tValue\t\v";
    struct Case {
        const char* sheet;
        std::string text;
        const char* error;
    };
    // The missing case has to come first: it relies on ExcelReader still being empty from SetUp,
    // while each pass leaves a good sheet there.
    const Case cases[] = {
        {"missing", "", "no sheet"},
        {"lower-case name", header + "Origin\tc\tAttack\t5\t\v", "\"c\""},
        {"unknown option", header + "Origin\tC\tAttackk\t5\t\v", "\"Attackk\""},
        {"not a number", header + "Origin\tC\tAttack\tfive\t\v", "Value"},
    };
    for (const Case& c : cases) {
        failures.clear();
        // Cleared so that the later check on retry proves the handler ran in this pass.
        retry = nullptr;
        // Only a case name that begins with m skips SetData, so a new case named that way would
        // get no sheet either.
        if (*c.sheet != 'm') ExcelReader::SetData({{RelicStatData::Sheet, c.text}});
        int done = 0;
        RelicStatData::ParseRelicStatData([&] { ++done; });
        EXPECT_EQ(done, 0) << c.sheet;
        ASSERT_EQ(failures.size(), 1u) << c.sheet;
        EXPECT_NE(failures[0].find(c.error), std::string::npos) << failures[0];
        EXPECT_TRUE(RelicStatData::data.empty()) << c.sheet << ": a failed read stores nothing";

        ExcelReader::SetData({{RelicStatData::Sheet, header + "Origin\tC\tAttack\t5\t\vOrigin\tB\tAttack\t10\t\v\v"}});
        ASSERT_TRUE(retry);
        retry();
        // The second run calls the callback again, hence done is 2, but it replaces the rows for
        // grades C and B, so Origin has two entries and not four.
        retry();
        EXPECT_EQ(done, 2) << c.sheet;
        EXPECT_EQ(RelicStatData::data.at(RelicStatType::Origin).size(), 2u) << c.sheet;
        // Without this the next case would find Origin's rows still stored and fail its check for
        // an empty table.
        RelicStatData::ResetForTests();
    }
}

TEST_F(RelicTablesTest, ARelicWhosePictureIsNotInTheBuildFailsItsRow) {
    DBManager store;
    store.relicSpriteList = {"relic_01"};
    store.LoadRelicSprite();
    ExcelReader::SetData(
        {{RelicData::Sheet, "Idx\tName\tSpriteName\tGrade\tOptionType\t\v1\tCollar\trelic_99\tC\tAttack\t\v"}});
    int done = 0;
    RelicData::ParseRelicData([&] { ++done; });
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("relic_99"), std::string::npos) << failures[0];
}
}  // namespace
