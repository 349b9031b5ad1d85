/*
 * Drives the mate screen through its click handlers and checks the equipped mates, the bulk
 * level-up and where the screen sits in the object tree. The fixture unlocks the mate slots, tests
 * edit the save through Mate before opening the screen, and results are read from the save or from
 * the screen's objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "growth/MatePreview.h"
#include "growth/MateSlotObject.h"
#include "tests/growth/LibraryFixture.h"
#include "ui/PopupRef.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class MatePanelTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (UnlockContentType type : {UnlockContentType::Mate1, UnlockContentType::Mate2, UnlockContentType::Mate3})
            UnlockPop::UnlockForTests(type);
    }

    // Returns a reference into the save, so an assignment through it changes the player's data
    // directly.
    static UserMateData& Mate(int index) { return Data::pbData.userMateList[static_cast<std::size_t>(index)]; }
};
}  // namespace

TEST_F(MatePanelTest, AMateGoesWithAPuppysSlotAndShowsTheBuddyEffectWithItsOwnPuppy) {
    Mate(0).level = 1;
    Mate(0).relationShipLevel = 3;
    MatePanel& mates = OpenMates();
    MatePreview& slot = *mates.matePreviewArray[0].Get();
    EXPECT_TRUE(mates.matePreviewArray[1].Get()->IsLocked()) << "party slot 1 has no puppy";
    EXPECT_EQ(mates.matePreviewArray[1].Get()->unlockLevelText.Get()->text.Get()->text, "Puppy must be worn.");

    // Equipping takes two clicks in this order: the preview picks the party slot and enters select
    // mode, then the mate slot names the mate that goes there.
    mates.OnClickPreview(0);
    ASSERT_TRUE(mates.isSelectMode);
    mates.OnClickMateSlot(0);
    EXPECT_EQ(Preset().mateIndexList, (std::vector<int32_t>{0, -1, -1}));
    EXPECT_TRUE(slot.IsBuddy());
    EXPECT_TRUE(slot.buddyEffectSpines[0].Get()->activeSelf());
    EXPECT_FALSE(slot.buddyEffectSpines[1].Get()->activeSelf()) << "the full effect waits for relationship 10";
    EXPECT_EQ(mates.mateSlotList[0].Get()->levelGuageText.Get()->text.Get()->text, "30%");

    // An index of -1 empties party slot 0.
    mates.OnClickEquipButton(0, -1);
    EXPECT_EQ(Preset().mateIndexList, (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(MatePanelTest, TheBulkLevelUpOfALevelOneMateWithThreeCopiesGivesLevelTwo) {
    Mate(2).level = 1;
    Mate(2).exp = 3;
    MatePanel& mates = OpenMates();
    // Taken before the click, so that the level-up is shown to cause exactly one save.
    const int32_t version = Data::pbData.version;
    mates.OnClickLevelUpMateBulk();
    EXPECT_EQ(Mate(2).level, 2);
    EXPECT_EQ(Mate(2).exp, 0);
    EXPECT_EQ(SavesSince(version), 1);
}

// Closing and reopening the screen before the move under the hidden area runs keeps the screen where it is shown.
TEST_F(MatePanelTest, ShowingTheScreenStopsAPendingMoveUnderTheHiddenArea) {
    MatePanel& mates = OpenMates();
    GameObject* middle = MainCanvasRef::instance()->middleParent.Get();
    // The first click closes the screen and the second reopens it with no step between them, so
    // the move is still pending when the screen is shown again.
    root->OnClickMatePanel();
    root->OnClickMatePanel();
    Step(3);
    EXPECT_TRUE(mates.gameObject().activeInHierarchy());
    EXPECT_EQ(mates.gameObject().parent(), middle);

    // Closed for good this time, so after the steps the move does take place.
    root->OnClickMatePanel();
    Step(2);
    EXPECT_EQ(mates.gameObject().parent(), &PopupRef::inst()->hideRect.Get()->gameObject());
}
