/*
 * Feeds finished minigame scores to the result pop-up's SetScore and checks what that one call
 * changes: the ticket count, the summon tickets paid, the high score, the refill time, the two
 * item logs and the pop-up's own texts. The tests first set the shared save in Data::pbData by
 * hand and then read the same object back. SetUp fixes the server time, so a time written by the
 * call can be compared exactly.
 */
#include "data/Data.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/MinigameTickets.h"
#include "tests/minigames/MinigameFixture.h"

namespace {
const DateTime Now(2026, 3, 1, 12);

class ConcenGamePopTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        SetServerTime(Now);
        pop = ConcenGamePop::Get();
        ASSERT_NE(pop, nullptr);
    }

    ConcenGamePop* pop = nullptr;
};

// The payout grows in whole steps whose size depends on the kind: for kind 2 a score of 13 pays 1
// and 14 pays 2, for kind 3 the change lies between 1590 and 1600. The minimum of one is applied
// before the bonus, so a score of 0 pays 1, or 3 with the bonus.
TEST_F(ConcenGamePopTest, ScorePaysSummonTicketsOfTheGamesKindWithOneAtLeastAndTheBonusTripled) {
    struct Case {
        int rewardType;
        int score;
        bool bonus;
        int paid;
        const char* ticket;
        const char* summon;
        const char* route;
    };
    const Case cases[] = {
        {2, 13, false, 1, "ConcenTicket", "EquipSummon", "MinigameConcentrate"},
        {2, 14, false, 2, "ConcenTicket", "EquipSummon", "MinigameConcentrate"},
        {2, 0, false, 1, "ConcenTicket", "EquipSummon", "MinigameConcentrate"},
        {2, 0, true, 3, "ConcenTicket", "EquipSummon", "MinigameConcentrate"},
        {2, 35, false, 5, "ConcenTicket", "EquipSummon", "MinigameConcentrate"},
        {0, 5, false, 2, "RecruitTicket", "PuppySummon", "MinigameRecruit"},
        {0, 7, false, 3, "RecruitTicket", "PuppySummon", "MinigameRecruit"},
        {3, 1590, false, 1, "DrawTicket", "SkillSummon", "MinigameDrawing"},
        {3, 1600, false, 2, "DrawTicket", "SkillSummon", "MinigameDrawing"},
    };
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.bestChapter = 4;
    user.bestStage = 7;
    std::vector<Record> used, got;
    for (const Case& c : cases) {
        const MinigameInfo& game = *MinigameTickets::ByRewardType(c.rewardType);
        user.*game.count = 2;
        // The reward type is also the index into summonTicketList. The cases share one save and
        // add up in it, so each compares with the counts from before its call.
        const int summonsBefore = user.summonTicketList[c.rewardType];
        const int bonusesBefore = user.deadRewardCount;
        // A static flag that SetScore uses up: it must read false again afterwards, or the next
        // result would be tripled too.
        DeadRewardPop::isBonus = c.bonus;
        pop->SetScore(c.rewardType, c.score);
        EXPECT_EQ(user.*game.count, 1) << c.score;
        EXPECT_EQ(user.summonTicketList[c.rewardType] - summonsBefore, c.paid) << c.rewardType << " " << c.score;
        EXPECT_EQ(pop->rewardCountText->text, std::to_string(c.paid));
        EXPECT_EQ(pop->scoreText->text, "Score : " + std::to_string(c.score));
        EXPECT_FALSE(DeadRewardPop::isBonus);
        EXPECT_EQ(user.deadRewardCount - bonusesBefore, c.bonus ? 1 : 0);
        if (c.bonus) {
            // Chapter times 100 plus stage: 4 * 100 + 7 = 407.
            EXPECT_EQ(user.lastDeadRewardStage, 407);
        }
        EXPECT_TRUE(pop->gameObject().activeSelf());
        used.emplace_back(c.ticket, 1, c.route);
        got.emplace_back(c.summon, c.paid, c.route);
    }
    // The logs are compared as whole lists, so the records must also arrive in the order of the
    // cases, one in each log per result.
    EXPECT_EQ(Delivered(QuorServer::useItemLog, std::size(cases)), used);
    EXPECT_EQ(Delivered(QuorServer::getItemLog, std::size(cases)), got);
}

TEST_F(ConcenGamePopTest, SpendingFromTheCapStartsTheRefillPeriod) {
    struct Case {
        int count;
        bool stamped;
    };
    const int64_t old = Now.Ticks() - TimeSpan::TicksPerDay;
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Spending from 4 or 3 stamps the server time; from 2 the day-old time stays, so a refill
    // period already running is not started over.
    for (const Case c : {Case{4, true}, Case{3, true}, Case{2, false}}) {
        user.concenGameCount = c.count;
        user.cGame_rTime = old;
        pop->SetScore(2, 20);
        EXPECT_EQ(user.concenGameCount, c.count - 1);
        EXPECT_EQ(user.cGame_rTime, c.stamped ? Now.Ticks() : old) << "spent from " << c.count;
    }
}

TEST_F(ConcenGamePopTest, WithoutATicketNothingIsSpentOrPaid) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.recruitGameCount = 0;
    // Lower than the score of 9 below, so a high score recorded without a ticket would show.
    user.recruitHigh = 2;
    pop->SetScore(0, 9);
    EXPECT_EQ(user.recruitGameCount, 0);
    EXPECT_EQ(user.summonTicketList[0], 0);
    EXPECT_EQ(user.recruitHigh, 2);
    EXPECT_EQ(pop->rewardCountText->text, "0");
    EXPECT_TRUE(pop->gameObject().activeSelf()) << "the finished game still gets its result to confirm";
    EXPECT_TRUE(Delivered(QuorServer::useItemLog, 0).empty());
    EXPECT_TRUE(Logged(QuorServer::getItemLog).empty());
}

TEST_F(ConcenGamePopTest, ANewHighScoreIsInTheLocalSaveWrittenWithTheResult) {
    Data::allowSave = true;
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.drawGameCount = 1;
    user.drawHigh = 900;
    pop->SetScore(3, 2400);
    EXPECT_TRUE(pop->newHighScore);
    EXPECT_EQ(user.drawHigh, 2400);
    bool loaded = false;
    // Reads the written save into pbDataLocal, apart from the live object that SetScore changed.
    // Completion comes through the callback, hence the wait.
    Data::LoadLocal([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    ASSERT_TRUE(Data::pbDataLocal);
    EXPECT_EQ(Data::pbDataLocal->newUserInfo.drawHigh, 2400);
    EXPECT_EQ(Data::pbDataLocal->newUserInfo.drawGameCount, 0);

    // The second result needs a ticket of its own: without one the high score would stay whatever
    // the score, and the check would prove nothing.
    user.drawGameCount = 1;
    pop->SetScore(3, 1000);
    EXPECT_FALSE(pop->newHighScore);
    EXPECT_EQ(user.drawHigh, 2400);
}
}  // namespace
