/*
 * Checks the offers on the HUD: promotions that open by themselves, timed offers with their end
 * times, and the countdown texts. Unlocks and user data are set first, then Check makes the HUD
 * evaluate them, and the results are read from packagePopList, the buttons and the list of opened
 * pages. Expiry is tested by moving the server clock instead of waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiInput.h"
#include "shop/New_shop_panel.h"
#include "tests/ui/GamePanelFixture.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRegistry.h"

namespace {
using U = UnlockContentType;

// The offers pop-up stands in as four page objects; opening one shows it and records the page.
class Game_panelPackagesTest : public GamePanelFixture {
protected:
    void SetUp() override {
        GamePanelFixture::SetUp();
        PopupRegistry::Unregister("popPackagesPanel");
        // The index is the page number that later appears in opened(). Pages start hidden, because
        // an active page holds back the next promotion.
        for (int i = 0; i < PopPackagesPanel::PageCount; ++i) {
            GameObject& page = GameObject::Create("packagePage" + std::to_string(i));
            page.SetActive(false);
            pages.push_back(&page);
            PopPackagesPanel::pages[static_cast<std::size_t>(i)] = &page;
        }
        // Uses the shop's own template, because the timer test looks at its menu index and panel
        // list. The panel is fetched by name only when needed, so registering after the HUD is
        // built is early enough.
        MenuPanelRegistry::Register("new_shop_Panel", New_shop_panel::Template);
    }
    void TearDown() override {
        GamePanelFixture::TearDown();
        MenuPanelRegistry::Unregister("new_shop_Panel");
    }
    // The arguments stay at 1, 1, so what differs between calls is the unlocks and the user data.
    // The frame lets the HUD act on the result.
    void Check() {
        hud->CheckSystemUnlocked(1, 1);
        Frames(1);
    }
    static const std::vector<int>& opened() { return PopPackagesPanel::openedPages; }

    std::vector<GameObject*> pages;
};
}  // namespace

TEST_F(Game_panelPackagesTest, PromotionsOpenOneAfterAnotherAfterASecondAndWaitForTheTutorial) {
    Unlock({U::FirstPurchase, U::HardTimeBtn});
    GameObject& tutorial = *root->tutorialPanel;
    // Must be active before Check, or the first promotion could start before the tutorial blocks
    // it.
    tutorial.SetActive(true);
    Check();
    // One slot per offer: first purchase is 0, hard is 1 and super is 2. An unlocked offer holds
    // 1, and the next test shows it turning to 2 once its time is over.
    EXPECT_EQ(user().packagePopList, (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_TRUE(HolderShown(hud->firstTimeBtn.Get()));
    EXPECT_FLOAT_EQ(hud->removeAdPanel->anchoredPosition.x, -370.0f);
    Seconds(3);
    EXPECT_TRUE(opened().empty()) << "not over the tutorial";
    tutorial.SetActive(false);
    // Brackets the delay: nothing at 0.45 seconds after the tutorial closes, page 0 by 0.55.
    Seconds(0.45);
    EXPECT_TRUE(opened().empty());
    Seconds(0.1);
    EXPECT_EQ(opened(), (std::vector<int>{0}));
    // A second evaluation must not queue the same promotions again, and page 1 stays back as long
    // as page 0 is active.
    Check();
    Seconds(2);
    EXPECT_EQ(opened(), (std::vector<int>{0})) << "each promotion happens once; the next waits for the page";
    pages[0]->SetActive(false);
    Frames(2);
    EXPECT_EQ(opened(), (std::vector<int>{0, 1}));
    pages[1]->SetActive(false);
    Frames(2);
    // The flag drops only after the last queued page has closed.
    EXPECT_FALSE(hud->isShow);
}

TEST_F(Game_panelPackagesTest, TimedOffersStoreTheirEndCountDownAndShowTheNearest) {
    Unlock({U::HardTimeBtn, U::SuperTimeBtn});
    // These flags suppress only the automatic opening; the slots, end times and buttons are still
    // set up.
    user().isShowHardPack = user().isShowSuperPack = true;
    Check();
    EXPECT_TRUE(opened().empty()) << "a save that promoted them already gets no second promotion";
    EXPECT_EQ(user().packagePopList, (std::vector<int32_t>{0, 1, 1, 0}));
    EXPECT_GT(user().hardpackTime, 0);
    // Both ends are stored as ticks. The super offer ends exactly one day earlier, so its button
    // is the one shown.
    EXPECT_EQ(DateTime(user().hardpackTime) - DateTime(user().supersummonTime), TimeSpan::FromDays(1));
    EXPECT_TRUE(HolderShown(hud->superTimeBtn.Get())) << "the super offer ends first";
    EXPECT_FALSE(HolderShown(hud->hardTimeBtn.Get()));
    Frames(1);
    EXPECT_GT(hud->hardTimeSpan->updates, 0) << "the widget counts down from the next frame";

    user().supersummonTime = user().hardpackTime;
    Frames(1);
    EXPECT_TRUE(HolderShown(hud->hardTimeBtn.Get())) << "on a tie the hard offer wins";
    // One second past both ends, which were made equal above, so both slots go from 1 to 2 in the
    // same frame.
    server->servertime = DateTime(user().hardpackTime).AddSeconds(1);
    Frames(1);
    EXPECT_EQ(user().packagePopList, (std::vector<int32_t>{0, 2, 2, 0}));
}

TEST_F(Game_panelPackagesTest, RemoveAdTimerAndFirstPurchaseCountdownTexts) {
    struct Case {
        TimeSpan left;
        std::string text;
    };
    // Only the largest unit is shown and the rest is dropped: 2 days 3 hours gives "2D", 59:59
    // gives "59M". The 42-second case has to stay last, because the check after the loop expects
    // its text to remain.
    const Case cases[] = {{TimeSpan(2, 3, 0, 0), "2D"},
                          {TimeSpan(0, 59, 59), "59M"},
                          {TimeSpan(5, 0, 0), "5H"},
                          {TimeSpan(0, 0, 42), "42S"}};
    user().monthAdRemove = 1;
    for (const Case& c : cases) {
        // Half a second over, for the frames that pass before the check.
        user().monthAdTime = (ServerManager::ServerTime() + c.left + TimeSpan::FromMilliseconds(500)).Ticks();
        Frames(2);
        EXPECT_TRUE(hud->removeAdTimer->gameObject().activeSelf());
        EXPECT_EQ(hud->removeAdTimerText->text->text, c.text);
    }
    user().monthAdTime = ServerManager::ServerTime().AddSeconds(-5).Ticks();
    Frames(1);
    EXPECT_EQ(hud->removeAdTimerText->text->text, "42S") << "a past end keeps the last text";
    ASSERT_TRUE(UiInput::TapButton("removeAdTimer"));
    if (Bottom_panel* bottom = root->bottom_panel()) {
        EXPECT_EQ(bottom->active_bottom_menu, 5);
    }
    const New_shop_panel* shop = holder->GetPanel("new_shop_Panel")->GetComponent<New_shop_panel>();
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(shop->current_menu_index, New_shop_panel::PackageMenu) << "the shop opens on its package menu";
    EXPECT_TRUE(shop->shop_panel_list[New_shop_panel::PackageMenu]->activeSelf());
    // The monthly removal is still set at this point, so this shows that the permanent one takes
    // precedence.
    user().adRemove = 1;
    Frames(3);
    EXPECT_FALSE(hud->removeAdTimer->gameObject().activeSelf()) << "a permanent removal hides the timer";

    Unlock({U::FirstPurchase});
    // Earlier frames moved the clock on, so it is put back to a known start. The frame inside
    // Check then takes the half-hour countdown just below 30 minutes, hence "29:59".
    server->servertime = ServerNow;
    Check();
    EXPECT_EQ(hud->firstTimeBtnText->text, "29:59");
    // Exactly at the end of the half hour the countdown gives way to the plain label.
    server->servertime = ServerNow.AddMinutes(30);
    Frames(1);
    EXPECT_EQ(hud->firstTimeBtnText->text, "1st");
}
