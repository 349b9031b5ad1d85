/*
 * Checks the cards of the shop's meat tab: their order in the grid, the free card's claims and the
 * one-time packages. The tests open the tab over the fixture's 13 rows, act on a card by a tap or
 * a direct call, and then read the balances and the price text. Where a price depends on time or
 * on a claim just made, frames are stepped or the card is refreshed before the text is read.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "shop/ADManager.h"
#include "tests/shop/ShopTabsFixture.h"
#include "tests/support/ReadyAds.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
class ShopObjectTest : public ShopTabsFixture {
protected:
    void SetUp() override {
        ShopTabsFixture::SetUp();
        // Advertisement state is shared between tests, so it is cleared before and after.
        ADManager::ResetForTests();
        Step();
    }
    void TearDown() override {
        ADManager::ResetForTests();
        ShopTabsFixture::TearDown();
    }

    New_shop_panel& MeatTab() {
        New_shop_panel& shop = OpenShop();
        shop.On_Click_menu(New_shop_panel::MeatMenu, true);
        return shop;
    }
    static std::string Price(const ShopObject& card) { return card.priceText->text; }
    static bool Clickable(const ShopObject& card) {
        return card.purchaseButton->gameObject().GetComponent<Button>()->interactable;
    }
};

TEST_F(ShopObjectTest, TheSecondColumnOfTheGridListsTheRowsFromSevenOn) {
    New_shop_panel& shop = MeatTab();
    std::vector<int> rows;
    for (const ObjectRef<ShopObject>& card : shop.meatShopObjectList) rows.push_back(card->productData.index);
    // After the free row 0, rows of the two columns alternate: 1 with 7, 2 with 8, up to 6 with
    // 12.
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12}));
    shop.On_Click_menu(New_shop_panel::MeatMenu, false);
    EXPECT_EQ(shop.meatShopObjectList.size(), 13u) << "cards are only ever added";
}

TEST_F(ShopObjectTest, TheFreeCardPaysOnceFreeThenOnceForAnAdvertisement) {
    ShopObject& card = *MeatTab().meatShopObjectList[0];
    EXPECT_EQ(Price(card), "Free");
    const int64_t meat = user().diamond;
    ASSERT_TRUE(UiInput::TapButton("shopObject/purchaseButton"));
    // 30 is the fixture's reward value for row 0.
    EXPECT_EQ(user().diamond - meat, 30);
    EXPECT_EQ(user().freeMeatCount, 0);
    Step();
    EXPECT_EQ(Price(card), "AD ( 1/1 )");
    EXPECT_TRUE(Clickable(card));
    const ReadyAds ads(0);
    card.GetReward();
    ads.Deliver();
    EXPECT_EQ(user().diamond - meat, 60);
    EXPECT_EQ(user().freeMeatAdCount, 0);
    Step();
    EXPECT_EQ(Price(card), "AD ( 0/1 )");
    EXPECT_FALSE(Clickable(card));
    // With both claims spent, another call must leave the balance alone and only show the notice.
    card.GetReward();
    EXPECT_EQ(Text(root->public_popup_panel->infoText), "You have no ad count");
    EXPECT_EQ(user().diamond - meat, 60);
}

TEST_F(ShopObjectTest, AnAdvertisementClaimWithClaimsLeftCountsDownThreeMinutes) {
    ShopObject& card = *MeatTab().meatShopObjectList[0];
    user().freeMeatCount = 0;
    // Two claims, so that one remains after the first; only then is there something to count down
    // to.
    user().freeMeatAdCount = 2;
    const ReadyAds ads(0);
    card.GetReward();
    ads.Deliver();
    card.UpdateFreeMeat();
    EXPECT_EQ(Price(card), "3:00");
    StepSeconds(60.5);
    // 180 - 60.5 leaves 119.5 seconds, shown without the fraction as 1:59.
    EXPECT_EQ(Price(card), "1:59");
    // 120 more seconds pass the remaining 119.5, and the card offers its last claim.
    server->servertime = server->servertime.AddSeconds(120);
    Step();
    EXPECT_EQ(Price(card), "AD ( 1/1 )");
}

TEST_F(ShopObjectTest, AMeatPackagePaysBonesAndDoubleMeatOnceThenItsCoverBlocksIt) {
    New_shop_panel& shop = MeatTab();
    ShopObject& card = *shop.meatShopObjectList[2];
    ASSERT_EQ(card.productData.index, 7);
    EXPECT_FALSE(card.cover->activeSelf());
    EXPECT_EQ(Price(card), "$ 0.99") << "before the store is ready";
    card.OnClickPurchase();
    const int64_t gold = user().gold;
    const int64_t paid = user().paidDiamond;
    // Runs the grant action that the click left behind, without a store report.
    IAPFunctions::OnBuySuccessProccess();
    EXPECT_EQ(user().gold - gold, 1'000'000);
    // The row's value is 500 and the package pays it twice.
    EXPECT_EQ(user().paidDiamond - paid, 1'000);
    // Counts are keyed by the row index as text; the limit of 1 has dropped to 0.
    EXPECT_EQ(user().meatPackageCountdic["7"], 0);
    EXPECT_TRUE(card.cover->activeSelf());
}
}  // namespace
