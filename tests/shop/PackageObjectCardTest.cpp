/*
 * Checks package cards as the shop panel draws them: which card of a chain is visible, when a card
 * is sold out, which prices it prints and what a purchase changes in the save. The panel tests
 * seed the save, the product table or the store catalog, open the package menu and read the cards
 * back. A purchase passes through static fields of IAPFunctions: the press fills thisProductData,
 * and calling OnBuySuccessProccess performs the grant. The last two tests need no panel; they
 * build cards directly or format the reward texts of a product record.
 */
#include <string>
#include <vector>

#include "tests/shop/ShopTabsFixture.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
using PackageObjectCardTest = ShopTabsFixture;

TEST_F(PackageObjectCardTest, AChainStepShowsOnceItsPredecessorSoldOutAndTheDailyResetHidesItAgain) {
    Step();
    // The list holds one purchase count per card number, 0 to 64, so writing 1 to slot 30 marks
    // card 30 as bought once.
    user().packagePurchaseList.assign(65, 0);
    user().packagePurchaseList[30] = 1;
    New_shop_panel& shop = OpenShop();
    shop.On_Click_menu(New_shop_panel::PackageMenu, true);
    shop._OnClickPackageTab(1);
    // The first step sold out gives way to the second.
    EXPECT_TRUE(SoldOut(PackageCard(shop, 30)));
    EXPECT_FALSE(Shown(PackageCard(shop, 30)));
    EXPECT_TRUE(Shown(PackageCard(shop, 31)));
    EXPECT_FALSE(SoldOut(PackageCard(shop, 31)));
    EXPECT_FALSE(Shown(PackageCard(shop, 32))) << "two steps on";
    EXPECT_EQ(PackageCard(shop, 30).limitText->text, "( 1 / 1 )");

    // The server clock runs over midnight: the daily reset zeroes the daily cards' counts.
    server->servertime = DateTime(2024, 5, 1, 23, 59, 57);
    // Starting at 23:59:57, this second and the two below bring the server clock to midnight. The
    // countdown has to be read in between, while the old day still runs.
    StepSeconds(1);
    EXPECT_EQ(PackageCard(shop, 31).LimitTimeText->text, "00:00:01");
    StepSeconds(2);
    EXPECT_EQ(user().packagePurchaseList[30], 0);
    // The save is already reset here; the menu is opened again before the cards' visibility is
    // read, so the checks look at freshly drawn cards.
    shop.On_Click_menu(New_shop_panel::PackageMenu, false);
    EXPECT_FALSE(Shown(PackageCard(shop, 31)));
    EXPECT_TRUE(Shown(PackageCard(shop, 30)));
    EXPECT_FALSE(SoldOut(PackageCard(shop, 30)));
}

TEST_F(PackageObjectCardTest, ABoughtCardCountsGrantsAndShowsTheNextStep) {
    New_shop_panel& shop = OpenShop();
    shop.On_Click_menu(New_shop_panel::PackageMenu, true);
    PackageObject& card = PackageCard(shop, 36);
    card.OnClickPurchase();
    // An ASSERT, because the next line dereferences the optional and an empty one must stop the
    // test first.
    ASSERT_TRUE(IAPFunctions::thisProductData.has_value());
    EXPECT_EQ(IAPFunctions::thisProductData->index, 36);
    // Read after the press and before the grant, so the difference of 100 below belongs to the
    // grant alone.
    const int64_t gold = user().gold;
    // The pipeline runs the grant action once the purchase was recorded.
    IAPFunctions::OnBuySuccessProccess();
    EXPECT_EQ(user().gold - gold, 100);
    EXPECT_EQ(user().packagePurchaseList[36], 1);
    // The reference was taken before the purchase: the same card object changes its state without
    // the shop being opened again.
    EXPECT_TRUE(SoldOut(card));
    EXPECT_FALSE(Shown(card));
    EXPECT_TRUE(Shown(PackageCard(shop, 37)));
}

TEST_F(PackageObjectCardTest, TheCrossedOutPriceIsTheStorePriceOverItsSalePercent) {
    New_shop_panel& shop = OpenShop();
    shop.On_Click_menu(New_shop_panel::PackageMenu, true);
    // The built-in text has spaces around the dollar sign, the catalog text " $9.99" has none, so
    // the two sources can be told apart for the same amount.
    EXPECT_EQ(PackageCard(shop, 4).purchaseText->text->text, " $ 9.99") << "before the store is ready";

    struct Case {
        int card;
        std::string price;
        // The decimal goes into the catalog as the plain amount, while the expected earlier price
        // is a whole number without a currency sign.
        const char* decimal;
        std::string before;
    };
    const Case cases[] = {
        {4, "$9.99", "9.99", "25"},
        {5, "$2.99", "2.99", "7"},
        {0, "$0.99", "0.99", "4"},
        {7, "$4.99", "4.99", "10"},
    };
    std::string catalog;
    for (const Case& c : cases) {
        // Entries after the first get a leading comma. Card 4 becomes an entry with id package.4,
        // priceText $9.99 and price 9.99.
        catalog += std::string(catalog.empty() ? "" : ",") + R"({"id":"package.)" + std::to_string(c.card) +
                   R"(","priceText":")" + c.price + R"(","price":")" + c.decimal + R"(","currency":"USD"})";
    }
    ASSERT_TRUE(Store::SetCatalogForTests(R"({"products":[)" + catalog + "]}"));
    // Card 3 is left out of the catalog, so this marker text survives only if the redraw does not
    // write its earlier price.
    PackageCard(shop, 3).beforePurchaseText->SetText("as built");
    shop.InitializePackagePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(PackageCard(shop, c.card).purchaseText->text->text, c.price);
        EXPECT_EQ(PackageCard(shop, c.card).beforePurchaseText->text->text, c.before);
    }
    EXPECT_EQ(PackageCard(shop, 3).beforePurchaseText->text->text, "as built") << "the store does not know it";
}

TEST_F(PackageObjectCardTest, OwnedAdRemovalAndAMonthlyBuffSellOut) {
    Step();
    user().adRemove = 1;
    // The buff's end is stored as ticks on the server clock, three days ahead. Moving that clock
    // four days on leaves the end one day in the past, so card 14 is for sale again after the
    // redraw.
    user().autobuffmonth = ServerManager::ServerTime().AddDays(3).Ticks();
    New_shop_panel& shop = OpenShop();
    shop.On_Click_menu(New_shop_panel::PackageMenu, true);
    EXPECT_TRUE(SoldOut(PackageCard(shop, 0)));
    EXPECT_FALSE(SoldOut(PackageCard(shop, 1)));
    EXPECT_TRUE(SoldOut(PackageCard(shop, 14)));
    server->servertime = server->servertime.AddDays(4);
    shop.InitializePackagePanel();
    EXPECT_FALSE(SoldOut(PackageCard(shop, 14)));
}

TEST_F(PackageObjectCardTest, TheShopListHidesASoldOutCardItDoesNotShow) {
    // The Google Play id g.40 appears in both texts and ties the list row, with its show value of
    // False, to card 40.
    Store::SetCatalogForTests(R"({"products":[{"id":"package.40","storeIDs":[{"store":"GooglePlay","id":"g.40"}]}]})");
    QuorShopPackage::SetData(R"([{"ios":"a.40","android":"g.40","show":"False","sale":"true"}])");
    user().packagePurchaseList.assign(65, 0);
    user().packagePurchaseList[40] = 1;
    New_shop_panel& shop = OpenShop();
    shop.On_Click_menu(New_shop_panel::PackageMenu, true);
    shop._OnClickPackageTab(1);
    EXPECT_FALSE(Shown(PackageCard(shop, 40)));
    EXPECT_TRUE(Shown(PackageCard(shop, 41)));
}
}  // namespace

namespace {
TEST_F(PackageObjectCardTest, PickupCardsCountUnderTheirBanner) {
    GameObject& parent = GameObject::Create("pickupCards");
    // Both cards use product row 63 and differ only in the banner number, which is the text key of
    // the count in the save.
    PackageObject& under7 = PackageObject::Create(parent, 63, 7);
    PackageObject& under8 = PackageObject::Create(parent, 63, 8);
    // With a limit of 2, the two grants below sell out the card of banner 7.
    store->packageProductDataList[63].limit = 2;
    for (PackageObject* card : {&under7, &under8}) card->InitializeObject(&store->packageProductDataList[63]);
    under7.GetReward();
    under7.GetReward();
    EXPECT_EQ(user().pickupPackageCountdic["7"][1], 2);
    EXPECT_TRUE(SoldOut(under7));
    EXPECT_GE(user().pickupPackageCountdic["7"].size(), 64u) << "padded past the card number";
    // Initialized again after the other banner's grants, so a count shared between banners would
    // show up here.
    under8.InitializeObject(nullptr);
    EXPECT_EQ(user().pickupPackageCountdic["8"][1], 0);
    EXPECT_FALSE(SoldOut(under8));
}

TEST(ProductDataTexts, TheRecordTextsNameEachRewardWithItsIndexAndARunsKind) {
    // The kind list has an entry for the runs of code 4 alone, in their order: the first run takes
    // kind 2 and gives 4_1001_2, the second takes kind 0. Code 1 gets no kind suffix.
    ProductData package;
    package.rewardTypeList = {1, 4, 4};
    package.rewardIndexList = {0, 1001, 1002};
    package.rewardEquipmentTypeList = {2, 0};
    package.rewardValueList = {500, 1, 2};
    EXPECT_EQ(package.GetRewardTypeList(), "1_0,4_1001_2,4_1002_0");
    EXPECT_EQ(package.GetRewardValueList(), "500,1,2");
    ProductData meat;
    // Without an index list the text holds the bare codes, with no underscore part.
    meat.rewardTypeList = {1, 0};
    meat.rewardValueList = {300, 300000};
    EXPECT_EQ(meat.GetRewardTypeList(), "1,0");
    EXPECT_EQ(meat.GetRewardValueList(), "300,300000");
}
}  // namespace
