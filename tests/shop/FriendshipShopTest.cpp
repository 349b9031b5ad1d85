/*
 * Checks the friendship page, which shares a panel with the bone shop but sells for hearts, held
 * in friendPoint. Offers are drawn from one weighted row or loaded by hand, confirmed in
 * FriendshipBuyPop, and compared with the hearts, the goods and the rows of
 * friendshipShopProductList that a reload reads. Rerolls cost meat and double as in the bone shop,
 * but a set outlives midnight until a purchase checks the date. The last test enters the page from
 * the friend screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/random/Random.h"
#include "social/FriendPanelV2.h"
#include "tests/shop/CurrencyShopFixture.h"
#include "ui/PopupRef.h"

namespace {
class FriendshipShopTest : public CurrencyShopFixture {};

TEST_F(FriendshipShopTest, OneWeightedRowAnOfferAndTicketsOneToFiveAtThatManyTimesThePrice) {
    FriendshipShopProductSlot& slot = FriendshipShopProductSlot::Create(GameObject::Create("slots"), 0);
    const struct {
        float r;
        int kind, value, price;
    } bones[] = {{0.85f, 2, 10000, 50}, {1.0f, 2, 10000, 50}};
    // The first two rows end at 50 and 80, so 85 takes the bones row. The very top of the range,
    // 1.0, must still find that last row and not run past it.
    for (const auto& c : bones) {
        Random::SetNextValuesForTests({c.r});
        slot.ChangeProduct();
        EXPECT_EQ(slot.ProductIndex, c.kind) << c.r;
        EXPECT_EQ(slot.ProductValue, c.value);
        EXPECT_EQ(slot.ProductPrice, c.price);
    }
    std::set<int> quantities;
    for (int draw = 0; draw < 100; ++draw) {
        // Only the row is scripted, and the quantity comes from the seed. 50 is exactly the end of
        // the first band and still belongs to it.
        Random::SetNextValuesForTests({0.5f});
        slot.ChangeProduct();
        ASSERT_EQ(slot.ProductIndex, FriendshipShopProductSlot::SummonTicket) << "r 50 takes the first row";
        // The table price is for one ticket, so 3 tickets cost 300.
        ASSERT_EQ(slot.ProductPrice, slot.ProductValue * 100);
        quantities.insert(slot.ProductValue);
    }
    EXPECT_EQ(quantities, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Text(slot.productText), "\n\n" + std::to_string(slot.ProductValue));
}

TEST_F(FriendshipShopTest, BuysPayHeartsExactlyAndStaySoldOutAfterARestart) {
    struct Case {
        const char* name;
        int kind, type, value, price;
        std::function<int64_t()> granted;
        int64_t expected;
    };
    NewUserInfo& u = user();
    // The prices follow the table: 4 mini-game tickets at 30 make 120, and 2 summon tickets at 100
    // make 200. The bones row sells its whole 10,000 for 50.
    const Case cases[] = {
        {"10,000 bones", 2, 0, 10000, 50, [&] { return u.gold; }, 10000},
        {"4 recruit tickets", 1, 2, 4, 120, [&] { return int64_t{u.recruitGameCount}; }, 4},
        {"2 skill summon tickets", 0, 3, 2, 200, [&] { return int64_t{u.summonTicketList[3]}; }, 2},
    };
    BoneShopPanel& tab = BoneTab();
    tab.InitializeFriendshipShopPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FriendshipShopProductSlot& slot = FriendshipSlot(tab, 2);
        slot.LoadProductInfo(c.kind, c.type, c.value, c.price, false);
        // The saved row gets the same offer, because the reload below fills the slot from the save
        // and not from what the slot showed before.
        u.friendshipShopProductList[2] = {c.kind, c.type, c.value, c.price, false};
        u.friendPoint = c.price;
        const int64_t before = c.granted();
        slot.OnClickProduct();
        FriendshipBuyPop* pop = FriendshipBuyPop::Get();
        ASSERT_TRUE(Shown(pop));
        EXPECT_EQ(Text(pop->priceText), Formatter::FormatNumber(c.price, "N0"));
        pop->_OnClickBuyButton();
        EXPECT_EQ(c.granted(), before + c.expected);
        EXPECT_EQ(u.friendPoint, 0);
        EXPECT_EQ(startMissions->lastIndex, 21);
        EXPECT_TRUE(u.friendshipShopProductList[2].isSoldout);

        // What a restart loads again.
        tab.InitializeFriendshipShopPanel();
        // The slot is looked up again after the reload, so the check does not depend on the panel
        // keeping the same slot objects.
        EXPECT_TRUE(FriendshipSlot(tab, 2).IsSoldOut);
        EXPECT_TRUE(FriendshipSlot(tab, 2).soldoutImage->activeSelf());
        // 1000 hearts cover each price in the table of cases, so the refusal must come from the
        // sold-out state.
        u.friendPoint = 1000;
        FriendshipSlot(tab, 2).OnClickProduct();
        EXPECT_EQ(ErrorMessage(), "Already bought this product");
        root->public_popup_panel->gameObject().SetActive(false);
    }
}

TEST_F(FriendshipShopTest, TheBuyRechecksThePriceAndNeverLeavesNegativeHearts) {
    BoneShopPanel& tab = BoneTab();
    tab.InitializeFriendshipShopPanel();
    FriendshipShopProductSlot& slot = FriendshipSlot(tab, 0);
    slot.LoadProductInfo(2, 0, 10000, 50, false);
    user().friendPoint = 49;
    slot.OnClickProduct();
    EXPECT_EQ(ErrorMessage(), "Need more heart");
    root->public_popup_panel->gameObject().SetActive(false);
    user().friendPoint = 50;
    slot.OnClickProduct();
    ASSERT_TRUE(Shown(FriendshipBuyPop::Get()));
    // The hearts drop from 50 to 10 while the popup is open, so only a second check at the
    // confirmation can stop the sale.
    user().friendPoint = 10;
    // This offer's goods are bones, so an unchanged gold balance shows that nothing was granted.
    const int64_t gold = user().gold;
    FriendshipBuyPop::Get()->_OnClickBuyButton();
    EXPECT_EQ(ErrorMessage(), "Need more heart");
    EXPECT_EQ(user().friendPoint, 10);
    EXPECT_EQ(user().gold, gold);
    EXPECT_FALSE(slot.IsSoldOut);

    // Kind 7 matches no row, and its price equals the 10 hearts left, so only the unknown kind can
    // stop the sale. The popup still opens, and the refusal comes at the confirmation.
    slot.LoadProductInfo(7, 0, 1, 10, false);
    slot.OnClickProduct();
    ASSERT_TRUE(Shown(FriendshipBuyPop::Get()));
    FriendshipBuyPop::Get()->_OnClickBuyButton();
    EXPECT_EQ(user().friendPoint, 10) << "an offer of no known kind is not sold";
    EXPECT_FALSE(slot.IsSoldOut);
}

// Only a friendship purchase runs the friendship shop's daily check; opening it after midnight keeps the old set.
TEST_F(FriendshipShopTest, AfterMidnightTheSetStaysUntilTheNextFriendshipPurchase) {
    BoneShopPanel& tab = BoneTab();
    tab.InitializeFriendshipShopPanel();
    user().diamond = 50;
    tab._OnClickFriendshipShopResetButton();
    ASSERT_TRUE(Shown(FriendshipResetPop::Get()));
    FriendshipResetPop::Get()->_OnClickResetButton();
    ASSERT_EQ(user().diamond, 0);
    // The free draw and the paid reroll make 2, which prices the next reroll at 100.
    ASSERT_EQ(user().friendshipShopResetCount, 2);
    ASSERT_EQ(user().friendshipShopResetTime, Midnight.Ticks());

    server->servertime = DateTime(2024, 5, 2, 8, 0, 0);
    // Loading the set at 08:00 on the next day leaves the count and the price as they were, unlike
    // the bone tab, which redraws when opened after midnight.
    tab.InitializeFriendshipShopPanel();
    EXPECT_EQ(user().friendshipShopResetCount, 2);
    EXPECT_EQ(Text(tab.friendshipShopResetCostText), "100");
    FriendshipShopProductSlot& slot = FriendshipSlot(tab, 0);
    user().friendPoint = slot.ProductPrice;
    slot.OnClickProduct();
    FriendshipBuyPop::Get()->_OnClickBuyButton();
    // The purchase triggers the daily check: the count falls from 2 to 1, the price returns to 50,
    // and the end moves on to midnight of 3 May.
    EXPECT_EQ(user().friendshipShopResetCount, 1);
    EXPECT_EQ(Text(tab.friendshipShopResetCostText), "50");
    EXPECT_EQ(user().friendshipShopResetTime, Midnight.AddDays(1).Ticks());
    // Slot 0 was the one just bought, so a cleared flag shows that the redraw came after the sale
    // and replaced its row.
    EXPECT_FALSE(user().friendshipShopProductList[0].isSoldout) << "the new set is unsold";
    EXPECT_EQ(user().diamond, 0);
}

TEST_F(FriendshipShopTest, TheFriendScreensShopButtonOpensTheFriendshipPageAFrameLater) {
    FriendPanelV2* friends = PopupRef::inst()->Get<FriendPanelV2>(FriendPanelV2::PopupName);
    ASSERT_TRUE(friends);
    friends->Show(50);
    user().friendPoint = 345;
    friends->_OnClickFriendShop();
    EXPECT_FALSE(Shown(friends));
    New_shop_panel* shop = New_shop_panel::Instance();
    ASSERT_TRUE(shop && shop->gameObject().activeInHierarchy());
    EXPECT_EQ(shop->current_menu_index, New_shop_panel::BoneMenu);
    BoneShopPanel& tab = *shop->boneShopTab.Get();
    // The shop first opens on the bone page, and the switch to the friendship page follows in the
    // next frame, so the pages are checked on both sides of the step.
    EXPECT_TRUE(tab.boneShopPanel->activeSelf());
    Step();
    EXPECT_TRUE(tab.friendshipShopPanel->activeInHierarchy());
    EXPECT_FALSE(tab.boneShopPanel->activeSelf());
    EXPECT_EQ(tab.friendPointText->text, "345");
    // An index of -1 marks a row not drawn, so this shows that the page was filled and not merely
    // made visible.
    EXPECT_GE(user().friendshipShopProductList[5].productIndex, 0);
}
}  // namespace
