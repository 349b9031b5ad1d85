/*
 * Turns sheets of upgrade, synergy, monster, reward, alchemy and season data into the records held
 * by DBManager and MonsterStatInfo::list. A reader walks the rows of its sheet and either builds
 * one record per row or appends cells to side-by-side lists. Some readers find cells by header and
 * others by column number counted from 0; for the latter, moving a column in the sheet changes
 * what is read. Nothing is caught here, so an exception from a bad cell passes on to the caller.
 */
#include "data/tables/GrowthTables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/DateText.h"
#include "data/MonsterStatInfo.h"

namespace {
constexpr int StagesPerChapter = 10;

// Appends the cell as an integer when the row has one there.
void AppendIfFilled(const SheetRow& row, const char* header, std::vector<int32_t>& list) {
    // A blank cell is passed over and not stored as 0: a column with 5, blank, 7 becomes the list
    // 5, 7.
    if (!row.Empty(header)) list.push_back(row.Int(header));
}

// The result is a view into the caller's text and lives no longer than that text. A cell of blanks
// alone gives an empty view. For two spaces, "ab" and a space, first is 2 and the last index is 3,
// so the length is 3 - 2 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<DateTime> ParseDate(std::string_view cell) {
    const std::string text(Trimmed(cell));
    // The invariant form is tried first, then the patterns in their listed order, and the first
    // match wins. In the patterns without a leading year the month comes first, so 3/4 followed by
    // a year is the fourth of March.
    if (const std::optional<DateTime> value = DateTime::ParseInvariant(text)) return value;
    static constexpr std::array<std::string_view, 9> Patterns = {
        "yyyy-M-d", "yyyy-M-d H:mm", "yyyy-M-d H:mm:ss",    "yyyy/M/d", "yyyy/M/d H:mm", "yyyy/M/d H:mm:ss",
        "M/d/yyyy", "M/d/yyyy H:mm", "M/d/yyyy h:mm:ss tt",
    };
    for (std::string_view pattern : Patterns)
        if (const std::optional<DateTime> value = DateText::ParseExact(text, pattern)) return value;
    return std::nullopt;
}

DateTime DateCell(const SheetRow& row, std::size_t column) {
    const std::optional<DateTime> value = ParseDate(row.Text(column));
    // The line below reads the optional without a check, so it counts on Fail not returning.
    if (!value) row.Fail(column, "\"" + row.Text(column) + "\" is not a date and time");
    return *value;
}
}  // namespace

void GrowthTables::ReadUpgradeCosts(const SheetTable& sheet, DBManager& store) {
    UpgradeCostInfo& info = store.upgradeCostInfo;
    // These lists are appended to further down, so without the clearing a second read would add
    // its values behind those of the first.
    info.adCostMultiple.clear();
    info.crdCostMultiple.clear();
    info.lifeCostMultiple.clear();
    info.asCostMultiple.clear();
    info.crpCostMultiple.clear();
    info.adCostBoundary.clear();
    info.crdCostBoundary.clear();
    info.lifeCostBoundary.clear();
    info.asCostBoundary.clear();
    info.crpCostBoundary.clear();

    // Level caps and intervals are single values taken from this one row, while the cost lists run
    // down the sheet and are gathered in the loop below.
    const SheetRow first = sheet.Row(1);
    info.adMaxLevel = first.Int("AdMaxLevel");
    info.crdMaxLevel = first.Int("CrdMaxLevel");
    info.lifeMaxLevel = first.Int("LifeMaxLevel");
    info.asMaxLevel = first.Int("AsMaxLevel");
    info.crpMaxLevel = first.Int("CrpMaxLevel");
    info.adInterval = first.Float("AdInterval");
    info.crdInterval = first.Float("CrdInterval");
    info.lifeInterval = first.Float("LifeInterval");
    info.asInterval = first.Float("AsInterval");
    info.crpInterval = first.Float("CrpInterval");
    info.adPlusMaxLevel = first.Int("AdPlusMaxLevel");
    info.lifePlusMaxLevel = first.Int("LifePlusMaxLevel");
    info.adPlusInterval = first.Float("AdPlusInterval");
    info.lifePlusInterval = first.Float("LifePlusInterval");

    // Each list takes its own column and closes up over blanks. An index in a multiple list and
    // the same index in its boundary list therefore belong to the same sheet row just as long as
    // both columns have the same cells filled.
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        AppendIfFilled(row, "AdCostMultiple", info.adCostMultiple);
        AppendIfFilled(row, "CrdCostMultiple", info.crdCostMultiple);
        AppendIfFilled(row, "LifeCostMultiple", info.lifeCostMultiple);
        AppendIfFilled(row, "AsCostMultiple", info.asCostMultiple);
        AppendIfFilled(row, "CrpCostMultiple", info.crpCostMultiple);
        AppendIfFilled(row, "AdCostBoundary", info.adCostBoundary);
        AppendIfFilled(row, "CrdCostBoundary", info.crdCostBoundary);
        AppendIfFilled(row, "LifeCostBoundary", info.lifeCostBoundary);
        AppendIfFilled(row, "AsCostBoundary", info.asCostBoundary);
        AppendIfFilled(row, "CrpCostBoundary", info.crpCostBoundary);
    });
}

void GrowthTables::ReadSynergies(const SheetTable& sheet, DBManager& store) {
    SynergyInfo& info = store.synergyInfo;
    info.activitySynergy.clear();
    info.honestSynergy.clear();
    info.wackySynergy.clear();
    // A row adds one value to each of the three lists, so the same index in all three means the
    // same row. Blank cells are not skipped here as they are in the cost lists, which would shift
    // the lists against each other.
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        info.activitySynergy.push_back(row.Float("Activity"));
        info.honestSynergy.push_back(row.Float("Honest"));
        info.wackySynergy.push_back(row.Float("Wacky"));
    });
}

void GrowthTables::ReadMonsterStats(const SheetTable& sheet) {
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        MonsterStatInfo info;
        info.chapterRate = row.Float("ChapterRate");
        // The headers run from StageRate1 to StageRate10, while the list counts from 0: the rate
        // of stage 4 ends up in stageRate[3].
        for (int stage = 1; stage <= StagesPerChapter; ++stage)
            info.stageRate.push_back(row.Float("StageRate" + std::to_string(stage)));
        info.attackDamageBase = row.Float("AttackDamageBase");
        info.bossAttackDamageRate = row.Float("BossAttackRate");
        info.bossLifeRate = row.Float("BossLifeRate");
        MonsterStatInfo::list.push_back(std::move(info));
    });
}

void GrowthTables::ReadMateDungeonRewards(const SheetTable& sheet, DBManager& store) {
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        MateDungeonRewardData data;
        data.level = row.Int("Level");
        data.rewardType = row.Int("RewardType");
        // Kept as text, unlike the number cells around it, so whether it fits the reward type is
        // not checked here.
        data.rewardValue = row.Text("RewardValue");
        data.gradePer = row.Float("GradePer");
        store.mateDungeonRewardDataList.push_back(std::move(data));
    });
}

void GrowthTables::ReadAlchemy(const SheetTable& sheet, DBManager& store) {
    store.alchemyProductInfoList.clear();
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        AlchemyProductInfo info;
        // Column 0 is not stored; it serves the row mode, which ends the table at the first row
        // where that cell is empty.
        info.totalMinute = row.Int(1);
        // The item types, indexes, values and probabilities come from four separate cells whose
        // lengths are not compared here. Code that pairs them by index depends on the sheet
        // keeping them equally long.
        info.itemTypeList = row.IntList(2);
        info.itemIndex = row.IntList(3);
        info.itemValue = row.IntList(4);
        info.itemProbability = row.FloatList(5);
        info.timeBonusList_A = row.IntList(6);
        info.timeBonusList_B = row.IntList(7);
        info.timeBonusList_C = row.IntList(8);
        info.openChapter = row.Int(9);
        info.openStage = row.Int(10);
        store.alchemyProductInfoList.push_back(std::move(info));
    });
}

void GrowthTables::ReadPvpSeasons(const SheetTable& sheet, DBManager& store) {
    store.pvpSeasonInfoList.clear();
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        PvpSeasonInfo info;
        // The start is also the cell that ends the table when empty, so a row that gets this far
        // has some text in it.
        info.startTime = DateCell(row, 0);
        // An empty end cell means a season without a set end, and the latest possible time takes
        // its place. Other text has to read as a date, or the row fails.
        info.endTime = row.Text(1).empty() ? DateTime::MaxValue() : DateCell(row, 1);
        const std::optional<PvpSeason> season = ParsePvpSeason(row.Text(2));
        // An unknown season name fails the read and quotes the cell in the message. Rows are
        // stored as they are read, so the ones before it are in the list by then.
        if (!season) row.Fail(2, "\"" + row.Text(2) + "\" is not a PvP season");
        info.seasonName = *season;
        store.pvpSeasonInfoList.push_back(info);
    });
}
