/*
 * Tests the pickup banners, the shop's pages and tabs, the odds panel and the waiting terms of
 * advertisements. OpenEvents feeds the event settings that decide which banners exist, so it is
 * called before the shop is opened or a banner is pulled. The pager tests then compare the button
 * strip, the page objects and the static name list, which must agree in order because a page is
 * addressed by its position. The advertisement test moves the server clock by hand to make a term
 * run down.
 */
#include <gtest/gtest.h>

#include "growth/PickupSummon.h"
#include "growth/SummonBottomMenuList.h"
#include "shop/ADManager.h"
#include "tests/growth/ShopFixture.h"
#include "tests/support/ReadyAds.h"

namespace {
class PickupAndShopTest : public ShopFixture {
protected:
    // The events of these names open now, the others closed.
    static void OpenEvents(const std::vector<std::string>& open) {
        // All three banners are written with the same start and end, so only the onoff value tells
        // an open event from a closed one.
        std::string json = "[";
        for (const char* name : {"pickup_paladin", "pickup_detective", "pickup_spacedog"}) {
            const bool on = std::find(open.begin(), open.end(), name) != open.end();
            // The text is longer than the opening bracket only once an entry has been written, so
            // the first entry gets no comma before it.
            if (json.size() > 1) json += ",";
            json += std::string(R"({"eventname":")") + name +
                    R"(","starttime":"2024-01-01T00:00:00Z","endtime":"2024-05-11T09:30:00Z","onoff":")" +
                    (on ? "on" : "off") + R"("})";
        }
        EventSettings::SetData(json + "]");
    }

    std::vector<std::string> StripNames(const New_shop_panel& shop) const {
        std::vector<std::string> names;
        for (const ObjectRef<SummonBottomMenuList>& button : shop.summonPanel->BS_buttons)
            names.push_back(button->bb_names);
        return names;
    }

    std::vector<std::string> PageNames(const New_shop_panel& shop) const {
        std::vector<std::string> names;
        for (const ObjectRef<GameObject>& page : shop.summon_object_transform_list) names.push_back(page->name);
        return names;
    }
};

TEST_F(PickupAndShopTest, PricesByPullCount) {
    // 1, 10 and 35 are the sizes on sale. The 35 costs as much as thirty single pulls, and a count
    // that is not on sale, such as 30 or 0, gets the price 9,999,999.
    const std::pair<int, int64_t> cases[] = {{1, 100}, {10, 1000}, {35, 3000}, {30, 9999999}, {0, 9999999}};
    for (const auto& [count, price] : cases) EXPECT_EQ(PickupSummon::Price(count), price) << count;
}

TEST_F(PickupAndShopTest, EverySixHundredPullsPayOneFeaturedPuppy) {
    PickupSummon& page = PickupSummon::Create(*MainCanvasRef::instance()->middleParent.Get(), "pickup_paladin", 301);
    // 1,250 holds two full rewards of 600 and 50 over: the claims show 650, then 50, and the third
    // claim changes nothing.
    user().pickupSummonCount["pickup_paladin"] = 1250;
    page.UpdatePickupCount(false);
    EXPECT_EQ(Text(page.pickupCount), "1250 / 600");
    EXPECT_TRUE(page.alarm->activeSelf());
    const struct {
        const char* shown;
        bool ready;
        int copies;
    } claims[] = {{"650 / 600", true, 1}, {"50 / 600", false, 2}, {"50 / 600", false, 2}};
    for (const auto& claim : claims) {
        page._OnClickMaxReward();
        EXPECT_EQ(Text(page.pickupCount), claim.shown);
        EXPECT_EQ(page.alarm->activeSelf(), claim.ready);
        EXPECT_EQ(Data::pbData.userPuppyInfoList[4].exp, claim.copies);
    }
    // Claims are counted apart from the pulls, so the total of pulls need not be reduced to show
    // what is left.
    EXPECT_EQ(user().pickupSummonRewardCount["pickup_paladin"], 2);
}

TEST_F(PickupAndShopTest, APickupPullNeedsItsEventAndItsPrice) {
    PickupSummon& page = PickupSummon::Create(*MainCanvasRef::instance()->middleParent.Get(), "pickup_paladin", 301);
    // Covers one ten-pull of 1,000 and leaves 200, so the last click fails on the price and the
    // first one on the closed event alone.
    user().diamond = 1200;
    page._OnClickSummon(10);
    EXPECT_EQ(user().diamond, 1200) << "the event is closed";
    OpenEvents({"pickup_paladin"});
    page._OnClickSummon(10);
    EXPECT_EQ(user().diamond, 200);
    EXPECT_EQ(user().pickupSummonCount["pickup_paladin"], 10);
    EXPECT_EQ(user().summonExpList[0], 0) << "pickups give the puppy card no experience";
    EXPECT_TRUE(Summon_result_panel::IsOpen());
    EXPECT_TRUE(result->pickupButtons->activeSelf());
    StepSeconds(2);
    page._OnClickSummon(10);
    EXPECT_EQ(user().diamond, 200) << "short of 1,000";
}

TEST_F(PickupAndShopTest, PickupsPullOnTheOddsOfLevelEightOrTheHigherPuppyLevel) {
    OpenEvents({"pickup_paladin"});
    PickupSummon& page = PickupSummon::Create(*MainCanvasRef::instance()->middleParent.Get(), "pickup_paladin", 301);
    // The odds level is the larger of 8 and the puppy summon level: level 3 pulls at 8, level 9 at
    // 9.
    const std::pair<int, int> cases[] = {{3, 8}, {9, 9}, {10, 10}};
    for (const auto& [level, odds] : cases) {
        user().summonLevelList[0] = level;
        // Exactly the price of one pull, so a balance of 0 shows that the pull went through.
        user().diamond = 100;
        StepSeconds(3);
        page._OnClickSummon(1);
        EXPECT_EQ(user().diamond, 0) << level;
        EXPECT_EQ(summons->summon_Probability_Table.levelList.front(), odds) << level;
    }
}

TEST_F(PickupAndShopTest, TheStripHoldsTheOpenBannersAfterTheFourPages) {
    OpenEvents({"pickup_paladin", "pickup_spacedog"});
    New_shop_panel& shop = OpenShop();
    EXPECT_EQ(SummonPanel::bb_names,
              (std::vector<std::string>{"skill", "puppy", "equip", "luckybox", "pickup_paladin", "pickup_spacedog"}));
    EXPECT_EQ(StripNames(shop), SummonPanel::bb_names) << "the closed banner's button is gone";
    EXPECT_EQ(PageNames(shop),
              (std::vector<std::string>{"New_summon_object_3", "New_summon_object_0", "New_summon_object_2", "luckybox",
                                        "pickup_paladin", "pickup_spacedog"}));
    SummonPanel& pager = *shop.summonPanel.Get();
    // Out-of-range pages go to the far end and are not taken modulo the count: with six pages, 9
    // shows page 0 and not 3, and -1 shows page 5.
    const std::pair<int, int> pages[] = {{9, 0}, {-1, 5}, {3, 3}};
    for (const auto& [asked, shown] : pages) {
        pager.SetSummonPageImmediatley(asked);
        EXPECT_EQ(pager.lastSummonPageIndex, shown) << asked;
    }
    pager.SetSummonPageImmediatley(std::string("pickup_detective"));
    EXPECT_EQ(pager.lastSummonPageIndex, 5) << "an unknown name shows the last page";
}

TEST_F(PickupAndShopTest, TheArrowsWrapAroundAndSkipHiddenButtons) {
    OpenEvents({"pickup_paladin"});
    New_shop_panel& shop = OpenShop();
    SummonPanel& pager = *shop.summonPanel.Get();
    // The equipment summon is locked: the pickup button hides, so the lucky-box page wraps to the skill card.
    pager.SetSummonPageImmediatley(3);
    // The next page would be 4, the hidden pickup button, so the step goes on past the end to 0.
    pager._OnClickMBA(1);
    EXPECT_EQ(pager.lastSummonPageIndex, 0);
    // Backwards from 0 the wrap meets page 4 first, skips it as well and stops at 3.
    pager._OnClickMBA(-1);
    EXPECT_EQ(pager.lastSummonPageIndex, 3);
}

TEST_F(PickupAndShopTest, TheShopCreatesItsCardsOnceAndKeepsTheSummonTabForALockedTab) {
    New_shop_panel& shop = OpenShop();
    ASSERT_EQ(shop.summon_object_list.size(), 4u);
    EXPECT_FALSE(shop.summon_object_list[1]->gameObject().activeSelf()) << "the mate card hides itself";
    shop.On_Click_menu(2, true);
    EXPECT_EQ(shop.current_menu_index, 0) << "the bone tab is locked";
    EXPECT_TRUE(shop.shop_panel_list[0]->activeSelf());
    // The first call closes the shop; the second must not act as a toggle and open it again.
    MainCanvasRef::instance()->SetPanelVisible("new_shop_Panel", 0);
    MainCanvasRef::instance()->SetPanelVisible("new_shop_Panel", 0);
    EXPECT_FALSE(shop.gameObject().activeSelf()) << "a close of a closed shop keeps it closed";
    // Opening again reuses the cards, so the list stays at four.
    OpenShop();
    EXPECT_EQ(shop.summon_object_list.size(), 4u);
}

TEST_F(PickupAndShopTest, TheOddsPanelWrapsItsLevelsAndColoursItsGrades) {
    New_shop_panel& shop = OpenShop();
    Card(SummonManager::Puppy).On_Click_probability();
    EXPECT_TRUE(shop.probability_panel->activeSelf());
    EXPECT_EQ(Text(shop.prob_level_text), "Summon Puppy Lv.1");
    EXPECT_EQ(Text(shop.prob_value_text_list[0]), "<color=#dddddd>70.000%</color>");
    // Levels run from 1 to 10 in a ring, so one step down from 1 gives 10 and one step up from
    // there gives 1.
    shop.On_Click_prob_move(-1);
    EXPECT_EQ(shop.current_level_lndex, 10);
    shop.On_Click_prob_move(1);
    EXPECT_EQ(shop.current_level_lndex, 1);
    EXPECT_EQ(New_shop_panel::Get_Grade_color_value(5), "dddddd");
}

TEST_F(PickupAndShopTest, AdvertisementTermsLiveInTheSaveByPlacementName) {
    const ReadyAds ads(0);
    EXPECT_TRUE(user().adTermDict.empty());
    // Asking for a term has a side effect: it adds the placement to the dictionary. The lookup
    // with at() below would throw if the entry were not there.
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::GetMeat));
    EXPECT_EQ(user().adTermDict.at("GetMeat"), 0) << "added with 0 at first touch";

    ADManager::SetAdTerm(ADTYPE::GetMeat, 180);
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::GetMeat), 180);
    // Moving the server clock by one second takes one second off the term, which gives the 179 in
    // the notice.
    server->servertime = server->servertime.AddSeconds(1);
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::GetMeat), 179);
    int granted = 0;
    // Counts how often the reward runs. During the term ShowAd only shows a notice, so the count
    // stays 0.
    ADManager::rewardAction = [&] { ++granted; };
    ADManager::ShowAd(ADTYPE::GetMeat);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(root->simpleNoticeText->text, "You can watch the advertisement in 179 seconds.");

    // With advertisements removed the term no longer blocks, yet the stored 179 seconds are
    // neither cleared nor renewed by the grant.
    user().adRemove = 1;
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::GetMeat));
    ADManager::rewardAction = [&] { ++granted; };
    ADManager::ShowAd(ADTYPE::GetMeat);
    ads.Deliver();
    EXPECT_EQ(granted, 1) << "removed advertisements grant even in a term";
    EXPECT_EQ(dailyQuests->dailyUpdates, 1);
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::GetMeat), 179) << "the term stays";

    user().adRemove = 0;
    // The minimum date stands for a clock that has not been set, and in that state a placement
    // counts as having no term.
    server->servertime = DateTime::MinValue();
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::X2Speed)) << "no term before the server clock is known";
    server->servertime = ServerNow;
    // A term of 0 seconds ends at the current moment, so a single millisecond later it is over.
    ADManager::SetAdTerm(ADTYPE::DroneX3, 0);
    server->servertime = server->servertime.AddMilliseconds(1);
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::DroneX3));
}
}  // namespace

TEST_F(PickupAndShopTest, TheShopLeavesTheBottomBarInReach) {
    New_shop_panel& shop = OpenShop();
    ASSERT_TRUE(shop.gameObject().activeInHierarchy());
    // Both rectangles are in world units with y growing upwards, so area.y is the bottom edge of
    // the parent and yMax its top.
    const Rect area = RectTransform::Of(*shop.gameObject().parent()).WorldRect();
    const Rect rect = shop.rectTransform().WorldRect();
    // The bar's buttons are the way out of the shop: a tap near the bottom edge must not land on it.
    EXPECT_FALSE(rect.Contains({area.center().x, area.y + 10.0f}));
    // Guards against a shop that clears the bottom bar only by being tiny or misplaced.
    EXPECT_TRUE(rect.Contains(area.center()));
    EXPECT_FLOAT_EQ(rect.yMax(), area.yMax()) << "the shop still reaches the top";
}
