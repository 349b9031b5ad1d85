/*
 * Starts a server on a catalog of two products and checks how the shop list joins it with the
 * shop_packages table. The list is read with the table empty and again after rows are inserted
 * straight into the database, so the running server has to pick up the change.
 */
#include <fstream>

#include "devserver/Database.h"
#include "tests/devserver/DevServerTest.h"

namespace {
using nlohmann::json;

std::string CatalogFile() {
    // The static is set on first use, so the file is written once per test process. The unnamed
    // stream closes at the end of its statement, which leaves the file complete before its path is
    // returned.
    static const std::string path = [] {
        const std::string file = testing::TempDir() + "/shop-package-test-catalog.json";
        std::ofstream(file) << R"({"products": [)"
                               R"({"id": "package.1", "storeIDs": [{"store": "GooglePlay", "id": "and.pack1"},)"
                               R"( {"store": "AppleAppStore", "id": "ios.pack1"}]},)"
                               R"({"id": "meat.0", "storeIDs": [{"store": "GooglePlay", "id": "and.meat0"},)"
                               R"( {"store": "AppleAppStore", "id": "ios.meat0"}]}]})";
        return file;
    }();
    return path;
}

struct ShopPackageTest : DevServerTest {
    ShopPackageTest() : DevServerTest({"--catalog", CatalogFile()}) {}
};

// The table's rows come first as they are; every catalog product they do not name follows, shown and on sale.
TEST_F(ShopPackageTest, TheShopListNamesEveryCatalogProduct) {
    EXPECT_EQ(Call("/api/shoppack/getList", {{"validId", ValidId}}),
              json::parse(R"([{"ios":"ios.pack1","android":"and.pack1","show":"true","sale":"true"},)"
                          R"({"ios":"ios.meat0","android":"and.meat0","show":"true","sale":"true"}])"));
    std::string error;
    auto db = Database::Open(server.DbPath(), error);
    // The pack1 row names a catalog product, which must then appear once, with the row's sale of
    // 0. The pack2 row is listed although the catalog lacks it.
    ASSERT_TRUE(db && db->Exec("INSERT INTO shop_packages (ios, android, show, sale) VALUES "
                               "('ios.pack1', 'and.pack1', 1, 0), ('ios.pack2', 'and.pack2', 0, 0)"))
        << error;
    EXPECT_EQ(Call("/api/shoppack/getList", {{"validId", ValidId}}),
              json::parse(R"([{"ios":"ios.pack1","android":"and.pack1","show":"true","sale":"false"},)"
                          R"({"ios":"ios.pack2","android":"and.pack2","show":"false","sale":"false"},)"
                          R"({"ios":"ios.meat0","android":"and.meat0","show":"true","sale":"true"}])"));
}
}  // namespace
