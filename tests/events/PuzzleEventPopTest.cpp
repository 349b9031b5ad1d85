/*
 * Tests the daily puzzle from its gauge to its rewards. Progress fills a gauge of 1000 points;
 * when it is full with the pop-up open, a timed sequence places one piece and marks the day as
 * used. Each piece then pays one claim, and the ninth also opens a completion reward kept in the
 * tenth entry of the same saved list. The pop-up, the static helpers and the save work on shared
 * state, so tests set that state directly and step frames to let the sequence run. The last test
 * moves the server clock to check the daily reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "events/PuzzleEventPop.h"
#include "tests/events/EventShopFixture.h"

namespace {
using List = std::vector<int32_t>;

class PuzzleEventPopTest : public EventShopFixture {
protected:
    PuzzleEventPop& Open() {
        PuzzleEventPop* pop = PuzzleEventPop::Instance();
        EXPECT_NE(pop, nullptr);
        pop->Show(PuzzleEventPop::SortOrder);
        Step();
        return *pop;
    }

    // The three one-second phases of a placed piece, and the frame after.
    static void PlacePiece() { Step(40); }

    // The range stops before the completion entry, and pieces already claimed are not counted.
    static long Placed() {
        const List& list = PuzzleEventPop::rewardList();
        return std::count(list.begin(), list.begin() + PuzzleEventPop::Pieces, PuzzleEventPop::Placed);
    }
};

TEST_F(PuzzleEventPopTest, TheGaugeStopsAtItsTop) {
    const std::pair<int, int> cases[] = {{0, 1}, {998, 999}, {999, 1000}, {1000, 1000}};
    for (const auto& [before, after] : cases) {
        User().pz_todayCount = before;
        PuzzleEventPop::AddProgress(1);
        EXPECT_EQ(User().pz_todayCount, after) << before;
    }
    // A step larger than the room left is cut to the top: 990 + 50 gives 1000, not 1040.
    User().pz_todayCount = 990;
    PuzzleEventPop::AddProgress(50);
    EXPECT_EQ(User().pz_todayCount, 1000);
}

TEST_F(PuzzleEventPopTest, AShortSavedListIsPaddedToTenOnFirstRead) {
    User().pz_rewardList = {2, 1, 0};
    EXPECT_EQ(PuzzleEventPop::rewardList(), (List{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(PuzzleEventPop::IsComplete());
}

// The last point of the day while the pop-up is open places one piece, at most one a day.
TEST_F(PuzzleEventPopTest, AFullGaugePlacesOnePieceADay) {
    PuzzleEventPop& pop = Open();
    User().pz_todayCount = 999;
    // The pop-up is already open, so this last point must start the sequence without another
    // opening.
    PuzzleEventPop::AddProgress(1);
    EXPECT_EQ(pop.gaugeTxt->text->text, "100%");
    PlacePiece();
    EXPECT_EQ(User().pz_daystate, 1);
    EXPECT_EQ(Placed(), 1);
    EXPECT_TRUE(Saved("\"pz_daystate\":1"));

    // The gauge is still full on reopening; the day state of 1 is what holds the second piece
    // back.
    pop.Hide();
    Open();
    PlacePiece();
    EXPECT_EQ(Placed(), 1) << "the same day a full gauge starts nothing";
}

TEST_F(PuzzleEventPopTest, ClosingDuringThePieceLeavesTheDayOpen) {
    User().pz_todayCount = 1000;
    PuzzleEventPop& pop = Open();
    // Ten frames end well inside the forty that PlacePiece allows, so the pop-up closes partway
    // through the sequence.
    Step(10);
    pop.Hide();
    // Stepping on while hidden shows that the sequence does not finish in the background. The day
    // state stays 0 too, which lets the next opening start over.
    Step(40);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(User().pz_daystate, 0);
    Open();
    PlacePiece();
    EXPECT_EQ(Placed(), 1) << "the next opening places a piece";
}

// Each claim pays its slot once; the save that follows already holds the slot as claimed with the pay.
TEST_F(PuzzleEventPopTest, AClaimPaysItsSlotOnceAndSavesItClaimed) {
    struct Case {
        int slot;
        int32_t skillTickets, equipTickets, puppyTickets, boxes;
    };
    const Case cases[] = {{0, 10, 0, 0, 0}, {1, 0, 10, 0, 0}, {2, 0, 0, 10, 0}, {3, 0, 0, 0, 5}, {8, 0, 0, 0, 5}};
    PuzzleEventPop& pop = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // rewardList returns a reference into the save, so this write makes the slot claimable
        // without playing the sequence.
        PuzzleEventPop::rewardList()[static_cast<std::size_t>(c.slot)] = PuzzleEventPop::Placed;
        // A copy, so the differences below measure this one claim.
        const NewUserInfo before = User();
        pop._OnClickRecieve(c.slot);
        EXPECT_EQ(User().summonTicketList[3] - before.summonTicketList[3], c.skillTickets);
        EXPECT_EQ(User().summonTicketList[2] - before.summonTicketList[2], c.equipTickets);
        EXPECT_EQ(User().summonTicketList[0] - before.summonTicketList[0], c.puppyTickets);
        EXPECT_EQ(User().luckybox - before.luckybox, c.boxes);
        EXPECT_EQ(PuzzleEventPop::rewardList()[static_cast<std::size_t>(c.slot)], PuzzleEventPop::Received);
        // The whole list is rebuilt as it stands in the save text. The closing bracket added below
        // makes the match cover its end, so an extra entry would fail it.
        List saved = PuzzleEventPop::rewardList();
        std::string text = "\"pz_rewardList\":[";
        for (std::size_t i = 0; i < saved.size(); ++i) text += (i ? "," : "") + std::to_string(saved[i]);
        EXPECT_TRUE(Saved(text + "]"));
        EXPECT_TRUE(Saved("\"luckybox\":" + std::to_string(User().luckybox)));

        // Taken after the first claim, so a second payment would show as a difference.
        const NewUserInfo claimed = User();
        pop._OnClickRecieve(c.slot);
        EXPECT_EQ(User().luckybox, claimed.luckybox) << "a claimed slot pays nothing";
        EXPECT_EQ(User().summonTicketList, claimed.summonTicketList);
    }
    const NewUserInfo before = User();
    pop._OnClickRecieve(5);
    EXPECT_EQ(User().summonTicketList, before.summonTicketList) << "an empty slot pays nothing";
}

// Nine placed pieces open the completion reward; with no place left a full gauge starts nothing.
TEST_F(PuzzleEventPopTest, NinePlacedPiecesOpenTheCompletionReward) {
    // Eight entries are filled and the ninth is empty, so one more sequence completes the picture.
    // Index 9 must change in that same sequence.
    PuzzleEventPop::SetRewardList({2, 2, 2, 2, 2, 2, 2, 2, 0, 0});
    User().pz_todayCount = 1000;
    PuzzleEventPop& pop = Open();
    PlacePiece();
    EXPECT_EQ(PuzzleEventPop::rewardList()[8], PuzzleEventPop::Placed);
    EXPECT_EQ(PuzzleEventPop::rewardList()[9], PuzzleEventPop::Placed);
    EXPECT_EQ(pop.rewardBtnTxt->text->text, "Receive");

    // The ninth piece pays boxes of its own. Claiming it before the count is read leaves the 20 to
    // the completion reward alone.
    pop._OnClickRecieve(8);
    const int32_t boxes = User().luckybox;
    pop._OnClickRewardBtn();
    EXPECT_EQ(User().luckybox - boxes, 20);
    EXPECT_TRUE(PuzzleEventPop::IsComplete());
    EXPECT_EQ(pop.rewardBtnTxt->text->text, "Reward");

    // With the day open again and the gauge still full, the lack of an empty place is the one
    // thing left to stop the sequence. The day must then stay unused.
    User().pz_daystate = 0;
    pop.Hide();
    Open();
    PlacePiece();
    EXPECT_TRUE(PuzzleEventPop::IsComplete()) << "a full gauge with no empty place changes nothing";
    EXPECT_EQ(User().pz_daystate, 0);
}
}  // namespace

namespace {
// The daily reset on a stepped server clock gives back what the event screens count by the day, and only that.
TEST_F(PuzzleEventPopTest, TheDailyResetRestartsTheDaysOfTheEventScreens) {
    Step();
    NewUserInfo& user = User();
    user.rulletfreecount = 2;
    user.rulletcount = 4;
    user.pz_todayCount = 1000;
    user.pz_daystate = 1;
    PuzzleEventPop::SetRewardList({2, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    user.playTimeForContents = 3700;
    user.playtimeRewardList = {1, 1, 1, 1, 1, 1};
    user.luckybox = 3;
    Data::pbData.openEventData = {500, 3};
    // Moving the clock to the next date triggers the reset in the following frames. Spins, boxes,
    // puzzle pieces and event coins were given nonzero values above so that a reset reaching too
    // far would show.
    server->servertime = ServerNow.AddDays(1);
    Step(2);
    // The count is set to 1 rather than raised: 2 becomes 1, not 3.
    EXPECT_EQ(user.rulletfreecount, 1) << "free spins do not pile up";
    EXPECT_EQ(user.rulletcount, 4);
    EXPECT_EQ(user.pz_todayCount, 0);
    EXPECT_EQ(user.pz_daystate, 0);
    EXPECT_EQ(PuzzleEventPop::rewardList(), (List{2, 1, 0, 0, 0, 0, 0, 0, 0, 0})) << "placed pieces stay";
    EXPECT_EQ(user.playTimeForContents, 0.0f);
    EXPECT_EQ(user.playtimeRewardList, (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(user.luckybox, 3);
    EXPECT_EQ(Data::pbData.openEventData.coinCount, 500) << "coins and slots never reset";
    EXPECT_EQ(Data::pbData.openEventData.currentIndex, 3);
}
}  // namespace
