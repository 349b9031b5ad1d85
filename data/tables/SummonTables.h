#pragma once
#include <cstdint>
#include <vector>

#include "data/DBManager.h"
#include "data/tables/SheetTable.h"

// Readers of the summon kinds, the summon rate sheets and the collection sets. All but the skill rate sheet find
// their columns by header name and pass over only the empty element after the last row. A reader appends
// nothing until the whole sheet has read, so a sheet that fails half-way can be read again without doubling rows.
//
// A rate sheet holds five rows per summon level, one per grade: every fifth row closes the table of one level,
// level 1 first, and rows left over after the last full five are dropped. The candidate ids of puppy, mate and
// equipment rows keep only the ids of the flavor's allow-list, in the cell's order; a grade whose ids are all
// filtered out keeps its row with an empty candidate list and weight 0, and is logged, so no pull rolls it.
class SummonTables {
public:
    static constexpr const char* PuppyCollectionSheet = "XL1_004.PuppyCollection";
    static constexpr const char* MateCollectionSheet = "XL1_005.MateCollection";
    static constexpr const char* EquipmentCollectionSheet = "XL1_006.EquipmentCollection";
    static constexpr const char* SkillCollectionSheet = "XL1_007.SkillCollection";
    static constexpr const char* PuppySummonSheet = "XL1_018.PuppySummon";
    static constexpr const char* MateSummonSheet = "XL1_019.MateSummon";
    static constexpr const char* EquipmentSummonSheet = "XL1_020.EquipmentSummon";
    static constexpr const char* SkillSummonSheet = "XL1_021.SkillSummon";
    static constexpr const char* SummonKindSheet = "XL1_025.SummonProduct";

    using AllowList = std::vector<int32_t>;

    static void ReadSummonKinds(const SheetTable& sheet, DBManager& store);

    static void ReadPuppySummonRates(const SheetTable& sheet, DBManager& store, const AllowList& puppyList);
    static void ReadMateSummonRates(const SheetTable& sheet, DBManager& store, const AllowList& mateList);
    // One sheet for the three equipment kinds: each row gives one candidate list per kind, filtered by that
    // kind's allow-list, and the three tables of a level share its levels, grades and weights.
    static void ReadEquipmentSummonRates(const SheetTable& sheet, DBManager& store, const AllowList& weaponList,
                                         const AllowList& armorList, const AllowList& accessoryList);
    // By position (level, grade index, weight, candidate ids), unfiltered; rows with an empty first cell are
    // passed over.
    static void ReadSkillSummonRates(const SheetTable& sheet, DBManager& store);

    static void ReadPuppyCollections(const SheetTable& sheet, DBManager& store);
    static void ReadMateCollections(const SheetTable& sheet, DBManager& store);
    // The only collection sheet with a member kind list ("ItemTypeList").
    static void ReadEquipmentCollections(const SheetTable& sheet, DBManager& store);
    static void ReadSkillCollections(const SheetTable& sheet, DBManager& store);
};
