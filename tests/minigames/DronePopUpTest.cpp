/*
 * Follows a drone reward from the sheet to the user's account: rows are parsed, a type is drawn by
 * weight, then the pop-up gives each slot a row, reveals them after a pick and pays by button or
 * ad. The fixture queues the random values before a draw, so a test knows which row the slots
 * hold. An opening pays at most once, and that one payment, tripled or not, adds one to
 * droneRewardCount.
 */
#include <gtest/gtest.h>

#include "tests/minigames/DroneFixture.h"
#include "tests/support/ReadyAds.h"

namespace {
class DronePopUpTest : public DroneFixture {};

TEST_F(DronePopUpTest, TheRowsReadOnlyTheColumnsOfTheirTypeAndTheTypeWeightOnlyOnTheFirstRow) {
    // The fixture's sheet puts 9 into columns a row's type must not read, so a zero below means
    // that the column was skipped.
    ASSERT_EQ(DroneInfo::list.size(), 6u);
    const DroneInfo& bone = DroneInfo::list[0];
    EXPECT_FLOAT_EQ(bone.gold, 1.5f);
    EXPECT_FLOAT_EQ(bone.diamond, 0);
    EXPECT_FLOAT_EQ(bone.typeProbability, 60);
    EXPECT_FLOAT_EQ(DroneInfo::list[1].typeProbability, 0) << "only the first row of a type weighs the type";
    EXPECT_FLOAT_EQ(DroneInfo::list[3].diamond, 20);
    EXPECT_FLOAT_EQ(DroneInfo::list[3].gold, 0);
    EXPECT_EQ(DroneInfo::list[5].ticketType, ticketType::SKILL);
    EXPECT_EQ(DroneInfo::list[3].ticketType, ticketType::NONE) << "a diamond row reads no ticket type";
    EXPECT_EQ(DroneInfo::GetDroneInfo(DroneType::BONE).size(), 3u);
    EXPECT_EQ(DroneInfo::GetDroneInfo(DroneType::TICKET).size(), 2u);

    // A bad ticket type or number leaves the rows as they were.
    for (const char* bad : {"index\ttypeSkinName\trewardProbability\tticketType\tequipTicket\tskillTicket\t"
                            "puppyTicket\t\vTICKET_00001\tt\t1\tGOLD\t1\t1\t1\t\v",
                            "index\ttypeSkinName\trewardProbability\tgold\t\vBONE_00001\tb\t1\t1,5\t\v"}) {
        // The six rows must outlast the error, so Read may not give up the old list before the new
        // text has parsed.
        EXPECT_THROW(DroneInfo::Read(SheetTable::FromText(DroneInfo::Sheet, bad)), SheetError) << bad;
        EXPECT_EQ(DroneInfo::list.size(), 6u);
    }
}

TEST_F(DronePopUpTest, TheTypeIsTheFirstTypeRowWhoseRunningWeightReachesTheDraw) {
    struct Case {
        float r;
        DroneType type;
    };
    // The type weights 60, 25 and 15 add up to running sums of 60, 85 and 100. A draw equal to a
    // sum still belongs to that type: 60 is a bone, 60.5 already a diamond.
    for (const Case& c : {Case{0, DroneType::BONE}, Case{60, DroneType::BONE}, Case{60.5f, DroneType::DIA},
                          Case{85, DroneType::DIA}, Case{99, DroneType::TICKET}, Case{100, DroneType::TICKET}}) {
        DroneInfo drawn;
        ASSERT_TRUE(DronePanel::RandomDrone(c.r, drawn)) << c.r;
        DroneType type;
        ASSERT_TRUE(DroneInfo::TypeOf(drawn.idx, type));
        EXPECT_EQ(type, c.type) << c.r;
    }
}

TEST_F(DronePopUpTest, AGoldPickShowsAndPaysWhatOnceIsAndTeasesWithTheLastRows) {
    // The default draw of 0.1 is 10 out of the bone rows' total of 100, within the first row's 50,
    // so all three slots hold the 1.5 row.
    DronePopUp& pop = Open(DroneType::BONE);
    const int64_t gold = user().gold;
    Pick(pop, 1);
    EXPECT_EQ(Value(pop, 1), "1,500") << "1.5 times 1,000";
    // Left first, then right: the last row, then the one before it.
    EXPECT_EQ(Value(pop, 0), "8,000");
    EXPECT_EQ(Value(pop, 2), "3,000");
    ASSERT_TRUE(pop.receiveButton->gameObject().activeSelf());
    pop.OnClickReceiveButton();
    EXPECT_EQ(user().gold, gold + 1500);
    EXPECT_EQ(user().droneRewardCount, 1);
    pop.OnClickReceiveButton();
    pop.OnClickAdButton();
    EXPECT_EQ(user().gold, gold + 1500) << "an opening grants once";
    EXPECT_EQ(user().droneRewardCount, 1);
}

TEST_F(DronePopUpTest, TheTripleAdPaysThreeTimesOnceAndClosingPaysNothing) {
    ReadyAds ads;
    DronePopUp& pop = Open(DroneType::BONE);
    const int64_t gold = user().gold;
    Pick(pop, 0);
    pop.OnClickAdButton();
    pop.OnClickReceiveButton();
    EXPECT_EQ(user().gold, gold) << "nothing is received while the ad is out";
    ads.Deliver();
    // Three times the 1,500 of the drawn row; the count still rises by one, not by three.
    EXPECT_EQ(user().gold, gold + 4500);
    EXPECT_EQ(user().droneRewardCount, 1);

    // A new opening must clear the paid state of the last one, or this pick could not be made.
    DronePopUp& again = Open(DroneType::DIA);
    const int64_t diamonds = user().diamond;
    Pick(again, 2);
    EXPECT_EQ(Value(again, 2), "20");
    again.OnClickCloseButton();
    Step(10);
    EXPECT_FALSE(again.gameObject().activeSelf());
    EXPECT_EQ(user().diamond, diamonds);
    EXPECT_EQ(user().droneRewardCount, 1) << "closing counts nothing";
}

TEST_F(DronePopUpTest, TicketTeasersReadThreeAndOneShuffleLeavesItsButtonShownButLocked) {
    ReadyAds ads;
    // A draw past the first row's weight: every slot holds the skill tickets.
    DronePopUp& pop = Open(DroneType::TICKET, 0.9f);
    // 0.9 of the total of 100 is 90, past the first row's 50, so the second row with two skill
    // tickets is drawn.
    Pick(pop, 0);
    EXPECT_EQ(Value(pop, 0), "2");
    EXPECT_EQ(pop.itemImageList[0]->sprite, pop.itemSpriteList[4]);
    for (int slot : {1, 2}) {
        // No ticket row of the sheet holds 3, so the teaser's number does not come from a drawn
        // row.
        EXPECT_EQ(Value(pop, slot), "3") << slot;
        EXPECT_EQ(pop.itemImageList[slot]->sprite, pop.itemSpriteList[4]) << "the slot's own ticket kind";
    }
    pop.OnClickShuffleButton();
    // The new rows are drawn when the ad is delivered, so the values have to be queued before
    // Deliver.
    Random::SetNextValuesForTests({0.1f, 0.1f, 0.1f});
    ads.Deliver();
    Step(2);
    // The shuffle takes back the pick, so a slot must be chosen again before anything can be
    // received.
    EXPECT_EQ(pop.slotIndex, -1);
    EXPECT_EQ(pop.shuffleCount, 0);
    EXPECT_FALSE(pop.receiveButton->gameObject().activeSelf());
    Pick(pop, 2);
    EXPECT_EQ(Value(pop, 2), "1") << "the new draw: one equipment ticket";
    EXPECT_TRUE(pop.shuffleButton->gameObject().activeSelf());
    EXPECT_FALSE(pop.shuffleButton->interactable);
    const int tickets = user().summonTicketList[2];
    pop.OnClickReceiveButton();
    EXPECT_EQ(user().summonTicketList[2], tickets + 1);
}
}  // namespace
