/*
 * Covers the equipment tab of the library: what an item is worth, how it is worn, levelled and
 * marked, and when its slot is closed. SetUp opens the three equipment slots, OwnItem gives the
 * player items and OpenEquipment shows the tab; the tests then call the panel's click methods and
 * read the result from the user data, the preset and the cells. Items are passed by position in
 * their list, but Worn holds ids: position 1 is id 100.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/Sub_Character.h"
#include "growth/EquipmentPreview.h"
#include "growth/EquipmentSlotObject.h"
#include "guide/UnlockData.h"
#include "guide/UnlockLine.h"
#include "tests/growth/LibraryFixture.h"

namespace {
class LibraryEquipmentTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (UnlockContentType type : {UnlockContentType::Equip1, UnlockContentType::Equip2, UnlockContentType::Equip3})
            UnlockPop::UnlockForTests(type);
    }

    // The three lists hold different types, hence the generic lambda. Type NONE matches no list
    // and changes nothing; position must lie within the list.
    static void OwnItem(EQUIPMENT_TYPE type, int position, int level, int copies) {
        auto set = [&](auto& list) {
            list[static_cast<std::size_t>(position)].level = level;
            list[static_cast<std::size_t>(position)].exp = copies;
        };
        if (type == EQUIPMENT_TYPE::WEAPON) set(Data::pbData.userWeaponList);
        if (type == EQUIPMENT_TYPE::ARMOR) set(Data::pbData.userArmorList);
        if (type == EQUIPMENT_TYPE::ACCESSORY) set(Data::pbData.userAccessoryList);
    }

    Library_panel& OpenEquipment() {
        Library_panel& library = OpenLibrary();
        library.OnClickMenuButton(1);
        return library;
    }

    // One item id per equipment slot, the weapon first and the armor second; -1 is an empty slot.
    static std::vector<int32_t> Worn() { return Data::pbData.newUserInfo.selectEquipmentList; }
};
}  // namespace

TEST_F(LibraryEquipmentTest, TheEquippedValueGrowsByItsPercentPerLevel) {
    struct Case {
        EQUIPMENT_TYPE type;
        int position, level;
        float value;
    };
    // The value is mountValue x (1 + level x mountPerLevel / 100). Weapon 0 at level 3 gives 20 x
    // 1.15 = 23, armor 1 at level 2 gives 40 x 1.10 = 44. Level 0 means not owned and gives 0, as
    // do position -1 and type NONE.
    const Case cases[] = {
        {EQUIPMENT_TYPE::WEAPON, 0, 3, 23.0f},   {EQUIPMENT_TYPE::ARMOR, 1, 2, 44.0f},
        {EQUIPMENT_TYPE::ACCESSORY, 0, 0, 0.0f}, {EQUIPMENT_TYPE::WEAPON, -1, 3, 0.0f},
        {EQUIPMENT_TYPE::NONE, 0, 3, 0.0f},
    };
    for (const Case& c : cases) {
        // Position -1 must not reach OwnItem, where the cast would turn it into a huge index.
        if (c.position >= 0 && c.type != EQUIPMENT_TYPE::NONE) OwnItem(c.type, c.position, c.level, 0);
        EXPECT_FLOAT_EQ(Library_panel::CalculateEquipStatus(c.type, c.position), c.value)
            << static_cast<int>(c.type) << " " << c.position;
    }
}

// The grid runs grade by grade, each grade weapons, armors, accessories.
TEST_F(LibraryEquipmentTest, CellsRunGradeByGradeAndKindByKind) {
    Library_panel& library = OpenEquipment();
    std::vector<std::pair<int, int>> order;
    for (auto& cell : library.equipmentSlotList)
        order.emplace_back(static_cast<int>(cell.Get()->TypeIndex()), cell.Get()->UnitIndex());
    // The pairs are kind and position. A cell's number is position x 3 + kind, so cell 3 is the
    // second weapon, which other tests here rely on.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
}

TEST_F(LibraryEquipmentTest, SlotKTakesKindKOnlyForAPuppyInPartySlotKAndTheSameItemTakesItOff) {
    OwnItem(EQUIPMENT_TYPE::WEAPON, 0, 1, 0);
    OwnItem(EQUIPMENT_TYPE::WEAPON, 1, 1, 0);
    OwnItem(EQUIPMENT_TYPE::ARMOR, 0, 1, 0);
    Library_panel& library = OpenEquipment();

    // Armor belongs to slot 1, and the party has just puppy 0, so nothing changes although the
    // armor is owned and its slot is open.
    library.OnClickEquipmentEquipButton(0, EQUIPMENT_TYPE::ARMOR, -1);
    EXPECT_EQ(Worn(), (std::vector<int32_t>{-1, -1, -1})) << "no second puppy: the armor waits";

    library.OnClickEquipmentEquipButton(0, EQUIPMENT_TYPE::WEAPON, -1);
    EXPECT_EQ(Worn(), (std::vector<int32_t>{0, -1, -1}));
    EXPECT_EQ(Preset().equipmentIndexList, (std::vector<int32_t>{0, -1, -1})) << "the preset keeps what is worn";
    EXPECT_EQ(Preset().equipmentTypeList[0], EQUIPMENT_TYPE::WEAPON);
    EXPECT_EQ(party->SavePlayerStatusInfo().equipmentIndexList, (std::vector<int32_t>{0, -1, -1}));

    // The second weapon is id 100 and takes the place of id 0; pressing equip on the worn one
    // again empties the slot.
    library.OnClickEquipmentEquipButton(1, EQUIPMENT_TYPE::WEAPON, -1);
    EXPECT_EQ(Worn(), (std::vector<int32_t>{100, -1, -1})) << "another weapon replaces the first";
    EXPECT_TRUE(library.equipmentSlotList[3].Get()->isEquiped);
    EXPECT_FALSE(library.equipmentSlotList[0].Get()->isEquiped);

    library.OnClickEquipmentEquipButton(1, EQUIPMENT_TYPE::WEAPON, -1);
    EXPECT_EQ(Worn(), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(Preset().equipmentTypeList[0], EQUIPMENT_TYPE::NONE);
}

TEST_F(LibraryEquipmentTest, ASlotPickedFirstListsOnlyItsKindUntilCancelled) {
    Data::pbData.newUserInfo.subSlotUnlockList = {true, false};
    Own(1, 1, 0);
    Preset().puppyIndexList = {0, 1, -1};
    // The fixture set up the party with puppy 0 alone, so PlayerInit runs again once the preset
    // names the second puppy.
    party->PlayerInit();
    OwnItem(EQUIPMENT_TYPE::ARMOR, 1, 1, 0);
    Library_panel& library = OpenEquipment();
    ASSERT_FALSE(library.equipmentPreviewArray[1].Get()->IsLocked());
    // Equip3 was opened in SetUp, so it is the missing puppy that locks this slot.
    EXPECT_TRUE(library.equipmentPreviewArray[2].Get()->IsLocked()) << "no third puppy";
    library.OnClickEquipmentPreview(1);
    ASSERT_TRUE(library.isSelectMode);
    for (auto& cell : library.equipmentSlotList) {
        EXPECT_EQ(cell.Get()->gameObject().activeSelf(), cell.Get()->TypeIndex() == EQUIPMENT_TYPE::ARMOR);
    }
    // Putting the armor on ends the picking, and the cells of all kinds show again.
    library.OnClickEquipmentSlot(1, EQUIPMENT_TYPE::ARMOR);
    EXPECT_EQ(Worn(), (std::vector<int32_t>{-1, 100, -1}));
    EXPECT_FALSE(library.isSelectMode);
    for (auto& cell : library.equipmentSlotList) EXPECT_TRUE(cell.Get()->gameObject().activeSelf());
}

TEST_F(LibraryEquipmentTest, TheBestValueOfAKindIsNeverLoweredAndMarksTheBestCell) {
    OwnItem(EQUIPMENT_TYPE::WEAPON, 0, 1, 0);
    OwnItem(EQUIPMENT_TYPE::WEAPON, 1, 4, 0);
    Library_panel& library = OpenEquipment();
    // The second weapon is worth 40 x 1.20 = 48, the first 20 x 1.05 = 21.
    EXPECT_FLOAT_EQ(library.weaponBestStatus, 48.0f);
    EquipmentSlotObject& best = *library.equipmentSlotList[3].Get();
    EXPECT_TRUE(best.alarmImage.Get()->activeSelf());
    EXPECT_FALSE(library.equipmentSlotList[0].Get()->alarmImage.Get()->activeSelf());

    // At level 1 the second weapon is worth just 42, yet the best value stays at 48.
    OwnItem(EQUIPMENT_TYPE::WEAPON, 1, 1, 0);
    library.CheckAlarm();
    EXPECT_FLOAT_EQ(library.weaponBestStatus, 48.0f);
}

TEST_F(LibraryEquipmentTest, TheBulkLevelUpRaisesEveryKindAndKeepsTheSpareCopies) {
    // Going from 99 to 100 costs 99 + 2 = 101 copies, so 150 leave 49. The accessory needs 1 + 2 =
    // 3 and has exactly those.
    OwnItem(EQUIPMENT_TYPE::WEAPON, 0, 99, 150);
    OwnItem(EQUIPMENT_TYPE::ACCESSORY, 1, 1, 3);
    Library_panel& library = OpenEquipment();
    library.OnClickLevelUpEquipmentBulk();
    EXPECT_EQ(Data::pbData.userWeaponList[0].level, 100);
    EXPECT_EQ(Data::pbData.userWeaponList[0].exp, 49);
    EXPECT_EQ(Data::pbData.userAccessoryList[1].level, 2);
    EXPECT_EQ(Data::pbData.userAccessoryList[1].exp, 0);

    library.LevelUpEquipment(0, EQUIPMENT_TYPE::WEAPON);
    EXPECT_EQ(Data::pbData.userWeaponList[0].exp, 49) << "level 100 is the top";
}

TEST_F(LibraryEquipmentTest, AnEquipmentUnlockLineOpensTheLibraryOnItsEquipmentTab) {
    // The library has not been opened at this point: the click on the line has to bring it up, and
    // on the equipment tab.
    GameObject& line = GameObject::Instantiate(UnlockLine::Template);
    UnlockData row;
    row.type = UnlockContentType::Equip2;
    row.desEn = "Armor slot is open.";
    line.GetComponent<UnlockLine>()->Setup(row);
    line.GetComponent<UnlockLine>()->OnClickUnlockNotice();
    Step();
    Library_panel* library = Library_panel::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->gameObject().activeInHierarchy());
    EXPECT_TRUE(library->equipmentPanel.Get()->activeSelf());
    EXPECT_FALSE(library->puppyPanel.Get()->activeSelf());
    EXPECT_EQ(library->equipmentSlotList.size(), 6u);
}

TEST_F(LibraryEquipmentTest, AClosedSlotShowsItsOpeningStageAndItsKindShowsNoRedDot) {
    // This row closes the slot that SetUp had opened. The weapon still counts for the best value,
    // 40 x 1.10 = 44, but its cell gets no dot while the slot is closed.
    UnlockData::SetRowForTests(UnlockContentType::Equip1, 3, 5);
    OwnItem(EQUIPMENT_TYPE::WEAPON, 1, 2, 0);
    Library_panel& library = OpenEquipment();
    EquipmentPreview& weaponSlot = *library.equipmentPreviewArray[0].Get();
    EXPECT_TRUE(weaponSlot.IsLocked());
    EXPECT_EQ(weaponSlot.unlockLevelText.Get()->text.Get()->text, "STAGE 3 - 5\nOPEN");
    EXPECT_GT(library.weaponBestStatus, 0.0f);
    for (auto& cell : library.equipmentSlotList) EXPECT_FALSE(cell.Get()->alarmImage.Get()->activeSelf());
}
