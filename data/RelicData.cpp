/*
 * Turns the relic sheet's rows into records keyed by the prefixed id, swapping each picture name
 * for its spriteDic entry. Nothing reaches data until all rows have been read.
 */
#include "data/RelicData.h"

#include <vector>

#include "data/RelicSheetReader.h"
#include "data/tables/TableStep.h"

void RelicData::ParseRelicData(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, Success);
}

void RelicData::Read(const SheetTable& sheet) {
    std::vector<RelicData> read;
    const std::size_t spriteColumn = sheet.Column("SpriteName");
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        RelicData relic;
        relic.idx = "Relic_" + row.Text("Idx");
        relic.name = row.Text("Name");
        const std::string& spriteName = row.Text(spriteColumn);
        const auto sprite = spriteDic.find(spriteName);
        // The next line relies on Fail leaving this row, because sprite is end() here.
        if (sprite == spriteDic.end()) row.Fail(spriteColumn, "no relic picture is named \"" + spriteName + "\"");
        relic.sprite = sprite->second;
        relic.grade = RelicSheetReader::Value<RelicGrade>(row, sheet, "Grade", RelicNames::Grades);
        relic.optionType = RelicSheetReader::Value<RelicOptionType>(row, sheet, "OptionType", RelicNames::OptionTypes);
        read.push_back(std::move(relic));
    });
    // The move happens inside the assignment, after relic.idx has served as the key; of two rows
    // with one Idx the later stays.
    for (RelicData& relic : read) data[relic.idx] = std::move(relic);
}
