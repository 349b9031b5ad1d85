/*
 * Fills one pop-up with an icon, a title and a description, and translates between item
 * information types, mail item codes and monthly attendance numbers. Setup picks a text source by
 * type: a table row for skills, puppies and mates, FillEquipment for gear, and the item
 * information sheet for the rest. The icon is set and the pop-up shown after the texts have been
 * found, so a failed call returns before Show. FillEquipment relies on Setup having checked the
 * table store. The type conversions are static and touch no pop-up state.
 */
#include "ui/ItemInfoPop.h"

#include <array>
#include <map>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemInfoData.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// Nothing reads this value; its initialiser runs Register at program start, which ties the name
// "itemInfoPop" to Template.
[[maybe_unused]] const bool registered = PopupRegistry::Register("itemInfoPop", ItemInfoPop::Template);

constexpr int ShowOrder = 50;

// Bounds-checked access: a negative or too large position gives null, so callers can pass a
// converted index straight in and test one result. The pointer points into the list and holds
// while the list is not resized.
template <typename Row>
const Row* RowAt(const std::vector<Row>& list, int position) {
    if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(position)];
}

// The owned level at the same list position as the table row; 0 when not owned.
template <typename Owned>
int LevelAt(const std::vector<Owned>& owned, int position) {
    // The save lists are read in parallel with the tables: entry n of the owned list belongs to
    // row n of the table, so reordering one without the other would show the wrong level.
    const Owned* record = RowAt(owned, position);
    return record ? record->level : 0;
}

// The pair that a mail item stores for one kind: its number, and an index that tells apart kinds
// sharing a number, such as the four tickets under 13.
struct MailCode {
    int32_t itemType;
    int32_t itemIndex;
};

// The reverse of GetItemInfoType, so both must change together. BossTicket gives {13, 1} here, and
// GetItemInfoType turns itemType 13 with idx 1 back into BossTicket. An index of -1 marks a kind
// that its number alone identifies. The map is built on the first call and shared afterwards.
const std::map<ItemInfoType, MailCode>& MailCodes() {
    static const std::map<ItemInfoType, MailCode> codes = {
        {ItemInfoType::MineTicket, {13, 0}},     {ItemInfoType::JailTicket, {13, 3}},
        {ItemInfoType::BossTicket, {13, 1}},     {ItemInfoType::MysteryTicket, {13, 2}},
        {ItemInfoType::DigCount, {9, -1}},       {ItemInfoType::ConcenTicket, {10, -1}},
        {ItemInfoType::RecruitTicket, {11, -1}}, {ItemInfoType::DrawTicket, {12, -1}},
        {ItemInfoType::SkillSummon, {6, 3}},     {ItemInfoType::PuppySummon, {6, 0}},
        {ItemInfoType::EquipSummon, {6, 2}},     {ItemInfoType::Skill, {7, -1}},
        {ItemInfoType::Puppy, {2, -1}},          {ItemInfoType::Weapon, {3, -1}},
        {ItemInfoType::Armor, {4, -1}},          {ItemInfoType::Accessory, {5, -1}},
        {ItemInfoType::Mate, {8, -1}},           {ItemInfoType::Meat, {1, -1}},
        {ItemInfoType::LuckyBox, {22, -1}},      {ItemInfoType::SPuppyBox, {26, -1}},
        {ItemInfoType::RulletTicket, {27, -1}},  {ItemInfoType::RemoveAD, {28, -1}},
        {ItemInfoType::BuffUnlimited, {29, -1}},
    };
    return codes;
}
}  // namespace

// Builds the widget tree on root and hands the pop-up its three references, which Setup and Fill
// later write through.
void ItemInfoPop::Template(GameObject& root) {
    ItemInfoPop& pop = root.AddComponent<ItemInfoPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& body = GameObject::Create("panel", &root);
    Image& background = body.AddComponent<Image>();
    background.sprite = "popup_box";
    UiLayout::Place(background.rectTransform(), "ItemInfoPop.panel");
    Image& iconImage = GameObject::Create("icon", &body).AddComponent<Image>();
    UiLayout::Place(iconImage.rectTransform(), "ItemInfoPop.icon");
    RichText& titleText = GameObject::Create("title", &body).AddComponent<RichText>();
    UiLayout::Place(titleText.rectTransform(), "ItemInfoPop.title");
    RichText& infoText = GameObject::Create("info", &body).AddComponent<RichText>();
    UiLayout::Place(infoText.rectTransform(), "ItemInfoPop.info");
    pop.icon = &iconImage;
    pop.title = &titleText;
    pop.info = &infoText;
    // Left inactive, so a freshly built pop-up stays hidden until it is shown.
    root.SetActive(false);
}

// A range test on the enumerators, so Skill to Mate must stay contiguous and hold nothing but
// Skill, Puppy, Mate and the three equipment types. A type inserted between them would be sent to
// FillEquipment, which refuses it.
bool ItemInfoPop::IsUnitType(ItemInfoType type) {
    return type >= ItemInfoType::Skill && type <= ItemInfoType::Mate;
}

bool ItemInfoPop::Setup(ItemInfoType type, const std::string& iconspr, int idx) {
    if (type == ItemInfoType::None) return false;
    if (IsUnitType(type)) {
        // An idx of -1 means that no particular unit is named, as with a mail item carrying a
        // general reward, so this returns without logging.
        if (idx == -1) return false;
        const DBManager* store = DBManager::Instance();
        if (!store) {
            Debug::LogError("ItemInfoPop: no table store");
            return false;
        }
        // Collects the outcome of the four lookups, so that a missing row is logged in one place
        // with its type and idx.
        bool found = false;
        switch (type) {
            case ItemInfoType::Skill:
                // The skill table's texts: the skill manager equips no skill objects to ask.
                if (const SkillData* row = RowAt(store->skillDataList, store->GetConvertSkillIndex(idx))) {
                    Fill(row->NameTranslate(), row->InfoTranslate());
                    found = true;
                }
                break;
            case ItemInfoType::Puppy:
                if (const NewPuppyInfo* row = RowAt(store->puppyInfoList, store->GetConvertUnitIndex(idx))) {
                    Fill(row->NameTranslate(), row->InfoTranslate());
                    found = true;
                }
                break;
            case ItemInfoType::Mate:
                if (const MateData* row = RowAt(store->mateDataList, store->GetConvertUnitIndex(idx))) {
                    Fill(row->NameTranslate(), row->InfoTranslate());
                    found = true;
                }
                break;
            // Weapon, Armor and Accessory are what remains of the unit range here.
            default:
                found = FillEquipment(type, idx);
                break;
        }
        if (!found) {
            Debug::LogError("ItemInfoPop: no " + ItemInfoTypeName(type) + " with id " + std::to_string(idx));
            return false;
        }
    } else {
        // These kinds have a single text per type, so idx plays no part from here on.
        const ItemInfoData* row = ItemInfoData::Find(type);
        if (!row) {
            Debug::LogError("ItemInfoPop: no item information for " + ItemInfoTypeName(type));
            return false;
        }
        Fill(LanguageManager::TranslateSingleWord(row->titleEn), LanguageManager::TranslateSingleWord(row->infoEn));
    }
    if (Image* shownIcon = icon.Get()) shownIcon->sprite = iconspr;
    Show(ShowOrder);
    return true;
}

void ItemInfoPop::Fill(const std::string& titleText, const std::string& infoText) {
    if (RichText* shownTitle = title.Get()) shownTitle->text = titleText;
    if (RichText* shownInfo = info.Get()) shownInfo->text = infoText;
}

// Runs after Setup has found a table store; the instance is dereferenced here without another
// check.
bool ItemInfoPop::FillEquipment(ItemInfoType type, int idx) {
    const DBManager& store = *DBManager::Instance();
    const PublicData& save = Data::pbData;
    // A generic lambda, because the three table lists and the three save lists have different
    // element types but the same field names. The position found in the table list also selects
    // the owned record.
    auto fill = [this](const auto& list, const auto& owned, int idx, int statName) {
        const int position = DBManager::GetConvertEquipmentIndex(list, idx);
        const auto* row = RowAt(list, position);
        if (!row) return false;
        const float level = static_cast<float>(LevelAt(owned, position));
        const float mountBase = static_cast<float>(row->mountValue);
        // The mount gain is a percentage of the base per level: base 20, 5 per level and level 10
        // give 5 * 20 * 10 * 0.01 = 10, for a total of 30. At level 0, which also stands for not
        // owned, the gain is 0 and the base is shown alone.
        const float mountUpgrade = row->mountPerLevel * mountBase * level * 0.01f;
        const float retentionBase = static_cast<float>(row->retentionValue);
        // The retention gain is added directly per level and doesn't scale with the base: 0.5 per
        // level at level 10 adds 5.
        const float retentionUpgrade = row->retentionPerLevel * level;
        // The first line of the description holds the mount stat, the second the retention stat,
        // both under the same stat name.
        Fill(
            LanguageManager::TranslateSingleWord(row->equipmentName),
            SetEquipmentStatValueText(statName, mountBase, mountUpgrade, mountBase + mountUpgrade) + "\n" +
                SetEquipmentStatValueText(statName, retentionBase, retentionUpgrade, retentionBase + retentionUpgrade));
        return true;
    };
    switch (type) {
        case ItemInfoType::Weapon:
            return fill(store.weaponList, save.userWeaponList, idx, 0);
        case ItemInfoType::Armor:
            return fill(store.armorList, save.userArmorList, idx, 1);
        case ItemInfoType::Accessory:
            return fill(store.accessoryList, save.userAccessoryList, idx, 2);
        default:
            return false;
    }
}

std::string ItemInfoPop::SetEquipmentStatValueText(int nameIndex, float baseValue, float upgradeValue,
                                                   float totalValue) {
    // The total comes last in the parameters but first in the text. Base 20, upgrade 10 and total
    // 30 read as + 30.0 (20.0 + 10.0)% after the stat name.
    return Formatter::Format("{0} <color=#34BE8A>+ {1}</color> ({2} <color=#34BE8A>+ {3}</color>)%",
                             {GetMountAbilityName(nameIndex), Formatter::FormatNumber(totalValue, "N1"),
                              Formatter::FormatNumber(baseValue, "N1"), Formatter::FormatNumber(upgradeValue, "N1")});
}

std::string ItemInfoPop::GetMountAbilityName(int personality) {
    static constexpr std::array<const char*, 3> Names = {"Attack Damage", "Hp", "Critical Damage"};
    if (personality < 0 || personality >= static_cast<int>(Names.size())) return {};
    return LanguageManager::TranslateSingleWord(Names[static_cast<std::size_t>(personality)]);
}

// The index comes from idx; the item's own itemIndex is not read, so callers must pass the one
// they mean.
ItemInfoType ItemInfoPop::GetItemInfoType(const MailItem& mailItem, int idx) {
    using T = ItemInfoType;
    switch (mailItem.itemType) {
        case 0:
            return T::Bone;
        case 1:
            return T::Meat;
        case 2:
            return T::Puppy;
        case 3:
            return T::Weapon;
        case 4:
            return T::Armor;
        case 5:
            return T::Accessory;
        case 6: {
            // Position is the summon index. Index 1 has no information type, so its None keeps 2
            // and 3 in their places.
            static constexpr std::array<T, 4> Summons = {T::PuppySummon, T::None, T::EquipSummon, T::SkillSummon};
            return idx >= 0 && idx < 4 ? Summons[static_cast<std::size_t>(idx)] : T::None;
        }
        case 7:
            return T::Skill;
        case 8:
            return T::Mate;
        case 9:
            return T::DigCount;
        case 10:
            return T::ConcenTicket;
        case 11:
            return T::RecruitTicket;
        case 12:
            return T::DrawTicket;
        case 13: {
            // The order must match the indexes in MailCodes: mine 0, boss 1, mystery 2, jail 3.
            static constexpr std::array<T, 4> Tickets = {T::MineTicket, T::BossTicket, T::MysteryTicket, T::JailTicket};
            return idx >= 0 && idx < 4 ? Tickets[static_cast<std::size_t>(idx)] : T::None;
        }
        case 22:
            return T::LuckyBox;
        case 26:
            return T::SPuppyBox;
        case 27:
            return T::RulletTicket;
        case 28:
            return T::RemoveAD;
        case 29:
            return T::BuffUnlimited;
        // Unlisted numbers become None, which Setup turns away without showing anything.
        default:
            return T::None;
    }
}

ItemInfoType ItemInfoPop::GetMonthAttendItemInfoType(int monthAttendType) {
    // 0-9 run MineTicket ... PuppySummon; 10-13 skip EquipSummon and give SPuppyRand ... Srand.
    if (monthAttendType >= 0 && monthAttendType <= 9) return static_cast<ItemInfoType>(monthAttendType + 1);
    // The casts depend on the enumerator values: 9 becomes value 10, while 10 becomes 12, leaving
    // out 11, and 13 becomes 15.
    if (monthAttendType >= 10 && monthAttendType <= 13) return static_cast<ItemInfoType>(monthAttendType + 2);
    return ItemInfoType::None;
}

MailItem ItemInfoPop::GetMailItem(ItemInfoType type) {
    MailItem item;
    item.itemCount = 1;
    const auto found = MailCodes().find(type);
    // A type without a code, Bone among them, gets number 0 and index -1, and GetItemInfoType
    // reads number 0 as Bone.
    item.itemType = found == MailCodes().end() ? 0 : found->second.itemType;
    item.itemIndex = found == MailCodes().end() ? -1 : found->second.itemIndex;
    return item;
}
