/*
 * Tests the puppy tab of the library: levelling up, placing points, filling the party slots and
 * moving on to the mate screen. Some tests call the panel's methods and others tap the controls on
 * screen, and the outcome is read from the user data, the current preset, the party and the
 * recording stage loop. Where a cell or slot has to reflect a record, an unlock or an id, that is
 * set before OpenLibrary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Sub_Character.h"
#include "growth/Info_ui_panel.h"
#include "growth/Puppy_preview.h"
#include "growth/Puppy_slot_object.h"
#include "tests/growth/LibraryFixture.h"
#include "ui/Bottom_panel.h"
#include "ui/ReinforceResultPanel.h"

namespace {
class Library_panelTest : public LibraryFixture {};
}  // namespace

// A level-up costs level + 2 copies and brings one point, which the puppy's personality places at once when it is
// the only one; a personality outside the three keeps its point; at level 100 or short of copies nothing changes.
TEST_F(Library_panelTest, ALevelUpSpendsLevelPlusTwoCopiesAndPlacesTheNewPointByPersonality) {
    struct Case {
        int puppy, level, copies, points;
        int levelAfter, copiesAfter, pointsAfter;
        std::vector<int32_t> placed;
    };
    // Level 99 with 200 copies pays 101, keeps 99 and stops at the top; level 5 with 6 copies is
    // one short of the 7 it needs. The row with 2 points waiting ends at 3, with none placed.
    const Case cases[] = {
        {0, 1, 3, 0, 2, 0, 0, {1, 0, 0}},  // Active: attack
        {1, 1, 3, 0, 2, 0, 0, {0, 0, 1}},  // Honest: HP
        {2, 1, 3, 0, 2, 0, 0, {0, 1, 0}},  // Wacky: critical damage
        {3, 1, 3, 0, 2, 0, 1, {0, 0, 0}},  // no such personality: the point stays to be placed by hand
        {4, 1, 3, 2, 2, 0, 3, {0, 0, 0}},  // points already waiting: the new one waits with them
        {4, 99, 200, 0, 100, 99, 0, {0, 0, 1}}, {4, 100, 500, 0, 100, 500, 0, {0, 0, 0}},
        {4, 5, 6, 0, 5, 6, 0, {0, 0, 0}},
    };
    Library_panel& library = OpenLibrary();
    for (const Case& c : cases) {
        Own(c.puppy, c.level, c.copies, c.points);
        // Own leaves placed points alone, and puppy 4 appears in several rows, so the list is
        // cleared for each case.
        Data::pbData.userPuppyInfoList[static_cast<std::size_t>(c.puppy)].statValueList = {0, 0, 0};
        library.LevelUpPuppy(c.puppy);
        const NewUserPuppyInfo& after = Data::pbData.userPuppyInfoList[static_cast<std::size_t>(c.puppy)];
        EXPECT_EQ(after.level, c.levelAfter) << c.puppy << " at " << c.level;
        EXPECT_EQ(after.exp, c.copiesAfter) << c.puppy << " at " << c.level;
        EXPECT_EQ(after.statPoint, c.pointsAfter) << c.puppy << " at " << c.level;
        EXPECT_EQ(after.statValueList, c.placed) << c.puppy << " at " << c.level;
    }
}

TEST_F(Library_panelTest, TheBulkLevelUpGoesAsFarAsCopiesAllowAndShowsOneRowPerPuppy) {
    // Puppy 1 pays 3 and then 4 copies, 7 in all, to reach level 3, and both points go to HP.
    // Puppy 2 pays 101 for its last level and keeps 199. That makes three levels gained.
    Own(1, 1, 7);
    Own(2, 99, 300);
    Library_panel& library = OpenLibrary();
    const int32_t version = Data::pbData.version;
    library.OnClickLevelUpPuppyBulk();
    const auto& owned = Data::pbData.userPuppyInfoList;
    EXPECT_EQ(owned[1].level, 3);
    EXPECT_EQ(owned[1].exp, 0);
    EXPECT_EQ(owned[1].statValueList, (std::vector<int32_t>{0, 0, 2}));
    EXPECT_EQ(owned[2].level, 100);
    EXPECT_EQ(owned[2].exp, 199);
    EXPECT_EQ(startMissions->lastIndex, 26);
    EXPECT_EQ(startMissions->total, 3) << "one mission step per level";
    // The whole bulk run is saved once, not once per level or puppy.
    EXPECT_EQ(SavesSince(version), 1);
    const ReinforceResultPanel* results = Object::FindObjectOfType<ReinforceResultPanel>(true);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->gameObject().activeInHierarchy());

    // Puppy 1 has no copies left, and puppy 2 is at the top in spite of its 199.
    library.OnClickLevelUpPuppyBulk();
    EXPECT_EQ(SavesSince(version), 1) << "nothing to level: a notice, no save";
}

TEST_F(Library_panelTest, ACellPickedFirstGoesIntoTheTappedSlotAndTheMainPuppyNeverLeaves) {
    // Sub slot 0 is party slot 1: the puppy ends up at position 1 of the preset but at position 0
    // of subCharacterArray.
    Data::pbData.newUserInfo.subSlotUnlockList = {true, false};
    Own(2, 3, 0);
    Library_panel& library = OpenLibrary();
    Puppy_slot_object& cell = *library.puppySlotList[2].Get();
    ASSERT_TRUE(TapCentre(cell.equip_button.Get()->gameObject()));
    EXPECT_TRUE(library.isSelectMode);
    EXPECT_EQ(library.currentIndex, 2);
    ASSERT_TRUE(TapCentre(library.preview_sub_slot[0].Get()->select_button.Get()->gameObject()));
    EXPECT_FALSE(library.isSelectMode);
    EXPECT_EQ(Preset().puppyIndexList, (std::vector<int32_t>{0, 2, -1}));
    EXPECT_EQ(party->subCharacterArray[0].Get()->UnitIndex(), 2);
    // Changing the party restarts the stage, and just once.
    EXPECT_EQ(loop->Count("Restart_stage"), 1);
    EXPECT_TRUE(cell.isEquiped);

    library.OnClickEquipButton(0, -1);
    EXPECT_FALSE(library.isSelectMode) << "the main puppy's own equip control does nothing";
    EXPECT_EQ(Preset().puppyIndexList[0], 0);

    // Slot 1 gets a mate so that its removal can be seen. Pressing equip on a puppy already in the
    // party takes it out.
    Preset().mateIndexList = {-1, 2, -1};
    library.OnClickEquipButton(2, -1);
    EXPECT_EQ(Preset().puppyIndexList, (std::vector<int32_t>{0, -1, -1}));
    EXPECT_EQ(Preset().mateIndexList, (std::vector<int32_t>{-1, -1, -1})) << "the emptied slot's mate goes too";
    EXPECT_FALSE(cell.isEquiped);
}

TEST_F(Library_panelTest, ANotOwnedCellsEquipControlTakesNoTap) {
    Data::pbData.newUserInfo.subSlotUnlockList = {true, true};
    Library_panel& library = OpenLibrary();
    Puppy_slot_object& missing = *library.puppySlotList[3].Get();
    ASSERT_NE(missing.equip_button.Get(), nullptr);
    // The tap's result is not checked; what counts is that neither the select mode nor the preset
    // changes.
    TapCentre(missing.equip_button.Get()->gameObject());
    EXPECT_FALSE(library.isSelectMode);
    EXPECT_EQ(Preset().puppyIndexList, (std::vector<int32_t>{0, -1, -1}));

    // A slot picked first takes only an owned puppy.
    library.OnClickPreview(1);
    ASSERT_TRUE(library.isSelectMode);
    library.OnClickPuppySlot(3);
    EXPECT_EQ(Preset().puppyIndexList, (std::vector<int32_t>{0, -1, -1}));
}

TEST_F(Library_panelTest, AClosedSubSlotOpensWithItsStageAndCellsOutsideTheBuildListHide) {
    // Puppy2 and Puppy3 belong to the two sub slots, and the list checked below has to match their
    // state once the library is open.
    UnlockPop::UnlockForTests(UnlockContentType::Puppy2);
    UnlockPop::LockForTests(UnlockContentType::Puppy3);
    Data::pbData.userPuppyInfoList[4].index = 6;
    Library_panel& library = OpenLibrary();
    EXPECT_EQ(Data::pbData.newUserInfo.subSlotUnlockList, (std::vector<bool>{true, false}));
    EXPECT_FALSE(library.preview_sub_slot[0].Get()->IsLocked());
    EXPECT_TRUE(library.preview_sub_slot[1].Get()->IsLocked());
    EXPECT_FALSE(library.puppySlotList[4].Get()->gameObject().activeSelf()) << "id 6 is not in this build";
    EXPECT_TRUE(library.puppySlotList[3].Get()->gameObject().activeSelf());
}

TEST_F(Library_panelTest, StatPointsArePlacedOneByOneAndAResetGivesThemAllBack) {
    // Two free points for three presses: the third, on HP, finds none left and changes nothing.
    Own(0, 7, 0, 2);
    Library_panel& library = OpenLibrary();
    library.PuppyStatUpgrade(0, 1);
    library.PuppyStatUpgrade(0, 1);
    library.PuppyStatUpgrade(0, 2);
    NewUserPuppyInfo& record = Data::pbData.userPuppyInfoList[0];
    EXPECT_EQ(record.statValueList, (std::vector<int32_t>{0, 2, 0}));
    EXPECT_EQ(record.statPoint, 0);
    // Seven points are placed and none is free, so the reset gives back 3 + 2 + 2 = 7.
    record.statValueList = {3, 2, 2};
    library.ResetPuppy(0);
    EXPECT_EQ(record.statValueList, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(record.statPoint, 7);
}

// The bottom menu opens the library; its bar leads on to the mate screen, whose exit goes back home.
TEST_F(Library_panelTest, TheBottomMenuOpensTheLibraryAndItsBarTheMateScreen) {
    Bottom_panel& bar = *MainCanvasRef::instance()->bottom_panel.Get();
    Step();
    ASSERT_TRUE(TapCentre(bar.list_bottom_menu_button[Bottom_panel::LibraryButton].Get()->gameObject()));
    Step();
    Library_panel* library = Library_panel::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->gameObject().activeInHierarchy());
    EXPECT_TRUE(bar.IsIconOn(Bottom_panel::LibraryButton));

    ASSERT_TRUE(TapCentre(*library->mateTutoTarget.Get()));
    Step();
    MatePanel* mates = MatePanel::Instance();
    ASSERT_NE(mates, nullptr);
    EXPECT_TRUE(mates->gameObject().activeInHierarchy());
    EXPECT_FALSE(library->gameObject().activeInHierarchy());

    GameObject* exit = nullptr;
    // The exit button is looked up by name among the screen's direct children, so moving it deeper
    // or renaming it would fail the check below.
    for (int i = 0; i < mates->gameObject().childCount(); ++i) {
        if (mates->gameObject().GetChild(i)->name == "exitButton") exit = mates->gameObject().GetChild(i);
    }
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(TapCentre(*exit));
    // Leaving the mate screen does not lead back to the library: the menu lights its upgrade
    // button instead.
    EXPECT_FALSE(mates->gameObject().activeInHierarchy());
    EXPECT_TRUE(bar.IsIconOn(Bottom_panel::UpgradeButton));
}
