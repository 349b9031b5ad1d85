/*
 * Reads one sheet into a struct of boss values and falls back to the defaults when the sheet is
 * absent or faulty. Load fetches the text, has Read fill a scratch table and takes that over once
 * the whole sheet is read. Cells are found by column number, so the order of the columns matters.
 */
#include "data/tables/DungeonBossTable.h"

#include <optional>
#include <string>

#include "data/ExcelReader.h"
#include "engine/core/Debug.h"

void DungeonBossTable::Read(const SheetTable& sheet) {
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        DungeonBossTable next;
        next.baseAttackDamage = row.Long(0);
        next.baseCriticalRate = row.Float(1);
        next.baseCriticalDamage = row.Float(2);
        next.baseAttackSpeed = row.Float(3);
        next.skillActiveCount = row.Int(4);
        next.damageDelayCount = row.Float(5);
        next.phasePer = row.Float(6);
        next.bossExpPer = row.Float(7);
        next.bossGoldPer = row.Float(8);
        next.bossPlayTime = row.Float(9);
        *this = next;
    });
}

DungeonBossTable DungeonBossTable::Load() {
    DungeonBossTable table;
    const std::optional<std::string> text = ExcelReader::GetText(DungeonBossSheet);
    if (!text) return table;
    // The boss is made long after the start routine's table steps: a bad sheet must not stop the game scene.
    try {
        // If the second row is bad, the first is already in read; table is still untouched, so
        // plain defaults are returned and not a half-read sheet.
        DungeonBossTable read;
        read.Read(SheetTable::FromText(DungeonBossSheet, *text));
        table = read;
    } catch (const SheetError& error) {
        Debug::LogError(std::string("Table data: ") + error.what());
    }
    return table;
}
