/*
 * Loads the enchant steps of the relic grades and serves their fields by grade and level. Parsing
 * goes through Read into the static map, and the four getters share Find, so they treat a missing
 * key alike. A getter called before the sheet is read throws.
 */
#include "data/RelicEnchantData.h"

#include "data/RelicLookupError.h"
#include "data/RelicSheetReader.h"
#include "data/tables/TableStep.h"
#include "engine/text/Formatter.h"

void RelicEnchantData::ParseRelicEnchant(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, Success);
}

void RelicEnchantData::Read(const SheetTable& sheet) {
    // Read whole before storing, so a sheet that fails half-way changes nothing.
    std::map<RelicGrade, std::map<int32_t, RelicEnchantData>> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        RelicEnchantData step;
        step.grade = RelicSheetReader::Value<RelicGrade>(row, sheet, "Grade", RelicNames::Grades);
        step.level = row.Int("Level");
        step.successRate = row.Float("SuccessRate");
        step.adiitionalRate = row.Float("AdditionalRate");
        step.bonusStat = row.Float("BonusStat");
        step.cost = row.Float("Cost");
        read[step.grade][step.level] = step;
    });
    for (auto& [grade, levels] : read) {
        // Stores step by step, so grades and levels that this sheet does not mention keep what an
        // earlier read gave them.
        for (auto& [level, step] : levels) data[grade][level] = step;
    }
}

// Returns a reference into data, which holds until that entry is overwritten or data is cleared;
// the getters copy a single float out at once.
const RelicEnchantData& RelicEnchantData::Find(RelicGrade grade, int32_t level) {
    // Uses find because operator[] would add an empty grade to data on a failed lookup.
    const auto byGrade = data.find(grade);
    if (byGrade != data.end()) {
        const auto byLevel = byGrade->second.find(level);
        if (byLevel != byGrade->second.end()) return byLevel->second;
    }
    throw RelicLookupError(
        Formatter::Format("No data found for grade {0} and level {1}", {RelicNames::Name(grade), level}));
}

float RelicEnchantData::GetSuccessRate(RelicGrade grade, int32_t level) {
    return Find(grade, level).successRate;
}
float RelicEnchantData::GetAdditionalRate(RelicGrade grade, int32_t level) {
    return Find(grade, level).adiitionalRate;
}
float RelicEnchantData::GetBonusStat(RelicGrade grade, int32_t level) {
    return Find(grade, level).bonusStat;
}
float RelicEnchantData::GetCost(RelicGrade grade, int32_t level) {
    return Find(grade, level).cost;
}
