/*
 * Checks how the dungeon boss values are taken from their sheet through ExcelReader. Load runs
 * down the rows until one has an empty first cell and keeps the last row before it, or falls back
 * to the built-in defaults if the sheet is missing, has no rows or holds a bad cell. ExcelReader's
 * data is shared between tests, hence the reset before and after each.
 */
#include <gtest/gtest.h>

#include "data/ExcelReader.h"
#include "data/tables/DungeonBossTable.h"

namespace {
// In this raw text a tab ends each cell and \v ends each row.
constexpr const char* Header =
    "BaseAttackDamage\tCriticalRate\tCriticalDamage\tAttackSpeed\tSkillActiveCount\tDamageDelayCount\tPhasePer\t"
    "ExpPer\tGoldPer\tPlayTime\t\v";

void ExpectValues(const DungeonBossTable& t, int64_t attack, float rate, float damage, float speed, int32_t count,
                  float delay, float phase, float exp, float gold, float time) {
    EXPECT_EQ(t.baseAttackDamage, attack);
    EXPECT_FLOAT_EQ(t.baseCriticalRate, rate);
    EXPECT_FLOAT_EQ(t.baseCriticalDamage, damage);
    EXPECT_FLOAT_EQ(t.baseAttackSpeed, speed);
    EXPECT_EQ(t.skillActiveCount, count);
    EXPECT_FLOAT_EQ(t.damageDelayCount, delay);
    EXPECT_FLOAT_EQ(t.phasePer, phase);
    EXPECT_FLOAT_EQ(t.bossExpPer, exp);
    EXPECT_FLOAT_EQ(t.bossGoldPer, gold);
    EXPECT_FLOAT_EQ(t.bossPlayTime, time);
}

class DungeonBossTableTest : public testing::Test {
protected:
    void SetUp() override { ExcelReader::ResetForTests(); }
    void TearDown() override { ExcelReader::ResetForTests(); }
};

TEST_F(DungeonBossTableTest, TheLastRowBeforeAnEmptyFirstCellWins) {
    // The row of ones is overwritten by the next one, the blank row ends the reading, and the
    // sevens after it are not reached.
    ExcelReader::SetData(
        {{DungeonBossTable::DungeonBossSheet, std::string(Header) + "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\v" +
                                                  "5000000000\t20\t60\t1.25\t4\t2.5\t1.1\t0.002\t0.003\t45\t\v" +
                                                  "\t\t\t\t\t\t\t\t\t\t\v7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t\v"}});
    ExpectValues(DungeonBossTable::Load(), 5000000000, 20, 60, 1.25f, 4, 2.5f, 1.1f, 0.002f, 0.003f, 45);
}

TEST_F(DungeonBossTableTest, DefaultsStayWithoutTheSheetOrRowsOrWhenARowIsBad) {
    ExpectValues(DungeonBossTable::Load(), 100, 15, 50, 1, 5, 3, 1, 0.001f, 0.001f, 30);
    ExcelReader::SetData({{DungeonBossTable::DungeonBossSheet, Header}});
    ExpectValues(DungeonBossTable::Load(), 100, 15, 50, 1, 5, 3, 1, 0.001f, 0.001f, 30);

    // Column 4 is an int: a fraction there is a bad cell, and a bad sheet keeps every default.
    const std::string bad =
        std::string(Header) + "200\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\v200\t1\t1\t1\t2.5\t1\t1\t1\t1\t1\t\v";
    ExcelReader::SetData({{DungeonBossTable::DungeonBossSheet, bad}});
    // The attack is 100, not 200, so the good row before the bad one is dropped too.
    ExpectValues(DungeonBossTable::Load(), 100, 15, 50, 1, 5, 3, 1, 0.001f, 0.001f, 30);
    // Read throws on the same text that Load answers with defaults, so callers of Load do not see
    // the error.
    DungeonBossTable read;
    EXPECT_THROW(read.Read(SheetTable::FromText(DungeonBossTable::DungeonBossSheet, bad)), SheetError);
}
}  // namespace
