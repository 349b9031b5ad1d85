/*
 * Tests the offers pop-up with its pages: deadlines, paging, purchase and the daily rewards after
 * a first purchase. They share packagePopList in the save, where an offer's entry is 1 while it
 * can be bought and 2 once it has ended or been bought. The tests write that list, then either run
 * frames, in which the HUD sets and checks deadlines, or call the handlers of the pages. The
 * server clock is moved by hand to get close to a deadline.
 */
#include <string>
#include <vector>

#include "shop/PopPackagesPanel.h"
#include "tests/shop/ShopTabsFixture.h"
#include "ui/Game_panel.h"

namespace {
// The HUD and the offers pop-up on the server clock of the shop fixture.
class PopPackagesPanelTest : public ShopTabsFixture {
protected:
    // The base fixture comes first because the offer rows are written into its product table; the
    // frame runs once they are in place.
    void SetUp() override {
        ShopTabsFixture::SetUp();
        NewPlayerGrantTables();
        Step();
    }
    void TearDown() override {
        // Reset before the base teardown, as the pop-up's static state outlives a single test.
        PopPackagesPanel::ResetForTests();
        ShopTabsFixture::TearDown();
    }
    // Offer rows 59-61 sell offer packages of 1,000 bones.
    void NewPlayerGrantTables() {
        for (int row : PopPackagesPanel::OfferRows) {
            store->packageProductDataList[static_cast<std::size_t>(row)].type = 3;
            store->packageProductDataList[static_cast<std::size_t>(row)].rewardValueList = {1000};
        }
    }
    // Returns a reference into the save, so assigning to states() changes the offers directly.
    static std::vector<int32_t>& states() { return Data::pbData.newUserInfo.packagePopList; }
    template <typename Page>
    static Page& PageOf(GameObject* page) {
        return *page->GetComponent<Page>();
    }
};

TEST_F(PopPackagesPanelTest, TimedOffersEndThreeAndTwoDaysAfterTheyStartEvenWithTheirPagesClosed) {
    // Taken before the frame that sets the deadlines. The tolerance of 0.0001 days is about 8.6
    // seconds and absorbs that frame.
    const DateTime start = ServerManager::ServerTime();
    states() = {0, 1, 1, 1};
    Step();
    // The HUD sets each deadline on the first frame it sees the offer.
    EXPECT_NEAR((DateTime(user().hardpackTime) - start).TotalDays(), 3.0, 0.0001);
    EXPECT_NEAR((DateTime(user().supersummonTime) - start).TotalDays(), 2.0, 0.0001);
    EXPECT_NEAR((DateTime(user().matepackTime) - start).TotalDays(), 2.0, 0.0001);
    GameObject* hard = PopPackagesPanel::_OnClickHardPackage();
    ASSERT_NE(hard, nullptr);
    Step();
    // A few frames have passed, so slightly less than three days remain and the text drops to 2D
    // 23H.
    EXPECT_EQ(PageOf<HardPackagePop>(hard).timeText->text, "2D 23H");

    // One second before the two-day deadline: a single frame must change nothing, and the 1.5
    // seconds after it cross the line.
    server->servertime = DateTime(user().supersummonTime).AddSeconds(-1);
    Step();
    EXPECT_EQ(states(), (std::vector<int32_t>{0, 1, 1, 1}));
    StepSeconds(1.5);
    EXPECT_EQ(states(), (std::vector<int32_t>{0, 1, 2, 2})) << "both two-day offers end, their pages closed";
    EXPECT_TRUE(hard->activeInHierarchy());
    // This offer's page is open when it ends, so the page has to close along with the state
    // change.
    server->servertime = DateTime(user().hardpackTime).AddSeconds(1);
    Step(2);
    EXPECT_EQ(states(), (std::vector<int32_t>{0, 2, 2, 2}));
    EXPECT_FALSE(hard->activeInHierarchy());
}

TEST_F(PopPackagesPanelTest, TheCarouselPagesThroughTheOffersOnOfferAndWraps) {
    // Entries 0, 1 and 3 are on offer. Paging right from 0 skips 2 and gives 1, 3, 0, 1; from 1,
    // the first press left reaches 0 and the second wraps to 3.
    states() = {1, 1, 0, 1};
    PopPackagesPanel::_OnClickFirstPackage();
    PopPackagesPanel& panel = *PopPackagesPanel::Get();
    EXPECT_TRUE(panel.packageNextBtn[0]->activeSelf());
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        panel._OnClickRight();
        visited.push_back(panel.selected);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 3, 0, 1}));
    panel._OnClickLeft();
    panel._OnClickLeft();
    EXPECT_EQ(panel.selected, 3) << "left from the first entry wraps to the last";
    states() = {1, 2, 0, 2};
    // The list was changed directly, so the panel has to be told to look at it again before the
    // arrows are checked.
    panel.CheckActivatePackage();
    EXPECT_FALSE(panel.packageNextBtn[0]->activeSelf()) << "one offer left: no arrows";
}

TEST_F(PopPackagesPanelTest, ABoughtOfferGrantsItsRowAndEnds) {
    states() = {0, 1, 0, 0};
    // Gives the HUD a frame to set the offer's deadline before the page opens.
    Step();
    GameObject* hard = PopPackagesPanel::_OnClickHardPackage();
    HardPackagePop& page = PageOf<HardPackagePop>(hard);
    page.OnClickPurchase();
    EXPECT_EQ(IAPFunctions::thisProductData->index, 59);
    const int64_t gold = user().gold;
    IAPFunctions::OnBuySuccessProccess();
    // Matches the 1,000 bones the fixture wrote into row 59.
    EXPECT_EQ(user().gold - gold, 1000);
    EXPECT_EQ(states()[1], 2);
    EXPECT_FALSE(PopPackagesPanel::Get()->gameObject().activeSelf());
}

TEST_F(PopPackagesPanelTest, FirstPurchaseDayRewardsComeOnePerDailyReset) {
    // Entry 0 at 2 means the first purchase is made, and equal day numbers make today the first
    // reward day.
    user().packagePopList[0] = 2;
    user().loginDay = 5;
    user().firstPurchaseDay = 5;
    GameObject* first = PopPackagesPanel::_OnClickFirstPackage();
    FirstTimePackagePop& page = PageOf<FirstTimePackagePop>(first);
    const int64_t gold = user().gold;
    page.OnClickGoShop();
    EXPECT_EQ(user().gold - gold, FirstTimePackagePop::DayBones);
    EXPECT_EQ(user().FP_state, (std::vector<int32_t>{1, 0, 0}));
    // With loginDay unchanged, a second press must not claim the next slot.
    page.OnClickGoShop();
    EXPECT_EQ(user().FP_state, (std::vector<int32_t>{1, 0, 0})) << "the next one tomorrow";
    user().loginDay = 6;
    page.OnClickGoShop();
    EXPECT_EQ(user().FP_state, (std::vector<int32_t>{1, 1, 0}));
    // The third day pays in paid meat instead of bones, so another balance is compared.
    user().loginDay = 7;
    const int64_t paid = user().paidDiamond;
    page.OnClickGoShop();
    EXPECT_EQ(user().paidDiamond - paid, FirstTimePackagePop::DayMeat);
    EXPECT_TRUE(page.rewardblinds[2]->activeSelf());
}
}  // namespace
