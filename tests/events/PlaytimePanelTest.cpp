#include <gtest/gtest.h>

#include <string>

#include "events/PlayTimeProductData.h"
#include "events/PlaytimeObject.h"
#include "events/PlaytimePanel.h"
#include "tests/events/EventShopFixture.h"
#include "ui/Game_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class PlaytimePanelTest : public EventShopFixture {
protected:
    void SetUp() override {
        EventShopFixture::SetUp();
        // Gold, diamonds, skill tickets and three more gold rows.
        PlayTimeProductData::list = {{0, 0, 0, 1000}, {1, 0, 1, 7},    {2, 3, 6, 5},
                                     {3, 0, 0, 3000}, {4, 0, 0, 4000}, {5, 0, 0, 5000}};
        FirstStartDaysAgo(0);
    }

    // The first start's date, days before the server clock's date.
    void FirstStartDaysAgo(int days) { User().firststartTime = ServerNow.Date().AddDays(-days).Ticks(); }

    // The pop-up as the HUD button opens it, after minutes of play today.
    PlaytimePanel& OpenAfter(double minutes) {
        User().playTimeForContents = static_cast<float>(minutes * 60.0);
        Game_panel::Instance()->OnClickPlaytimePopup();
        Step();
        PlaytimePanel* panel = PlaytimePanel::Instance();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    static bool Claimable(const PlaytimePanel& panel, int slot) {
        return panel.playtimeObject[static_cast<std::size_t>(slot)]->rewardBtn->interactable;
    }
};

// Full pay while the first start's date plus seven days is still ahead of the server clock, a fifth after.
TEST_F(PlaytimePanelTest, TheFirstSevenDaysPayInFullThenAFifth) {
    const struct {
        int daysAgo;
        int64_t gold, diamonds;
    } cases[] = {{0, 1000, 7}, {6, 1000, 7}, {7, 200, 1}, {30, 200, 1}};
    for (const auto& c : cases) {
        FirstStartDaysAgo(c.daysAgo);
        EXPECT_EQ(PlaytimePanel::is7Days(), c.daysAgo < 7) << c.daysAgo;
        EXPECT_EQ(PlaytimePanel::GetRewardValue(0), c.gold) << c.daysAgo;
        EXPECT_EQ(PlaytimePanel::GetRewardValue(1), c.diamonds) << c.daysAgo;
    }
    EXPECT_EQ(PlaytimePanel::GetRewardValue(6), 0) << "no row, no pay";
}

TEST_F(PlaytimePanelTest, ThePlayTimeShowsItsMinutesGaugeAndReachedSlots) {
    const struct {
        double minutes;
        const char* text;
        float gauge;
        int reached;
    } cases[] = {{5, "5m", 0.11f, 0}, {50, "50m", 0.8533f, 4}, {59, "59m", 0.9853f, 4}, {61, "1h 0m", 1.0f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        PlaytimePanel& panel = OpenAfter(c.minutes);
        EXPECT_EQ(panel.playtimeText->text->text, c.text);
        EXPECT_NEAR(panel.playTimeGuage->fillAmount(), c.gauge, 1e-3);
        for (int slot = 0; slot < PlaytimePanel::SlotCount; ++slot)
            EXPECT_EQ(Claimable(panel, slot), slot < c.reached) << slot;
        panel.Hide();
    }
}

// A claim pays its slot once into the save, after the first week at a fifth; a second tap only refreshes.
TEST_F(PlaytimePanelTest, AClaimPaysOnceAndMarksTheSlot) {
    FirstStartDaysAgo(7);
    PlaytimePanel& panel = OpenAfter(61);
    const NewUserInfo before = User();
    for (int slot : {0, 1, 2}) panel._OnclickRecieve(slot);
    EXPECT_EQ(User().gold - before.gold, 200);
    EXPECT_EQ(User().diamond - before.diamond, 1);
    EXPECT_EQ(User().summonTicketList[3] - before.summonTicketList[3], 1);
    EXPECT_EQ(User().playtimeRewardList, (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(Saved("\"playtimeRewardList\":[1,1,1,0,0,0]"));
    EXPECT_TRUE(Saved("\"gold\":" + std::to_string(User().gold)));
    EXPECT_TRUE(RewardShown());
    EXPECT_FALSE(Claimable(panel, 0));
    EXPECT_EQ(panel.playtimeObject[0]->rewardButtonText->text->text, "Complete");

    const int64_t gold = User().gold;
    panel._OnclickRecieve(0);
    EXPECT_EQ(User().gold, gold) << "a claimed slot pays nothing";
}
}  // namespace
