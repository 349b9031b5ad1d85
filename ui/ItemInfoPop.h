#pragma once
#include <string>

#include "data/ItemInfoType.h"
#include "data/MailItem.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

class GameObject;

// The item information pop-up: an item's icon, title and description. Units and equipment take their texts from
// the unit tables (equipment stats for the owned level); every other kind from the item information sheet. Also
// maps between item information types and mail item and monthly-attendance reward kinds.
class ItemInfoPop final : public Popups {
public:
    static constexpr const char* StatGain = "#34BE8A";

    ObjectRef<RichText> title;
    ObjectRef<RichText> info;
    ObjectRef<Image> icon;

    static void Template(GameObject& root);

    // Fills and shows the pop-up at sort order 50. None, and a unit type with idx -1, do nothing. False when the
    // kind's text is missing (logged as an error).
    bool Setup(ItemInfoType type, const std::string& iconspr, int idx);

    // "{name} + total (base + upgrade)%", the gains in green, each number "N1".
    static std::string SetEquipmentStatValueText(int nameIndex, float baseValue, float upgradeValue, float totalValue);
    // 0 "Attack Damage", 1 "Hp", 2 "Critical Damage", translated; any other value the empty text.
    static std::string GetMountAbilityName(int personality);

    // Mail item kind to item information type; summon and dungeon tickets by idx.
    static ItemInfoType GetItemInfoType(const MailItem& mailItem, int idx);
    // Monthly-attendance reward type to item information type.
    static ItemInfoType GetMonthAttendItemInfoType(int monthAttendType);
    // A one-piece mail item that draws the kind with the mail item's icon.
    static MailItem GetMailItem(ItemInfoType type);

    static bool IsUnitType(ItemInfoType type);

private:
    void Fill(const std::string& titleText, const std::string& infoText);
    // Weapon, armour or accessory (stat names 0, 1, 2) at the owned level; false when idx names no row.
    bool FillEquipment(ItemInfoType type, int idx);
};
