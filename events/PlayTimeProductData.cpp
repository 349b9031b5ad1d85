/*
 * Loads the play-time reward sheet into the shared static list. ParseData hands TableStep one step
 * that reads the rows through Read and only then sets the panel's initialized flag.
 */
#include "events/PlayTimeProductData.h"

#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "events/PlaytimePanel.h"

std::vector<PlayTimeProductData> PlayTimeProductData::list;

void PlayTimeProductData::ParseData(const std::function<void()>& success) {
    TableStep::Run(
        [] {
            Read(SheetTable::Load(SheetName));
            PlaytimePanel::isInitialize = true;
        },
        success);
}

void PlayTimeProductData::Read(const SheetTable& sheet) {
    std::vector<PlayTimeProductData> rows;
    const std::size_t idx = sheet.Column("idx");
    const std::size_t type = sheet.Column("type");
    const std::size_t rewardType = sheet.Column("rewardType");
    const std::size_t rewardValue = sheet.Column("rewardValue");
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        PlayTimeProductData data;
        data.idx = row.Int(idx);
        data.type = row.Int(type);
        data.rewardType = row.Int(rewardType);
        data.rewardValue = row.Long(rewardValue);
        rows.push_back(data);
    });
    // Rows gather in a local vector and replace the list only here, so a cell that throws midway
    // leaves the earlier list whole.
    list = std::move(rows);
}

void PlayTimeProductData::ResetForTests() {
    list.clear();
}
