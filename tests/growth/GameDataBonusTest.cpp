/*
 * Checks the bonus arithmetic against the game's own rows instead of the made-up ones of
 * LibraryFixture. Sheet turns a tab-separated file into the cell and row marks that SheetTable
 * reads, and ReadGameRows fills the store from it and lays out one blank user record per row. Each
 * test calls ReadGameRows first, then edits a record and asks the library code for the result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/tables/SheetTable.h"
#include "data/tables/UnitTables.h"
#include "growth/Info_ui_panel.h"
#include "tests/growth/LibraryFixture.h"

namespace {
// The game's own puppy and weapon rows, read from their review text under content/sheets/.
class GameDataBonusTest : public LibraryFixture {
protected:
    // A tab ends each cell and a vertical tab each row, the last ones included. A file that can't
    // be opened gives empty text.
    static SheetTable Sheet(const std::string& key, const std::string& file) {
        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/sheets/" + file);
        std::string text;
        for (std::string line; std::getline(in, line);) {
            std::stringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');) text += cell + '\t';
            text += '\v';
        }
        return SheetTable::FromText(key, text);
    }

    // User records are matched to rows by position, so both lists are cleared and refilled in the
    // same order; a leftover record would shift the rest.
    void ReadGameRows() {
        store->puppyInfoList.clear();
        store->weaponList.clear();
        UnitTables::ReadPuppies(Sheet(UnitTables::PuppySheet, "009.PuppyInfo.tsv"), *store);
        UnitTables::ReadWeapons(Sheet(UnitTables::WeaponSheet, "011.Weapon.tsv"), *store);
        auto& puppies = Data::pbData.userPuppyInfoList;
        puppies.clear();
        for (const NewPuppyInfo& row : store->puppyInfoList)
            puppies.emplace_back(row.index, 0, 0, 0, 0, std::vector<int32_t>{0, 0, 0});
        auto& weapons = Data::pbData.userWeaponList;
        weapons.clear();
        for (const WeaponData& row : store->weaponList) weapons.emplace_back(row.index, 0, 0);
    }
};
}  // namespace

TEST_F(GameDataBonusTest, TheFirstWeaponAtLevelThreeGivesTwentyThree) {
    ReadGameRows();
    ASSERT_FALSE(store->weaponList.empty());
    Data::pbData.userWeaponList[0].level = 3;
    EXPECT_FLOAT_EQ(Library_panel::CalculateEquipStatus(EQUIPMENT_TYPE::WEAPON, 0), 23.0f);
}

// 18 is 15 percent of the base 120, which makes 5 percent for each of the three points.
TEST_F(GameDataBonusTest, ChocosThreeAttackPointsAddEighteen) {
    ReadGameRows();
    int choco = -1;
    for (std::size_t p = 0; p < store->puppyInfoList.size(); ++p) {
        if (store->puppyInfoList[p].nameEng == "Choco") choco = static_cast<int>(p);
    }
    ASSERT_GE(choco, 0);
    NewUserPuppyInfo& record = Data::pbData.userPuppyInfoList[static_cast<std::size_t>(choco)];
    record.level = 3;
    record.statValueList = {3, 0, 0};
    OpenLibrary();
    Info_ui_panel* info = Info_ui_panel::Get();
    info->CallPuppyInfo(choco);
    EXPECT_EQ(info->list_puppy_stat_value_text[0].Get()->text,
              "<color=#34BE8A>+ 138</color> (120 <color=#34BE8A>+ 18</color>)%");
}
