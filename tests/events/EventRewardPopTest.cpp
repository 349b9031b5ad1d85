#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "engine/ui/UiInput.h"
#include "tests/events/EventsFixture.h"

namespace {
class EventRewardPopTest : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        reminder = Pop<EventRewardPop>(EventRewardPop::PopupName);
        ASSERT_NE(reminder, nullptr);
    }
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const ObjectRef<EventRewardItem>& cell : reminder->rewardItems)
            if (EventRewardItem* live = cell.Get()) counts.push_back(live->countText->text);
        return counts;
    }
    // The start of play as the game manager runs it, at best stage 5-1 on the second login day, with the notice
    // board, which would open first, turned off.
    void StartOfPlay() {
        user().bestChapter = 5;
        user().bestStage = 1;
        user().loginDay = 2;
        attendance().isNotice = true;
        manager->ShowingPopups();
    }

    EventRewardPop* reminder = nullptr;
};

TEST_F(EventRewardPopTest, CellsListTheDaysToComeWithEqualRewardsMerged) {
    struct Case {
        std::vector<int32_t> active;
        std::vector<std::string> counts;
    };
    const Case cases[] = {
        // Days 6 and 7 pay 100 meat each; day 8 is never listed.
        {{1, 1, 1, 1, 1, 0, 0, 0}, {"X200"}},
        // Days 1 and 4 are bones (merged), 2 meat, 3 and 5 tickets of two kinds.
        {{0, 0, 0, 0, 0, 1, 1, 1}, {"X400000", "X100", "X10", "X10"}},
        {{1, 1, 1, 1, 1, 1, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        attendance().attendanceActiveCheck = c.active;
        reminder->Show(32000);
        Seconds(0.6);
        EXPECT_EQ(Counts(), c.counts);
        EXPECT_TRUE(reminder->SeashellObject->activeSelf());
        reminder->Hide();
        Step();
        EXPECT_TRUE(reminder->rewardItemParent->children().empty()) << "the cells go with the reminder";
    }
}

TEST_F(EventRewardPopTest, TheStartOfPlayShowsItOnceADayOverEverything) {
    attendance().attendanceActiveCheck = {1, 1, 1, 0, 0, 0, 0, 0};
    StartOfPlay();
    Seconds(1.4);
    EXPECT_FALSE(Shown(EventRewardPop::PopupName)) << "1.5 s after the screen is quiet";
    Seconds(0.2);
    EXPECT_TRUE(Shown(EventRewardPop::PopupName));
    EXPECT_EQ(reminder->gameObject().parent(), &registry->topRect->gameObject());
    EXPECT_TRUE(attendance().isTodayAttendance);

    // The cells come half a second later and pulse on real time, also while the game is paused.
    Seconds(0.6);
    ASSERT_FALSE(reminder->rewardItems.empty());
    Pause(true);
    const float before = reminder->rewardItems[0]->rectTransform().localScale.x;
    Seconds(0.2);
    EXPECT_NE(reminder->rewardItems[0]->rectTransform().localScale.x, before);

    Pause(false);
    ASSERT_TRUE(UiInput::TapButton("EventRewardPop/panel/goEventButton"));
    EXPECT_FALSE(Shown(EventRewardPop::PopupName));
    EXPECT_TRUE(Shown(EventPop::PopupName));
    EXPECT_TRUE(Shown(AttendanceEventPanel::PopupName));
}

TEST_F(EventRewardPopTest, NoReminderWhenShownTodayOrEveryDayIsOpen) {
    struct Case {
        bool shownToday;
        std::vector<int32_t> active;
    };
    const Case cases[] = {{true, {1, 0, 0, 0, 0, 0, 0, 0}}, {false, std::vector<int32_t>(8, 1)}};
    for (const Case& c : cases) {
        attendance().isTodayAttendance = c.shownToday;
        attendance().attendanceActiveCheck = c.active;
        manager->toDayConnect = false;
        StartOfPlay();
        Seconds(2);
        EXPECT_FALSE(Shown(EventRewardPop::PopupName));
        EXPECT_EQ(attendance().isTodayAttendance, c.shownToday);
    }
}
}  // namespace
