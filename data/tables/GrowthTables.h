#pragma once
#include "data/DBManager.h"
#include "data/tables/SheetTable.h"

// Readers of the tables that set the numbers of battle and growth: gold-upgrade costs, personality synergies,
// monster strength per chapter, mate-rescue rewards, alchemy recipes and PvP seasons. Each fills its part of the
// table store (monster stats: MonsterStatInfo::list) and throws a SheetError on a cell it cannot read.
class GrowthTables {
public:
    static constexpr const char* UpgradeCostSheet = "XL1_031.UpgradeCost";
    static constexpr const char* SynergySheet = "XL1_032.Synergy";
    static constexpr const char* MonsterStatSheet = "XL1_030.MonsterStat";
    static constexpr const char* MateDungeonRewardSheet = "XL1_017.BuddyDungeonReward";
    static constexpr const char* AlchemySheet = "XL1_050.AlchemyInfo";
    static constexpr const char* PvpSeasonSheet = "XL1_051.PvpSeason";

    // By header. The single values come from row 1; every data row adds its non-empty bracket cells, so the
    // bracket lists may differ in length. Clears the lists first.
    static void ReadUpgradeCosts(const SheetTable& sheet, DBManager& store);
    // By header: one entry per data row to each personality's list. Clears the lists first.
    static void ReadSynergies(const SheetTable& sheet, DBManager& store);
    // By header, one chapter per row until an empty first cell; appends to MonsterStatInfo::list without
    // clearing it.
    static void ReadMonsterStats(const SheetTable& sheet);
    // By header, until an empty first cell; appends without clearing (entry L - 1 is relationship level L).
    static void ReadMateDungeonRewards(const SheetTable& sheet, DBManager& store);
    // By position, one slot per row until an empty first cell. Clears the list first.
    static void ReadAlchemy(const SheetTable& sheet, DBManager& store);
    // By position, until an empty first cell: start, end (empty: never ends) and the season's member name.
    // Dates read as "yyyy-MM-dd" with an optional time "H:mm" or "H:mm:ss", the same with "/" between the date
    // parts, "M/d/yyyy" with an optional time, or ISO 8601. Clears the list first.
    static void ReadPvpSeasons(const SheetTable& sheet, DBManager& store);
};
