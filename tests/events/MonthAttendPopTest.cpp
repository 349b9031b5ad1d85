/*
 * Drives the monthly attendance pop-up against a server clock held by the fixture. Each test
 * writes the saved board, opens the pop-up, taps its buttons or pays a day directly, then reads
 * the same save and the widgets back. A saved cell holds 0 before its turn, 1 while it is pending
 * and 2 once received, and the pop-up has at most one pending cell. One stamp a day is free; after
 * it, advertisements can fill further cells up to the day of the month.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "engine/ui/UiInput.h"
#include "growth/SummonManager.h"
#include "shop/ADManager.h"
#include "tests/events/EventsFixture.h"
#include "tests/support/ReadyAds.h"

namespace {
class MonthAttendPopTest : public EventsFixture {
protected:
    // The clock skips its start routine and gets a fixed time, so the day of the month is 10
    // unless a test moves it. A failed ASSERT here keeps the test body from running with a null
    // pop-up.
    void SetUp() override {
        EventsFixture::SetUp();
        GameObject& server = GameObject::Create("ServerManager");
        clock = &server.AddComponent<ServerManager>();
        clock->runsStartRoutine = false;
        clock->servertime = DateTime(2026, 3, 10, 9, 0, 0);
        Step();
        pop = Pop<MonthAttendPop>(MonthAttendPop::PopupName);
        ASSERT_NE(pop, nullptr);
        ads = std::make_unique<ReadyAds>(Frame);
    }
    void TearDown() override {
        // The advertisements were built on the fixture's Frame, so they go before the base class
        // takes the fixture down.
        ads.reset();
        EventsFixture::TearDown();
    }
    void Open() {
        pop->Show(50);
        Step();
    }
    bool AdOffered() const { return pop->adAttendBtn->gameObject().activeSelf(); }
    // A catch-up advertisement watched to its end; then the shared reward pop-up closes by itself.
    void WatchAd() {
        ASSERT_TRUE(UiInput::TapButton("monthAttendPop/panel/adAttendBtn"));
        ads->Deliver();
        Seconds(3);
    }
    int Stamped() const {
        // A pending cell holds 1 and is not counted.
        int stamped = 0;
        for (int32_t entry : Data::pbData.newUserInfo.monthAttendList) stamped += entry == 2;
        return stamped;
    }

    ServerManager* clock = nullptr;
    MonthAttendPop* pop = nullptr;
    std::unique_ptr<ReadyAds> ads;
};

// Opening writes to the save itself: the list is padded to the twelve rows and the first 0 turns
// into 1, unless a cell is pending already.
TEST_F(MonthAttendPopTest, OpeningPadsTheBoardAndMakesTheFirstUnreceivedCellPending) {
    struct Case {
        std::vector<int32_t> before, after;
        int pendingDay;
    };
    // In the second row the first 0 sits at index 2, so day 3 becomes pending. The third row has
    // its 1 there already and must not gain another. A pendingDay of 0 stands for a board with
    // nothing left.
    const Case cases[] = {
        {{}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {{2, 2, 0, 0}, {2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3},
        {{2, 2, 1, 0}, {2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3},
        {std::vector<int32_t>(12, 2), std::vector<int32_t>(12, 2), 0},
    };
    for (const Case& c : cases) {
        // Hiding first makes each case a fresh opening, which is when the list is padded.
        pop->Hide();
        user().monthAttendList = c.before;
        Open();
        EXPECT_EQ(user().monthAttendList, c.after);
        EXPECT_EQ(pop->pendingData ? pop->pendingData->day : 0, c.pendingDay);
        EXPECT_EQ(pop->completeIcon->activeSelf(), c.pendingDay == 0);
        EXPECT_EQ(pop->pendingIcon->gameObject().activeSelf(), c.pendingDay != 0);
    }
    // The last case left a full board, so this sprite belongs to that state.
    EXPECT_EQ(pop->attendBtn->gameObject().GetComponent<Image>()->sprite, pop->attendBtnSprite[1])
        << "nothing left to stamp";
}

TEST_F(MonthAttendPopTest, OneStampADayThenAdvertisementsCatchUpToTheDayOfTheMonth) {
    // The 10th with four cells stamped.
    user().monthAttendList = {2, 2, 2, 2};
    // This counter runs one ahead of the received cells: 5 with four stamped, 6 after the daily
    // stamp and 11 after ten.
    user().monthAttendCount = 5;
    user().dungeonTicketList = {0, 0, 0, 0};
    Open();
    EXPECT_FALSE(AdOffered()) << "today's stamp comes first";

    ASSERT_TRUE(UiInput::TapButton("monthAttendPop/panel/attendBtn"));
    Seconds(3);
    EXPECT_EQ(Stamped(), 5);
    EXPECT_TRUE(user().monthAttendToday);
    EXPECT_EQ(user().monthAttendCount, 6);
    EXPECT_EQ(user().dungeonTicketList[0], 5) << "day 5 pays five mine tickets";
    EXPECT_EQ(user().tutorialClearList, (std::vector<int32_t>{86}));

    ASSERT_TRUE(UiInput::TapButton("monthAttendPop/panel/attendBtn"));
    EXPECT_EQ(Stamped(), 5) << "a second stamp today only shows the notice";
    EXPECT_EQ(Notice(), "Attendance is complete today.");
    Seconds(3);

    // The daily stamp made five cells, and the 10th allows ten, which leaves exactly five
    // advertisements.
    for (int ad = 1; ad <= 5; ++ad) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(AdOffered());
        WatchAd();
        EXPECT_EQ(Stamped(), 5 + ad);
        EXPECT_FALSE(AdOffered()) << "the next one waits five minutes";
        // WatchAd lets three seconds pass after delivery, so the remaining wait may already be
        // slightly under five minutes; the lower bound leaves room for less than four seconds.
        const int64_t wait = user().monthAttendAdTime - clock->servertime.Ticks();
        EXPECT_LE(wait, TimeSpan::FromMinutes(5).Ticks());
        EXPECT_GT(wait, TimeSpan::FromMinutes(5).Ticks() - TimeSpan::FromSeconds(4).Ticks()) << "then, not later";
        // One second past the wait is enough to offer the next advertisement, but the button is
        // read again through Refresh.
        clock->servertime = clock->servertime.AddMinutes(5).AddSeconds(1);
        pop->Refresh();
    }
    EXPECT_EQ(Stamped(), 10);
    EXPECT_EQ(user().monthAttendCount, 11);
    EXPECT_FALSE(AdOffered()) << "no sixth: ten cells on the 10th";
    EXPECT_EQ(user().dungeonTicketList[0], 5 + 6 + 8 + 9 + 10) << "days 6, 8, 9 and 10 pay their tickets";
}

// On the 31st the date would still allow more than twelve stamps, so a full board has to hide the
// button by itself.
TEST_F(MonthAttendPopTest, TheLastCellReceivedHidesTheAdvertisementWhateverTheDay) {
    clock->servertime = DateTime(2026, 3, 31, 9, 0, 0);
    // Eleven received cells and one 0: opening makes the twelfth pending, and the tap receives it
    // at once, with no frames stepped before the checks.
    user().monthAttendList.assign(11, 2);
    user().monthAttendList.push_back(0);
    user().monthAttendCount = 12;
    Open();
    ASSERT_TRUE(UiInput::TapButton("monthAttendPop/panel/attendBtn"));
    EXPECT_EQ(Stamped(), 12);
    EXPECT_TRUE(pop->completeIcon->activeSelf());
    EXPECT_FALSE(AdOffered());
}

TEST_F(MonthAttendPopTest, EveryKindPaysIntoItsCounter) {
    using T = MonthAttendData::TYPE;
    // The store holds a single puppy, index 7, and it is the sole entry in the summon lists, so
    // the random reward has one possible result.
    store->puppyInfoList.resize(1);
    store->puppyInfoList[0].index = 7;
    store->puppySummonDataList.resize(1);
    store->puppySummonDataList[0].indexDoubleList = {{}, {}, {}, {7}};
    Data::pbData.userPuppyInfoList.resize(1);
    GameObject::Create("SummonManager").AddComponent<SummonManager>();
    struct Case {
        T type;
        std::function<int64_t()> counter;
    };
    NewUserInfo& u = user();
    // The slots of dungeonTicketList do not follow the order of the reward kinds: jail tickets go
    // to 3, boss tickets to 1 and mystery tickets to 2. The puppy row multiplies exp by 3 so that
    // its single copy meets the same expected difference as a count of 3.
    const Case cases[] = {
        {T::MineTicket, [&] { return u.dungeonTicketList[0]; }},
        {T::JailTicket, [&] { return u.dungeonTicketList[3]; }},
        {T::BossTicket, [&] { return u.dungeonTicketList[1]; }},
        {T::MysteryTicket, [&] { return u.dungeonTicketList[2]; }},
        {T::DigCount, [&] { return u.digCount; }},
        {T::ConcenTicket, [&] { return u.concenGameCount; }},
        {T::RecruitTicket, [&] { return u.recruitGameCount; }},
        {T::DrawTicket, [&] { return u.drawGameCount; }},
        {T::SkillSummon, [&] { return u.summonTicketList[3]; }},
        {T::PuppySummon, [&] { return u.summonTicketList[0]; }},
        // A random S puppy is one copy, whatever the count.
        {T::SPuppyRand, [] { return Data::pbData.userPuppyInfoList[0].exp * 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Day 1 of the shared table is rewritten for each kind, so the same call pays a different
        // counter each time. Comparing differences keeps earlier payments out of the result.
        MonthAttendData::dic[1].type = c.type;
        MonthAttendData::dic[1].count = 3;
        const int64_t before = c.counter();
        pop->GiveReward(1);
        EXPECT_EQ(c.counter() - before, 3);
    }
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].level, 1);
}

TEST_F(MonthAttendPopTest, CellsShowTheirStateAndEverySeventhDayItsHighlight) {
    // One cell of each state: received, pending and not yet reached.
    user().monthAttendList = {2, 1, 0};
    Open();
    const std::vector<ObjectRef<MonthRewardObj>>& cells = pop->objList;
    ASSERT_EQ(cells.size(), 12u) << "one cell per row";
    EXPECT_TRUE(cells[0]->rewardOff->activeSelf());
    EXPECT_FALSE(cells[0]->rewardCount->gameObject().activeSelf());
    EXPECT_TRUE(cells[1]->rewardOn->activeSelf());
    EXPECT_FALSE(cells[1]->disableBG->activeSelf());
    EXPECT_TRUE(cells[2]->disableBG->activeSelf());
    // Of twelve cells, index 6, which is day 7, is the one that meets the condition.
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->bgEffect->gameObject().activeSelf(), (i + 1) % 7 == 0) << i;
    EXPECT_EQ(cells[6]->rewardIcon->sprite, "s_puppy_random");

    // The stamp plays on the stamped cell and hides when its animation ends.
    ASSERT_TRUE(UiInput::TapButton("monthAttendPop/panel/attendBtn"));
    EXPECT_TRUE(pop->stampSkeleton->gameObject().activeSelf());
    Seconds(1);
    EXPECT_FALSE(pop->stampSkeleton->gameObject().activeSelf());
}
}  // namespace
