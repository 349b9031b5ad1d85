/*
 * Drives the puppy pop-up of the library and checks both its texts and the user data behind them.
 * Open brings up the library first, fetches the pop-up after it and then shows one puppy. The
 * tests set up their records before opening, then compare points, levels and saves with what the
 * clicks cost.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiInput.h"
#include "growth/Info_ui_panel.h"
#include "tests/growth/LibraryFixture.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class Info_ui_panelTest : public LibraryFixture {
protected:
    Info_ui_panel& Open(int puppy) {
        OpenLibrary();
        Info_ui_panel* info = Info_ui_panel::Get();
        info->CallPuppyInfo(puppy);
        Step();
        return *info;
    }

    static int Points(int puppy) { return Data::pbData.userPuppyInfoList[static_cast<std::size_t>(puppy)].statPoint; }
};
}  // namespace

// The value text of a stat shows the total, the base and the bonus of the points spent on it.
TEST_F(Info_ui_panelTest, AStatRowShowsTheBonusOfItsPoints) {
    // A point adds a percent of the base: three at 10 percent of 100 make 30, one at 5 percent of
    // 200 makes 10. One more point is still free, and the upgrade button shows.
    Own(0, 4, 0, 1);
    Data::pbData.userPuppyInfoList[0].statValueList = {3, 0, 1};
    Info_ui_panel& info = Open(0);
    EXPECT_EQ(info.list_puppy_stat_value_text[0].Get()->text,
              "<color=#34BE8A>+ 130</color> (100 <color=#34BE8A>+ 30</color>)%");
    EXPECT_EQ(info.list_puppy_stat_value_text[2].Get()->text,
              "<color=#34BE8A>+ 210</color> (200 <color=#34BE8A>+ 10</color>)%");
    EXPECT_EQ(info.list_puppy_stat_name_text[0].Get()->text.Get()->text, "Attack Damage(+<color=#febc71>3</color>)");
    EXPECT_TRUE(info.list_puppy_stat_upgrade_button[0].Get()->gameObject().activeSelf());
    EXPECT_TRUE(info.puppyResetButton.Get()->interactable);
}

// A tap spends one point; a held button spends one more 0.3 s after the press and then one about every 0.1 s,
// until the points run out or the button is let go.
TEST_F(Info_ui_panelTest, AHeldStatButtonRepeatsFromAThirdOfASecondAtATenthOfASecond) {
    Own(0, 20, 0, 20);
    Open(0);
    const std::string path = "puppy_info_panel/statButton0";
    ASSERT_TRUE(UiInput::TapButton(path));
    EXPECT_EQ(Points(0), 19) << "a tap spends one";

    const int32_t version = Data::pbData.version;
    ASSERT_TRUE(UiInput::HoldButton(path));
    EXPECT_EQ(Points(0), 18);
    StepSeconds(0.25);
    EXPECT_EQ(Points(0), 18);
    StepSeconds(0.1);
    EXPECT_EQ(Points(0), 17) << "the first repeat at 0.3 s";
    // By the end of this step the press is about 0.85 s old: repeats near 0.4, 0.5, 0.6, 0.7 and
    // 0.8 s take 17 down to 12.
    StepSeconds(0.5);
    EXPECT_EQ(Points(0), 12) << "then one about every tenth of a second";
    // Taken before the release, so the check below sees just the save that the release adds,
    // however many the hold made.
    const int32_t savesWhileHeld = SavesSince(version);
    UiInput::Release();
    EXPECT_EQ(SavesSince(version), savesWhileHeld + 1) << "one more save at the release";
    StepSeconds(1.0);
    EXPECT_EQ(Points(0), 12);
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].statValueList[0], 8);
}

TEST_F(Info_ui_panelTest, APuppyLevelUpFromThePopUpIsSavedAtOnce) {
    // Going up from level 1 costs 1 + 2 = 3 copies, just what the puppy has.
    Own(0, 1, 3);
    Info_ui_panel& info = Open(0);
    ASSERT_TRUE(info.puppy_upgrade_button.Get()->interactable);
    const int32_t version = Data::pbData.version;
    info.OnClickPuppyUpgrade();
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].level, 2);
    EXPECT_EQ(SavesSince(version), 1);
    EXPECT_FALSE(info.puppy_upgrade_button.Get()->interactable) << "no copies left";
}

TEST_F(Info_ui_panelTest, BrowsingSkipsUnitsOutsideTheBuildAndWraps) {
    // Position 4 becomes id 6 in both lists, so right from 3 wraps to 0 and left from 0 lands on
    // 3. Puppy 3 is at level 0, so browsing does stop at puppies not owned.
    Data::pbData.userPuppyInfoList[4].index = 6;
    store->puppyInfoList[4].index = 6;
    Info_ui_panel& info = Open(3);
    info._OnClickRightPuppyButton();
    EXPECT_EQ(info.puppyIndex, 0) << "id 6 is not in this build";
    info._OnClickLeftPuppyButton();
    EXPECT_EQ(info.puppyIndex, 3);
}
