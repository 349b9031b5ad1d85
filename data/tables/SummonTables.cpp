/*
 * Turns parsed sheets into the summon and collection lists of the DBManager store. Every public
 * reader walks its sheet, gathers the results in local containers and moves them into the store as
 * its last step, so an error thrown while reading leaves the store as it was. Rate rows pass
 * through RateTables, which packs them five at a time into one table per level; the puppy, mate
 * and equipment readers first filter the ids through Allowed. No state is kept between calls, so
 * reading the same sheet twice into one store appends its rows twice.
 */
#include "data/tables/SummonTables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace {
constexpr std::size_t GradesPerLevel = 5;

// Adds the rows behind those already in the list. They are moved, not copied, so this has to be
// the last use of the source rows.
template <typename Row>
void AppendAll(std::vector<Row>& rows, std::vector<Row>& list) {
    for (Row& row : rows) list.push_back(std::move(row));
}

// The summon tables of one list as the rows come in; a table is kept once its fifth row is in.
class RateTables {
public:
    // Tables close by the count of rows, not by a change of level, so the sheet must keep the five
    // rows of a level together. With 12 rows, rows 5 and 10 each close a table and the last 2 stay
    // in open_, which AppendTo never hands out.
    void Add(int32_t level, int32_t grade, float probability, std::vector<int32_t> ids) {
        // A grade that could be rolled but has nothing to give loses its weight.
        if (ids.empty() && probability > 0) {
            Debug::LogError("Summon grade without ids : level " + std::to_string(level) + " / grade " +
                            std::to_string(grade));
            probability = 0;
        }
        // The four lists run in parallel: position i in each belongs to the same row, so every row
        // must add to all four, even with an empty id list.
        open_.levelList.push_back(level);
        open_.gradeIndexList.push_back(grade);
        open_.probabilityList.push_back(probability);
        open_.indexDoubleList.push_back(std::move(ids));
        if (open_.levelList.size() == GradesPerLevel) {
            closed_.push_back(std::move(open_));
            // A moved-from table need not be empty, and the size test above counts from zero, so
            // the next level starts from a fresh table.
            open_ = {};
        }
    }

    // The full tables only: rows of a level left short are dropped.
    void AppendTo(std::vector<SummonProbabilityTable>& list) { AppendAll(closed_, list); }

private:
    std::vector<SummonProbabilityTable> closed_;
    SummonProbabilityTable open_;
};

struct RateRow {
    int32_t level;
    int32_t grade;
    float probability;
    std::vector<int32_t> ids;
};

RateRow ByHeader(const SheetRow& row) {
    return {row.Int("Level"), row.Int("GradeIndex"), row.Float("Probability"), row.IntList("Index")};
}

// Keeps the order and the duplicates of ids; the order of allow has no effect. With ids 3, 7, 3, 9
// and allow 9, 3 the result is 3, 3, 9. An empty allow list removes every id, and Add then sets
// the weight of each such row to 0.
std::vector<int32_t> Allowed(const std::vector<int32_t>& ids, const SummonTables::AllowList& allow) {
    std::vector<int32_t> kept;
    for (int32_t id : ids) {
        if (std::find(allow.begin(), allow.end(), id) != allow.end()) kept.push_back(id);
    }
    return kept;
}

void ReadFilteredRates(const SheetTable& sheet, std::vector<SummonProbabilityTable>& list,
                       const SummonTables::AllowList& allow) {
    RateTables tables;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        RateRow rate = ByHeader(row);
        tables.Add(rate.level, rate.grade, rate.probability, Allowed(rate.ids, allow));
    });
    tables.AppendTo(list);
}

void ReadCollections(const SheetTable& sheet, std::vector<CollectionData>& list, bool withItemTypes) {
    std::vector<CollectionData> sets;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        CollectionData set;
        set.index = row.Int("Index");
        set.collectionName = row.Text("NameEn");
        set.abilityType = row.Int("AbilityType");
        set.abilityValue = row.Float("AbilityValue");
        set.abilityValuePer = row.Float("AbilityValuePer");
        // The column is asked for only when the caller says the sheet has it; otherwise
        // itemTypeList keeps its default.
        if (withItemTypes) set.itemTypeList = row.IntList("ItemTypeList");
        set.itemIndexList = row.IntList("ItemIndexList");
        sets.push_back(std::move(set));
    });
    AppendAll(sets, list);
}
}  // namespace

void SummonTables::ReadSummonKinds(const SheetTable& sheet, DBManager& store) {
    std::vector<SummonData> kinds;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        SummonData kind;
        kind.index = row.Int("Index");
        kind.name = row.Text("NameEn");
        kind.adLimit = row.Int("AdLimit");
        kind.adCount = row.Int("AdCount");
        kind.diamondCostList = row.IntList("DiamondCost");
        kind.diamondCountList = row.IntList("DiamondCount");
        kind.diamondBonusCountList = row.IntList("DiamondBonusCount");
        kind.levelTargetList = row.IntList("LevelTarget");
        kind.levelRewardTypeList = row.IntList("LevelRewardType");
        kind.levelRewardValueList = row.IntList("LevelRewardValue");
        kinds.push_back(std::move(kind));
    });
    AppendAll(kinds, store.summonDataList);
}

void SummonTables::ReadPuppySummonRates(const SheetTable& sheet, DBManager& store, const AllowList& puppyList) {
    ReadFilteredRates(sheet, store.puppySummonDataList, puppyList);
}

void SummonTables::ReadMateSummonRates(const SheetTable& sheet, DBManager& store, const AllowList& mateList) {
    ReadFilteredRates(sheet, store.mateSummonDataList, mateList);
}

// Each row goes to all three collectors, so their tables close together. The filtering is
// separate: for ids 1 and 2, with 1 in the weapon list and 2 in the armor list, the accessory
// table alone gets weight 0 for that grade.
void SummonTables::ReadEquipmentSummonRates(const SheetTable& sheet, DBManager& store, const AllowList& weaponList,
                                            const AllowList& armorList, const AllowList& accessoryList) {
    RateTables weapons, armors, accessories;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        const RateRow rate = ByHeader(row);
        weapons.Add(rate.level, rate.grade, rate.probability, Allowed(rate.ids, weaponList));
        armors.Add(rate.level, rate.grade, rate.probability, Allowed(rate.ids, armorList));
        accessories.Add(rate.level, rate.grade, rate.probability, Allowed(rate.ids, accessoryList));
    });
    weapons.AppendTo(store.weaponSummonDataList);
    armors.AppendTo(store.armorSummonDataList);
    accessories.AppendTo(store.accessorySummonDataList);
}

void SummonTables::ReadSkillSummonRates(const SheetTable& sheet, DBManager& store) {
    RateTables tables;
    for (std::size_t r = 1; r < sheet.RowCount(); ++r) {
        const SheetRow row = sheet.Row(r);
        // Skipped rows never reach Add, so blank lines between rows do not count towards the five
        // of a level.
        if (row.Empty(0)) continue;
        tables.Add(row.Int(0), row.Int(1), row.Float(2), row.IntList(3));
    }
    tables.AppendTo(store.skillSummonDataList);
}

void SummonTables::ReadPuppyCollections(const SheetTable& sheet, DBManager& store) {
    ReadCollections(sheet, store.puppyCollectionDataList, false);
}

void SummonTables::ReadMateCollections(const SheetTable& sheet, DBManager& store) {
    ReadCollections(sheet, store.mateCollectionDataList, false);
}

void SummonTables::ReadEquipmentCollections(const SheetTable& sheet, DBManager& store) {
    ReadCollections(sheet, store.equipmentCollectionDataList, true);
}

void SummonTables::ReadSkillCollections(const SheetTable& sheet, DBManager& store) {
    ReadCollections(sheet, store.skillCollectionDataList, false);
}
