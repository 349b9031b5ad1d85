/*
 * Checks the PvP lobby against a local backend: which ranks it asks for, how it fills the opponent
 * cards and when a match may start. Tests first sign in as other guests to post scores and
 * profiles, then sign in as the player and open the lobby, since requests go out as whoever signed
 * in last. The lobby's answers arrive over later frames, so tests step until the cards are filled
 * or a request was sent before they look. The seeded fixture differs only in starting the backend
 * with its own rivals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "backend/QuorServerFriend.h"
#include "backend/QuorServerRank.h"
#include "devserver/RivalSeed.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "modes/OpponentSlot.h"
#include "modes/PvpPop.h"
#include "social/RankData.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// The lobby against the local backend, with the players each test puts on its leaderboard.
class PvpPopTest : public DevServerFixture {
protected:
    explicit PvpPopTest(std::vector<std::string> serverArgs = {}) : DevServerFixture(std::move(serverArgs)) {}

    void SetUp() override {
        DevServerFixture::SetUp();
        // A fixed seed makes the random picks the same on each run.
        Random::InitState(3);
    }
    // The rank data is static and would otherwise carry one test's ranks into the next.
    void TearDown() override {
        RankData::ResetForTests();
        DevServerFixture::TearDown();
    }

    // Another player with a sports score and, unless withProfile is false, a snapshot (with or without a record).
    void AddRival(const std::string& guest, int score, bool withProfile, bool withRecord) {
        // Signing in changes the current user, so the score and the profile below are posted as
        // this guest. The caller has to sign in as the player afterwards.
        SignIn(guest);
        Run([&](Outcome& o) { QuorServerRank::RankAdd(QuorRankType::Sports, score, "", o.Success(), o.Fail()); });
        if (!withProfile) return;
        PublicUserInfoData data = PvpPop::MakeGeneratedOpponent();
        data.ownerUUID = QuorServer::userUUID;
        data.nickname = guest;
        // Clearing the record leaves a profile that exists but has no party to fight.
        if (!withRecord) data.playerStatInfo.reset();
        Run([&](Outcome& o) { QuorServerFriend::AddPublicData(ToJson(data), o.Success(), o.Fail()); });
    }

    // The cards are filled by requests that finish later, so the returned lobby may still be
    // empty; wait with Filled before reading its cards.
    PvpPop& OpenLobby() {
        GameObject& object = GameObject::Instantiate(PvpPop::Template);
        PvpPop& pop = *object.GetComponent<PvpPop>();
        object.SetActive(true);
        return pop;
    }

    static bool Filled(const PvpPop& pop) {
        return std::all_of(pop.opponentSlotList.begin(), pop.opponentSlotList.end(),
                           [](const auto& card) { return card && card->publicUserInfoData.has_value(); });
    }
};

// The lobby against a new database's seeded rivals.
class SeededPvpPopTest : public PvpPopTest {
protected:
    SeededPvpPopTest() : PvpPopTest({"--seed"}) {}
};
}  // namespace

TEST(PvpPopRankWindowTest, TwentyRanksUpToTheOwnRank) {
    // The window starts 20 ranks above the own one but not before 1, and ends at the own rank but
    // not before 20. Rank 57 gives 37 to 57, rank 21 gives 1 to 21, and 0, for a player without a
    // rank, gives 1 to 20.
    const std::tuple<int, int, int> cases[] = {{5, 1, 20}, {57, 37, 57}, {0, 1, 20}, {20, 1, 20}, {21, 1, 21}};
    for (const auto& [rank, start, end] : cases)
        EXPECT_EQ(PvpPop::RankWindowOf(rank), std::make_pair(start, end)) << rank;
}

TEST_F(PvpPopTest, TheLeaderboardRequestAsksForTheOwnRankWindow) {
    SignIn("pvp-window");
    const std::tuple<int, const char*, const char*> cases[] = {{5, "1", "20"}, {57, "37", "57"}, {0, "1", "20"}};
    PvpPop& pop = OpenLobby();
    for (const auto& [rank, start, end] : cases) {
        // Clears the own rank, so the window must come from this case's reply and not from the one
        // before.
        RankData::rankData_sportsGame_Mine = RankData{};
        const std::string mine = rank == 0 ? R"({"result":[]})"
                                           : R"({"result":[{"rank":")" + std::to_string(rank) +
                                                 R"(","score":0,"nickname":"me","uuid":"me","moreinfo":""}]})";
        ASSERT_TRUE(devserver.SetReply(QuorServerRank::rankgetmine, mine));
        ASSERT_TRUE(devserver.Reset());
        ASSERT_TRUE(devserver.SetReply(QuorServerRank::rankgetmine, mine));
        pop.GetPvpRankData();
        ASSERT_TRUE(StepUntil([this] { return !Sent(QuorServerRank::rankgetlist).empty(); })) << rank;
        const QuorServer::Form form = Sent(QuorServerRank::rankgetlist).back();
        // A name that is not in the form gives an empty text, which fails the comparison instead
        // of crashing.
        const auto field = [&form](const std::string& name) {
            for (const auto& [key, value] : form)
                if (key == name) return value;
            return std::string();
        };
        EXPECT_EQ(field("startRank"), start) << rank;
        EXPECT_EQ(field("endRank"), end) << rank;
        // Lets the answers still on their way arrive before the next case changes the reply.
        StepAWhile();
    }
}

TEST_F(PvpPopTest, RankedPlayersWithARecordFillCardsAndGeneratedOnesTheRest) {
    AddRival("pvp-ana", 1500, true, true);
    AddRival("pvp-bo", 900, true, true);
    AddRival("pvp-cy", 700, true, false);    // posted before a party existed
    AddRival("pvp-dee", 600, false, false);  // never posted a profile
    SignIn("pvp-me");
    // 300 is below the four scores posted above, which puts the player at rank 5.
    Data::pbData.newUserInfo.sportsScore = 300;
    PvpPop& pop = OpenLobby();
    ASSERT_TRUE(StepUntil([&pop] { return Filled(pop); }));
    // A multiset keeps repeats, so a rival shown on two cards would count 2 and fail.
    std::multiset<std::string> names;
    std::map<std::string, int> scores;
    for (const auto& card : pop.opponentSlotList) {
        names.insert(card->publicUserInfoData->nickname.value_or(""));
        scores[card->publicUserInfoData->nickname.value_or("")] = card->score;
    }
    EXPECT_EQ(names.count("pvp-ana"), 1u);
    EXPECT_EQ(names.count("pvp-bo"), 1u);
    EXPECT_EQ(scores["pvp-ana"], 1500) << "each snapshot keeps its owner's score";
    EXPECT_EQ(scores["pvp-bo"], 900) << "a player without a profile shifts no score";
    // Made-up names are an underscore and five letters or digits, six characters in all. An empty
    // nickname is simply passed over here.
    const auto generated = std::find_if(names.begin(), names.end(), [](const std::string& n) { return n[0] == '_'; });
    ASSERT_NE(generated, names.end()) << "the third card is made up";
    EXPECT_EQ(generated->size(), 6u);
    EXPECT_TRUE(std::all_of(generated->begin() + 1, generated->end(), [](char c) { return std::isalnum(c); }));
    EXPECT_EQ(scores[*generated], 0);
    EXPECT_EQ(RankData::rankData_sportsGame_Mine.rank, 5) << "the backend's own entry wins";
}

TEST_F(PvpPopTest, StartNeedsATicketAndAChosenOpponent) {
    SignIn("pvp-start");
    PvpPop& pop = OpenLobby();
    auto& user = Data::pbData.newUserInfo;
    struct Case {
        int tickets;
        bool chosen;
    };
    // Each case lacks exactly one of the two needs: tickets without an opponent, then an opponent
    // without tickets.
    for (const Case c : {Case{3, false}, Case{0, true}}) {
        user.sportsTicket = c.tickets;
        pop.rivalUserInfo.reset();
        if (c.chosen) pop.SelectRival(PvpPop::MakeGeneratedOpponent(), 0);
        pop._OnClickStart();
        EXPECT_EQ(user.sportsTicket, c.tickets) << "nothing starts and nothing is spent";
        EXPECT_TRUE(pop.gameObject().activeSelf());
    }
}

// A new player's score of 0 ranks below every seed, so the lobby loads the twenty weakest and offers three of them.
TEST_F(SeededPvpPopTest, ANewPlayerIsOfferedThreeOfTheTwentyWeakestRivals) {
    SignIn("pvp-newcomer");
    Data::pbData.newUserInfo.sportsScore = 0;
    PvpPop& pop = OpenLobby();
    ASSERT_TRUE(StepUntil([&pop] { return Filled(pop); }));
    std::set<std::string> weakest;
    // Seeds 0 to 19 are the weakest. The window of a last-ranked player holds the own entry and
    // the twenty ranks above it, which are these.
    for (int k = 0; k < 20; ++k) weakest.insert(RivalSeed::Nickname(k));
    std::set<std::string> offered;
    for (const auto& card : pop.opponentSlotList) {
        const std::string name = card->publicUserInfoData->nickname.value_or("");
        offered.insert(name);
        EXPECT_TRUE(weakest.count(name)) << name;
        EXPECT_LE(card->publicUserInfoData->level, RivalSeed::Level(19)) << name;
    }
    // A set drops repeats, so its size equals the number of cards only if no rival appears twice.
    EXPECT_EQ(offered.size(), pop.opponentSlotList.size()) << "each card a different rival";
}
