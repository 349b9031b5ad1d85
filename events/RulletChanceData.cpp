/*
 * Holds the roulette's rows and draws one by weight. Read fills the rows and their chances side by
 * side, and GetRandomData draws an index from the chances and uses it on the rows, so both lists
 * must keep the same length and order.
 */
#include "events/RulletChanceData.h"

#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "events/EventChanceRows.h"

std::vector<RulletChanceData> RulletChanceData::list;

void RulletChanceData::SetData(const std::function<void()>& success) {
    TableStep::Run([] { Read(SheetTable::Load(SheetName)); }, success);
}

void RulletChanceData::Read(const SheetTable& sheet) {
    std::vector<RulletChanceData> rows;
    std::vector<float> chances;
    const EventChanceRows::Columns columns(sheet);
    const std::size_t rewardname = sheet.Column("rewardname");
    const std::size_t angle = sheet.Column("angle");
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        if (!EventChanceRows::IsRow(row)) return;
        RulletChanceData data;
        data.idx = row.Text(columns.idx);
        data.rewardname = row.Text(rewardname);
        data.chance = EventChanceRows::Chance(row, columns.chance);
        data.angle = row.Float(angle);
        data.rewardtype = row.Int(columns.rewardtype);
        data.equiptype = row.Int(columns.equiptype);
        data.index = row.Int(columns.index);
        data.value = row.Int(columns.value);
        chances.push_back(data.chance);
        rows.push_back(std::move(data));
    });
    // Both lists are replaced only after the whole sheet has been read, so an exception on a bad
    // cell leaves the former pair intact and matching.
    list = std::move(rows);
    chanceList = std::move(chances);
}

const RulletChanceData* RulletChanceData::GetRandomData() {
    const int drawn = EventChanceRows::Draw(chanceList);
    // The pointer leads into the list itself and is valid only until the next Read or reset; copy
    // the row to keep it longer.
    return drawn < 0 ? nullptr : &list[static_cast<std::size_t>(drawn)];
}

void RulletChanceData::ResetForTests() {
    list.clear();
    chanceList.clear();
}
