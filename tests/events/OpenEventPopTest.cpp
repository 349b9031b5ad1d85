/*
 * Checks the coin shop in which slots are bought strictly in order. The fixture supplies six
 * reward rows and an open pop-up; tests set the saved coins, let the panel read them again and
 * press the buy handler. A purchase takes the coins and moves the index on, plays a stamp, and
 * shows the reward after it. While the stamp is up, or with too few coins, the handler must do
 * nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "events/EventItemObject.h"
#include "events/OpenEventPop.h"
#include "tests/events/EventShopFixture.h"

namespace {
class OpenEventPopTest : public EventShopFixture {
protected:
    void SetUp() override {
        EventShopFixture::SetUp();
        // Gold, diamonds, skill tickets, boss tickets, shovels and a kind the event does not pay.
        store->openEventItemInfoList = {
            {0, 0, 500, 0, ItemInfoType::Bone},      {1, 0, 5, 1, ItemInfoType::Meat},
            {6, 3, 2, 2, ItemInfoType::SkillSummon}, {8, 1, 3, 3, ItemInfoType::BossTicket},
            {10, 0, 4, 4, ItemInfoType::DigCount},   {7, 0, 9, 5, ItemInfoType::None},
        };
        pop = OpenEventPop::Instance();
        ASSERT_NE(pop, nullptr);
        pop->Show(OpenEventPop::SortOrder);
        Step();
    }

    bool CanBuy() const { return pop->reiceveButton->interactable; }

    // A tap on the buy button, then the stamp's time.
    void Buy() {
        // This calls the handler directly, past the button's interactable flag, so the handler has
        // to refuse by itself.
        pop->OnClickReceiveButton();
        Step(10);
    }

    OpenEventPop* pop = nullptr;
};

TEST(EventItemObjectCost, RisesByAHundredEveryFiveSlots) {
    // The price fits (slot / 5 + 1) * 100 with whole division: slot 9 gives 1 + 1, so 200, and
    // slot 10 gives 300.
    const std::pair<int, int> cases[] = {{0, 100}, {4, 100}, {5, 200}, {9, 200}, {10, 300}, {19, 400}};
    for (const auto& [slot, cost] : cases) EXPECT_EQ(EventItemObject::GetCost(slot), cost) << slot;
}

// Each slot takes its price, pays its row into the save once, moves the row on and saves it all in one write.
TEST_F(OpenEventPopTest, EachPurchasePaysItsRowAndSavesTheSpendWithIt) {
    NewUserInfo& user = User();
    Data::pbData.openEventData.coinCount = 1000;
    // The coins were changed under an open pop-up, which reads them again here.
    pop->InitializePanel();
    const int64_t gold = user.gold;
    const int64_t diamonds = user.diamond;
    const int32_t skillTickets = user.summonTicketList[3];
    const int32_t bossTickets = user.dungeonTicketList[1];
    const int32_t shovels = user.digCount;
    // Six purchases take 700 of the 1000 coins. The 300 left would cover another 200, so it is the
    // end of the rows that turns the button off.
    const int spent[] = {100, 100, 100, 100, 100, 200};
    int coins = 1000;
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(CanBuy());
        Buy();
        coins -= spent[slot];
        EXPECT_EQ(Data::pbData.openEventData.coinCount, coins);
        EXPECT_EQ(Data::pbData.openEventData.currentIndex, slot + 1);
        // Both fields are searched as one piece of text, such as 900 coins beside index 1, so a
        // save holding just one of the changes does not match.
        EXPECT_TRUE(Saved("\"coinCount\":" + std::to_string(coins) + ",\"currentIndex\":" + std::to_string(slot + 1)));
        EXPECT_TRUE(RewardShown()) << "the reward shows once the stamp is gone";
    }
    EXPECT_EQ(user.gold - gold, 500);
    EXPECT_EQ(user.diamond - diamonds, 5);
    EXPECT_EQ(user.summonTicketList[3] - skillTickets, 2);
    EXPECT_EQ(user.dungeonTicketList[1] - bossTickets, 3);
    EXPECT_EQ(user.digCount - shovels, 4);
    // Six purchases must still leave a single entry.
    EXPECT_EQ(std::count(user.tutorialClearList.begin(), user.tutorialClearList.end(), 82), 1);
    EXPECT_TRUE(pop->isEnd());
    EXPECT_FALSE(CanBuy()) << "after the last slot the button stays off, whatever the coins";
}

TEST_F(OpenEventPopTest, TheButtonFollowsTheCoinsAndAStampBlocksASecondBuy) {
    Data::pbData.openEventData.coinCount = 99;
    pop->InitializePanel();
    EXPECT_FALSE(CanBuy());
    pop->OnClickReceiveButton();
    Step(10);
    EXPECT_EQ(Data::pbData.openEventData.currentIndex, 0) << "99 coins buy nothing";

    Data::pbData.openEventData.coinCount = 300;
    pop->InitializePanel();
    EXPECT_TRUE(CanBuy());
    pop->OnClickReceiveButton();
    // One frame is too short for the stamp to finish. The 200 coins left would pay for the next
    // slot, so the stamp is what stops the second tap.
    Step();
    pop->OnClickReceiveButton();
    Step();
    EXPECT_EQ(Data::pbData.openEventData.currentIndex, 1) << "the second tap falls while the stamp shows";
    EXPECT_EQ(Data::pbData.openEventData.coinCount, 200);
    EXPECT_FALSE(RewardShown()) << "the reward waits for the stamp";
    Step(10);
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(CanBuy());
}

// A monster's coin refreshes the pop-up only while it is open.
TEST_F(OpenEventPopTest, OnlyAnOpenPopUpIsFoundForARefresh) {
    // Unlike Instance, Shown must give null for a hidden pop-up.
    EXPECT_EQ(OpenEventPop::Shown(), pop);
    pop->Hide();
    EXPECT_EQ(OpenEventPop::Shown(), nullptr);
}
}  // namespace
