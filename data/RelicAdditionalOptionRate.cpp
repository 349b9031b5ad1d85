/*
 * Fills the static tier-to-rate map from the sheet and answers lookups from it. Read gathers the
 * rows in a local map and copies them over only at the end, so a row that fails leaves the stored
 * rates as they were.
 */
#include "data/RelicAdditionalOptionRate.h"

#include "data/RelicLookupError.h"
#include "data/RelicSheetReader.h"
#include "data/tables/TableStep.h"
#include "engine/text/Formatter.h"

void RelicAdditionalOptionRate::ParseRelicAdditionalOptionRate(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, Success);
}

void RelicAdditionalOptionRate::Read(const SheetTable& sheet) {
    std::map<RelicOptionValueType, float> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        const auto type =
            RelicSheetReader::Value<RelicOptionValueType>(row, sheet, "OptionValueType", RelicNames::ValueTypes);
        read[type] = row.Float("SuccessRate");
    });
    // Merges instead of replacing: a tier missing from this sheet keeps the rate of an earlier
    // read.
    for (const auto& [type, rate] : read) data[type] = rate;
}

float RelicAdditionalOptionRate::GetSuccessRate(RelicOptionValueType type) {
    if (const auto found = data.find(type); found != data.end()) return found->second;
    throw RelicLookupError(Formatter::Format("No data found for type {0}", {RelicNames::Name(type)}));
}
