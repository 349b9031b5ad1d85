/*
 * Follows the bone shop's offer set through its life: the free first draw, paid rerolls, the free
 * redraw after server midnight and the reload of a saved set. The tests open the tab with BoneTab,
 * change the meat or the server clock, and compare the slots with the parallel lists in the user
 * data. boneShopResetCount ties draws to prices: a draw raises it, and the next reroll costs 50 at
 * count 1, 100 at 2 and 200 at 3.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/data/DataFixture.h"
#include "tests/shop/CurrencyShopFixture.h"
#include "ui/MaintenancePop.h"

namespace {
class BoneShopPanelTest : public CurrencyShopFixture {};

TEST_F(BoneShopPanelTest, ANewPlayerGetsSixOffersForFreeAndTheFirstRerollCostsFifty) {
    user().diamond = 0;
    // A new save holds 16 entries, more than the six slots, which reads as a set not yet drawn, so
    // opening the tab replaces it.
    ASSERT_EQ(user().boneShopProductIndexList.size(), 16u);
    // The log must exist before the tab opens, because the opening itself makes the free draw.
    RecordingItemLog logs;
    BoneShopPanel& tab = BoneTab();
    using Log = RecordingItemLog::Log;
    EXPECT_EQ(logs.taken, (std::vector<Log>{{ItemInfoType::Meat, 0, ItemRoute::ResetBoneshop}}))
        << "the free draw is spent and logged as well";
    EXPECT_EQ(user().boneShopProductIndexList.size(), 6u);
    for (int i = 0; i < BoneShopPanel::Slots; ++i) {
        SCOPED_TRACE(i);
        const BoneShopProductSlot& slot = BoneSlot(tab, i);
        EXPECT_GE(slot.ProductIndex, 0);
        // Mates have a weight of 10 in the table, yet a draw that lands on them is made again.
        EXPECT_NE(slot.ProductIndex, BoneShopProductSlot::Mate);
        EXPECT_EQ(user().boneShopProductIndexList[i], slot.ProductIndex);
        EXPECT_EQ(user().boneShopProductPriceList[i], slot.ProductPrice);
        EXPECT_FALSE(user().boneShopSoldOutList[i]);
    }
    EXPECT_EQ(user().diamond, 0);
    EXPECT_EQ(user().boneShopResetCount, 1);
    EXPECT_EQ(Text(tab.boneShopResetCostText), "50");
    // The stored time is the end of the set, the next server midnight, and not the moment of the
    // draw.
    EXPECT_EQ(user().boneshopResetTime, Midnight.Ticks());
    EXPECT_TRUE(tab.boneShopPanel->activeSelf());
    EXPECT_FALSE(tab.friendshipShopPanel->activeSelf());
    server->servertime = DateTime(2024, 5, 1, 21, 0, 0);
    Step();
    EXPECT_EQ(Text(tab.boneShopResetTimeText), "02:59:59 to reset") << "a frame after 21:00";
}

TEST_F(BoneShopPanelTest, RerollsCostFiftyThenDoubleUntilTheMeatRunsOut) {
    BoneShopPanel& tab = BoneTab();
    user().diamond = 1000;
    RecordingItemLog logs;
    for (const int64_t price : {50, 100, 200, 400}) {
        SCOPED_TRACE(price);
        const int64_t before = user().diamond;
        // Prices stand for the whole set here: kinds repeat easily between two draws, but six
        // prices with random factors hardly do.
        const std::vector<int64_t> prices = user().boneShopProductPriceList;
        tab._OnClickResetButton();
        BoneResetPop* pop = BoneResetPop::Get();
        ASSERT_TRUE(Shown(pop));
        EXPECT_EQ(user().diamond, before) << "nothing is paid before the confirmation";
        pop->_OnClickResetButton();
        EXPECT_FALSE(Shown(pop));
        EXPECT_EQ(user().diamond, before - price);
        EXPECT_NE(user().boneShopProductPriceList, prices);
        EXPECT_EQ(Text(tab.boneShopResetCostText), Formatter::FormatNumber(price * 2, "N0"));
    }
    EXPECT_EQ(user().boneShopResetCount, 5);
    // 1000 less 50, 100, 200 and 400 leaves 250, and the free draw plus four rerolls make the
    // count 5.
    EXPECT_EQ(user().diamond, 250);
    using Log = RecordingItemLog::Log;
    EXPECT_EQ(logs.taken, (std::vector<Log>{{ItemInfoType::Meat, 50, ItemRoute::ResetBoneshop},
                                            {ItemInfoType::Meat, 100, ItemRoute::ResetBoneshop},
                                            {ItemInfoType::Meat, 200, ItemRoute::ResetBoneshop},
                                            {ItemInfoType::Meat, 400, ItemRoute::ResetBoneshop}}));

    const std::vector<int32_t> offers = user().boneShopProductIndexList;
    // The next reroll costs 800 and 250 is left. The button refuses before its popup opens, and
    // the direct call below must refuse too, without touching meat, count, offers or log.
    tab._OnClickResetButton();
    EXPECT_EQ(ErrorMessage(), "Need more meat");
    EXPECT_FALSE(Shown(BoneResetPop::Get()));
    tab.ResetBoneShopProduct();
    EXPECT_EQ(user().diamond, 250);
    EXPECT_EQ(user().boneShopResetCount, 5);
    EXPECT_EQ(user().boneShopProductIndexList, offers);
    EXPECT_EQ(logs.taken.size(), 4u);
}

TEST_F(BoneShopPanelTest, PaidMeatGoesFirstAndTheMaintenanceButtonRerollsThroughTheShop) {
    // Called for its effect: it opens the shop and makes the free draw, so the reroll below is the
    // second draw and costs 50.
    BoneTab();
    user().paidDiamond = 30;
    user().diamond = 100;
    MaintenancePop& maintenance = GameObject::Create("maintenancePop").AddComponent<MaintenancePop>();
    maintenance._OnClickResetButton();
    // The 50 is split: all 30 paid meat goes first, then 20 of the 100 free meat, which leaves 80.
    EXPECT_EQ(user().paidDiamond, 0);
    EXPECT_EQ(user().diamond, 80);
    EXPECT_EQ(user().boneShopResetCount, 2);
}

// After midnight the bone tab draws again for free, however many rerolls were paid for just before.
TEST_F(BoneShopPanelTest, ServerMidnightRedrawsTheBoneShopForFreeOnItsNextOpening) {
    server->servertime = DateTime(2024, 5, 1, 23, 58, 0);
    BoneShopPanel& tab = BoneTab();
    user().diamond = 1000;
    tab.ResetBoneShopProduct();
    tab.ResetBoneShopProduct();
    // Two rerolls at 50 and 100 take 150 from 1000.
    ASSERT_EQ(user().diamond, 850);
    ASSERT_EQ(Text(tab.boneShopResetCostText), "200");
    const std::vector<int64_t> prices = user().boneShopProductPriceList;

    OpenShop().On_Click_menu(New_shop_panel::BoneMenu, false);
    EXPECT_EQ(user().boneShopProductPriceList, prices) << "before midnight the set stays";
    server->servertime = DateTime(2024, 5, 2, 0, 1, 0);
    OpenShop().On_Click_menu(New_shop_panel::BoneMenu, false);
    EXPECT_EQ(user().diamond, 850);
    EXPECT_EQ(user().boneShopResetCount, 1);
    EXPECT_EQ(Text(tab.boneShopResetCostText), "50");
    EXPECT_NE(user().boneShopProductPriceList, prices);
    // The new end is counted from the server's new day, 2 May, so it is midnight of 3 May.
    EXPECT_EQ(user().boneshopResetTime, Midnight.AddDays(1).Ticks());
}

// A load redraws a set only when it was never drawn: slot 0 cleared (the daily reset does it to both shops) or an
// old save's list longer than six.
TEST_F(BoneShopPanelTest, ALoadRedrawsOnlyASetThatReadsAsNotDrawn) {
    BoneShopPanel& tab = BoneTab();
    tab.InitializeFriendshipShopPanel();
    user().diamond = 0;
    const std::vector<int64_t> prices = user().boneShopProductPriceList;
    // Count 3 prices the next reroll at 200. A redraw would put the count back to 1 and the text
    // to 50, so an unchanged 200 shows that the load only read the set.
    user().boneShopResetCount = 3;
    user().friendshipShopResetCount = 3;
    tab.InitializeBoneShopPanel();
    tab.InitializeFriendshipShopPanel();
    EXPECT_EQ(user().boneShopProductPriceList, prices);
    EXPECT_EQ(Text(tab.boneShopResetCostText), "200");
    EXPECT_EQ(Text(tab.friendshipShopResetCostText), "200");

    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    // The first case clears slot 0 in both shops, though the friendship shop is loaded only after
    // the loop. The second adds a valid entry to a full set, so the length alone must trigger the
    // redraw.
    const Case cases[] = {
        {"slot 0 cleared",
         [&] {
             user().boneShopProductIndexList[0] = -1;
             user().friendshipShopProductList[0].productIndex = -1;
         }},
        {"seven valid entries", [&] { user().boneShopProductIndexList.push_back(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The redraw of the previous case left the count at 1, so it is raised again to make the
        // reset visible.
        user().boneShopResetCount = 3;
        c.damage();
        tab.InitializeBoneShopPanel();
        EXPECT_EQ(user().boneShopProductIndexList.size(), 6u);
        EXPECT_GE(user().boneShopProductIndexList[0], 0);
        EXPECT_EQ(user().boneShopResetCount, 1);
        EXPECT_EQ(Text(tab.boneShopResetCostText), "50");
    }
    tab.InitializeFriendshipShopPanel();
    EXPECT_GE(user().friendshipShopProductList[0].productIndex, 0);
    EXPECT_EQ(user().friendshipShopResetCount, 1);
    EXPECT_EQ(user().diamond, 0);
}
}  // namespace
