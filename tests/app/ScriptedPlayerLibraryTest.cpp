#include <gtest/gtest.h>

#include <vector>

#include "app/ScriptedPlayer.h"
#include "tests/growth/LibraryFixture.h"

namespace {
class ScriptedPlayerLibraryTest : public LibraryFixture {};
}  // namespace

// With puppies, items and mates owned and every slot open, a visit fills the party's slots with the best owned
// ones, equips the best item per slot and levels up what its copies allow, all through taps.
TEST_F(ScriptedPlayerLibraryTest, AVisitFillsTheOpenSlotsEquipsTheBestAndLevelsUp) {
    for (UnlockContentType type : {UnlockContentType::Equip1, UnlockContentType::Equip2, UnlockContentType::Equip3,
                                   UnlockContentType::Mate1, UnlockContentType::Mate2, UnlockContentType::Mate3})
        UnlockPop::UnlockForTests(type);
    Data::pbData.newUserInfo.subSlotUnlockList = {true, true};
    Own(1, 2, 0);
    Own(2, 1, 3);
    Own(4, 3, 0);
    Data::pbData.userWeaponList[0].level = 1;
    Data::pbData.userWeaponList[1].level = 1;
    Data::pbData.userArmorList[0].level = 1;
    for (int mate : {0, 2, 4}) Data::pbData.userMateList[static_cast<std::size_t>(mate)].level = 1;
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();

    StepSeconds(ScriptedPlayer::LibraryRoundSeconds + 12.0);
    const PartySlotInfo& preset = Preset();
    EXPECT_EQ(preset.puppyIndexList, (std::vector<int32_t>{0, 4, 1})) << "the highest levels first";
    EXPECT_EQ(Data::pbData.userPuppyInfoList[2].level, 2) << "the bulk level-up ran";
    EXPECT_EQ(Data::pbData.newUserInfo.selectEquipmentList, (std::vector<int32_t>{100, 0, -1}));
    EXPECT_EQ(preset.mateIndexList[0], 0) << "the main puppy's own mate";
    EXPECT_EQ(preset.mateIndexList[1], 4) << "the second puppy's own mate";
    EXPECT_NE(preset.mateIndexList[2], -1);
    EXPECT_FALSE(MatePanel::Instance()->gameObject().activeInHierarchy()) << "back to the upgrade tab";

    // The library button reopens the screen seen last, the mate screen: the next visit goes back through the
    // library's puppy tab and again leaves no screen over the upgrade rows.
    StepSeconds(ScriptedPlayer::LibraryRoundSeconds);
    EXPECT_FALSE(MatePanel::Instance()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Library_panel::Instance()->gameObject().activeInHierarchy());
}
