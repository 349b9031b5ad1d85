/*
 * Tests the panel that offers one mate and its buddy for rescue: what it shows, when its start
 * button is open and what a start hands on. A test picks a pair by grade, sets records and
 * tickets, and lets Show or ChangeMate work out the rest from the mate's position. A start is
 * judged by the game mode and by the values it leaves in the selection and the enemy.
 */
#include <gtest/gtest.h>

#include "modes/MateRescueDungeonInfoPanel.h"
#include "tests/modes/MateRescueFixture.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class MateRescueDungeonInfoPanelTest : public MateRescueFixture {
protected:
    MateRescueDungeonInfoPanel& Panel() { return *MateRescueDungeonInfoPanel::Instance(); }

    // The list positions of the k-th mate of a grade and of its buddy, the k-th puppy of that grade.
    std::pair<int, int> Pair(int grade, int k) const {
        // -1 is what remains when the grade has fewer than k + 1 entries.
        int mate = -1;
        int puppy = -1;
        // seen rises just on rows of the grade, because && stops before it otherwise. With grades
        // 0, 1, 1 and a search for grade 1 with k = 1, position 1 is counted and position 2 is
        // taken.
        for (int i = 0, seen = 0; i < static_cast<int>(store->mateDataList.size()); ++i)
            if (store->mateDataList[static_cast<std::size_t>(i)].gradeIndex == grade && seen++ == k) mate = i;
        for (int i = 0, seen = 0; i < static_cast<int>(store->puppyInfoList.size()); ++i)
            if (store->puppyInfoList[static_cast<std::size_t>(i)].gradeIndex == grade && seen++ == k) puppy = i;
        return {mate, puppy};
    }

    static std::string Text(const ObjectRef<TextMeshPro_OutlineObject>& label) { return label->text->text; }
};
}  // namespace

TEST_F(MateRescueDungeonInfoPanelTest, ShowsAMateWithItsBuddyItsRelationshipAndTheTickets) {
    // The second pair of the grade, so that a panel picking the grade's first puppy would fail.
    const auto [mate, puppy] = Pair(1, 1);
    ASSERT_GE(mate, 0);
    ASSERT_GE(puppy, 0);
    MateRecord(mate).relationShipLevel = 3;
    MateRecord(mate).relationShipExp = 7;
    JailTickets() = 1;
    MateRescueDungeonInfoPanel& panel = Panel();
    panel.mateIndex = mate;
    panel.Show(MateRescueDungeonInfoPanel::SortOrder);

    // The test set mateIndex alone: the panel has to find the puppy and the grade by itself.
    EXPECT_EQ(panel.puppyIndex, puppy);
    EXPECT_EQ(panel.gradeIndex, 1);
    EXPECT_EQ(panel.puppyImg->sprite, ItemSprites::Puppy(puppy));
    EXPECT_EQ(panel.mateImg->sprite, ItemSprites::Mate(mate));
    EXPECT_EQ(panel.gradeImg->sprite, ItemSprites::Grade(1));
    EXPECT_EQ(Text(panel.nameTxt), store->mateDataList[static_cast<std::size_t>(mate)].NameTranslate());
    EXPECT_EQ(Text(panel.ticketText), "(1/2)");
    EXPECT_EQ(Text(panel.relationTxt), "30%");
    EXPECT_EQ(Text(panel.expTxt), "EXP 7");
    EXPECT_TRUE(panel.startButton->interactable);
    EXPECT_TRUE(logged.empty());
}

TEST_F(MateRescueDungeonInfoPanelTest, TheStartNeedsATicketAndEntersTheRescueOfItsOwnPair) {
    const auto [mate, puppy] = Pair(2, 0);
    MateRescueDungeonInfoPanel& panel = Panel();
    panel.mateIndex = mate;
    panel.Show(MateRescueDungeonInfoPanel::SortOrder);
    // Emptied after Show, so the refusal must come from a count made at the click.
    JailTickets() = 0;
    panel.OnClickStart();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
    EXPECT_EQ(root->simpleNoticeText->text, "You have no ticket");
    EXPECT_TRUE(panel.gameObject().activeSelf());

    JailTickets() = 2;
    panel.OnClickStart();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::BUDDY);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(Hub().currentDungeonIndex, 3);
    // The rescue reads this pair, not one the selection showed last.
    EXPECT_EQ(Selection().unitIndex, puppy);
    EXPECT_EQ(Selection().mateidx, mate);
    EXPECT_EQ(Selection().gradeidx, 2);
    EXPECT_EQ(Enemy().gradeIndex, 2);
    EXPECT_EQ(JailTickets(), 2) << "spent only by a clear";
    EXPECT_TRUE(logged.empty());
}

TEST_F(MateRescueDungeonInfoPanelTest, APairThatCannotBeRescuedKeepsTheStartClosed) {
    struct Case {
        const char* name;
        bool owned;
        int level;
        bool open;
    };
    const Case cases[] = {
        {"owned, level 9", true, 9, true},
        {"owned, level 10", true, 10, false},
        {"puppy not owned", false, 0, false},
    };
    const auto [mate, puppy] = Pair(0, 0);
    for (const Case& c : cases) {
        Data::pbData.userPuppyInfoList[static_cast<std::size_t>(puppy)].level = c.owned ? 1 : 0;
        // The last case also sets the level back to 0, which leaves the missing puppy as the one
        // reason for a closed start.
        MateRecord(mate).relationShipLevel = c.level;
        Panel().ChangeMate(mate);
        EXPECT_EQ(Panel().startButton->interactable, c.open) << c.name;
    }
}

TEST_F(MateRescueDungeonInfoPanelTest, APositionOutsideTheMateTableIsLoggedAndStartsNothing) {
    // With tickets at hand, the refusal can't be put down to a lack of them.
    JailTickets() = 2;
    MateRescueDungeonInfoPanel& panel = Panel();
    panel.ChangeMate(static_cast<int>(store->mateDataList.size()));
    EXPECT_FALSE(panel.startButton->interactable);
    ASSERT_EQ(logged.size(), 1u);
    // The handler is called directly, past the disabled button, so it must refuse by itself.
    panel.OnClickStart();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEMODE);
}
