/*
 * Loads the PvP item table into the shared map dic and looks rows up by index. Read gathers the
 * sheet in a local map and touches dic only after the last row.
 */
#include "modes/PvpItem.h"

#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

void PvpItem::SetData(const std::function<void()>& success) {
    TableStep::Run([] { Read(SheetTable::Load(SheetName)); }, success);
}

void PvpItem::Read(const SheetTable& sheet) {
    const std::size_t idxColumn = sheet.Column("idx");
    std::map<int, PvpItem> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        if (row.Empty(0)) return;
        PvpItem item;
        item.idx = row.Int(idxColumn);
        item.name = row.Text("name");
        item.description = row.Text("description");
        item.cost = row.Int("cost");
        item.spritename = row.Text("spritename");
        read.emplace(item.idx, std::move(item));
    });
    // emplace keeps an entry that dic already holds, so reading the sheet again adds new indexes
    // but does not update old ones.
    for (auto& [key, item] : read) dic.emplace(key, std::move(item));
}

const PvpItem* PvpItem::Find(int idx) {
    const auto found = dic.find(idx);
    return found == dic.end() ? nullptr : &found->second;
}
