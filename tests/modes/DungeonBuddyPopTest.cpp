/*
 * Drives the mate-rescue selection through its own click handlers and reads back its rows, its
 * detail view and the run that a start leads to. Tests edit the save or the mate table first and
 * then call Show, so what they read reflects the edit. ShownRows is the common view of the result:
 * the pop-up keeps a pool of rows, and the helper filters it down to the active ones. The last
 * test enters from the dungeon tab instead, to check that its fourth row leads to the same pop-up.
 */
#include <gtest/gtest.h>

#include "guide/UnlockPop.h"
#include "modes/Dungeon_object.h"
#include "tests/modes/MateRescueFixture.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class DungeonBuddyPopTest : public MateRescueFixture {
protected:
    // Rows left over from a longer grade stay in the pool but are hidden, so counting the pool
    // itself would give too many. The pool's order is kept, so index k is the k-th shown row.
    std::vector<DungeonBuddyList*> ShownRows() {
        std::vector<DungeonBuddyList*> rows;
        for (const auto& row : Selection().dungeonBuddyLists)
            if (row && row->gameObject().activeSelf()) rows.push_back(row.Get());
        return rows;
    }
    // The map is sorted by grade and max_element returns the first of equals, so a tie goes to the
    // lowest grade. The store must hold at least one mate, because the result is dereferenced.
    int GradeWithMostMates() const {
        std::map<int, int> count;
        for (const MateData& mate : store->mateDataList) ++count[mate.gradeIndex];
        return std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    }
};

TEST_F(DungeonBuddyPopTest, EachGradePairsItsMatesWithItsPuppiesInTableOrder) {
    DungeonBuddyPop& pop = Selection();
    pop.Show(DungeonBuddyPop::SortOrder);
    EXPECT_EQ(pop.currentIndex, 0) << "the first opening shows grade 0";
    for (int grade = 0; grade < DungeonBuddyPop::Grades; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        pop._OnClickTopTab(grade);
        const auto mates = DungeonBuddyPop::MatesOfGrade(grade);
        const auto puppies = DungeonBuddyPop::PuppiesOfGrade(grade);
        const std::vector<DungeonBuddyList*> rows = ShownRows();
        // Fatal on a mismatch, because the loop below uses the row number as an index into the
        // mates.
        ASSERT_EQ(rows.size(), mates.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k]->thismate.index, mates[k]->index);
            EXPECT_EQ(rows[k]->thispuppy.index, puppies[k]->index);
        }
    }
    // The loop ended on the last tab, so index 3 after reopening means the tab was remembered and
    // not set back to 0.
    pop.Hide();
    pop.Show(DungeonBuddyPop::SortOrder);
    EXPECT_EQ(pop.currentIndex, 3) << "a later opening keeps the last tab";
}

TEST_F(DungeonBuddyPopTest, OnlyAPairWithItsPuppyOwnedAndRelationshipBelowTenCanEnter) {
    const int first = FirstMateOfGrade(0);
    struct Case {
        int puppyLevel, relationship;
        bool enterable;
    };
    // The pairs 9 and 10 fix the limit: at 9 the row shows "90%" and can be entered, at 10 it
    // shows "100%" and is closed. The third case has a low relationship but a puppy at level 0, so
    // the puppy alone closes it.
    const Case cases[] = {{1, 0, true}, {1, 9, true}, {0, 3, false}, {1, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.puppyLevel) + "/" + std::to_string(c.relationship));
        Data::pbData.userPuppyInfoList[static_cast<std::size_t>(first)].level = c.puppyLevel;
        MateRecord(first).relationShipLevel = c.relationship;
        DungeonBuddyPop& pop = Selection();
        pop.Show(DungeonBuddyPop::SortOrder);
        DungeonBuddyList& row = *ShownRows().front();
        EXPECT_EQ(row.btn->interactable, c.enterable);
        EXPECT_EQ(row.blind->activeSelf(), !c.enterable);
        EXPECT_EQ(row.relationTxt->text->text, std::to_string(c.relationship * 10) + "%");
        // A closed pair still opens its detail view; there the start button carries the refusal.
        row._OnClickEnter();
        EXPECT_TRUE(pop.detailRect->activeSelf());
        EXPECT_EQ(pop.startBtn->interactable, c.enterable);
        pop.Hide();
    }
}

TEST_F(DungeonBuddyPopTest, TheArrowsCycleThroughTheShownRowsOnlyAfterALongerGrade) {
    DungeonBuddyPop& pop = Selection();
    pop.Show(DungeonBuddyPop::SortOrder);
    const int longest = GradeWithMostMates();
    pop._OnClickTopTab(longest);
    const std::size_t pool = pop.dungeonBuddyLists.size();
    const int shorter = longest == 0 ? 3 : 0;
    pop._OnClickTopTab(shorter);
    const std::vector<DungeonBuddyList*> rows = ShownRows();
    // With as many shown rows as pooled ones, wrapping at the pool's end and wrapping at the last
    // shown row would give the same index, and the checks below would prove nothing.
    ASSERT_LT(rows.size(), pool);
    EXPECT_EQ(pop.dungeonBuddyLists.size(), pool) << "the pool only grows";
    rows.front()->_OnClickEnter();
    pop._OnClickLeftButton();
    EXPECT_EQ(pop.currentBuddyListIdx, static_cast<int>(rows.size()) - 1) << "left of the first is the last";
    EXPECT_EQ(pop.mateidx, DungeonBuddyList::MatePosition(rows.back()->thismate));
    pop._OnClickRightButton();
    EXPECT_EQ(pop.currentBuddyListIdx, 0) << "right of the last is the first";
    EXPECT_EQ(pop.unitIndex, pop.puppyidx);
    EXPECT_EQ(pop.gradeidx, shorter);
}

TEST_F(DungeonBuddyPopTest, TheStartNeedsAJailTicketAndLogsOneAsUsedWithoutSpendingIt) {
    const int mate = FirstMateOfGrade(0);
    JailTickets() = 0;
    StartRescue(mate);
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    EXPECT_EQ(root->simpleNoticeText->text, "You have no ticket");
    // Two tickets rather than one, so that a start that spent one would leave 1 and be seen.
    JailTickets() = 2;
    StartRescue(mate);
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::BUDDY);
    EXPECT_EQ(Hub().currentDungeonIndex, 3);
    EXPECT_FALSE(Selection().gameObject().activeSelf());
    EXPECT_TRUE(Hud().gameObject().activeSelf());
    EXPECT_EQ(JailTickets(), 2) << "spent only by a clear";
}

TEST_F(DungeonBuddyPopTest, APersonalityOutsideTheThreeLogsAndShowsNoAbilityLine) {
    const int mate = FirstMateOfGrade(0);
    store->mateDataList[static_cast<std::size_t>(mate)].personality = 7;
    DungeonBuddyPop& pop = Selection();
    pop.Show(DungeonBuddyPop::SortOrder);
    ShownRows().front()->_OnClickEnter();
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(logged, (std::vector<std::string>{"Set_Personality_animation error"}));
    EXPECT_TRUE(pop.relationshipAbilityValueText2->text->text.empty());
    EXPECT_TRUE(pop.detailRect->activeSelf());
}
}  // namespace

namespace {
TEST_F(DungeonBuddyPopTest, TheDungeonTabsMateRescueRowOpensTheSelection) {
    GameObject& hub = GameObject::Instantiate(Dungeon_panel::Template);
    hub.SetActive(true);
    Dungeon_panel* panel = hub.GetComponent<Dungeon_panel>();
    ASSERT_NE(panel, nullptr);
    // Fatal, because the click below indexes the fourth row.
    ASSERT_GT(panel->dungeonObjectList.size(), 3u);
    UnlockPop::UnlockForTests(UnlockContentType::Dungeon_Mate);
    JailTickets() = 1;
    panel->dungeonObjectList[3]->OnClickButton();
    EXPECT_TRUE(Selection().gameObject().activeSelf());
    EXPECT_EQ(Selection().currentIndex, 0);
}
}  // namespace
