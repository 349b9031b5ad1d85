/*
 * Checks the ranking calls from the score made on the client to the records read back.
 * RankTableData joins a score with digits of the server clock, RankBackendFunc uploads it and
 * fetches the own entry or a list, and QuorServerRank builds the forms. Results land in static
 * RankData records, which outlive a test and are therefore reset in the teardown. Uploads and
 * fetches use different paths that do not wait for each other, so a test lets an upload finish
 * before it reads the ranking.
 */
#include <limits>

#include "backend/QuorServerRank.h"
#include "social/Friend.h"
#include "social/RankBackendFunc.h"
#include "social/RankData.h"
#include "social/RankPop.h"
#include "social/RankTableData.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// A server clock whose third to twelfth digits are 8400000012.
constexpr int64_t FixedTicks = 638'400'000'012'345'678;

class RankBackendFuncTest : public DevServerFixture {
protected:
    // The rank records are static, so they are cleared here, or the next test would start with
    // this one's ranks.
    void TearDown() override {
        RankData::ResetForTests();
        DevServerFixture::TearDown();
    }

    // Steps until no call is in flight; the callbacks' calls are counted.
    void Settle() {
        // Waits on the list of running calls and not on a callback, so it also serves calls made
        // without callbacks and replies that run none.
        ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
    }
};

TEST(QuorRankTypeTest, CollectionNamesBothWays) {
    // The rows 7 and -1 lie just outside the known types and share the name "none" with type 0.
    const std::pair<int, std::string> cases[] = {{0, "none"},
                                                 {1, "ranking_stage"},
                                                 {2, "ranking_power"},
                                                 {3, "ranking_mgame_concen"},
                                                 {4, "ranking_mgame_recruit"},
                                                 {5, "ranking_mgame_skill"},
                                                 {6, "ranking_sports"},
                                                 {7, "none"},
                                                 {-1, "none"}};
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(QuorServerRank::ConvertRankType(type), name) << type;
        // The way back is exact for types 1 to 6 only: 3 gives "ranking_mgame_concen" and that
        // name gives 3 again, while 7 gives "none" and comes back as 0.
        const int back = type >= 1 && type <= 6 ? type : 0;
        EXPECT_EQ(static_cast<int>(QuorServerRank::ConvertRankType(name)), back) << name;
    }
    EXPECT_EQ(QuorServerRank::ConvertRankType(std::string()), QuorRankType::None);
    // The names are matched with their letter case; the same word in capitals is unknown.
    EXPECT_EQ(QuorServerRank::ConvertRankType(std::string("ranking_POWER")), QuorRankType::None);
}

TEST(RankTableDataTest, MakeScoreAppendsTenClockDigitsAndSaturates) {
    Engine::Reset();
    // MakeScore takes its digits from the server time of this component, so the test needs one
    // although it talks to no server.
    GameObject& object = GameObject::Create("ServerManager");
    ServerManager& manager = object.AddComponent<ServerManager>();
    manager.runsStartRoutine = false;
    manager.servertime = DateTime(FixedTicks);
    // The score moves up ten digits and the clock's digits fill them: 123456 * 10^10 + 8400000012
    // = 1234568400000012.
    EXPECT_EQ(RankTableData::MakeScore(123456), 1'234'568'400'000'012);
    EXPECT_EQ(RankTableData::MakeScore(0), 8'400'000'012);
    // 2147483647 * 10^10 is about 2.1 * 10^19, above the 64-bit limit of about 9.2 * 10^18, so the
    // result stops at the limit and does not wrap. The next line does the same below zero.
    EXPECT_EQ(RankTableData::MakeScore(std::numeric_limits<int>::max()), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(RankTableData::MakeScore(-2'000'000'000), std::numeric_limits<int64_t>::min());
    // No server time yet: zeros stand in for the clock's digits.
    manager.servertime = DateTime::MinValue();
    EXPECT_EQ(RankTableData::MakeScore(7), 70'000'000'000);
    // These plain tests have no fixture to clean up after them, so the engine is emptied by hand.
    Engine::Reset();
}

TEST(RankDataTest, EntriesReadByTheirTextAndRefuseWhatIsNoNumber) {
    // The rank comes as text and the score as a number; both are read.
    const RankData read = RankData::Read(nlohmann::ordered_json::parse(
        R"({"rank":"3","score":1234568400000012,"nickname":"Rex","uuid":"u-1","moreinfo":"4_17"})"));
    EXPECT_EQ(read.rank, 3);
    // The score is compared as a double. The value lies below 2^53, about 9 * 10^15, so each digit
    // is still exact.
    EXPECT_EQ(read.score, 1234568400000012.0);
    EXPECT_EQ(read.nick, "Rex");
    EXPECT_EQ(read.uuid, "u-1");
    EXPECT_EQ(read.moreinfo, "4_17");
    // In order: no rank, a rank in words, a score in words, no nickname, and an entry that is no
    // object.
    for (const char* bad : {R"({"score":1,"nickname":"a","uuid":"b","moreinfo":""})",
                            R"({"rank":"first","score":1,"nickname":"a","uuid":"b","moreinfo":""})",
                            R"({"rank":1,"score":"many","nickname":"a","uuid":"b","moreinfo":""})",
                            R"({"rank":1,"score":1,"uuid":"b","moreinfo":""})", R"([1])"}) {
        EXPECT_THROW(RankData::Read(nlohmann::ordered_json::parse(bad)), std::runtime_error) << bad;
    }
}

TEST_F(RankBackendFuncTest, CallsSendTheirFieldsInOrder) {
    SignIn("rank-forms");
    const std::string id = QuorServer::ValidId();
    // The three calls use three different paths, so none is dropped or made to wait, and one
    // Settle covers them all.
    QuorServerRank::RankAdd(QuorRankType::Sports, 1'234'568'400'000'012, "4_17");
    QuorServerRank::RankGetMine(QuorRankType::MgameSkill);
    QuorServerRank::RankGetList(QuorRankType::Power, 1, 100);
    Settle();
    // Comparing the whole list of forms checks three things at once: one request was sent, it has
    // these fields, and they stand in this order.
    EXPECT_EQ(Sent(QuorServerRank::rankadd), (std::vector<QuorServer::Form>{{{"validId", id},
                                                                             {"collectName", "ranking_sports"},
                                                                             {"userUUID", QuorServer::userUUID},
                                                                             {"userNick", QuorServer::userNickname},
                                                                             {"score", "1234568400000012"},
                                                                             {"moreinfo", "4_17"}}}));
    EXPECT_EQ(Sent(QuorServerRank::rankgetmine),
              (std::vector<QuorServer::Form>{
                  {{"validId", id}, {"collectName", "ranking_mgame_skill"}, {"userUUID", QuorServer::userUUID}}}));
    EXPECT_EQ(Sent(QuorServerRank::rankgetlist),
              (std::vector<QuorServer::Form>{
                  {{"validId", id}, {"collectName", "ranking_power"}, {"startRank", "1"}, {"endRank", "100"}}}));
}

// A concentration high score of 123456 at a fixed clock goes up and comes back with every digit.
TEST_F(RankBackendFuncTest, MiniGameScoreIsSentAndAnsweredWithEveryDigit) {
    SignIn("rank-digits");
    // Set after the sign-in and before the upload, which takes the clock's digits from it.
    manager->servertime = DateTime(FixedTicks);
    Data::pbData.newUserInfo.concenHigh = 123456;
    // The profile image and the level travel with the score as moreinfo, joined by an underscore:
    // 4 and 17 become "4_17".
    Data::pbData.newUserInfo.profileImageIndex = 4;
    Data::pbData.newUserInfo.userLevel = 17;
    Outcome upload;
    RankBackendFunc::InsertDataToTable(QuorRankType::MgameConcen, upload.Success(), upload.Fail());
    ASSERT_TRUE(StepUntil([&] { return upload.Done(); }));
    ASSERT_EQ(upload.successes.size(), 1u) << upload.failures.at(0);
    const auto sent = Sent(QuorServerRank::rankadd);
    ASSERT_EQ(sent.size(), 1u);
    // The fifth and sixth fields of the upload form, after validId, collectName, userUUID and
    // userNick.
    EXPECT_EQ(sent[0].at(4), (std::pair<std::string, std::string>{"score", "1234568400000012"}));
    EXPECT_EQ(sent[0].at(5), (std::pair<std::string, std::string>{"moreinfo", "4_17"}));

    Outcome mine;
    QuorServerRank::RankGetMine(QuorRankType::MgameConcen, mine.Success(), mine.Fail());
    ASSERT_TRUE(StepUntil([&] { return mine.Done(); }));
    ASSERT_EQ(mine.successes.size(), 1u);
    // Looks at the raw reply, because rounding or an exponent in the number would be hidden once
    // it is parsed.
    EXPECT_NE(mine.successes[0].find("\"score\":1234568400000012"), std::string::npos) << mine.successes[0];

    int done = 0;
    // The same entry once more, this time through the code that reads it into the static record.
    RankBackendFunc::GetMyRank(QuorRankType::MgameConcen, [&] { ++done; }, {});
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    const RankData& record = RankData::rankData_concenGame_Mine;
    EXPECT_EQ(record.rank, 1);
    EXPECT_EQ(record.score, 1234568400000012.0);
    EXPECT_EQ(record.uuid, QuorServer::userUUID);
    EXPECT_EQ(record.nick, QuorServer::userNickname);
    EXPECT_EQ(record.moreinfo, "4_17");
}

TEST_F(RankBackendFuncTest, EmptyOwnResultKeepsTheRecordAndAListReplyReplacesTheList) {
    SignIn("rank-empty");
    // Values from an earlier fetch. The player has no sports entry yet, so the backend's result is
    // empty.
    RankData::rankData_sportsGame_Mine.rank = 7;
    RankData::rankData_sportsGame_Mine.nick = "earlier";
    int successes = 0;
    RankBackendFunc::GetMyRank(QuorRankType::Sports, [&] { ++successes; }, {});
    // An empty result still counts as success: the callback runs although the record is left
    // alone.
    ASSERT_TRUE(StepUntil([&] { return successes == 1; }));
    EXPECT_EQ(RankData::rankData_sportsGame_Mine.rank, 7);
    EXPECT_EQ(RankData::rankData_sportsGame_Mine.nick, "earlier");

    // Three blank entries stand for an old list. One entry afterwards shows that the reply
    // replaces the list and does not add to it.
    RankData::rankData_sportsGame = {RankData{}, RankData{}, RankData{}};
    Data::pbData.newUserInfo.sportsScore = 90;
    RankBackendFunc::InsertDataToTable(QuorRankType::Sports, {}, {});
    // The list is fetched over another path, which would not wait for the upload, so the upload
    // has to end first.
    Settle();
    RankBackendFunc::GetRankData(
        QuorRankType::Sports, [&] { ++successes; }, {}, 1, 100);
    ASSERT_TRUE(StepUntil([&] { return successes == 2; }));
    ASSERT_EQ(RankData::rankData_sportsGame.size(), 1u);
    EXPECT_EQ(RankData::rankData_sportsGame[0].rank, 1);
    // The sports score arrives as the plain 90, without the clock's digits that the concentration
    // score gets.
    EXPECT_EQ(RankData::rankData_sportsGame[0].score, 90.0);
    EXPECT_EQ(RankData::rankData_sportsGame[0].uuid, QuorServer::userUUID);

    // A range past the last entry empties the list.
    RankBackendFunc::GetRankData(
        QuorRankType::Sports, [&] { ++successes; }, {}, 2, 10);
    ASSERT_TRUE(StepUntil([&] { return successes == 3; }));
    EXPECT_TRUE(RankData::rankData_sportsGame.empty());
}

TEST_F(RankBackendFuncTest, WhiteListedPlayerNeitherUploadsNorFetchesHisOwnEntry) {
    SignIn("rank-white");
    // Set after the sign-in, so that the login itself runs as for any other player.
    QuorServer::isWhite = true;
    Outcome upload;
    RankBackendFunc::InsertDataToTable(QuorRankType::Power, upload.Success(), upload.Fail());
    // No frame has been stepped, so the callback ran inside the call, before any reply could have
    // come.
    EXPECT_EQ(upload.successes, std::vector<std::string>{"success"}) << "answered at once";
    int mine = 0;
    RankBackendFunc::GetMyRank(QuorRankType::Power, [&] { ++mine; }, {});
    EXPECT_EQ(mine, 1);
    int list = 0;
    RankBackendFunc::GetRankData(
        QuorRankType::Power, [&] { ++list; }, {}, 1, 100);
    // The ranking list is still fetched for such a player. Waiting for it also gives an unwanted
    // upload or own fetch time to reach the log before the checks below.
    ASSERT_TRUE(StepUntil([&] { return list == 1; }));
    EXPECT_TRUE(Sent(QuorServerRank::rankadd).empty());
    EXPECT_TRUE(Sent(QuorServerRank::rankgetmine).empty());
    EXPECT_EQ(Sent(QuorServerRank::rankgetlist).size(), 1u);
    // The own record was never filled and keeps its starting rank.
    EXPECT_EQ(RankData::rankData_Power_Mine.rank, 0);
}

TEST_F(RankBackendFuncTest, FailedFetchLogsAndKeepsTheRecords) {
    // Nobody signed in: the backend refuses the player it cannot find.
    RankData::rankData_Power_Mine.rank = 5;
    RankData::rankData_Power = {RankData{}};
    int fails = 0;
    RankBackendFunc::GetMyRank(QuorRankType::Power, {}, [&] { ++fails; });
    // The list form names no player, so this call is given a range that ends before it starts.
    RankBackendFunc::GetRankData(
        QuorRankType::Power, {}, [&] { ++fails; }, 1, 0);
    ASSERT_TRUE(StepUntil([&] { return fails == 2; }));
    EXPECT_TRUE(Logged(LogType::Log, "GetMyRank Fail"));
    // The values set before the calls are still there: a failed fetch neither clears the own
    // record nor the list.
    EXPECT_EQ(RankData::rankData_Power_Mine.rank, 5);
    EXPECT_EQ(RankData::rankData_Power.size(), 1u);
}

// A reply that does not read ends its handling without a callback: the own record keeps what it had, the list
// what was read before the bad entry.
TEST_F(RankBackendFuncTest, UnreadableRepliesRunNoCallback) {
    SignIn("rank-unreadable");
    RankData::rankData_Power_Mine.rank = 5;
    // Both entries are complete; the bad one differs in having a word where the rank should be.
    const std::string good = R"({"rank":1,"score":10,"nickname":"Rex","uuid":"u-1","moreinfo":"0_1"})";
    const std::string bad = R"({"rank":"second","score":9,"nickname":"Momo","uuid":"u-2","moreinfo":"0_1"})";
    ASSERT_TRUE(devserver.SetReply(QuorServerRank::rankgetmine, "{\"result\":[" + bad + "]}"));
    // The good entry comes first, so it is already in the list when reading stops at the second.
    ASSERT_TRUE(devserver.SetReply(QuorServerRank::rankgetlist, "{\"result\":[" + good + "," + bad + "]}"));
    int callbacks = 0;
    // One counter serves as both success and failure callback, so a count of 0 shows that neither
    // ran.
    const auto count = [&] { ++callbacks; };
    RankBackendFunc::GetMyRank(QuorRankType::Power, count, count);
    RankBackendFunc::GetRankData(QuorRankType::Power, count, count, 1, 100);
    Settle();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(RankData::rankData_Power_Mine.rank, 5);
    ASSERT_EQ(RankData::rankData_Power.size(), 1u);
    EXPECT_EQ(RankData::rankData_Power[0].uuid, "u-1");

    // Here the result is an object where a list is expected, which ends the handling in the same
    // way and leaves an error in the log.
    ASSERT_TRUE(devserver.SetReply(QuorServerRank::rankgetmine, R"({"result":{}})"));
    RankBackendFunc::GetMyRank(QuorRankType::Power, count, count);
    Settle();
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(Logged(LogType::Error, "rank reply without a result list"));
}

// The start of a game uploads the power and then reads the own power rank, which the profile carries.
TEST_F(RankBackendFuncTest, GameStartUploadsThePowerThenReadsTheOwnRank) {
    SignIn("rank-start");
    RankPop::UpdateRankAtStartgame();
    // The start routine takes no callback, so the wait looks at the record it fills in the end.
    // The rank is 1 because the player's entry is the only one.
    ASSERT_TRUE(StepUntil([] { return RankData::rankData_Power_Mine.rank == 1; }));
    const auto uploads = Sent(QuorServerRank::rankadd);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].at(1).second, "ranking_power");
    EXPECT_EQ(Sent(QuorServerRank::rankgetmine).size(), 1u);
    // Friend takes the rank from the record just read, so the public profile built afterwards
    // shows it too.
    EXPECT_EQ(Friend::myPowerRank(), 1);
    EXPECT_EQ(Friend::MakeMyPublicData().rank, 1);
    EXPECT_TRUE(Logged(LogType::Log, "power rank 1"));
}
}  // namespace
