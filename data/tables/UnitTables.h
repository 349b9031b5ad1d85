#pragma once
#include "data/DBManager.h"
#include "data/tables/SheetTable.h"

// Readers of the unit and equipment sheets. Columns are read by position from row 1 on; every row is appended to
// its list in sheet order and counted at its grade. A reader appends nothing until the whole sheet has read, so
// a sheet that fails half-way can be read again without doubling rows.
class UnitTables {
public:
    static constexpr const char* SkillSheet = "XL1_008.Skill";
    static constexpr const char* PuppySheet = "XL1_009.PuppyInfo";
    static constexpr const char* MateSheet = "XL1_010.MateData";
    static constexpr const char* WeaponSheet = "XL1_011.Weapon";
    static constexpr const char* ArmorSheet = "XL1_012.Armor";
    static constexpr const char* AccessorySheet = "XL1_013.Accessory";

    // Rows whose id cell is empty or no integer are notes: they are passed over and reading goes on.
    static void ReadSkills(const SheetTable& sheet, DBManager& store);
    // These five stop at the first row whose id cell is empty.
    static void ReadPuppies(const SheetTable& sheet, DBManager& store);
    static void ReadMates(const SheetTable& sheet, DBManager& store);
    static void ReadWeapons(const SheetTable& sheet, DBManager& store);
    static void ReadArmors(const SheetTable& sheet, DBManager& store);
    static void ReadAccessories(const SheetTable& sheet, DBManager& store);
};
