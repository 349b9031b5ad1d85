/*
 * Checks the alchemy panel: choosing a puppy, timing its work on the server clock, and collecting,
 * shortening or cancelling it. A slot holds the puppy's id, its start time and its total time, and
 * its state follows from these and the clock, so tests move either the start or the clock. Rewards
 * depend on a random roll, which is queued just before the collecting call. Card growth and the
 * carousel run on frames, so they need steps as well. Puppies appear both as ids and as positions
 * in the store's table, and Position converts from one to the other.
 */
#include <gtest/gtest.h>

#include "growth/AlchemyObject.h"
#include "growth/AlchemyPanel.h"
#include "growth/AlchemyPuppySlot.h"
#include "tests/growth/AlchemyFixture.h"
#include "tests/support/ReadyAds.h"
#include "ui/IdleRewardPanel.h"

namespace {
class AlchemyPanelTest : public AlchemyFixture {
protected:
    void SetUp() override {
        AlchemyFixture::SetUp();
        Unlock({UnlockContentType::Alchemy1, UnlockContentType::Alchemy2});
    }

    AlchemyPanel& Open() {
        AlchemyPanel::_OnClickBottomButton();
        AlchemyPanel* panel = AlchemyPanel::Shown();
        EXPECT_NE(panel, nullptr);
        // Gives the freshly opened panel two frames before a test uses it.
        Step(2, 1.0 / 60.0);
        return *panel;
    }
    // The ids of the shown picker cells, in order, with their badge texts.
    static std::vector<std::pair<int, std::string>> Picker(const AlchemyPanel& panel, const DBManager& store) {
        // A cell keeps the puppy's position, which is turned into its id here. Cells are reused,
        // so inactive ones are skipped, and a hidden badge yields an empty text whatever its label
        // still holds.
        std::vector<std::pair<int, std::string>> cells;
        for (const auto& ref : panel.puppySlotList) {
            const AlchemyPuppySlot* cell = ref.Get();
            if (!cell || !cell->gameObject().activeSelf()) continue;
            const bool badge = cell->bonusImage->gameObject().activeSelf();
            cells.emplace_back(store.puppyInfoList[cell->puppyIndex].index, badge ? cell->bonusText->text : "");
        }
        return cells;
    }
    int64_t Gold() const { return user().gold; }
};

TEST_F(AlchemyPanelTest, APuppyWorksAtTheFactorOfTheFirstListHoldingIt) {
    struct Case {
        int puppyId;
        double seconds;
    };
    // Slot 0 takes 30 minutes: its lists are A 300, B 200 and 201, C 100, 101 and 103.
    const Case cases[] = {{300, 1260}, {200, 1440}, {100, 1620}, {2, 1800}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AlchemyPanel::Duration(0, Position(c.puppyId)), c.seconds) << c.puppyId;
    EXPECT_DOUBLE_EQ(AlchemyPanel::Duration(0, -1), 1800) << "no puppy selected";
    // The lists are searched in the order A, B, C, and the first match ends the search; the
    // factors do not add up.
    store->alchemyProductInfoList[0].timeBonusList_C.push_back(300);
    EXPECT_DOUBLE_EQ(AlchemyPanel::Duration(0, Position(300)), 1260) << "in A and C: A wins";

    // 5400 s have passed of 5400.9. Compared with the fraction, the slot would still be working.
    Working(1, 2, 5400, 5400.9);
    EXPECT_EQ(AlchemyPanel::StateOf(1), AlchemyPanel::SlotState::Finished) << "the fraction of a second is dropped";
    Working(1, 2, 5399, 5400.9);
    EXPECT_EQ(AlchemyPanel::StateOf(1), AlchemyPanel::SlotState::Working);
    EXPECT_EQ(AlchemyPanel::ClockText(3725), "01 : 02 : 05");
}

TEST_F(AlchemyPanelTest, ThePickerListsABCThenTheRestAndStartsTheChosenPuppyOnTheServerClock) {
    Own({100, 200, 201, 300, 2});
    Working(1, 201, 10, 3600);
    AlchemyPanel& panel = Open();
    panel._OnClickSelectCard(0);
    panel._OnClickPickPuppy();
    // A second of frames lets the card and the picker finish opening.
    Step(60, 1.0 / 60.0);
    ASSERT_TRUE(panel.selectPuppyPanel->activeSelf());
    const std::vector<std::pair<int, std::string>> cells = Picker(panel, *store);
    ASSERT_GE(cells.size(), 5u);
    // Only the leading five cells are compared; what follows them is left open. 201 stands before
    // 200 although it is at work, so a busy puppy keeps its place and is merely covered.
    const std::vector<std::pair<int, std::string>> top(cells.begin(), cells.begin() + 5);
    EXPECT_EQ(top, (std::vector<std::pair<int, std::string>>{
                       {300, "+30%"}, {201, "+20%"}, {200, "+20%"}, {100, "+10%"}, {2, ""}}));
    // 201 works in slot 1: its cell is covered.
    for (const auto& ref : panel.puppySlotList) {
        const AlchemyPuppySlot* cell = ref.Get();
        if (!cell->gameObject().activeSelf()) continue;
        const int id = store->puppyInfoList[cell->puppyIndex].index;
        EXPECT_EQ(cell->coverImage->gameObject().activeSelf(), id == 201) << id;
        if (id == 201) {
            EXPECT_EQ(cell->workingText->text, "Working");
        }
    }

    // Takes the cell's place in the picker, not an id: cell 0 is puppy 300, whose 1260 s show as
    // 21 minutes.
    panel.SelectPuppy(0);
    EXPECT_EQ(panel.CurrentPuppyIndex(), Position(300));
    EXPECT_EQ(panel.timeText->text, "00 : 21 : 00");
    const DateTime started = server->servertime;
    panel._OnClickChoiceButton();
    const AlchemySlotInfo& slot = user().alchemySlotList[0];
    // The slot stores the id, whereas CurrentPuppyIndex and Duration work with the position.
    EXPECT_EQ(slot.puppyIndex, 300);
    EXPECT_EQ(slot.startTime, started);
    EXPECT_DOUBLE_EQ(slot.totalTime, 1260);
    EXPECT_EQ(panel.currentPuppy, -1);
    EXPECT_TRUE(panel.selectToolPanel->activeSelf()) << "back to the front";

    server->servertime = started.AddSeconds(1259);
    EXPECT_EQ(AlchemyPanel::StateOf(0), AlchemyPanel::SlotState::Working);
    // The end is inclusive: at exactly 1260 s the slot is finished.
    server->servertime = started.AddSeconds(1260);
    EXPECT_EQ(AlchemyPanel::StateOf(0), AlchemyPanel::SlotState::Finished);
}

TEST_F(AlchemyPanelTest, TheRollWalksTheChancesAndAFinishedDetailCollectsItself) {
    // Slot 0: 30 minutes' gold, a puppy ticket, 3 digs; chances that rolls hit exactly.
    struct Case {
        float roll;
        int64_t gold;
        int32_t tickets;
        int32_t digs;
    };
    const Case cases[] = {
        {0.25f, 483 * 30 * 25, 0, 0},  // equal to the first chance: the first entry
        {0.75f, 0, 1, 0},
        {1.00f, 0, 0, 3},
    };
    // The chances add up to the limits 0.25, 0.75 and 1.00. A roll equal to a limit still belongs
    // to the entry that ends there, and these values are exact in a float, so the comparison is
    // not blurred by rounding.
    store->alchemyProductInfoList[0].itemProbability = {25, 50, 25};
    // Ties the expected gold of the first case to the panel's own formula: 483 * 30 * 25 = 362250.
    ASSERT_EQ(IdleRewardPanel::GoldRewardAmount(30), 362250);
    AlchemyPanel& panel = Open();
    for (const Case& c : cases) {
        const int64_t gold = Gold();
        const int32_t tickets = user().summonTicketList.at(0);
        const int32_t digs = user().digCount;
        const int64_t collected = missions->total;
        // The detail grows to full size while the slot still works; then the slot finishes.
        server->servertime = Now;
        // One second short of the end, so the growing card finds nothing to collect yet.
        Working(0, 300, 1259, 1260);
        panel._OnClickSelectCard(0);
        Step(30, 1.0 / 60.0);
        ASSERT_EQ(user().alchemySlotList[0].puppyIndex, 300);
        server->servertime = Now.AddSeconds(1);
        // Queued after the frames have run, right before the call that collects, so nothing in
        // between can use up the roll.
        Random::SetNextValuesForTests({c.roll});
        panel.UpdateTimeGuage();
        EXPECT_EQ(Gold() - gold, c.gold) << c.roll;
        EXPECT_EQ(user().summonTicketList.at(0) - tickets, c.tickets) << c.roll;
        EXPECT_EQ(user().digCount - digs, c.digs) << c.roll;
        // -1 marks an empty slot.
        EXPECT_EQ(user().alchemySlotList[0].puppyIndex, -1) << c.roll;
        EXPECT_EQ(missions->total - collected, 1);
        // A collection is reported as mission 22, with a count of one.
        EXPECT_EQ(missions->lastIndex, 22);
        // Closes the detail so that the next pass can open and grow it again.
        panel._OnClickSelectCancel();
    }
}

TEST_F(AlchemyPanelTest, ARollPastEveryChanceGrantsNothingAndKeepsTheSlot) {
    // The limits are 0.50, 0.80 and 0.90, so a roll of 0.95 lies past the last one.
    store->alchemyProductInfoList[0].itemProbability = {50, 30, 10};
    Working(0, 300, 2000, 1260);
    AlchemyPanel& panel = Open();
    const int64_t gold = Gold();
    Random::SetNextValuesForTests({0.95f});
    panel.GetReward(0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(user().alchemySlotList[0].puppyIndex, 300) << "unchanged";
    EXPECT_EQ(missions->total, 0) << "a roll that grants nothing counts no collection";
}

TEST_F(AlchemyPanelTest, ShortenCancelAndCollectAll) {
    AlchemyPanel& panel = Open();
    Working(0, 300, 600, 1800);
    const ReadyAds ads(0);
    panel._OnClickSelectCard(0);
    panel._OnClickShortenButton();
    ads.Deliver();
    EXPECT_EQ(user().alchemyShortenCount, 23);
    // Shortening moves the start back by 30 minutes, which adds to the 600 s already worked.
    EXPECT_EQ(user().alchemySlotList[0].startTime, Now.AddSeconds(-600).AddMinutes(-30));
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::AlchemyShorten), 180);
    EXPECT_EQ(panel.shortenCountText->text, "(23/24)");
    // The watched advertisement counts its own mission; the alchemy's are counted from here.
    const int missionsBefore = missions->total;
    user().alchemyShortenCount = 0;
    // The counter of advertisements shown must stay the same when no shortenings are left.
    const int shown = ADManager::shown;
    panel._OnClickShortenButton();
    EXPECT_EQ(ADManager::shown, shown) << "no shortenings left: no advertisement";

    const int64_t gold = Gold();
    // 2400 s now lie behind the start against the 1800 s set above, and still a cancel empties the
    // slot without paying.
    panel._OnClickCancelButton();
    EXPECT_EQ(user().alchemySlotList[0].puppyIndex, -1);
    EXPECT_EQ(Gold(), gold) << "a cancel grants nothing";
    EXPECT_EQ(missions->total, missionsBefore);

    // Slots 1 and 3 have reached their time, slot 4 has 50 s to go. Slot 2 stays empty between
    // them, so collecting must not stop at a gap.
    Working(1, 201, 3600, 3600);
    Working(3, 206, 100, 60);
    Working(4, 304, 10, 60);
    // One roll for each of the two finished slots.
    Random::SetNextValuesForTests({0.1f, 0.1f});
    panel._OnClickReceiveAllButton();
    EXPECT_EQ(user().alchemySlotList[1].puppyIndex, -1);
    EXPECT_EQ(user().alchemySlotList[3].puppyIndex, -1);
    EXPECT_EQ(user().alchemySlotList[4].puppyIndex, 304) << "still working";
    EXPECT_EQ(missions->total, missionsBefore + 2);
    EXPECT_GT(Gold(), gold);
    EXPECT_FALSE(panel.receiveButton->activeSelf());
    // Slot 4 has now worked 70 s of its 60, so the button has something to collect again.
    server->servertime = Now.AddSeconds(60);
    panel.UpdateReceiveButton();
    EXPECT_TRUE(panel.receiveButton->activeSelf());
}

TEST_F(AlchemyPanelTest, TheCarouselMovesAtItsSpeedAndLockedSlotsStayClosed) {
    AlchemyPanel& panel = Open();
    EXPECT_EQ(panel.currentSlot, 0);
    EXPECT_FALSE(panel.leftButton->activeSelf());
    panel.OnBeginDrag({100, 0});
    Step(2, 1.0 / 60.0);
    EXPECT_EQ(panel.currentSlot, 0) << "a swipe right on slot 0 stays";
    panel.SelectAlchemyObject(3);
    EXPECT_TRUE(panel.isMove);
    // 1,620 units in 1.5 s are 1,080 a second: 60 frames cover two thirds of the way, and the 91
    // frames in total pass the 90 needed.
    Step(60, 1.0 / 60.0);
    EXPECT_TRUE(panel.isMove) << "1,620 units take 1.5 s";
    Step(31, 1.0 / 60.0);
    EXPECT_FALSE(panel.isMove);
    EXPECT_FLOAT_EQ(panel.alchemyObjectLayout->anchoredPosition.x, -1860);
    AlchemyObject& locked = *panel.alchemyObjectList[3];
    // True goes with a slot that is still closed here: the player's best stage is 4-1, below 6-2.
    // Do not read the result as the slot being open.
    EXPECT_TRUE(locked.CalculateOpen()) << "slot 3 opens at 6-2";
    EXPECT_FALSE(locked.frontCard->activeSelf()) << "stays face down";
    EXPECT_EQ(locked.skeletonGraphic->CurrentAnimationName(), "off");
    locked._OnClickSelect();
    EXPECT_FALSE(panel.selectPanel->activeSelf());
    EXPECT_NE(root->simpleNoticeText->text.find("This slot opens after STAGE"), std::string::npos);

    manager->currentGameMode = GameManager::GAMEMODE::GOLDMODE;
    // Hidden first, so that the null from Shown proves the refusal and not just a panel left over.
    panel.Hide();
    AlchemyPanel::_OnClickBottomButton();
    EXPECT_EQ(AlchemyPanel::Shown(), nullptr);
    EXPECT_EQ(root->simpleNoticeText->text, "Currently unavailable.");
}
}  // namespace

namespace {
TEST_F(AlchemyPanelTest, OpeningAFinishedSlotCollectsItOnceTheCardIsFullSize) {
    // Finished before the panel opens, unlike the detail that finishes while it is on view.
    // Opening the panel only shows the receive button; collecting waits for the card.
    Working(0, 300, 4000, 1260);
    AlchemyPanel& panel = Open();
    Reward_instance_panel* rewards = Reward_instance_panel::Instance();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(panel.receiveButton->activeSelf());
    panel._OnClickSelectCard(0);
    Step(5, 1.0 / 60.0);
    EXPECT_EQ(user().alchemySlotList[0].puppyIndex, 300) << "still growing";
    Step(30, 1.0 / 60.0);
    EXPECT_EQ(user().alchemySlotList[0].puppyIndex, -1);
    EXPECT_EQ(missions->total, 1);
    EXPECT_TRUE(rewards->gameObject().activeSelf()) << "the reward pop-up shows without a further tap";
    EXPECT_TRUE(panel.pickPuppyButton->activeSelf()) << "the idle slot offers a puppy";
}
}  // namespace
