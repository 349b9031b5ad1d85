/*
 * Loads the weighted reward table and draws rows from it. Read fills rewardList and a parallel
 * chanceList, and GetRandomData uses the position drawn from the second as an index into the
 * first.
 */
#include "events/LuckyBoxData.h"

#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "events/EventChanceRows.h"

std::vector<LuckyBoxData> LuckyBoxData::rewardList;

void LuckyBoxData::SetData(const std::function<void()>& success) {
    TableStep::Run([] { Read(SheetTable::Load(SheetName)); }, success);
}

void LuckyBoxData::Read(const SheetTable& sheet) {
    // Filled aside and moved in at the end, so an exception halfway leaves the previous table
    // whole.
    std::vector<LuckyBoxData> rows;
    std::vector<float> chances;
    const EventChanceRows::Columns columns(sheet);
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        if (!EventChanceRows::IsRow(row)) return;
        LuckyBoxData data;
        data.idx = row.Text(columns.idx);
        data.chance = EventChanceRows::Chance(row, columns.chance);
        data.rewardytpe = row.Int(columns.rewardtype);
        data.equiptype = row.Int(columns.equiptype);
        data.index = row.Int(columns.index);
        data.value = row.Int(columns.value);
        chances.push_back(data.chance);
        rows.push_back(std::move(data));
    });
    rewardList = std::move(rows);
    chanceList = std::move(chances);
}

const LuckyBoxData* LuckyBoxData::GetRandomData() {
    const int drawn = EventChanceRows::Draw(chanceList);
    // Points into rewardList, so the result must not be kept past the next Read or ResetForTests.
    return drawn < 0 ? nullptr : &rewardList[static_cast<std::size_t>(drawn)];
}

void LuckyBoxData::ResetForTests() {
    rewardList.clear();
    chanceList.clear();
}
