/*
 * Covers the testers' purchase log, a list shared through GameCheat::list and mirrored in
 * purchase.json. AddPurchase counts a purchase and writes the file, SavePurchase and LoadPurchase
 * move the whole list out and in, and GetStrting turns the signed-in user's lines into text.
 * Adding, saving and loading do nothing for a player who is no tester, which is why some tests
 * call BecomeTester midway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ProductData.h"
#include "data/dev/GameCheat.h"
#include "data/dev/TesterPurchaseInfo.h"
#include "tests/data/dev/DevToolsFixture.h"

namespace {
using TesterPurchaseInfoTest = DevToolsFixture;

ProductData Product(const std::string& name, float price) {
    ProductData product;
    product.productName = name;
    product.price = price;
    return product;
}
}  // namespace

TEST_F(TesterPurchaseInfoTest, ListsTheSignedInUsersLinesWithTheirTotal) {
    struct Case {
        const char* name;
        std::vector<TesterPurchaseInfo> list;
        std::string text;
    };
    // The last case adds 3 x 2.5 = 7.5 and 1 x 10 = 10 to 17.5; user-b's 9.99 is left out. Prices
    // print without trailing zeros, so the float 10 reads $10.
    const Case cases[] = {
        {"empty log", {}, "구매내역이 없습니다."},
        {"only another user's lines", {{"user-b", "Meat pack", 4.99f, 1}}, "구매내역이 없습니다."},
        {"own lines among others",
         {{"user-a", "Meat pack", 2.5f, 3}, {"user-b", "Pass", 9.99f, 1}, {"user-a", "Pass", 10, 1}},
         "Meat pack : 3회 x $2.5 = $7.5\nPass : 1회 x $10 = $10\n\n총 구매금액 : $17.5"},
    };
    for (const Case& c : cases) {
        GameCheat::list = c.list;
        EXPECT_EQ(TesterPurchaseInfo::GetStrting(), c.text) << c.name;
    }
}

TEST_F(TesterPurchaseInfoTest, TheLogFileIsWrittenAndReadForTestersOnly) {
    const std::vector<TesterPurchaseInfo> lines = {{"user-a", "Meat pack", 4.99f, 3}, {"user-b", "Pass", 9.99f, 1}};
    GameCheat::list = lines;
    TesterPurchaseInfo::SavePurchase();
    EXPECT_FALSE(ReadFile("purchase.json")) << "no tester, no file";

    BecomeTester();
    TesterPurchaseInfo::SavePurchase();
    ASSERT_TRUE(ReadFile("purchase.json"));
    // Emptied so that the two lines can only come from the file.
    GameCheat::list.clear();
    TesterPurchaseInfo::LoadPurchase();
    ASSERT_EQ(GameCheat::list.size(), 2u);
    EXPECT_EQ(GameCheat::list[1].userindate, "user-b");
    EXPECT_EQ(GameCheat::list[1].productName, "Pass");
    EXPECT_FLOAT_EQ(GameCheat::list[1].price, 9.99f);
    EXPECT_EQ(GameCheat::list[0].count, 3);

    // The file written above still exists, so the empty list proves that the tester check also
    // applies to reading.
    SetKeys("qwerty", "other");
    GameCheat::list.clear();
    TesterPurchaseInfo::LoadPurchase();
    EXPECT_TRUE(GameCheat::list.empty()) << "a player who is no tester reads no log";
}

TEST_F(TesterPurchaseInfoTest, AnUnreadableLogLeavesTheListAlone) {
    BecomeTester();
    GameCheat::list = {{"user-a", "Meat pack", 4.99f, 1}};
    // Valid JSON with a number where the product name must be text; the failed read must not clear
    // or half-fill the list.
    WriteFile("purchase.json", R"([{"userindate": "user-a", "productName": 5}])");
    TesterPurchaseInfo::LoadPurchase();
    ASSERT_EQ(GameCheat::list.size(), 1u);
    EXPECT_EQ(GameCheat::list[0].productName, "Meat pack");
}

TEST_F(TesterPurchaseInfoTest, APurchaseIsCountedForTheSignedInUserAndWritten) {
    TesterPurchaseInfo::AddPurchase(Product("Meat pack", 4.99f));
    EXPECT_TRUE(GameCheat::list.empty()) << "not a tester";

    BecomeTester();
    TesterPurchaseInfo::AddPurchase(Product("Meat pack", 4.99f));
    TesterPurchaseInfo::AddPurchase(Product("Pass", 9.99f));
    TesterPurchaseInfo::AddPurchase(Product("Meat pack", 4.99f));
    // A line is keyed by user and product: user-a's second Meat pack raises a count to 2, while
    // user-b's opens a third line.
    QuorServer::userUUID = "user-b";
    TesterPurchaseInfo::AddPurchase(Product("Meat pack", 4.99f));
    ASSERT_EQ(GameCheat::list.size(), 3u);
    EXPECT_EQ(GameCheat::list[0].userindate, "user-a");
    EXPECT_EQ(GameCheat::list[0].count, 2);
    EXPECT_EQ(GameCheat::list[1].productName, "Pass");
    EXPECT_EQ(GameCheat::list[2].userindate, "user-b");

    GameCheat::list.clear();
    TesterPurchaseInfo::LoadPurchase();
    EXPECT_EQ(GameCheat::list.size(), 3u) << "each purchase is written at once";
}
