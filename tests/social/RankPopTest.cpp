/*
 * Covers the ranking board from score formatting up to full round trips with the local server.
 * Some tests place entries straight into the static board lists and have them drawn. Others sign
 * in as several players, upload scores, and let the pop-up run its chain of uploading, fetching
 * the own rank and fetching the list. The last ones enter from outside, through a rename in the
 * profile and through an unlock notice.
 */
#include <string>
#include <vector>

#include "backend/QuorServerRank.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockData.h"
#include "social/ProfilePanel.h"
#include "social/RankList.h"
#include "social/RankTableData.h"
#include "tests/social/RankFixture.h"

namespace {
// The default extra text is two parts joined by an underscore, and the part after it is shown as
// the level.
RankData Entry(int rank, const std::string& nick, double score, const std::string& moreinfo = "0_1") {
    return RankData{rank, nick, "uuid-" + nick, score, moreinfo};
}

class RankPopTest : public RankFixture {
protected:
    // Three other players on the concentration board, each from his own session, then the player again.
    void SeedOthers(const std::vector<std::pair<std::string, int64_t>>& scores) {
        // The caller's list decides how many players there are. Each upload is settled before the
        // next sign-in, because the session in use decides whose score it is. The final sign-in
        // makes the test's own player current again.
        for (const auto& [guest, score] : scores) {
            SignIn(guest);
            QuorServerRank::RankAdd(QuorRankType::MgameConcen, score, "4_17");
            Settle();
        }
        SignIn("rank20261231");
    }
};

TEST(RankListTest, ScoreTextGroupsPowerAndDropsTheMiniGameTimeDigits) {
    struct Case {
        QuorRankType type;
        double score;
        std::string shown;
    };
    // Mini-game scores lose their last ten digits: 2508400000012 becomes 250. A score of ten
    // digits or fewer has nothing left and shows "0", as 8400000012 and 12345 do.
    const Case cases[] = {
        {QuorRankType::Power, 1234567.0, "1,234,567"},
        {QuorRankType::Sports, 0.0, "0"},
        {QuorRankType::MgameConcen, 2508400000012.0, "250"},
        // Past the double's exponent form: the digits still show, not "1.2E+15".
        {QuorRankType::MgameRecruit, 1234568400000012.0, "123456"},
        {QuorRankType::MgameSkill, 8400000012.0, "0"},
        {QuorRankType::MgameSkill, 12345.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankList::ScoreText(c.type, c.score), c.shown) << static_cast<int>(c.type) << " " << c.score;
}

TEST_F(RankPopTest, RowsTakeTheirPlaceInReplyOrderAndShowOtherPlayersTextsLiterally) {
    // Set by hand because this test draws the lists without going through Setup.
    RankPop::thisType = static_cast<int>(QuorRankType::MgameConcen);
    RankData::rankData_concenGame_Mine = Entry(42, "me", 9908400000012.0, "3_25");
    // The ranks 5, 7 and 9 must be replaced by 1, 2 and 3. The third entry outscores the second
    // and still stays third, so the order of the reply counts and nothing is sorted again.
    RankData::rankData_concenGame = {Entry(5, "<color=#FF0000>X</color>", 2508400000012.0, "2_<b>9</b>"),
                                     Entry(7, "second", 1008400000012.0, ""), Entry(9, "third", 5008400000012.0, "7")};
    Pop().ShowRankData(QuorRankType::MgameConcen);
    struct Row {
        std::string rank, nick, level, score;
    };
    // Nick and level are compared after tags are stripped. A tag that still worked would vanish
    // and leave just "X", so the full text shows it was made literal. An extra text without a
    // second part gives level 0.
    const Row rows[] = {{"1", "<color=#FF0000>X</color>", "Lv. <b>9</b>", "250"},
                        {"2", "second", "Lv. 0", "100"},
                        {"3", "third", "Lv. 0", "500"}};
    ASSERT_GE(Pop().rankListObjects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const RankList& row = *Pop().rankListObjects[i].Get();
        EXPECT_EQ(RankData::rankData_concenGame[i].rank, static_cast<int>(i) + 1);
        EXPECT_TRUE(row.isSet) << i;
        EXPECT_EQ(Shown(row.rankText), rows[i].rank) << i;
        // As drawn: the tags of other players' texts show as written.
        EXPECT_EQ(RichText::StripTags(Shown(row.nickText)), rows[i].nick) << i;
        EXPECT_EQ(RichText::StripTags(Shown(row.levelText)), rows[i].level) << i;
        EXPECT_EQ(Shown(row.scoreText), rows[i].score) << i;
    }
    const RankList& mine = *Pop().myRankObject.Get();
    // The own row keeps the rank it was given, as it is not part of the numbered list.
    EXPECT_EQ(Shown(mine.rankText), "42");
    EXPECT_EQ(Shown(mine.levelText), "Lv. 25");
    EXPECT_EQ(Shown(mine.scoreText), "990");
}

TEST_F(RankPopTest, RowsPastTheThirdFillOnlyOnceInView) {
    RankPop::thisType = static_cast<int>(QuorRankType::Power);
    std::vector<RankData> list;
    // Scores fall from 30,000 in steps of 1,000, so the row at index 3 must read 27,000.
    for (int i = 0; i < 30; ++i) list.push_back(Entry(i + 1, "p" + std::to_string(i), 1000.0 * (30 - i)));
    RankData::rankData_Power = list;
    RankPop::Setup(QuorRankType::Power);
    Pop().ShowRankData(QuorRankType::Power);
    // Checked before any step: the first three rows are filled during the call, the others wait
    // for a frame that finds them in view.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(Pop().rankListObjects[i]->isSet, i < 3) << i;
    Engine::Step(FrameSeconds);
    const auto& rows = Pop().rankListObjects;
    EXPECT_TRUE(rows[3]->isSet);
    EXPECT_TRUE(rows[3]->contents->activeSelf());
    // A row out of view keeps its contents switched off and its texts empty until it is scrolled
    // to.
    EXPECT_FALSE(rows[29]->isSet);
    EXPECT_FALSE(rows[29]->contents->activeSelf());
    EXPECT_EQ(Shown(rows[29]->rankText), "");
    EXPECT_EQ(Shown(rows[3]->scoreText), "27,000");
}

TEST_F(RankPopTest, OpeningUploadsThenShowsTheBoardWithTheOwnRow) {
    // Uploaded in full form, with the ten extra digits, so they show as 900 and 100.
    SeedOthers({{"rank-other-1", 9008400000012}, {"rank-other-2", 1008400000012}});
    // The plain best score. The upload on opening must place it between the other two, at rank 2,
    // and it must still read 250.
    Data::pbData.newUserInfo.concenHigh = 250;
    Data::pbData.newUserInfo.rankCheck = false;
    std::vector<UnlockContentType> closed;
    UnlockLine::CloseLine.AddListener([&](UnlockContentType type) { closed.push_back(type); });

    RankPop::Setup(QuorRankType::MgameConcen);
    // These checks come before any step: the board opens, marks the ranking as seen and closes its
    // unlock line at once, without waiting for the server.
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Data::pbData.newUserInfo.rankCheck);
    EXPECT_EQ(closed, std::vector<UnlockContentType>{UnlockContentType::Ranking});
    Settle();

    ASSERT_EQ(RankData::rankData_concenGame.size(), 3u);
    const std::string ranks[] = {"1", "2", "3"};
    const std::string scores[] = {"900", "250", "100"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Shown(Pop().rankListObjects[i]->rankText), ranks[i]);
        EXPECT_EQ(Shown(Pop().rankListObjects[i]->scoreText), scores[i]);
    }
    const RankList& mine = *Pop().myRankObject.Get();
    EXPECT_TRUE(mine.gameObject().activeSelf());
    EXPECT_EQ(Shown(mine.rankText), "2");
    EXPECT_EQ(Shown(mine.scoreText), "250");
    EXPECT_EQ(Shown(Pop().titleText), "Concentrate game Ranking");

    // Another tab uploads its own score before it fetches.
    Pop()._OnClickTabs(3);
    Settle();
    std::vector<std::string> uploaded;
    // The second field of the form names the board. Only the newest upload matters, as earlier
    // ones for other boards are in the list too.
    for (const QuorServer::Form& form : Sent(QuorServerRank::rankadd)) uploaded.push_back(form.at(1).second);
    EXPECT_EQ(uploaded.back(), "ranking_mgame_skill");
    EXPECT_EQ(RankPop::thisType, static_cast<int>(QuorRankType::MgameSkill));
    EXPECT_EQ(Shown(Pop().titleText), "Skill Training Ranking");
}

TEST_F(RankPopTest, AFailingStepShowsTheErrorAndCloses) {
    // The three requests a board makes, in turn. Whichever one fails, the player must get the same
    // error and a closed board.
    for (const std::string& path :
         {QuorServerRank::rankadd, QuorServerRank::rankgetmine, QuorServerRank::rankgetlist}) {
        SCOPED_TRACE(path);
        // The game start's own upload first: a call on a path in flight is dropped.
        Settle();
        ASSERT_TRUE(devserver.SetStatus(path, 500));
        MessageBoxes::Game()->gameObject().SetActive(false);
        RankPop::Setup(QuorRankType::Power);
        Settle();
        // Leaves time for the closing to finish before the state is read.
        StepAWhile(60);
        EXPECT_TRUE(BoxShown());
        EXPECT_EQ(BoxText(), "There is an error, please try again later");
        EXPECT_EQ(BoxTitle(), "Error");
        EXPECT_FALSE(Open());
        for (const auto& row : Pop().rankListObjects) EXPECT_FALSE(row->gameObject().activeSelf());
        // Status 0 lifts the forced error, so the next round fails only at its own path.
        ASSERT_TRUE(devserver.SetStatus(path, 0));
    }
}
TEST_F(RankPopTest, ARenameThroughTheProfileShowsInTheOtherPlayersRanking) {
    // The other player names himself, uploads a score, then renames from his profile for 5000 diamonds.
    SignIn("rank-renamer");
    manager->UserNicknameChangeCheck("Oldname", true);
    // The naming is a server request, so the score is uploaded only once the new name has arrived.
    ASSERT_TRUE(StepUntil([] { return QuorServer::userNickname == "Oldname"; }));
    // Kept now, because the later sign-in replaces the current player's id.
    const std::string renamer = QuorServer::userUUID;
    QuorServerRank::RankAdd(QuorRankType::MgameConcen, 500, "4_17");
    Settle();
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.tutorialClearList = {ProfilePanel::NicknameTutorial};
    user.paidDiamond = 0;
    // Exactly the price of a rename, so a successful one leaves 0.
    user.diamond = 5000;
    ProfilePanel::Open(false);
    ProfilePanel& profile = *ProfilePanel::Existing();
    // Lets the entry animation pass before the first tap.
    StepAWhile(60);
    ASSERT_TRUE(UiInput::TapButton("profilePanel/panel/userButtons/changeNicknameButton"));
    ASSERT_TRUE(profile.changeNicknamePanel->activeSelf()) << "a named player changes his name";
    profile.changeNicknameInput->text = "Newname";
    ASSERT_TRUE(UiInput::TapButton("profilePanel/changeNicknamePanel/box/changeButton"));
    Settle();
    EXPECT_EQ(QuorServer::userNickname, "Newname");
    EXPECT_EQ(user.Diamond(), 0);
    EXPECT_FALSE(profile.changeNicknamePanel->activeSelf());
    EXPECT_EQ(Shown(profile.nicknameText), "Newname");
    EXPECT_EQ(BoxText(), "Nickname Change Success");

    SignIn("rank20261231");
    RankPop::Setup(QuorRankType::MgameConcen);
    Settle();
    bool seen = false;
    for (std::size_t i = 0; i < RankData::rankData_concenGame.size(); ++i) {
        // The list and the row objects share their index, so the entry found by id leads to the
        // row that shows it. The name itself cannot be used for the search, as it is what is being
        // tested.
        if (RankData::rankData_concenGame[i].uuid != renamer) continue;
        seen = true;
        EXPECT_EQ(RichText::StripTags(Shown(Pop().rankListObjects[i]->nickText)), "Newname");
    }
    // Without this a board lacking the player would pass, since the loop would compare nothing.
    EXPECT_TRUE(seen) << "the renamed player is on the board";
}
TEST_F(RankPopTest, TheRankingUnlockLineOpensThePowerBoard) {
    // Overrides the ranking's unlock row in shared state; the reset at the end restores it for
    // later tests.
    UnlockData::SetRowForTests(UnlockContentType::Ranking, 1, 2);
    const UnlockData row = *UnlockData::Find(UnlockContentType::Ranking);
    Data::pbData.newUserInfo.bestChapter = 1;
    Data::pbData.newUserInfo.bestStage = 3;
    // Lets uploads already under way finish first, since a call on a path in flight is dropped.
    Settle();
    UnlockLine& line = *GameObject::Instantiate(UnlockLine::Template).GetComponent<UnlockLine>();
    line.Setup(row);
    // Clicking the notice must open the board by itself and choose Power, without any tab being
    // pressed.
    line.OnClickUnlockNotice();
    EXPECT_TRUE(Open());
    EXPECT_EQ(RankPop::thisType, static_cast<int>(QuorRankType::Power));
    Settle();
    EXPECT_TRUE(Pop().myRankObject->gameObject().activeSelf()) << "the own power row";
    UnlockData::ResetForTests();
}
}  // namespace
