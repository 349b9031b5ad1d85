/*
 * Builds shop sheets as text, passes them to the ShopTables readers with a DBManager, and compares
 * the resulting lists field by field. Each reader meets a list that already has entries, in the
 * package test through its second read, so appending can be told from replacing. Two tests also
 * feed a sheet with a good first row and a bad second one, and check that the list keeps its old
 * size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/tables/ShopTables.h"
#include "tests/data/readers/SheetText.h"

namespace {
using Ints = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

class ShopTablesTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so the sizes checked below count only entries
    // made in the same test.
    std::unique_ptr<DBManager> store = std::make_unique<DBManager>();
};

TEST_F(ShopTablesTest, ProductsReadByHeaderWithTheLowerCaseGoldColumn) {
    // Columns out of field order, and a look-alike "RewardBoneValueList" that must not be the one read.
    const SheetTable sheet = SheetOfLines(
        ShopTables::ProductSheet,
        {"spriteIdx\tRewardBoneValueList\tLimit\tPrice\trewardBoneValueList\tRewardValueList\tRewardTypeList\tType\t"
         "NameEn\tIndex",
         "4\t9\t3\t4.99\t1000000,0\t500,5000000000\t3,0\t2\tMeat Package\t7", "0\t9\t1\t0\t0\t30\t1\t0\tFree Meat\t0"});
    // One entry is there before the read, so the sheet's two rows land at 1 and 2 and the size
    // becomes 3.
    store->meatProductDataList.resize(1);
    ShopTables::ReadProducts(sheet, *store);

    ASSERT_EQ(store->meatProductDataList.size(), 3u);
    const ProductData& p = store->meatProductDataList[1];
    EXPECT_EQ(p.index, 7);
    EXPECT_EQ(p.productName, "Meat Package");
    EXPECT_EQ(p.type, 2);
    EXPECT_EQ(p.rewardTypeList, (Ints{3, 0}));
    // 5,000,000,000 is above the 32-bit limit of 2,147,483,647, so this list needs 64-bit values.
    EXPECT_EQ(p.rewardValueList, (Longs{500, 5'000'000'000}));
    // The look-alike column holds 9 in this row, so reading the wrong one would give {9} here.
    EXPECT_EQ(p.rewardBoneValueList, (Longs{1'000'000, 0}));
    EXPECT_FLOAT_EQ(p.price, 4.99f);
    EXPECT_EQ(p.limit, 3);
    EXPECT_EQ(p.spriteIdx, 4);
    // Package-only fields.
    EXPECT_TRUE(p.rewardEquipmentTypeList.empty());
    EXPECT_TRUE(p.rewardIndexList.empty());
    EXPECT_EQ(p.summaryText + p.infoText + p.addInfoText, 0);
    EXPECT_EQ(store->meatProductDataList[2].productName, "Free Meat");
}

TEST_F(ShopTablesTest, PackagesReadByHeaderAndFailWholeOnAnEmptyList) {
    const char* header =
        "AddInfoText\tInfoText\tSummaryText\tLimit\tPrice\tRewardValueList\tRewardIndexList\t"
        "RewardEquipmentTypeList\tRewardTypeList\tType\tNameEn\tIndex";
    // The equipment type list has three entries where the other lists have four: the reader takes
    // each list as it stands and does not ask for equal lengths.
    const SheetTable sheet = SheetOfLines(ShopTables::PackageSheet,
                                          {header,
                                           "2003\t2002\t2001\t1\t19.99\t300,1,1,1\t0,200,201,202\t0,1,2\t1,4,4,4\t2"
                                           "\tEquipment Package\t5"});
    ShopTables::ReadPackages(sheet, *store);

    ASSERT_EQ(store->packageProductDataList.size(), 1u);
    const ProductData& p = store->packageProductDataList[0];
    EXPECT_EQ(p.index, 5);
    EXPECT_EQ(p.productName, "Equipment Package");
    EXPECT_EQ(p.type, 2);
    EXPECT_EQ(p.rewardTypeList, (Ints{1, 4, 4, 4}));
    EXPECT_EQ(p.rewardEquipmentTypeList, (Ints{0, 1, 2}));
    EXPECT_EQ(p.rewardIndexList, (Ints{0, 200, 201, 202}));
    EXPECT_EQ(p.rewardValueList, (Longs{300, 1, 1, 1}));
    EXPECT_FLOAT_EQ(p.price, 19.99f);
    EXPECT_EQ(p.limit, 1);
    EXPECT_EQ(p.summaryText, 2001);
    EXPECT_EQ(p.infoText, 2002);
    EXPECT_EQ(p.addInfoText, 2003);
    // The package sheet has no column for this list or for spriteIdx, so both keep the values of a
    // new ProductData.
    EXPECT_TRUE(p.rewardBoneValueList.empty());
    EXPECT_EQ(p.spriteIdx, 0);

    // Row 2 has an empty index list: nothing of the sheet is added, not even its good first row.
    const SheetTable bad = SheetOfLines(ShopTables::PackageSheet, {header, "0\t0\t0\t0\t1\t1\t0\t-1\t1\t2\tA\t0",
                                                                   "0\t0\t0\t0\t1\t1\t\t-1\t1\t2\tB\t1"});
    // The header is row 0 and columns count from 0, so the second data row is row 2 and
    // RewardIndexList, the seventh header, is column 6.
    EXPECT_EQ(ErrorOf([&] { ShopTables::ReadPackages(bad, *store); }),
              "XL1_023.Package, row 2, column 6 (RewardIndexList): \"\" is not a comma list of integers");
    // Still the one package from the first read; a size of 2 would mean that the good row of the
    // bad sheet had been kept.
    EXPECT_EQ(store->packageProductDataList.size(), 1u);
}

// A negative ProductValue, -1 or -5 here, marks a row that sets the kind's chance from its
// Probability. A value of 0 or more appends value, weight and price to the kind's three lists, so
// the row 5, 0, 70, 40000 adds skill product 0 and leaves the skill chance at 10.
TEST_F(ShopTablesTest, BoneShopChanceRowsSetTheKindAndOtherRowsAppend) {
    BoneShopProbabilityInfo& info = store->boneShopProbabilityInfo;
    info.puppyProductList = {9};
    info.puppyProbabilityList = {9};
    info.puppyDefaultPriceList = {9};
    const SheetTable sheet = SheetOfLines(ShopTables::BoneShopSheet,
                                          {"Kind\tProductValue\tProbability\tDefaultPrice",
                                           "2\t-1\t30\t0",                  // the puppy kind's chance; nothing appended
                                           "0\t-1\t10\t0", "0\t-5\t25\t0",  // a later chance row wins
                                           "0\t3\t50\t20000", "1\t2\t40\t15000", "2\t1\t60\t80000",
                                           "\t7\t7\t7",  // passed over, and reading goes on
                                           "3\t0\t5\t30000", "4\t2\t35\t6000000000", "5\t-1\t10\t0", "5\t0\t70\t40000",
                                           "6\t1\t99\t99", "6\t-1\t99\t0", "-1\t1\t99\t99"});  // kinds outside 0..5
    // Kinds 6 and -1 must not throw here: their rows are dropped without an error and change none
    // of the six kinds.
    ShopTables::ReadBoneShop(sheet, *store);

    // The chance is copied when the array below is built, so the array has to come after the read.
    // The three lists are references into the store, while the expected values belong to the
    // struct.
    struct Kind {
        const char* name;
        int32_t chance, expectedChance;
        const Ints& products;
        const Ints& weights;
        const Longs& prices;
        Ints expectedProducts, expectedWeights;
        Longs expectedPrices;
    };
    // The entries follow kinds 0 to 5. Ticket gets 10 and then 25, so 25 stays; rambleTicket, mate
    // and equipment have no chance row and stay at 0. The equipment price of 6,000,000,000 again
    // needs 64 bits.
    const Kind kinds[] = {
        {"ticket",
         info.ticketProbability,
         25,
         info.ticketProductList,
         info.ticketProbabilityList,
         info.ticketDefaultPriceList,
         {3},
         {50},
         {20000}},
        {"rambleTicket",
         info.rambleTicketProbability,
         0,
         info.rambleTicketProductList,
         info.rambleTicketProbabilityList,
         info.rambleTicketDefaultPriceList,
         {2},
         {40},
         {15000}},
        // The lists read before are extended, not replaced.
        {"puppy",
         info.puppyProbability,
         30,
         info.puppyProductList,
         info.puppyProbabilityList,
         info.puppyDefaultPriceList,
         {9, 1},
         {9, 60},
         {9, 80000}},
        {"mate",
         info.mateProbability,
         0,
         info.mateProductList,
         info.mateProbabilityList,
         info.mateDefaultPriceList,
         {0},
         {5},
         {30000}},
        {"equipment",
         info.equipmentProbability,
         0,
         info.equipmentProductList,
         info.equipmentProbabilityList,
         info.equipmentDefaultPriceList,
         {2},
         {35},
         {6'000'000'000}},
        {"skill",
         info.skillProbability,
         10,
         info.skillProductList,
         info.skillProbabilityList,
         info.skillDefaultPriceList,
         {0},
         {70},
         {40000}},
    };
    for (const Kind& k : kinds) {
        // Adds the kind's name to a failure message, since the checks below are the same for all
        // six.
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.chance, k.expectedChance);
        EXPECT_EQ(k.products, k.expectedProducts);
        EXPECT_EQ(k.weights, k.expectedWeights);
        EXPECT_EQ(k.prices, k.expectedPrices);
    }
}

TEST_F(ShopTablesTest, FriendshipShopRowsByPositionAndAFailedSheetAddsNothing) {
    const char* header = "ProductIndex\tProductType\tProductValue\tProductProbability\tDefaultPrice";
    const SheetTable sheet = SheetOfLines(ShopTables::FriendshipShopSheet,
                                          {header, "0\t3\t0\t20\t100", "\t1\t1\t1\t1", "2\t0\t500000\t8\t200"});
    // The row with an empty ProductIndex is passed over and reading goes on, so the entry made
    // here plus data rows 1 and 3 give a size of 3.
    store->friendshipShopProbabilityInfoList.resize(1);
    ShopTables::ReadFriendshipShop(sheet, *store);

    const auto& list = store->friendshipShopProbabilityInfoList;
    ASSERT_EQ(list.size(), 3u);
    struct Case {
        // Refers into the store's vector, so the cases have to be used before another read can
        // grow the vector and move its elements.
        const FriendshipShopProbabilityInfo& row;
        Ints expected;
    };
    const Case cases[] = {{list[1], {0, 3, 0, 20, 100}}, {list[2], {2, 0, 500000, 8, 200}}};
    for (const Case& c : cases) {
        // The five fields are packed in column order, so one comparison covers the row and a
        // swapped pair shows up.
        const Ints actual = {c.row.productIndex, c.row.productType, c.row.productValue, c.row.productProbability,
                             c.row.defaultPrice};
        EXPECT_EQ(actual, c.expected);
    }

    // Row 1 is good and row 2 fails only in its last cell, when everything before it has been
    // readable.
    const SheetTable bad =
        SheetOfLines(ShopTables::FriendshipShopSheet, {header, "1\t1\t0\t10\t30", "1\t2\t0\t10\tmany"});
    EXPECT_EQ(ErrorOf([&] { ShopTables::ReadFriendshipShop(bad, *store); }),
              "XL1_063.FriendshipShopProduct, row 2, column 4 (DefaultPrice): \"many\" is not an integer");
    // The name list refers to the store's own vector, so this sees the state after the failed
    // read: 3, not 4.
    EXPECT_EQ(list.size(), 3u);
}
}  // namespace
