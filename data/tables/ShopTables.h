#pragma once
#include "data/DBManager.h"
#include "data/tables/SheetTable.h"

// Readers of the shop catalogue: diamond and goods products, packages, and the random offer tables of the gold
// shop and the friendship shop. Each throws a SheetError on a cell it cannot read and then leaves the store as it
// was, so a failed sheet can be read again without doubling rows.
class ShopTables {
public:
    static constexpr const char* ProductSheet = "XL1_022.Product";
    static constexpr const char* PackageSheet = "XL1_023.Package";
    static constexpr const char* BoneShopSheet = "XL1_034.BoneShopProduct";
    static constexpr const char* FriendshipShopSheet = "XL1_063.FriendshipShopProduct";

    // By header name, every row but the empty element after the last; appended in sheet order. The
    // package-only fields stay empty.
    static void ReadProducts(const SheetTable& sheet, DBManager& store);
    // By header name, as the products; the gold amounts stay empty and the picture 0.
    static void ReadPackages(const SheetTable& sheet, DBManager& store);
    // By position (kind, product value, weight, default price); rows with an empty first cell are passed over.
    // A negative product value sets the kind's overall chance (a later row wins); any other appends to the kind's
    // three lists, which are not cleared first. Kinds outside 0..5 are passed over.
    static void ReadBoneShop(const SheetTable& sheet, DBManager& store);
    // By position, one entry per row; rows with an empty first cell are passed over. Appended.
    static void ReadFriendshipShop(const SheetTable& sheet, DBManager& store);
};
