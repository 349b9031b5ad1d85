/*
 * Loads the relic option values and looks them up by stat type, grade and option. Read first
 * collects whole records in a list, then files them under their three keys, so a failing row
 * stores nothing. GetValue walks the same three levels.
 */
#include "data/RelicStatData.h"

#include <vector>

#include "data/RelicLookupError.h"
#include "data/RelicSheetReader.h"
#include "data/tables/TableStep.h"
#include "engine/text/Formatter.h"

void RelicStatData::ParseRelicStatData(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, Success);
}

void RelicStatData::Read(const SheetTable& sheet) {
    std::vector<RelicStatData> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        RelicStatData stat;
        stat.type = RelicSheetReader::Value<RelicStatType>(row, sheet, "StatType", RelicNames::StatTypes);
        stat.grade = RelicSheetReader::Value<RelicGrade>(row, sheet, "Grade", RelicNames::Grades);
        stat.optionType = RelicSheetReader::Value<RelicOptionType>(row, sheet, "OptionType", RelicNames::OptionTypes);
        stat.value = row.Float("Value");
        read.push_back(stat);
    });
    // The list keeps sheet order, which is what lets the later of two rows with equal keys win.
    // Keys absent from this sheet keep their earlier records.
    for (const RelicStatData& stat : read) data[stat.type][stat.grade][stat.optionType] = stat;
}

float RelicStatData::GetValue(RelicStatType type, RelicGrade grade, RelicOptionType optionType) {
    // Each level is searched with find, so a miss at any depth adds no empty map and ends at the
    // throw below.
    if (const auto byType = data.find(type); byType != data.end()) {
        if (const auto byGrade = byType->second.find(grade); byGrade != byType->second.end()) {
            if (const auto found = byGrade->second.find(optionType); found != byGrade->second.end())
                return found->second.value;
        }
    }
    throw RelicLookupError(
        Formatter::Format("No data found for type {0}, grade {1} and optionType {2}",
                          {RelicNames::Name(type), RelicNames::Name(grade), RelicNames::Name(optionType)}));
}
