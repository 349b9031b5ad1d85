/*
 * Drives the attendance popup and checks what a claim does to the player's data and to the day's
 * cell. The fixture opens the popup; tests that claim then set the active flags, show the panel,
 * and claim by a tap or by calling the cell's handler. Flags are 0 or 1 for each day and days
 * count from zero, so index 7 is the eighth day.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiInput.h"
#include "tests/events/EventsFixture.h"

namespace {
class AttendanceEventPanelTest : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        panel = Pop<AttendanceEventPanel>(AttendanceEventPanel::PopupName);
        ASSERT_NE(panel, nullptr);
    }
    // The last day's cell is not taken from attendanceObjectList but from the component on
    // Attendance6, so tests go through here to treat all days alike.
    AttendanceEventObject& Cell(int day) {
        return day == AttendanceEventObject::LastDay ? *panel->Attendance6->GetComponent<AttendanceEventObject>()
                                                     : *panel->attendanceObjectList[static_cast<std::size_t>(day)];
    }
    // Object names count days from one: day 0 gives ".../day1/receiveButton". The last day is
    // again the exception and must match the choice made in Cell.
    std::string CellPath(int day) const {
        return std::string("attendanceEventPopUp/panel/") +
               (day == AttendanceEventObject::LastDay ? "Attendance6" : "day" + std::to_string(day + 1)) +
               "/receiveButton";
    }

    AttendanceEventPanel* panel = nullptr;
};

TEST_F(AttendanceEventPanelTest, AClaimPaysTheOpenDayOnceAndMarksIt) {
    // Indexes 5 and 6 stay closed; the check at the end relies on day 5 being one that cannot be
    // claimed.
    attendance().attendanceActiveCheck = {1, 1, 1, 1, 1, 0, 0, 1};
    attendance().attendanceRewardCheck = {0, 0, 0, 0, 0, 0, 0, 0};
    Data::pbData.userPuppyInfoList.clear();
    // The eighth day pays a puppy, so the store gets an entry with its id and the player one blank
    // entry to receive it.
    store->puppyInfoList.resize(1);
    store->puppyInfoList[0].index = AttendanceEventObject::PuppyRewardId;
    Data::pbData.userPuppyInfoList.resize(1);
    panel->SetVisiblePanel(true);
    Step();
    struct Case {
        int day;
        // The meat total is compared with user().diamond.
        int64_t gold, meat;
        std::vector<int32_t> tickets;
        int puppyExp;
    };
    // Claimed in turn, so each line adds to the one before.
    const Case cases[] = {
        {0, 100000, 0, {0, 0, 0, 0}, 0},
        {1, 100000, 100, {0, 0, 0, 0}, 0},
        {2, 100000, 100, {10, 0, 0, 0}, 0},
        {4, 100000, 100, {10, 0, 10, 0}, 0},
        // Day 8: one puppy 301 whatever the value, and 500 meat.
        {7, 100000, 600, {10, 0, 10, 0}, 1},
    };
    user().gold = 0;
    user().diamond = 0;
    user().summonTicketList = {0, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        ASSERT_TRUE(UiInput::TapButton(CellPath(c.day)));
        EXPECT_EQ(user().gold, c.gold);
        EXPECT_EQ(user().diamond, c.meat);
        EXPECT_EQ(user().summonTicketList, c.tickets);
        EXPECT_EQ(Data::pbData.userPuppyInfoList[0].exp, c.puppyExp);
        EXPECT_EQ(attendance().attendanceRewardCheck[static_cast<std::size_t>(c.day)], 1);
        EXPECT_TRUE(Cell(c.day).isRewardedObject->activeSelf());
        EXPECT_FALSE(Cell(c.day).alarmObject->activeSelf());
        EXPECT_FALSE(Cell(c.day).receiveButton->interactable);
    }
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].level, 1) << "a first copy starts at level 1";
    EXPECT_EQ(user().tutorialClearList, (std::vector<int32_t>{79}));
    const auto& last = Cell(7).itemObjectInfoList;
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].itemType, 2);
    EXPECT_EQ(last[0].itemIndex, 301);
    EXPECT_EQ(last[0].gradeIndex, 3);
    EXPECT_EQ(last[0].value, 1);

    // Claimed, or not open: nothing changes.
    const std::string before = SaveText();
    // Day 0 is already claimed and day 5 was never open. The handler is called directly because a
    // claimed day's button is disabled, and the handler itself must refuse. Comparing the whole
    // save catches any change, not just rewards.
    for (int day : {0, 5}) {
        Cell(day).OnClickReceiveReward();
        EXPECT_EQ(SaveText(), before) << day;
    }
}

TEST_F(AttendanceEventPanelTest, AnOwnedPuppyGetsOneMoreCopyAndKeepsItsLevel) {
    store->puppyInfoList.resize(1);
    store->puppyInfoList[0].index = AttendanceEventObject::PuppyRewardId;
    // The entry starts at level 4 with exp 7. One more copy makes exp 8 and leaves the level
    // alone, unlike the blank entry in the first test, which is raised to level 1.
    Data::pbData.userPuppyInfoList.assign(1, NewUserPuppyInfo(301, 4, 7, 10, 0, {1, 2, 3}));
    attendance().attendanceActiveCheck.assign(8, 1);
    panel->SetVisiblePanel(true);
    Cell(7).OnClickReceiveReward();
    const NewUserPuppyInfo& puppy = Data::pbData.userPuppyInfoList[0];
    EXPECT_EQ(puppy.level, 4);
    EXPECT_EQ(puppy.statPoint, 0);
    EXPECT_EQ(puppy.exp, 8);
}

TEST_F(AttendanceEventPanelTest, ADayOfUnknownRewardsIsMarkedAndPaysNothing) {
    // Neither reward type is one the cell can pay, so its item list stays empty. The claim still
    // sets the flag, which uses up the day.
    store->eventAttendanceDataList[7] = {7, "Day 8", {3, 9}, {-1, -1}, {0, 0}, {5, 5}};
    attendance().attendanceActiveCheck.assign(8, 1);
    panel->SetVisiblePanel(true);
    const int64_t gold = user().gold;
    Cell(7).OnClickReceiveReward();
    EXPECT_EQ(attendance().attendanceRewardCheck[7], 1);
    EXPECT_TRUE(Cell(7).itemObjectInfoList.empty());
    EXPECT_EQ(user().gold, gold);
}

TEST_F(AttendanceEventPanelTest, ASevenDaySaveGainsAnOpenFirstDayOnFirstShowing) {
    expectErrors = true;
    // Both lists are one day short. A new day goes in at the front, open and unclaimed: the active
    // list gains a leading 1 and the reward list a leading 0. The old claim moves from index 0 to
    // 1 and is not lost.
    attendance().attendanceActiveCheck = {1, 1, 0, 0, 0, 0, 0};
    attendance().attendanceRewardCheck = {1, 0, 0, 0, 0, 0, 0};
    panel->SetVisiblePanel(true);
    EXPECT_EQ(attendance().attendanceActiveCheck, (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(attendance().attendanceRewardCheck, (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Cell(0).alarmObject->activeSelf()) << "the new first day is claimable";
    EXPECT_TRUE(Cell(1).isRewardedObject->activeSelf()) << "the old first day is now the second";
    ASSERT_EQ(errors.size(), 1u) << "the short save is logged once";
}

TEST_F(AttendanceEventPanelTest, CellsShowTheirDayRewardAndDayEightItsStats) {
    // No flags are set here, so the alarm checks below depend on the fixture's starting data, in
    // which the first day is open and the second is not.
    panel->SetVisiblePanel(true);
    EXPECT_EQ(Cell(0).date->text, "1 day");
    EXPECT_EQ(Cell(0).valueText->text, "+100,000");
    EXPECT_EQ(Cell(0).rewardImage->sprite, "goods_0");
    EXPECT_EQ(Cell(4).rewardImage->sprite, "summon_ticket_2");
    EXPECT_EQ(Cell(7).date->text, "8 day");
    EXPECT_EQ(Cell(7).ATKText->text, "Attack Damage : 200");
    EXPECT_EQ(Cell(7).ACDText->text, "Critical Damage : 10");
    EXPECT_EQ(Cell(7).HPText->text, "Hp : 200");
    EXPECT_TRUE(Cell(0).alarmObject->activeSelf());
    EXPECT_FALSE(Cell(1).alarmObject->activeSelf()) << "not open yet";
    EXPECT_TRUE(Shown(AttendanceEventPanel::PopupName));
    panel->SetVisiblePanel(false);
    EXPECT_FALSE(Shown(AttendanceEventPanel::PopupName));
}
}  // namespace
