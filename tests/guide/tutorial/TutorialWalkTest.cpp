/*
 * Plays the tutorial segments one after another in a single built scene and compares the steps
 * shown and the segments newly recorded as cleared with a table. Build runs once, so clears pile
 * up from case to case, and each case compares the list before and after its own walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "minigames/DronePopUp.h"
#include "tests/guide/tutorial/TutorialSceneFixture.h"
#include "ui/PopupRef.h"

namespace {
class TutorialWalkTest : public TutorialSceneFixture {
protected:
    static Upgrade_object* Row(int index) {
        for (const auto& row : Upgrade_panel::Instance()->upgradeObject)
            if (row->upgradeIndex == index) return row.Get();
        return nullptr;
    }
    // The server time is fixed in 2026 and the event window runs from 2000 to 2999, so the event
    // is on whatever the machine's clock says. Turning it off leaves an empty event list.
    static void OpenCoinEvent(bool on) {
        ServerManager::Instance()->servertime = DateTime(2026, 6, 1);
        EventSettings::SetData(on ? R"([{"eventname": "open_coin", "starttime": "2000-01-01T00:00:00Z",
                                          "endtime": "2999-01-01T00:00:00Z", "onoff": "on"}])"
                                  : "[]");
    }
};
}  // namespace

// Each segment the game starts, walked through the real screens by touching the hint or the next button: the steps
// it shows and the segments it records.
TEST_F(TutorialWalkTest, EachSegmentWalksItsStepsAndRecordsItsClear) {
    struct Case {
        const char* name;
        int first;
        std::vector<int> steps;
        std::vector<int> clears;
    };
    // Steps need not be consecutive: SkillEquip goes 12, 89, 119, 13, 14. The clears are in the
    // order recorded, so StatUpBone gives 1 before 0. NicknameChange records nothing itself; its
    // number 55 is recorded by NicknameChangeComplete.
    const Case cases[] = {
        {"StartMent", 63, {63, 64, 65, 66, 67, 74}, {63}},
        {"FirstQuest", 68, {68, 69, 70}, {68}},
        {"StatUpBone_Hp", 90, {90, 91, 92, 93}, {90}},
        {"StatUpBone", 0, {0, 1, 2, 3}, {1, 0}},
        {"SkillEquip", 12, {12, 89, 119, 13, 14}, {12}},
        {"StatUpProfile", 4, {4, 5, 6, 7}, {4}},
        {"SkillGocha", 18, {18, 19, 72, 73, 94, 20, 59}, {18}},
        {"DogGocha", 25, {25, 27, 60, 95, 96, 97, 98}, {25, 95}},
        {"EventCheck", 79, {79, 80, 81}, {79}},
        {"openEvent", 82, {82, 83, 84, 85}, {82}},
        {"monthlyEvent", 86, {86, 87, 88}, {86}},
        {"MineDungeon", 28, {28, 29, 30, 31}, {28}},
        {"EquipGocha", 38, {38, 40, 61}, {38}},
        {"BoneShop", 75, {75, 76, 77, 78}, {75}},
        {"Buff", 41, {41, 42, 43, 44}, {41}},
        {"NicknameChange", 55, {55, 56, 57}, {}},
        {"NicknameChangeComplete", 58, {58, 62}, {55}},
    };
    // Gathers every segment the cases expect to record. One that was already cleared before its
    // walk would not show up as added.
    std::vector<int> open;
    for (const Case& c : cases) open.insert(open.end(), c.clears.begin(), c.clears.end());
    Build(open);
    OpenCoinEvent(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, so that upgrades bought in one walk do not carry into the next.
        Data::pbData.newUserInfo.upgradeAttackDamage = 9;
        Data::pbData.newUserInfo.upgradeLife = 0;
        // A copy, to tell this walk's clears from those of earlier cases.
        const std::vector<int32_t> before = Cleared();
        EXPECT_EQ(Walk(c.first), c.steps);
        std::vector<int32_t> added;
        for (int32_t segment : Cleared())
            if (std::find(before.begin(), before.end(), segment) == before.end()) added.push_back(segment);
        EXPECT_EQ(added, std::vector<int32_t>(c.clears.begin(), c.clears.end()));
        EXPECT_EQ(GameManager::pauseClaim, c.first == 55) << "only the nickname lesson leaves the game paused";
        // Lifts the pause that the segment starting at 55 leaves behind, so the next walk starts
        // with the game running.
        GameManager::ForcePause(false);
        CloseEveryPopup();
    }
}
