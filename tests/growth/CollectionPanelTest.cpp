/*
 * Checks the collection panel, where a set of puppies or equipment can rise a level while each
 * member's own level is above the set's. The tests fill the store's tables and the player's
 * levels, build the scene and open a tab; the entries then show whether a set can rise, and an
 * upgrade writes the new level, saves and updates the party's bonus. The tabs draw on one shared
 * pool of entries, so switching has to refill and hide them. Changes made directly in the data
 * show only after the panel is redrawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiInput.h"
#include "growth/CollectionObject.h"
#include "growth/CollectionPanel.h"
#include "growth/CollectionUnitObject.h"
#include "tests/growth/UpgradeFixture.h"
#include "ui/AlarmRed.h"
#include "ui/Popups.h"

namespace {
class CollectionPanelTest : public UpgradeFixture {
protected:
    // Replaces both puppy lists, giving the i-th puppy the id i and the level levels[i]; id and
    // position are therefore equal here.
    void OwnPuppies(const std::vector<int32_t>& levels) {
        store->puppyInfoList.clear();
        Data::pbData.userPuppyInfoList.clear();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto id = static_cast<int32_t>(i);
            store->puppyInfoList.emplace_back(id, id);
            Data::pbData.userPuppyInfoList.push_back({id, levels[i], 0, 0, 0, {0, 0, 0}});
        }
    }

    CollectionPanel& Open(int tab) {
        CollectionPanel* collections = CollectionPanel::Get();
        EXPECT_NE(collections, nullptr);
        // The tab is chosen before the panel is shown, so that showing it draws the right sets.
        collections->currentCollectionIndex = tab;
        collections->SetVisiblePanel(1);
        return *collections;
    }

    // Indexed by the set's place in the table, not on the screen: sorting changes the order of the
    // children, while this list keeps its own.
    static CollectionObject& Entry(CollectionPanel& collections, int index) {
        return *collections.collectionObjectList[static_cast<std::size_t>(index)].Get();
    }
    static std::vector<std::string> ShownOrder(CollectionPanel& collections) {
        std::vector<std::string> names;
        // Goes by the order of the children, which is the order on the screen, and passes over
        // hidden entries and children that are no entry.
        for (GameObject* child : collections.parent->children()) {
            if (CollectionObject* entry = child->GetComponent<CollectionObject>(); entry && child->activeSelf())
                names.push_back(entry->collectionData.collectionName);
        }
        return names;
    }
};
}  // namespace

TEST_F(CollectionPanelTest, ASetRisesWhileEveryMemberIsAboveItsLevelAndThePartyAddsItsBonus) {
    OwnPuppies({2, 3, 1});
    // 3.0 is the bonus at the base and 10.0 the percentage of it added per level: level 1 gives
    // 3.0 + 0.3 = 3.3.
    store->puppyCollectionDataList = {CollectionData{0, "Puppy Friends", 0, 3.0f, 10.0f, {}, {0, 1, 2}}};
    Data::pbData.userCollectionData.puppyLevelList = {0};
    Build();
    CollectionPanel& collections = Open(0);
    EXPECT_TRUE(collections.gameObject().activeInHierarchy());
    CollectionObject& set = Entry(collections, 0);
    EXPECT_EQ(set.titleText->text, "Puppy Friends <color=#FEBC71>Lv.0</color>");
    EXPECT_EQ(set.abilityText->text, "Attack 0%");
    EXPECT_TRUE(set.upgradeButton->interactable);
    EXPECT_FALSE(set.alarmRed->forceActiveFalse);
    // The comma operator saves first and reads the version afterwards, so changes still waiting
    // are written out and the upgrade alone accounts for the next step.
    const int32_t version = (Data::SaveLocal(), Data::pbData.version);

    // Goes through the input path, so the button must really be reachable in the scene; the later
    // upgrade calls the handler directly.
    ASSERT_TRUE(UiInput::TapButton("parent/collectionObject/upgradeButton"));
    EXPECT_EQ(Data::pbData.userCollectionData.puppyLevelList[0], 1);
    EXPECT_EQ(Data::pbData.version - version, 1);
    EXPECT_EQ(set.titleText->text, "Puppy Friends <color=#FEBC71>Lv.1</color>");
    EXPECT_EQ(set.abilityText->text, "Attack <color=#34BE8A>+ 3.3</color> (3.0 <color=#34BE8A>+ 0.3</color>)%");
    EXPECT_FLOAT_EQ(party->collectionAttackPerValue, 3.3f);
    // Puppy 2 stands at the set's level: the set waits, the member shows red under its cover, the dot is off.
    EXPECT_FALSE(set.upgradeButton->interactable);
    EXPECT_EQ(set.buttonImage->sprite, collections.buttonSpriteList[1]);
    EXPECT_TRUE(set.alarmRed->forceActiveFalse);
    CollectionUnitObject& third = *set.collectionUnitObjectList[2].Get();
    EXPECT_EQ(third.levelText->text, "<color=#EA3E3C>Lv.1</color>");
    EXPECT_TRUE(third.coverObject->activeSelf());
    EXPECT_FALSE(set.collectionUnitObjectList[0]->coverObject->activeSelf());
    // The set has three members, so the entry's fourth member cell is switched off.
    EXPECT_FALSE(set.collectionUnitObjectList[3]->gameObject().activeSelf());

    Data::pbData.userPuppyInfoList[2].level = 2;
    // Hiding and showing again redraws the entry with the puppy's new level.
    collections.SetVisiblePanel(0);
    Open(0);
    ASSERT_TRUE(set.upgradeButton->interactable);
    set.OnClickUpgrade();
    EXPECT_EQ(Data::pbData.userCollectionData.puppyLevelList[0], 2);
    // Each level adds 10% of the base, not of the last value: 3.0 + 2 * 0.3 = 3.6, where
    // compounding would give 3.63.
    EXPECT_FLOAT_EQ(party->collectionAttackPerValue, 3.6f);
}

TEST_F(CollectionPanelTest, SetsThatCanRiseComeFirstAndEachMemberIsLookedUpInItsOwnKind) {
    for (int32_t id : {0, 1}) {
        store->weaponList.push_back(WeaponData{});
        store->weaponList.back().index = id;
        store->armorList.push_back(ArmorData{});
        store->armorList.back().index = id;
        store->accessoryList.push_back(AccessoryData{});
        store->accessoryList.back().index = id;
    }
    // The second number is the level: weapon 0, armor 1 and accessory 0 are owned, their
    // counterparts stand at 0. The levels differ between kinds, so looking a member up in the
    // wrong list changes the result.
    Data::pbData.userWeaponList = {{0, 1, 0}, {1, 0, 0}};
    Data::pbData.userArmorList = {{0, 0, 0}, {1, 2, 0}};
    Data::pbData.userAccessoryList = {{0, 1, 0}, {1, 0, 0}};
    // The first list of a set names each member's kind, 0 weapon, 1 armor, 2 accessory, and the
    // second its id.
    store->equipmentCollectionDataList = {
        CollectionData{0, "Park Gear", 1, 3.0f, 10.0f, {0, 1, 2}, {0, 0, 0}},  // the armor is not owned
        CollectionData{1, "Rainy Day", 1, 3.0f, 10.0f, {0, 1, 2}, {0, 1, 0}},  // weapon 0, armor 1, accessory 0
        CollectionData{2, "Six Pack", 0, 1.0f, 10.0f, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  // too many members
    };
    Data::pbData.userCollectionData.equipmentLevelList = {0, 0, 0};
    Build();
    CollectionPanel& collections = Open(2);
    EXPECT_FALSE(Entry(collections, 0).isButtonAvail);
    EXPECT_TRUE(Entry(collections, 1).isButtonAvail);
    // Weapon 0 at level 1 is above the set's 0, so the levels alone would let it rise; its six
    // members are what rules it out.
    EXPECT_FALSE(Entry(collections, 2).isButtonAvail);
    // The set that can rise moves to the front, and the other two keep their table order.
    EXPECT_EQ(ShownOrder(collections), (std::vector<std::string>{"Rainy Day", "Park Gear", "Six Pack"}));
    EXPECT_EQ(Entry(collections, 1).collectionUnitObjectList[1]->itemImage->sprite, "armor_1");

    // Tabs share the entries: the puppy tab shows its one set and hides the rest.
    OwnPuppies({1});
    store->puppyCollectionDataList = {CollectionData{0, "Puppy Friends", 0, 3.0f, 10.0f, {}, {0}}};
    Data::pbData.userCollectionData.puppyLevelList = {0};
    // Three entries were in use on the equipment tab; the puppy tab needs one, so the other two
    // must vanish.
    collections.OnClickMenu(0);
    EXPECT_EQ(ShownOrder(collections), (std::vector<std::string>{"Puppy Friends"}));
    // Sprite 0 marks the chosen tab, sprite 1 the others.
    EXPECT_EQ(collections.menuButtonImageList[0]->sprite, collections.menuButtonSpriteList[0]);
    EXPECT_EQ(collections.menuButtonImageList[2]->sprite, collections.menuButtonSpriteList[1]);
}
