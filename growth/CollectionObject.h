#pragma once
#include <vector>

#include "data/CollectionData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

class AlarmRed;
class CollectionPanel;
class CollectionUnitObject;

// One collection set of the pop-up's tab: its name and level, its members and its bonus, and the button that raises
// it once every member is above the set's level.
class CollectionObject final : public UiBehaviour {
public:
    // The entry's position in its tab.
    int index = 0;
    bool isButtonAvail = false;
    CollectionData collectionData;
    ObjectRef<RichText> titleText;
    ObjectRef<RichText> abilityText;
    std::vector<ObjectRef<CollectionUnitObject>> collectionUnitObjectList;
    ObjectRef<Button> upgradeButton;
    ObjectRef<Image> buttonImage;
    ObjectRef<AlarmRed> alarmRed;
    ObjectRef<CollectionPanel> panel;

    // nullptr keeps the current set.
    void InitializeObject(const CollectionData* collection);
    void OnClickUpgrade();

    // Member i's position in its table-store list.
    int GetConvertedIndex(int i) const;
    // The member's owned record has a level above collectionLevel.
    bool IsCollectedAll(int collectionLevel, int i) const;
    // The member's table id divided by 100.
    int GetGradeIndex(int i) const;
    int GetUnitLevel(int convertedIndex, int i) const;
    void SetTotalAbilityValueText(int level);

    // The set's level in the save; 0 where the save has no entry for it.
    int CurrentLevel() const;

private:
    int Tab() const;
    int MemberKind(int i) const;
};
