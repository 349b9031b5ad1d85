#include "devserver/Database.h"
#include "tests/devserver/DevServerTest.h"

namespace {
using nlohmann::json;
using ShopPackageTest = DevServerTest;

TEST_F(ShopPackageTest, TheShopListIsAnArrayOfItsRows) {
    EXPECT_EQ(Call("/api/shoppack/getList", {{"validId", ValidId}}), json::array());
    std::string error;
    auto db = Database::Open(server.DbPath(), error);
    ASSERT_TRUE(db && db->Exec("INSERT INTO shop_packages (ios, android, show, sale) VALUES "
                               "('ios.pack1', 'and.pack1', 1, 20), ('ios.pack2', 'and.pack2', 0, 0)"))
        << error;
    EXPECT_EQ(Call("/api/shoppack/getList", {{"validId", ValidId}}),
              json::parse(R"([{"ios":"ios.pack1","android":"and.pack1","show":1,"sale":20},)"
                          R"({"ios":"ios.pack2","android":"and.pack2","show":0,"sale":0}])"));
}
}  // namespace
