#pragma once
#include <string>

#include "data/DBManager.h"

// A table store with two rows per unit table, so a table id and its list position differ: the second row of each
// holds the id a test asks for (list position 1).
inline void FillRewardTestTables(DBManager& store) {
    auto puppy = [](int index, const std::string& grade) {
        NewPuppyInfo row;
        row.index = index;
        row.grade = grade;
        row.nameEng = "Puppy " + std::to_string(index);
        row.infoEng = "About puppy " + std::to_string(index);
        return row;
    };
    store.puppyInfoList = {puppy(4, "C"), puppy(5, "B")};
    auto mate = [](int index, const std::string& grade) {
        MateData row;
        row.index = index;
        row.grade = grade;
        row.mateNameEng = "Mate " + std::to_string(index);
        row.infoEng = "About mate " + std::to_string(index);
        return row;
    };
    // Mates share their ids with the puppies.
    store.mateDataList = {mate(4, "C"), mate(5, "A")};
    auto skill = [](int index, const std::string& grade) {
        SkillData row;
        row.index = index;
        row.grade = grade;
        row.skillNameEng = "Skill " + std::to_string(index);
        row.infoEng = "About skill " + std::to_string(index);
        return row;
    };
    store.skillDataList = {skill(0, "D"), skill(300, "SS")};
    auto equipment = [](auto row, int index, const std::string& grade, const std::string& name) {
        row.index = index;
        row.grade = grade;
        row.equipmentName = name;
        row.mountValue = 100;
        row.mountPerLevel = 5.0f;
        row.retentionValue = 2;
        row.retentionPerLevel = 0.5f;
        return row;
    };
    store.weaponList = {equipment(WeaponData{}, 1, "D", "Stick"), equipment(WeaponData{}, 10, "S", "Bone Sword")};
    store.armorList = {equipment(ArmorData{}, 1, "D", "Rag"), equipment(ArmorData{}, 11, "A", "Leather Vest")};
    store.accessoryList = {equipment(AccessoryData{}, 1, "D", "Pebble"), equipment(AccessoryData{}, 12, "B", "Collar")};
}
