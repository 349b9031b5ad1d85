/*
 * Turns the sheet's text into rows of the shared list; a missing or bad sheet is logged and adds
 * nothing.
 */
#include "modes/BuddyDungeonMosnterInfo.h"

#include <optional>

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"

void BuddyDungeonMosnterInfo::ParseData() {
    const std::optional<std::string> text = ExcelReader::GetText(Sheet);
    if (text) {
        // Read long after the start routine's table steps: a bad sheet must not stop the game scene.
        try {
            // Rows gather here and reach list only once the whole sheet has been read, so a
            // SheetError in the fifth row does not leave four behind.
            std::vector<BuddyDungeonMosnterInfo> read;
            SheetTable::FromText(Sheet, *text)
                .ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
                    BuddyDungeonMosnterInfo info;
                    info.rankRate = row.Float("RankRate");
                    // Column names count from 1 and entries from 0: RelationshipRate1 becomes
                    // entry 0, RelationshipRate9 entry 8.
                    for (int k = 1; k <= RelationshipColumns; ++k)
                        info.relationShipRate.push_back(row.Float("RelationshipRate" + std::to_string(k)));
                    info.attackDamageBase = row.Float("AttackDamageBase");
                    info.bossAttackDamageRate = row.Float("BossAttackRate");
                    info.bossLifeRate = row.Float("BossLifeRate");
                    read.push_back(std::move(info));
                });
            list.insert(list.end(), read.begin(), read.end());
        } catch (const SheetError& error) {
            Debug::LogError(std::string("Table data: ") + error.what());
        }
    } else {
        Debug::LogWarning(std::string("Table data: no sheet ") + Sheet);
    }
    // Reached on success and after either logged failure, so true does not promise that list has
    // rows.
    isInitialize = true;
}
