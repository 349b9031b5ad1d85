/*
 * Reads the starlight-shop sheet into the static map dic, keyed by row id. SetData runs Read as a
 * table step and passes the success callback along.
 */
#include "modes/PvpShopGoods.h"

#include "data/ItemInfoData.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

void PvpShopGoods::SetData(const std::function<void()>& success) {
    TableStep::Run([] { Read(SheetTable::Load(SheetName)); }, success);
}

void PvpShopGoods::Read(const SheetTable& sheet) {
    const std::size_t kindColumn = sheet.Column("iteminfoidx");
    std::map<std::string, PvpShopGoods> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        if (row.Text(0).find("PVPI") == std::string::npos) return;
        PvpShopGoods goods;
        goods.idx = row.Text("idx");
        const std::optional<ItemInfoType> kind = ItemInfoData::ParseType(row.Text(kindColumn));
        // Fail must not return, since the next line dereferences kind unchecked.
        if (!kind) row.Fail(kindColumn, "no such item kind");
        goods.itemInfoType = *kind;
        goods.count = row.Int("count");
        goods.price = row.Int("price");
        read.emplace(goods.idx, std::move(goods));
    });
    // dic is touched only after the whole sheet is parsed. Ids already in it keep their old entry,
    // because emplace does not overwrite.
    for (auto& [key, goods] : read) dic.emplace(key, std::move(goods));
}
