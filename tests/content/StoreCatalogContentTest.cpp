/*
 * Checks the store catalog file against the shop tables. The product and package sheets are read
 * into the store first, their rows become a map of expected ids and prices, and the products in
 * the JSON are then held against that map. Unknown and repeated ids fail in the loop, so equal
 * sizes at the end mean that no expected id was left out.
 */
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/tables/ShopTables.h"
#include "tests/content/ContentFixture.h"

namespace {
using StoreCatalogContentTest = ContentFixture;

// The store sells one product per package row and per meat row, the three pass tracks and the subscription, each
// under a store id of its own on both stores, at the row's price.
TEST_F(StoreCatalogContentTest, TheStoreCatalogSellsEveryShopRowOnce) {
    Read([&] { ShopTables::ReadProducts(SheetTable::Load(ShopTables::ProductSheet), *store); });
    Read([&] { ShopTables::ReadPackages(SheetTable::Load(ShopTables::PackageSheet), *store); });
    const auto bytes = Resources::Load("store/StoreCatalog.json");
    ASSERT_TRUE(bytes);
    const auto catalog = nlohmann::json::parse(bytes->begin(), bytes->end());

    std::map<std::string, float> wanted;
    // Ids come from the position in the list, not from a field of the row: the third package is
    // package.2, so reordering rows changes which price an id is held to.
    for (std::size_t i = 0; i < store->packageProductDataList.size(); ++i)
        wanted["package." + std::to_string(i)] = store->packageProductDataList[i].price;
    for (std::size_t i = 0; i < store->meatProductDataList.size(); ++i)
        wanted["meat." + std::to_string(i)] = store->meatProductDataList[i].price;
    // A price of -1 marks an id that must be listed but has no table price to compare.
    for (const char* id : {"pass.0", "pass.1", "pass.2", "subscription"}) wanted[id] = -1;

    std::set<std::string> ids, storeIds;
    for (const auto& product : catalog["products"]) {
        const std::string id = product["id"];
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second) << "listed twice";
        // Stops before wanted[id] below could insert an unknown id and so enlarge the map that the
        // final count relies on.
        ASSERT_TRUE(wanted.contains(id)) << "sells nothing the game has";
        std::set<std::string> stores;
        for (const auto& storeId : product["storeIDs"]) {
            stores.insert(storeId["store"].get<std::string>());
            EXPECT_TRUE(storeIds.insert(storeId["id"].get<std::string>()).second) << "a store id used twice";
        }
        EXPECT_EQ(stores, (std::set<std::string>{"AppleAppStore", "GooglePlay"}));
        EXPECT_EQ(product["currency"], "USD");
        EXPECT_EQ(product["priceText"], "$" + product["price"].get<std::string>());
        if (wanted[id] >= 0) {
            EXPECT_FLOAT_EQ(std::stof(product["price"].get<std::string>()), wanted[id]);
        }
    }
    EXPECT_EQ(ids.size(), wanted.size());
}
}  // namespace
