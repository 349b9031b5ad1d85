#pragma once
#include <functional>
#include <map>
#include <string>

#include "data/RelicEnums.h"
#include "data/tables/SheetTable.h"

// One relic: its name, picture, grade and option. Relics are not owned yet; only the relic screens read these.
struct RelicData {
    // "Relic_" and the row's Idx.
    std::string idx;
    std::string name;
    std::string sprite;
    RelicGrade grade = RelicGrade::C;
    RelicOptionType optionType = RelicOptionType::Attack;

    static inline std::map<std::string, RelicData> data;
    // The relic pictures by name (DBManager::LoadRelicSprite fills it before the sheet is read).
    static inline std::map<std::string, std::string> spriteDic;

    static constexpr const char* Sheet = "XL1_062.Relic";

    static void ParseRelicData(std::function<void()> Success);
    // A row whose picture spriteDic lacks fails, as a bad value name does.
    static void Read(const SheetTable& sheet);

    static void ResetForTests() {
        data.clear();
        spriteDic.clear();
    }
};
