/*
 * Loads a sheet with one row per level and one column per value tier, then looks values up by both
 * keys. Rows are collected locally and merged into data once all have been read.
 */
#include "data/RelicAddtionalData.h"

#include "data/RelicLookupError.h"
#include "data/tables/TableStep.h"
#include "engine/text/Formatter.h"

void RelicAddtionalData::ParseRelicAddtionalData(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, Success);
}

void RelicAddtionalData::Read(const SheetTable& sheet) {
    std::map<int32_t, std::map<RelicOptionValueType, float>> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        const int32_t level = row.Int("Level");
        // The position is the tier's enum value and the name is its column header: i = 2 reads
        // "Middle" into tier Middle.
        for (std::size_t i = 0; i < RelicNames::ValueTypes.size(); ++i) {
            if (!sheet.HasColumn(RelicNames::ValueTypes[i])) continue;
            read[level][static_cast<RelicOptionValueType>(i)] = row.Float(RelicNames::ValueTypes[i]);
        }
    });
    for (const auto& [level, values] : read) {
        for (const auto& [type, value] : values) data[level][type] = value;
    }
}

float RelicAddtionalData::GetValue(int32_t level, RelicOptionValueType valueType) {
    // Tested before the map, so a level 20 row is stored by Read yet never returned.
    if (level < FirstLevel) throw RelicLookupError("Level must be 21 or higher.");
    if (const auto byLevel = data.find(level); byLevel != data.end()) {
        if (const auto found = byLevel->second.find(valueType); found != byLevel->second.end()) return found->second;
    }
    throw RelicLookupError(
        Formatter::Format("No data found for level {0} and valueType {1}", {level, RelicNames::Name(valueType)}));
}
