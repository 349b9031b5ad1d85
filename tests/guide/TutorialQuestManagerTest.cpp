/*
 * Runs the tutorial quest panel against a chain built by TutorialQuestChain and a save prepared by
 * the fixture. Progress enters through TutorialUpdate or the saved upgrade level, the panel shows
 * it on a later frame, and a tap on the reward button pays and moves the chain on. The chain and
 * the save are static and outlive a panel, so tests with several cases set them anew and destroy
 * the panel after each case. Funnel events are read back from a file in a folder made for the
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/QuorFunnel.h"
#include "battle/StageController.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/AnalyticsService.h"
#include "tests/guide/TutorialQuestFixture.h"
#include "tests/ui/GamePanelFixture.h"
#include "ui/CTmp.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/Reward_instance_panel.h"

namespace {
using Q = TutorialQuestManager;
using Goal = TutorialQuestChain::Goal;
constexpr const char* RewardButton = "tutorialQuestPanel/tutorialRewardButton";

class TutorialQuestManagerTest : public GamePanelFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("puppy-quests-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        GamePanelFixture::SetUp();
        DataPath::Set(folder.string());
        // The instance is dropped after the path is set, so that values held from an earlier test
        // do not carry over into this folder.
        PlayerPrefs::ResetInstanceForTests();
        AnalyticsService::ResetForTests();
        QuorFunnel::ResetForTests();
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
        // Past the opening segment, the first upgrade and the skill equip: the panel shows.
        user().tutorialClearList = {63, 0, 12};
        user().bestStage = 2;
    }
    void TearDown() override {
        GamePanelFixture::TearDown();
        AnalyticsService::ResetForTests();
        QuorFunnel::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        std::filesystem::remove_all(folder);
    }

    TutorialQuestManager& MakePanel() {
        panel = GameObject::Instantiate(TutorialQuestManager::Template, &CanvasRef_Sort_5::inst()->gameObject())
                    .GetComponent<TutorialQuestManager>();
        Frames(1);
        return *panel;
    }
    // The button, its sprite and the effect have to agree; each call checks that, so a panel that
    // is only half lit fails even where a test just asks for the answer.
    bool Lit() const {
        const bool lit = panel->tutorialRewardButton->interactable;
        EXPECT_EQ(panel->btnImage->sprite, lit ? panel->completeBtnSprite : panel->offBtnSprite);
        EXPECT_EQ(panel->completeEffect->activeSelf(), lit);
        return lit;
    }
    std::string Remain() const { return panel->tutorialRemainText->text->text; }
    // The file holds one JSON object a line, in the order the events were written.
    static std::vector<std::string> FunnelEvents() {
        std::vector<std::string> names;
        std::ifstream file(AnalyticsService::FilePath());
        for (std::string line; std::getline(file, line);)
            names.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
        return names;
    }
    bool RewardShown() const { return Reward_instance_panel::Instance()->gameObject().activeSelf(); }

    std::filesystem::path folder;
    TutorialQuestChain quests;
    TutorialQuestManager* panel = nullptr;
};
}  // namespace

// A goal takes reports until its target is reached, but the value is not cut to the target: after
// 10 of 10 a report of 12 changes nothing, while a single report of 10 for a goal of 5 is kept
// whole and shown as "( 10 / 5 )".
TEST_F(TutorialQuestManagerTest, ReportsSetOrAddTheProgressAndStopAtTheTarget) {
    const struct {
        const char* name;
        std::vector<int32_t>* kind;
        int32_t target;
        int32_t start;
        std::vector<int> reports;
        int32_t progress;
        const char* remain;
        bool lit;
    } cases[] = {
        {"attack upgrade at 7", &Q::upgradeAttackDamageList, 10, 0, {7}, 7, "( 7 / 10 )", false},
        {"attack upgrade on to 10 and past", &Q::upgradeAttackDamageList, 10, 0, {7, 10, 12}, 10, "( 10 / 10 )", true},
        {"monsters at 29 of 30 plus a kill", &Q::monsterHuntList, 30, 29, {1}, 30, "( 30 / 30 )", true},
        {"monster kills add up", &Q::monsterHuntList, 30, 0, {1, 1, 1}, 3, "( 3 / 30 )", false},
        {"a stage is set, shown without progress", &Q::stageList, 1, 0, {1, 1}, 1, "", true},
        {"10 puppies for a goal of 5", &Q::summonCharacterList, 5, 0, {10}, 10, "( 10 / 5 )", true},
        {"summons add up", &Q::summonSkillList, 10, 0, {1, 1}, 2, "( 2 / 10 )", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second goal is there to stay at 0, which shows that a report reaches the current
        // goal only, even where both are monster goals.
        quests.Set({{c.kind, c.target}, {&Q::monsterHuntList, 5}});
        // The save outlives the case: without this the level of 7 left by the first case would be
        // reported into the second.
        user().upgradeAttackDamage = 0;
        // Written after Set, which replaces the whole saved chain. A start of 29 plus one kill
        // gives 30.
        quests.chain().valueList[0] = c.start;
        MakePanel();
        ASSERT_TRUE(panel->gameObject().activeSelf());
        EXPECT_EQ(panel->tutorialInfoText->text->text, "Defeat 10 monsters");
        EXPECT_EQ(panel->tutorialRewardValueText->text->text, "1,000");
        for (int value : c.reports) {
            // The upgrade screen's rows report their levels every frame.
            if (c.kind == &Q::upgradeAttackDamageList) {
                user().upgradeAttackDamage = value;
            } else {
                Q::TutorialUpdate(value);
            }
            Frames(1);
        }
        EXPECT_EQ(quests.chain().valueList, (std::vector<int32_t>{c.progress, 0}));
        EXPECT_EQ(Remain(), c.remain);
        EXPECT_EQ(Lit(), c.lit);
        GameObject::Destroy(panel->gameObject());
        Frames(1);
    }
}

TEST_F(TutorialQuestManagerTest, AReachedGoalLightsOnlyWhileNoScreenCoversThePanel) {
    // A blank panel is registered only if the library has none, and only then is it taken out
    // again at the end, so a registration made elsewhere stays.
    const bool standIn = !MenuPanelRegistry::Find("libraryPanel") &&
                         MenuPanelRegistry::Register(
                             "libraryPanel", [](GameObject& panel) { UiLayout::Stretch(RectTransform::Of(panel)); });
    quests.Set({{&Q::monsterHuntList, 2}});
    MakePanel();
    GameObject* library = holder->GetPanel("libraryPanel");
    ASSERT_NE(library, nullptr);
    library->SetActive(true);
    // Progress is written straight into the save, with no report, so the light can only come from
    // what the panel checks on its own frames.
    quests.chain().valueList[0] = 2;
    Frames(2);
    EXPECT_FALSE(Lit()) << "the library is open";
    library->SetActive(false);
    // Closing the library is enough; no new report is needed for the goal to light.
    Frames(1);
    EXPECT_TRUE(Lit());
    if (standIn) MenuPanelRegistry::Unregister("libraryPanel");
}

// Paying and moving on are separate: a reward kind that pays nothing leaves gold at 0 and adds no
// record, yet the goal is marked as rewarded, the index goes from 0 to 1 and the reward panel
// opens.
TEST_F(TutorialQuestManagerTest, AClaimPaysItsRewardAndMovesToTheNextGoal) {
    const struct {
        const char* name;
        int32_t rewardType;
        int64_t gold;
        std::size_t records;
    } cases[] = {
        {"bones", Q::RewardGold, 1500, 1},
        {"a kind that pays nothing", 7, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quests.Set({{&Q::monsterHuntList, 3, c.rewardType, 1500},
                    {&Q::upgradeLifeList, 5, Q::RewardDiamond, 30, "Raise Hp to Lv.5"}});
        user().gold = 0;
        user().diamond = 0;
        MakePanel();
        Q::TutorialUpdate(3);
        Frames(1);
        ASSERT_TRUE(UiInput::TapButton(RewardButton));
        EXPECT_EQ(user().gold, c.gold);
        // The next goal's reward is 30 diamonds, so a claim that moved on before it paid would
        // show up here.
        EXPECT_EQ(user().diamond, 0);
        EXPECT_EQ(quests.chain().Index, 1);
        EXPECT_EQ(quests.chain().isRewardedList, (std::vector<int32_t>{1, 0}));
        ASSERT_EQ(panel->itemObjectInfoList.size(), c.records);
        if (c.records) {
            EXPECT_EQ(panel->itemObjectInfoList[0].itemType, 0) << "gold";
            EXPECT_EQ(panel->itemObjectInfoList[0].value, 1500);
        }
        EXPECT_TRUE(RewardShown());
        // The texts and the reward image are checked before another frame is stepped: the claim
        // itself has to refresh them. The button and the progress text are read one frame later.
        EXPECT_EQ(panel->tutorialInfoText->text->text, "Raise Hp to Lv.5");
        EXPECT_EQ(panel->tutorialRewardValueText->text->text, "30");
        EXPECT_EQ(panel->rewardImage->sprite, panel->rewardDiaImage);
        Frames(1);
        EXPECT_FALSE(Lit());
        EXPECT_EQ(Remain(), "( 0 / 5 )");
        // Nothing is tapped in this time; the reward panel has to close by itself.
        Seconds(3);
        EXPECT_FALSE(RewardShown());
        GameObject::Destroy(panel->gameObject());
        Frames(1);
    }
    // One event for each case. The kind that pays nothing counts as a finished goal too.
    EXPECT_EQ(FunnelEvents(), (std::vector<std::string>{"TutorialEnd", "TutorialEnd"}));
}

TEST_F(TutorialQuestManagerTest, AClaimWithoutTheNetworkSendsOnlyTheFunnelEvent) {
    quests.Set({{&Q::monsterHuntList, 3}, {&Q::monsterHuntList, 5}});
    MakePanel();
    Q::TutorialUpdate(3);
    Frames(1);
    // Cut only after the goal is lit, so that the tap gets as far as the claim.
    server->network_check = false;
    ASSERT_TRUE(UiInput::TapButton(RewardButton));
    Frames(1);
    // The event goes out although the claim stops, so a failed try is counted in the funnel while
    // gold, index and reward flags stay as they were.
    EXPECT_EQ(FunnelEvents(), std::vector<std::string>{"TutorialEnd"});
    EXPECT_EQ(user().gold, 0);
    EXPECT_EQ(quests.chain().Index, 0);
    EXPECT_EQ(quests.chain().isRewardedList, (std::vector<int32_t>{0, 0}));
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(Lit()) << "the claim can be made again";

    server->network_check = true;
    // The same tap now pays in full, 1000 from the fixture's default reward, which shows that the
    // failed try left nothing half done.
    ASSERT_TRUE(UiInput::TapButton(RewardButton));
    EXPECT_EQ(user().gold, 1000);
    EXPECT_EQ(quests.chain().Index, 1);
}

// Clearing 0 hides the panel until 12 is cleared as well. Clearing 68 hides it in just one place,
// the second phase of 1-1; the first phase and 1-2 show it.
TEST_F(TutorialQuestManagerTest, ThePanelShowsByTheClearedSegmentsAndHidesForGoodAfterTheLastGoal) {
    const struct {
        const char* name;
        std::vector<int32_t> cleared;
        int stage;
        int phase;
        bool lastPaid;
        bool shown;
    } cases[] = {
        {"before the opening segment", {}, 2, 0, false, false},
        {"after the opening segment", {63}, 2, 0, false, true},
        {"first quest segment done, 1-1 second phase", {63, 68}, 1, 1, false, false},
        {"first quest segment done, 1-1 first phase", {63, 68}, 1, 0, false, true},
        {"first quest segment done, 1-2 second phase", {63, 68}, 2, 1, false, true},
        {"first upgrade done, skill not equipped", {63, 0}, 2, 0, false, false},
        {"skill equipped", {63, 0, 12}, 2, 0, false, true},
        {"the last goal paid", {63, 0, 12}, 2, 0, true, false},
    };
    quests.Set({{&Q::monsterHuntList, 3}, {&Q::monsterHuntList, 5}});
    MakePanel();
    // One panel serves all the cases, so ActiveCheck also has to bring back a panel that the case
    // before has hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user().tutorialClearList = c.cleared;
        user().bestStage = c.stage;
        manager->currentPhase = c.phase;
        // A finished chain keeps its index on the last goal, 1 of the two here. Only the reward
        // flag tells it from a chain whose last goal is still open.
        quests.chain().Index = c.lastPaid ? 1 : 0;
        quests.chain().isRewardedList = {c.lastPaid ? 1 : 0, c.lastPaid ? 1 : 0};
        panel->ActiveCheck();
        EXPECT_EQ(panel->gameObject().activeSelf(), c.shown);
    }
}

TEST_F(TutorialQuestManagerTest, PayingTheLastGoalHidesThePanelAlsoOnTheNextStart) {
    quests.Set({{&Q::monsterHuntList, 1}, {&Q::stageList, 1}});
    MakePanel();
    // Each claim moves the chain on, so the same report of 1 completes the monster goal first and
    // the stage goal second.
    for (int goal = 0; goal < 2; ++goal) {
        Q::TutorialUpdate(1);
        Frames(1);
        ASSERT_TRUE(UiInput::TapButton(RewardButton)) << goal;
    }
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(quests.chain().Index, 1) << "the last quest index";
    EXPECT_EQ(user().gold, 2000);
    Q::TutorialUpdate(1);
    // With the last goal paid, a further report adds nothing: the values stay at 1 and 1.
    EXPECT_EQ(quests.chain().valueList, (std::vector<int32_t>{1, 1}));

    GameObject::Destroy(panel->gameObject());
    Frames(1);
    // A new panel has just the saved chain to go by, as it would after a restart.
    MakePanel();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(TutorialQuestManagerTest, AReachedGoalAtTheFirstStageStartsTheFirstQuestSegmentOnce) {
    const struct {
        const char* name;
        int stage;
        std::vector<int32_t> cleared;
        int32_t started;
    } cases[] = {
        {"at 1-1", 1, {63, 0, 12}, 68},
        {"at 1-2", 2, {63, 0, 12}, 0},
        {"segment cleared", 1, {63, 0, 12, 68}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The index is static; left at 68 by the first case, it would make the other two look as
        // if they had started the segment.
        UIManager::tutoIndex = 0;
        user().bestStage = c.stage;
        user().tutorialClearList = c.cleared;
        quests.Set({{&Q::monsterHuntList, 1}});
        MakePanel();
        Q::TutorialUpdate(1);
        // Read right after the report, with no frame between: the report itself starts the
        // segment. A 0 means that none was started.
        EXPECT_EQ(UIManager::tutoIndex, c.started);
        GameObject::Destroy(panel->gameObject());
        Frames(1);
    }
}

TEST_F(TutorialQuestManagerTest, AStageAdvanceCompletesOnlyAStageGoal) {
    StageController& loop = manager->gameObject().AddComponent<StageController>();
    const struct {
        const char* name;
        int32_t index;
        std::vector<int32_t> progress;
        int32_t indexAfter;
    } cases[] = {
        {"a stage goal", 0, {1, 0}, 0},
        {"a monster goal", 1, {0, 0}, 1},
        {"past the last goal, pulled back to it", 5, {0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quests.Set({{&Q::stageList, 1}, {&Q::monsterHuntList, 30}});
        quests.chain().Index = c.index;
        // No panel exists in this test, so the check has to work on the saved chain alone. With
        // two goals an index of 5 is pulled back to 1, where a monster goal waits, and that goal
        // gets no progress from a stage.
        loop.StageClearTutorialCheck();
        EXPECT_EQ(quests.chain().valueList, c.progress);
        EXPECT_EQ(quests.chain().Index, c.indexAfter);
    }
}
