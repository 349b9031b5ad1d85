/*
 * Fills the shop catalogue in the DBManager store from four sheets. The product and package sheets
 * are read by header name and share CommonColumns and AppendRows; the two random offer sheets are
 * read by position through ForEachFilledRow. Every reader gathers its rows in a local list or a
 * local copy and hands them to the store as its last step, so an error in any row leaves the
 * stored data alone.
 */
#include "data/tables/ShopTables.h"

#include <utility>
#include <vector>

namespace {
// The columns both product sheets share.
ProductData CommonColumns(const SheetRow& row) {
    // Looks columns up by name, so the two sheets may order them differently. Fields that only one
    // sheet has are left for the caller to set.
    ProductData product;
    product.index = row.Int("Index");
    product.productName = row.Text("NameEn");
    product.type = row.Int("Type");
    product.rewardTypeList = row.IntList("RewardTypeList");
    product.rewardValueList = row.LongList("RewardValueList");
    product.price = row.Float("Price");
    product.limit = row.Int("Limit");
    return product;
}

// Nothing reaches the list until every row has been read. Running it again on the same sheet adds
// the rows a second time.
template <typename Read>
void AppendRows(const SheetTable& sheet, std::vector<ProductData>& list, Read read) {
    std::vector<ProductData> rows;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) { rows.push_back(read(row)); });
    for (ProductData& row : rows) list.push_back(std::move(row));
}

// Every row after the header whose first cell is filled.
template <typename Read>
void ForEachFilledRow(const SheetTable& sheet, Read read) {
    // Unlike ForEachRow with UntilEmptyFirstCell, an empty first cell skips one row and does not
    // end the sheet, so rows below a gap are still read.
    for (std::size_t r = 1; r < sheet.RowCount(); ++r) {
        const SheetRow row = sheet.Row(r);
        if (!row.Empty(0)) read(row);
    }
}

// One kind's fields of the gold-shop table.
struct BoneShopKind {
    // These references bind to one BoneShopProbabilityInfo object, which must stay alive and in
    // place while the kind is used.
    int32_t& probability;
    std::vector<int32_t>& products;
    std::vector<int32_t>& probabilities;
    std::vector<int64_t>& prices;
};

// An entry's position is the kind number found in cell 0 of the sheet: 0 is the ticket, 2 the
// puppy, 5 the skill. Reordering the entries would send rows to the wrong lists; a new kind
// belongs at the end.
std::vector<BoneShopKind> Kinds(BoneShopProbabilityInfo& info) {
    return {
        {info.ticketProbability, info.ticketProductList, info.ticketProbabilityList, info.ticketDefaultPriceList},
        {info.rambleTicketProbability, info.rambleTicketProductList, info.rambleTicketProbabilityList,
         info.rambleTicketDefaultPriceList},
        {info.puppyProbability, info.puppyProductList, info.puppyProbabilityList, info.puppyDefaultPriceList},
        {info.mateProbability, info.mateProductList, info.mateProbabilityList, info.mateDefaultPriceList},
        {info.equipmentProbability, info.equipmentProductList, info.equipmentProbabilityList,
         info.equipmentDefaultPriceList},
        {info.skillProbability, info.skillProductList, info.skillProbabilityList, info.skillDefaultPriceList},
    };
}
}  // namespace

void ShopTables::ReadProducts(const SheetTable& sheet, DBManager& store) {
    AppendRows(sheet, store.meatProductDataList, [](const SheetRow& row) {
        ProductData product = CommonColumns(row);
        product.rewardBoneValueList = row.LongList("rewardBoneValueList");
        product.spriteIdx = row.Int("spriteIdx");
        return product;
    });
}

void ShopTables::ReadPackages(const SheetTable& sheet, DBManager& store) {
    AppendRows(sheet, store.packageProductDataList, [](const SheetRow& row) {
        ProductData package = CommonColumns(row);
        package.rewardEquipmentTypeList = row.IntList("RewardEquipmentTypeList");
        package.rewardIndexList = row.IntList("RewardIndexList");
        package.summaryText = row.Int("SummaryText");
        package.infoText = row.Int("InfoText");
        package.addInfoText = row.Int("AddInfoText");
        return package;
    });
}

void ShopTables::ReadBoneShop(const SheetTable& sheet, DBManager& store) {
    // kinds refers into this copy, not into the store, so rows read before a failure are dropped
    // with it.
    BoneShopProbabilityInfo info = store.boneShopProbabilityInfo;
    std::vector<BoneShopKind> kinds = Kinds(info);
    ForEachFilledRow(sheet, [&](const SheetRow& row) {
        // All four cells are parsed before the kind is checked, so a bad number fails the sheet
        // even in a row that would be passed over, and a row that sets the overall chance still
        // needs a readable price.
        const int32_t kind = row.Int(0);
        const int32_t value = row.Int(1);
        const int32_t probability = row.Int(2);
        const int64_t price = row.Long(3);
        // Leaves the lambda only, so reading goes on with the next row. The test for negative
        // kinds comes before the cast, which would turn them into huge positions.
        if (kind < 0 || static_cast<std::size_t>(kind) >= kinds.size()) return;
        BoneShopKind& target = kinds[static_cast<std::size_t>(kind)];
        // The cells 2, -1, 30, 0 set puppyProbability to 30 and ignore the price. The cells 2, 5,
        // 10, 1000 append 5, 10 and 1000 to the three puppy lists, which grow together so that one
        // position describes one offer.
        if (value < 0) {
            target.probability = probability;
            return;
        }
        target.products.push_back(value);
        target.probabilities.push_back(probability);
        target.prices.push_back(price);
    });
    // Moving empties info's lists, to which kinds still refers, so this has to stay the last step.
    store.boneShopProbabilityInfo = std::move(info);
}

void ShopTables::ReadFriendshipShop(const SheetTable& sheet, DBManager& store) {
    std::vector<FriendshipShopProbabilityInfo> rows;
    ForEachFilledRow(sheet, [&](const SheetRow& row) {
        // Cells 0 to 4 must all be integers; they fill the entry's fields in column order.
        rows.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)});
    });
    store.friendshipShopProbabilityInfoList.insert(store.friendshipShopProbabilityInfoList.end(), rows.begin(),
                                                   rows.end());
}
