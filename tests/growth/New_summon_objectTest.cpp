/*
 * Tests the summon cards of the shop: ticket, diamond and advertisement pulls, the experience and
 * levels they bring, the level rewards, and the guidance and tutorial quests they feed. Most tests
 * put tickets, diamonds or levels into the save, click a card and read the save again. Texts and
 * button states follow only after Initialize_Object, so it is called after a change before they
 * are checked.
 */
#include <gtest/gtest.h>

#include "data/DBManager.h"
#include "growth/UpgradeTutorialPop.h"
#include "guide/TutorialQuestManager.h"
#include "shop/ADManager.h"
#include "tests/growth/ShopFixture.h"
#include "tests/support/ReadyAds.h"

namespace {
using New_summon_objectTest = ShopFixture;

TEST_F(New_summon_objectTest, ATicketPullTakesAtMostFortyAndTheSmallButtonFollowsWhatIsLeft) {
    struct Case {
        int tickets;
        const char* count;
        const char* cost;
        int left;
        const char* countAfter;
        const char* costAfter;
    };
    // With 57 tickets the button offers 40 and shows 40/57, and the 17 left become the next offer.
    // When no ticket is left the button falls back to ten pulls for 500 diamonds.
    const Case cases[] = {
        {57, "40 times", "40/57", 17, "17 times", "17"},
        {40, "40 times", "40", 0, "10 times", "500"},
        {1, "1 times", "1", 0, "10 times", "500"},
    };
    New_summon_object& card = Card(SummonManager::Puppy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets);
        user().summonTicketList[0] = c.tickets;
        card.Initialize_Object();
        EXPECT_EQ(Text(card.diamond_summon_text_1), c.count);
        EXPECT_EQ(Text(card.diamond_summon_cost_text_1), c.cost);
        card.diamond_summon_image_1->onClick.Invoke();
        EXPECT_EQ(user().summonTicketList[0], c.left);
        EXPECT_EQ(user().summonExpList[0], c.tickets - c.left) << "one unit of experience a pull";
        card.Initialize_Object();
        EXPECT_EQ(Text(card.diamond_summon_text_1), c.countAfter);
        EXPECT_EQ(Text(card.diamond_summon_cost_text_1), c.costAfter);
        // Cleared so that the next row's experience check starts from 0.
        user().summonExpList[0] = 0;
    }
}

TEST_F(New_summon_objectTest, ThreeLargePullsAtLevelOneReachLevelTwoWithFiveLeftAndAFourthIsRefused) {
    New_summon_object& card = Card(SummonManager::Puppy);
    // Pays for exactly three large pulls at 1,500 each. Together they bring 3 x 35 = 105
    // experience; level 1 uses up 100 of it, which leaves 5 at level 2.
    user().diamond = 4500;
    for (int i = 0; i < 3; ++i) card.On_Click_summon(New_summon_object::LargePull);
    EXPECT_EQ(user().summonLevelList[0], 2);
    EXPECT_EQ(user().summonExpList[0], 5);
    EXPECT_EQ(user().diamond, 0);
    int copies = 0;
    // In this save a pulled copy adds to the puppy's exp, so the sum over all puppies counts the
    // units handed out.
    for (const NewUserPuppyInfo& puppy : Data::pbData.userPuppyInfoList) copies += puppy.exp;
    EXPECT_EQ(copies, 105) << "30 and 5 bonus units a pull";

    card.On_Click_summon(New_summon_object::LargePull);
    EXPECT_EQ(ErrorMessage(), "You have no meat");
    EXPECT_EQ(user().summonExpList[0], 5) << "a refusal spends and pulls nothing";
}

TEST_F(New_summon_objectTest, OnePullRaisesAtMostOneLevelAndTheRestWaits) {
    struct Case {
        int level;
        int exp;
        int units;
        int levelAfter;
        int expAfter;
    };
    // Worked rows: level 1 needs 100, so 99 + 101 = 200 leaves 100 at level 2. Level 2 needs 300,
    // so 250 + 50 leaves 0 at level 3. Level 9 needs 7,000, so 9,000 leaves 2,000. Level 10 is the
    // top, where experience just adds up.
    const Case cases[] = {
        {1, 99, 101, 2, 100}, {1, 0, 99, 1, 99}, {2, 250, 50, 3, 0}, {9, 0, 9000, 10, 2000}, {10, 0, 50, 10, 50},
    };
    for (const Case& c : cases) {
        user().summonLevelList[2] = c.level;
        user().summonExpList[2] = c.exp;
        New_summon_object::AddSummonExp(SummonManager::Equipment, c.units);
        EXPECT_EQ(user().summonLevelList[2], c.levelAfter) << c.level << " " << c.exp << " + " << c.units;
        EXPECT_EQ(user().summonExpList[2], c.expAfter) << c.level << " " << c.exp << " + " << c.units;
    }
}

TEST_F(New_summon_objectTest, TheTopLevelRewardRepeatsWhileItsExperienceLasts) {
    New_summon_object& card = Card(SummonManager::Skill);
    // The reward marks are one flat list with ten places per kind, so kind 3 starts at 30. Marking
    // 30 to 38 leaves only the top reward at 39 open.
    for (int i = 0; i < 9; ++i) user().summonRewardCheckList[static_cast<std::size_t>(30 + i)] = 1;
    user().summonLevelList[3] = 10;
    // Each claim of the top reward costs 7,000: 17,500 becomes 10,500, which is enough for
    // another, and then 3,500, which is not.
    user().summonExpList[3] = 17500;
    const struct {
        int expAfter;
        bool readyAfter;
    } claims[] = {{10500, true}, {3500, false}};
    card.Initialize_Object();
    ASSERT_TRUE(card.reward_image->interactable);
    EXPECT_EQ(card.current_summon_reward_index, 9);
    for (const auto& claim : claims) {
        card.reward_image->onClick.Invoke();
        card.Initialize_Object();
        EXPECT_EQ(user().summonExpList[3], claim.expAfter);
        EXPECT_EQ(card.reward_image->interactable, claim.readyAfter);
        EXPECT_EQ(user().summonRewardCheckList[39], 0) << "the top reward is never marked claimed";
    }
    EXPECT_EQ(user().summonTicketList[3], 200);
}

TEST_F(New_summon_objectTest, TheAdvertisementPullShowsFromTheSecondDayAndWaitsItsTerm) {
    New_summon_object& card = Card(SummonManager::Puppy);
    card.Initialize_Object();
    EXPECT_FALSE(card.ad_summon_image->gameObject().activeSelf()) << "login day 1";
    user().loginDay = 2;
    card.Initialize_Object();
    ASSERT_TRUE(card.ad_summon_image->gameObject().activeSelf());
    EXPECT_EQ(Text(card.ad_summon_avail_text), "5/5");

    const ReadyAds ads(0);
    // The term is counted from the server clock, so the clock is fixed before the click.
    server->servertime = ServerNow;
    card.ad_summon_image->onClick.Invoke();
    // The pull happens when the advertisement is delivered, not at the click.
    ads.Deliver();
    EXPECT_EQ(user().adSummonCountList[0], 4);
    EXPECT_EQ(result->summon_info_list.size(), 3u);
    EXPECT_EQ(user().adTermDict.at("SummonPuppy"), ServerNow.AddSeconds(180).Ticks());
    card.Initialize_Object();
    EXPECT_EQ(Text(card.ad_summon_avail_text), "3:00");

    // 61 of the 180 seconds are over, so 119 remain and the label reads 1:59.
    server->servertime = ServerNow.AddSeconds(61);
    card.ad_summon_image->onClick.Invoke();
    EXPECT_EQ(user().adSummonCountList[0], 4) << "no pull during the term";
    card.Initialize_Object();
    EXPECT_EQ(Text(card.ad_summon_avail_text), "1:59");

    // One second past the term, so the label changes from the countdown back to the pulls left.
    server->servertime = ServerNow.AddSeconds(181);
    card.Initialize_Object();
    EXPECT_EQ(Text(card.ad_summon_avail_text), "4/5");
    user().adSummonCountList[0] = 0;
    card.ad_summon_image->onClick.Invoke();
    EXPECT_EQ(ErrorMessage(), "You have no ad count");
}

TEST_F(New_summon_objectTest, TheFirstSkillPullShowsTheUpgradeGuidanceOnce) {
    UpgradeTutorialPop* hint = UpgradeTutorialPop::Get();
    ASSERT_NE(hint, nullptr);
    // Enough for the three small pulls below at 500 each.
    user().diamond = 3000;
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::SmallPull);
    EXPECT_FALSE(hint->gameObject().activeSelf());
    New_summon_object& skills = Card(SummonManager::Skill);
    skills.On_Click_summon(New_summon_object::SmallPull);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    EXPECT_EQ(hint->currentIndex, 3);
    // A marker value: if the guidance were shown a second time it would overwrite the -1.
    hint->currentIndex = -1;
    skills.On_Click_summon(New_summon_object::SmallPull);
    EXPECT_EQ(hint->currentIndex, -1) << "once";
    EXPECT_TRUE(user().firstSummonList[3]);
}
}  // namespace

namespace {
TEST_F(New_summon_objectTest, ACardPullCountsForTheTutorialQuestOfItsKindOnly) {
    // Makes quest 4 the one that counts skill pulls, and the chain below starts at that quest.
    TutorialQuestManager::summonSkillList = {4};
    TutorialData goal;
    goal.target = 100;
    // A target of 100 is far above the 11 units of one small pull, so the quest is not completed
    // midway.
    DBManager::Instance()->tutorialDataList.assign(6, goal);
    UserTutorialData& chain = Data::pbData.userTutorialData;
    chain = UserTutorialData(4, std::vector<int32_t>(6, 0), std::vector<int32_t>(6, 0));
    user().diamond = 1000;
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::SmallPull);
    EXPECT_EQ(chain.valueList[4], 0);
    Card(SummonManager::Skill).On_Click_summon(New_summon_object::SmallPull);
    EXPECT_EQ(chain.valueList[4], 11);
    // With quest 5 current, a further skill pull must leave the 11 of quest 4 as it is.
    chain.Index = 5;
    result->Set_Visible_panel(0);
    user().diamond = 500;
    Card(SummonManager::Skill).On_Click_summon(New_summon_object::SmallPull);
    EXPECT_EQ(chain.valueList, (std::vector<int32_t>{0, 0, 0, 0, 11, 0})) << "another quest is current";
}
}  // namespace
