// The equipment tab of the library screen.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/CurrentParty.h"
#include "growth/EquipmentPreview.h"
#include "growth/EquipmentSlotObject.h"
#include "growth/GrowthUi.h"
#include "growth/LibraryBar.h"
#include "growth/Library_panel.h"
#include "growth/Puppy_preview.h"
#include "growth/UnitLevel.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"
#include "ui/ReinforceResultPanel.h"

namespace {
// Grades C to SS: one grade frame each.
constexpr int GradeFrames = 5;
// This order decides which kind comes first within a grade in the grid and in the rows of the bulk
// result. CreateEquipmentCells pairs each entry with the cursor of the same position.
constexpr EQUIPMENT_TYPE Kinds[] = {EQUIPMENT_TYPE::WEAPON, EQUIPMENT_TYPE::ARMOR, EQUIPMENT_TYPE::ACCESSORY};

// The table row and the owned record share one index, and index has to lie inside both lists
// because at throws otherwise. A level below 1 gives no bonus. The per-level value is a percentage
// of the mount value: mountValue 10, mountPerLevel 5 and level 3 give 10 + 10 * 5 * 3 * 0.01 =
// 11.5.
template <typename Row, typename Owned>
float EquippedBonus(const std::vector<Row>& table, const std::vector<Owned>& owned, int index) {
    const auto position = static_cast<std::size_t>(index);
    const int level = owned.at(position).level;
    if (level < 1) return 0.0f;
    const Row& row = table.at(position);
    const auto mount = static_cast<float>(row.mountValue);
    return mount + mount * row.mountPerLevel * static_cast<float>(level) * 0.01f;
}

// A view of one owned item. level and exp point into the save lists, so writing through them
// changes the save data at once, and they hold only as long as those lists are not resized. A null
// level means there is no such item, and callers test it before they read either pointer.
struct LevelRecord {
    int32_t* level = nullptr;
    int32_t* exp = nullptr;
    // Copied from the table, not from the save. It stays 0 in an empty record.
    int gradeIndex = 0;
};

// The index must fit both the table and the save list, since the two can differ in length.
// Otherwise the empty record comes back, so a caller may pass -1 or a row the player has no record
// for.
template <typename Row, typename Owned>
LevelRecord RecordIn(const std::vector<Row>& rows, std::vector<Owned>& owned, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= owned.size() || static_cast<std::size_t>(index) >= rows.size())
        return {};
    Owned& record = owned[static_cast<std::size_t>(index)];
    return {&record.level, &record.exp, rows[static_cast<std::size_t>(index)].gradeIndex};
}

// Pairs each kind's table with its own save list. Mixing them up would level one item while
// reading the grade of another. Other types and a missing database give the empty record.
LevelRecord Record(EQUIPMENT_TYPE type, int index) {
    const DBManager* db = DBManager::Instance();
    if (!db) return {};
    PublicData& save = Data::pbData;
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return RecordIn(db->weaponList, save.userWeaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return RecordIn(db->armorList, save.userArmorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return RecordIn(db->accessoryList, save.userAccessoryList, index);
        default:
            return {};
    }
}

// Counts table rows, not owned records. A loop up to this number can therefore meet an empty
// Record and has to cope with it.
std::size_t RowCount(EQUIPMENT_TYPE type) {
    const DBManager* db = DBManager::Instance();
    if (!db) return 0;
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return db->weaponList.size();
        case EQUIPMENT_TYPE::ARMOR:
            return db->armorList.size();
        case EQUIPMENT_TYPE::ACCESSORY:
            return db->accessoryList.size();
        default:
            return 0;
    }
}

// The null test comes first and keeps an empty record from being dereferenced. exp needs no test
// of its own, because RecordIn sets both pointers together.
bool CanLevelUp(const LevelRecord& record) {
    return record.level && UnitLevel::CanLevelUp(*record.level, *record.exp);
}

// Party slot k + 1 (k 0 or 1) holds a puppy.
bool SubHoldsPuppy(std::size_t k) {
    // A missing player, a short array, an empty reference and a unit index of -1 all count as no
    // puppy.
    const Player* party = Player::Instance();
    const Sub_Character* sub =
        party && k < party->subCharacterArray.size() ? party->subCharacterArray[k].Get() : nullptr;
    return sub && sub->UnitIndex() != -1;
}

// Guards the places where a type is cast to an array index or read from the save as a plain
// number, so that NONE does not get that far.
bool IsKind(EQUIPMENT_TYPE type) {
    return type == EQUIPMENT_TYPE::WEAPON || type == EQUIPMENT_TYPE::ARMOR || type == EQUIPMENT_TYPE::ACCESSORY;
}
}  // namespace

// An empty slot (-1) is worth 0, so any item with a positive bonus beats it in CheckAlarm. Other
// indices go on to EquippedBonus, which expects them to be in range.
float Library_panel::CalculateEquipStatus(EQUIPMENT_TYPE typeIndex, int index) {
    if (index == -1) return 0.0f;
    const DBManager* db = DBManager::Instance();
    if (!db) return 0.0f;
    const PublicData& save = Data::pbData;
    switch (typeIndex) {
        case EQUIPMENT_TYPE::WEAPON:
            return EquippedBonus(db->weaponList, save.userWeaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return EquippedBonus(db->armorList, save.userArmorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return EquippedBonus(db->accessoryList, save.userAccessoryList, index);
        default:
            return 0.0f;
    }
}

// Merges the three tables into one grid, grade by grade and in the order of Kinds within a grade.
// With weapon grades 0, 0, 1 and armor grades 0, 2 the cells come out as weapon 0, weapon 1, armor
// 0, weapon 2, armor 1.
void Library_panel::CreateEquipmentCells() {
    const DBManager* db = DBManager::Instance();
    RectTransform* layout = equipmentSlotLayout.Get();
    if (!db || !layout) return;
    // The next unplaced row of each kind. The cursors live across the grade loop, so no row is
    // placed twice.
    std::size_t cursor[3] = {0, 0, 0};
    int made = 0;
    for (int g = 0; g < GradeFrames; ++g) {
        for (std::size_t k = 0; k < 3; ++k) {
            const EQUIPMENT_TYPE kind = Kinds[k];
            // A kind stops at its first row above grade g and resumes there in the next round. The
            // <= also lets through a lower grade that stood behind a higher one. A row without an
            // owned record reads as grade 0 and is placed as soon as the cursor reaches it.
            while (cursor[k] < RowCount(kind) && Record(kind, static_cast<int>(cursor[k])).gradeIndex <= g) {
                const int position = static_cast<int>(cursor[k]++);
                EquipmentSlotObject& cell = EquipmentSlotObject::Create(layout->gameObject(), made++);
                for (auto& slot : equipmentPreviewArray) {
                    const EquipmentPreview* preview = slot.Get();
                    if (preview && preview->UnitIndex() == position && preview->TypeIndex() == kind)
                        cell.isEquiped = true;
                }
                cell.ChangeEquipment(position, kind);
                // The list is in grid order, which is not the table order. An item's cell
                // therefore has to be looked up with EquipmentCell and not by its table position.
                equipmentSlotList.emplace_back(&cell);
            }
        }
    }
    Relayout(layout);
}

// Position and type are both needed, because position 0 exists in each of the three tables. The
// result is null if no live cell matches.
EquipmentSlotObject* Library_panel::EquipmentCell(int index, EQUIPMENT_TYPE typeIndex) const {
    for (const auto& cell : equipmentSlotList) {
        EquipmentSlotObject* live = cell.Get();
        if (live && live->UnitIndex() == index && live->TypeIndex() == typeIndex) return live;
    }
    return nullptr;
}

// Returns a reference so that callers can raise the stored value in place. Types other than armor
// and accessory end up at the weapon value, which is why CheckAlarm filters with IsKind before it
// calls this.
float& Library_panel::BestStatus(EQUIPMENT_TYPE typeIndex) {
    switch (typeIndex) {
        case EQUIPMENT_TYPE::ARMOR:
            return armorBestStatus;
        case EQUIPMENT_TYPE::ACCESSORY:
            return accessoryBestStatus;
        default:
            return weaponBestStatus;
    }
}

// Each slot ends in one of three states: locked until a stage is reached, locked because its party
// slot has no puppy, or unlocked and showing the saved item. Both locked states also empty the
// slot, whatever the save names for it.
void Library_panel::SetEquipmentPreview() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const DBManager* db = DBManager::Instance();
    for (std::size_t i = 0; i < equipmentPreviewArray.size() && i < 3; ++i) {
        EquipmentPreview* preview = equipmentPreviewArray[i].Get();
        if (!preview) continue;
        // Relies on the unlock contents of the three slots being consecutive values from Equip1
        // on: slot 2 asks for Equip1 + 2.
        const auto content =
            static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Equip1) + static_cast<int>(i));
        if (!UnlockPop::IsUnlock(content)) {
            int chapter = 0;
            int stage = 0;
            UnlockPop::GetOpenStage(content, chapter, stage);
            preview->Lock(chapter, stage);
            preview->ChangeEquipment(-1, EQUIPMENT_TYPE::NONE);
            continue;
        }
        if (CurrentParty::PuppyAt(i) == -1) {
            preview->Lock();
            preview->ChangeEquipment(-1, EQUIPMENT_TYPE::NONE);
            continue;
        }
        preview->Unlock();
        // Type and id sit in two parallel lists of the save, so both are read at the same slot i.
        const auto kind = static_cast<EQUIPMENT_TYPE>(CurrentParty::Entry(user.selectEquipmentTypeList, i));
        const int id = CurrentParty::Entry(user.selectEquipmentList, i);
        // The save stores ids while previews and cells work with table positions, hence the
        // conversion. InitEquipmentPanel converts the other way.
        if (IsKind(kind) && db && id >= 0) {
            preview->ChangeEquipment(db->GetConvertEquipmentIndex(kind, id), kind);
        } else {
            preview->ChangeEquipment(-1, EQUIPMENT_TYPE::NONE);
        }
    }
}

// Brings the whole tab up to date from the save data. The previews are set before CheckAlarm runs,
// because the alarm compares the best items with what the previews hold.
void Library_panel::InitEquipmentPanel() {
    if (GameObject* puppies = puppyPanel.Get()) puppies->SetActive(false);
    if (GameObject* equipment = equipmentPanel.Get()) equipment->SetActive(true);
    if (Puppy_preview_main* main = equipmentPuppyPreviewMainSlot.Get()) main->ChangePuppy(CurrentParty::PuppyAt(0));
    SetEquipmentPreview();
    LibraryBar::ShowSubPuppies(equipmentPuppyPreviewSubSlot);
    const DBManager* db = DBManager::Instance();
    const NewUserInfo& user = Data::pbData.newUserInfo;
    bool anyLevelUp = false;
    for (auto& slot : equipmentSlotList) {
        EquipmentSlotObject* cell = slot.Get();
        if (!cell) continue;
        const int id = db ? db->GetReverseConvertEquipmentIndex(cell->UnitIndex(), cell->TypeIndex()) : -1;
        // Cleared first and set again only on a match, so an item taken off elsewhere loses its
        // mark. InitObject follows once the flag is final.
        cell->isEquiped = false;
        for (std::size_t k = 0; k < user.selectEquipmentList.size() && k < user.selectEquipmentTypeList.size(); ++k) {
            // Id and type must match in the same slot; an equal id under another type is a
            // different item.
            if (user.selectEquipmentList[k] == id &&
                user.selectEquipmentTypeList[k] == static_cast<int>(cell->TypeIndex()))
                cell->isEquiped = true;
        }
        cell->InitObject();
        if (!cell->IsListed()) continue;
        float& best = BestStatus(cell->TypeIndex());
        best = std::max(best, cell->CalculateStatus());
        if (CanLevelUp(Record(cell->TypeIndex(), cell->UnitIndex()))) anyLevelUp = true;
    }
    // Sprite 0 shows that at least one listed item can be levelled, sprite 1 that none can.
    if (Image* bulk = equipmentUpgradeButtonImage.Get()) bulk->sprite = upgradeButtonImageArray[anyLevelUp ? 0 : 1];
    AlarmRed::Check();
    CheckAlarm();
    EquipmentControlSelectMode(-1);
}

// Needs two passes over the cells. The first completes the best value of each kind, and only then
// can it be compared with the equipped item. If the best weapon is worth 12 and slot 0 holds one
// worth 11.5, the weapon cells get SetActiveAlarm(12); at equal values nothing is raised.
void Library_panel::CheckAlarm() {
    for (auto& slot : equipmentSlotList) {
        EquipmentSlotObject* cell = slot.Get();
        if (!cell || !IsKind(cell->TypeIndex())) continue;
        float& best = BestStatus(cell->TypeIndex());
        best = std::max(best, cell->CalculateStatus());
    }
    // A missing preview counts as 0, like an empty slot.
    const auto slotValue = [this](std::size_t k) {
        const EquipmentPreview* preview = k < equipmentPreviewArray.size() ? equipmentPreviewArray[k].Get() : nullptr;
        return preview ? CalculateEquipStatus(preview->TypeIndex(), preview->UnitIndex()) : 0.0f;
    };
    // Indexed by the numeric value of the type, with slot k holding kind k. Armor and accessory
    // also need a puppy in the 2nd or 3rd party slot, as they can't be equipped without one.
    const bool applies[3] = {weaponBestStatus > slotValue(0), SubHoldsPuppy(0) && armorBestStatus > slotValue(1),
                             SubHoldsPuppy(1) && accessoryBestStatus > slotValue(2)};
    for (auto& slot : equipmentSlotList) {
        EquipmentSlotObject* cell = slot.Get();
        if (!cell || !IsKind(cell->TypeIndex())) continue;
        if (applies[static_cast<int>(cell->TypeIndex())]) cell->SetActiveAlarm(BestStatus(cell->TypeIndex()));
    }
}

// A negative index leaves select mode and any other enters it. Before entering, selectPreviewSlot
// must name the waiting slot, because it decides which preview is marked and which cells stay
// visible.
void Library_panel::EquipmentControlSelectMode(int index) {
    if (index < 0) {
        isSelectMode = false;
        if (Image* bulk = equipmentUpgradeButtonImage.Get()) bulk->gameObject().SetActive(true);
        if (Button* cancel = equipmentSelectCancelBtn.Get()) cancel->gameObject().SetActive(false);
        if (GameObject* banner = equipmentSelectPanel.Get()) banner->SetActive(false);
        for (auto& preview : equipmentPreviewArray) {
            if (EquipmentPreview* live = preview.Get()) live->SelectMode(false);
        }
        // Entering with a slot hid the cells of other kinds, so they are initialised again here.
        // The test has to run before selectPreviewSlot is reset below.
        if (selectPreviewSlot >= 0) {
            for (auto& cell : equipmentSlotList) {
                if (EquipmentSlotObject* live = cell.Get()) live->InitObject();
            }
        }
        selectPreviewSlot = -1;
    } else {
        isSelectMode = true;
        if (Image* bulk = equipmentUpgradeButtonImage.Get()) bulk->gameObject().SetActive(false);
        if (Button* cancel = equipmentSelectCancelBtn.Get()) cancel->gameObject().SetActive(true);
        if (GameObject* banner = equipmentSelectPanel.Get()) banner->SetActive(true);
        if (GameObject* cover = equipmentCoverPanel.Get()) cover->SetActive(false);
        for (std::size_t k = 0; k < equipmentPreviewArray.size(); ++k) {
            if (EquipmentPreview* live = equipmentPreviewArray[k].Get())
                live->SelectMode(static_cast<int>(k) == selectPreviewSlot);
        }
        for (auto& cell : equipmentSlotList) {
            EquipmentSlotObject* live = cell.Get();
            // A slot number and a type value can be compared because slot k takes kind k. With
            // slot 1 waiting, only armor cells stay.
            if (live && static_cast<int>(live->TypeIndex()) != selectPreviewSlot) live->gameObject().SetActive(false);
        }
    }
    if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < equipmentSlotList.size()) {
        if (EquipmentSlotObject* old = equipmentSlotList[static_cast<std::size_t>(currentIndex)].Get())
            old->InitObject();
        // The InitObject call above may bring back a cell that was just hidden, so the filter is
        // applied once more.
        if (index >= 0) {
            for (auto& cell : equipmentSlotList) {
                EquipmentSlotObject* live = cell.Get();
                if (live && static_cast<int>(live->TypeIndex()) != selectPreviewSlot)
                    live->gameObject().SetActive(false);
            }
        }
    }
    // Stored last, since the block above still needs the previous index.
    currentIndex = index;
    Relayout(equipmentSlotLayout.Get());
}

void Library_panel::OnClickEquipmentPreview(int slotIndex) {
    if (isSelectMode) return;
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= equipmentPreviewArray.size()) return;
    const EquipmentPreview* preview = equipmentPreviewArray[static_cast<std::size_t>(slotIndex)].Get();
    if (!preview) return;
    if (preview->UnitIndex() >= 0) {
        OpenEquipmentInfo(preview->UnitIndex(), preview->TypeIndex());
        return;
    }
    // Has to be set before the mode starts, which filters the grid by it. The item itself is
    // chosen later, in OnClickEquipmentSlot.
    selectPreviewSlot = slotIndex;
    EquipmentControlSelectMode(0);
}

// In select mode a tap puts the item into the waiting slot, and items already equipped are
// ignored. Otherwise it opens the item's info.
void Library_panel::OnClickEquipmentSlot(int index, EQUIPMENT_TYPE typeIndex) {
    if (isSelectMode) {
        if (selectPreviewSlot < 0) return;
        const EquipmentSlotObject* cell = EquipmentCell(index, typeIndex);
        if (cell && !cell->isEquiped) OnClickEquipmentEquipButton(index, typeIndex, selectPreviewSlot);
        return;
    }
    OpenEquipmentInfo(index, typeIndex);
}

// A negative slotIndex works as a toggle: an item that is on comes off, any other goes into the
// slot of its kind. A slotIndex of 0 or more comes from select mode and fills that slot.
void Library_panel::OnClickEquipmentEquipButton(int index, EQUIPMENT_TYPE typeIndex, int slotIndex) {
    Player* party = Player::Instance();
    if (slotIndex < 0) {
        if (typeIndex == EQUIPMENT_TYPE::ARMOR && !SubHoldsPuppy(0)) {
            GrowthUi::Notice("Only the puppy in the 2nd slot can be equipped with this item");
            return;
        }
        if (typeIndex == EQUIPMENT_TYPE::ACCESSORY && !SubHoldsPuppy(1)) {
            GrowthUi::Notice("Only the puppy in the 3rd slot can be equipped with this item");
            return;
        }
        for (std::size_t k = 0; k < equipmentPreviewArray.size(); ++k) {
            EquipmentPreview* preview = equipmentPreviewArray[k].Get();
            if (!preview || preview->UnitIndex() != index || preview->TypeIndex() != typeIndex) continue;
            preview->ChangeEquipment(-1, EQUIPMENT_TYPE::NONE);
            if (EquipmentSlotObject* cell = EquipmentCell(index, typeIndex)) {
                cell->isEquiped = false;
                cell->InitObject();
            }
            CheckAlarm();
            if (party) party->ChangeEquipment(-1, EQUIPMENT_TYPE::NONE, static_cast<int>(k), true);
            return;
        }
        // Equipment slot k holds items of kind k.
        const auto slot = static_cast<std::size_t>(typeIndex);
        if (!IsKind(typeIndex) || slot >= equipmentPreviewArray.size()) return;
        if (EquipmentPreview* preview = equipmentPreviewArray[slot].Get()) preview->ChangeEquipment(index, typeIndex);
        // There is one slot per kind, so all cells of the kind are marked anew. The replaced item
        // loses its mark without having to be looked up.
        for (auto& cell : equipmentSlotList) {
            EquipmentSlotObject* live = cell.Get();
            if (!live || live->TypeIndex() != typeIndex) continue;
            live->isEquiped = live->UnitIndex() == index;
            live->InitObject();
        }
        if (party) party->ChangeEquipment(index, typeIndex, static_cast<int>(slot), true);
        CheckAlarm();
        return;
    }
    // A level below 1 means the item is not owned yet, so it is refused before anything changes.
    const LevelRecord record = Record(typeIndex, index);
    if (!record.level || *record.level < 1) return;
    if (static_cast<std::size_t>(slotIndex) >= equipmentPreviewArray.size()) return;
    if (EquipmentPreview* preview = equipmentPreviewArray[static_cast<std::size_t>(slotIndex)].Get())
        preview->ChangeEquipment(index, typeIndex);
    // OnClickEquipmentPreview starts select mode from a slot without an item, so on that path no
    // earlier cell has to lose its mark.
    if (EquipmentSlotObject* cell = EquipmentCell(index, typeIndex)) {
        cell->isEquiped = true;
        cell->InitObject();
    }
    if (party) party->ChangeEquipment(index, typeIndex, slotIndex, true);
    // Leaving the mode initialises the cells again, so the alarms are set after it.
    EquipmentControlSelectMode(-1);
    CheckAlarm();
}

void Library_panel::OnClickEquipmentCancelButton() {
    EquipmentControlSelectMode(-1);
}

// One step up costs level + 2 in exp: an item at level 3 needs 5. The maximum is tested first, so
// a finished item gets that notice and not the one about missing copies.
void Library_panel::LevelUpEquipment(int index, EQUIPMENT_TYPE typeIndex) {
    const LevelRecord record = Record(typeIndex, index);
    if (!record.level) return;
    if (*record.level >= UnitLevel::MaxLevel) {
        GrowthUi::Notice("It's already at the maximum level");
        return;
    }
    if (*record.exp < *record.level + 2) {
        GrowthUi::Notice("Don't have enough equipments");
        return;
    }
    // Writes through the record's pointers into Data::pbData, so the cell must be redrawn
    // afterwards.
    UnitLevel::Raise(*record.level, *record.exp);
    if (EquipmentSlotObject* cell = EquipmentCell(index, typeIndex)) cell->InitObject();
    AlarmRed::Check();
}

void Library_panel::OnClickLevelUpEquipmentBulk() {
    std::vector<ReinforceResultInfo> rows;
    for (const EQUIPMENT_TYPE kind : Kinds) {
        bool raised = false;
        for (std::size_t i = 0; i < RowCount(kind); ++i) {
            const LevelRecord record = Record(kind, static_cast<int>(i));
            if (!CanLevelUp(record)) continue;
            // Kept before the loop below raises the item as far as its exp allows, so that the
            // result row can show both levels.
            const int before = *record.level;
            while (CanLevelUp(record)) UnitLevel::Raise(*record.level, *record.exp);
            // i is the table position, the index the cells use as well. The first field is 2 for
            // items here, while MatePanel passes 1.
            rows.push_back({2, static_cast<int>(kind), record.gradeIndex, static_cast<int>(i), before, *record.level});
            raised = true;
        }
        // The refresh below runs once for each kind that rose. rows is not cleared in between, so
        // the last call hands the results panel the rows of all kinds.
        if (!raised) continue;
        InitEquipmentPanel();
        Data::SaveLocal();
        if (ReinforceResultPanel* results = GrowthUi::Results()) results->InitializePanel(rows);
        if (Player* party = Player::Instance()) party->PlayerInit(true);
        AlarmRed::Check();
    }
    AlarmRed::Check();
    // rows is empty only if no item of any of the three kinds could rise.
    if (rows.empty()) GrowthUi::Notice("There are no weapons to level up.");
}
