/*
 * Runs the library screen's puppy side: it builds the grid, fills the party previews, moves
 * puppies in and out of the party, and spends copies and stat points. A puppy is known throughout
 * by one position, shared by the puppy table, the owned list and puppySlotList. OnEnable restores
 * the last tab, and Start builds the cells and fills that tab again. Choosing a party member is a
 * two-step selection held in isSelectMode, currentIndex and selectPreviewSlot, with
 * PuppyControlSelectMode as the place where it begins and ends. Party changes go to the preview,
 * the cell's flag and the Player together, so the three agree.
 */
#include "growth/Library_panel.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/Character.h"
#include "battle/Main_Character.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "engine/core/Debug.h"
#include "events/StartMissionPop.h"
#include "growth/CurrentParty.h"
#include "growth/EquipmentSlotObject.h"
#include "growth/GrowthUi.h"
#include "growth/Info_ui_panel.h"
#include "growth/LibraryBar.h"
#include "growth/Puppy_preview.h"
#include "growth/Puppy_slot_object.h"
#include "growth/RelicPanel.h"
#include "growth/UnitLevel.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"

namespace {
constexpr int PuppyLevelUpMission = 26;

// Takes a record's own index, not its position in the owned list; the two are different numbers to
// this code.
bool Listed(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The pointer goes straight into the owned list, so changes through it are changes to the player's
// data, and it must not be kept across anything that could grow or shrink that list. A negative or
// too large position gives nullptr.
NewUserPuppyInfo* OwnedPuppy(int index) {
    auto& owned = Data::pbData.userPuppyInfoList;
    if (index < 0 || static_cast<std::size_t>(index) >= owned.size()) return nullptr;
    return &owned[static_cast<std::size_t>(index)];
}

void AddMission(int kind) {
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(kind, 1);
}

void CloseLines(std::initializer_list<UnlockContentType> types) {
    for (UnlockContentType type : types) UnlockLine::CloseLine.Invoke(type);
}

// Takes the rows by value so that callers can move them in; without a results panel they are
// simply dropped.
void ShowResults(std::vector<ReinforceResultInfo> rows) {
    if (ReinforceResultPanel* results = GrowthUi::Results()) results->InitializePanel(std::move(rows));
}
}  // namespace

void Library_panel::Start() {
    CreateCells();
    // The first showing ran before the cells existed; the tab's marks and bulk button come from the cells.
    if (lastLibraryPanel == 0) InitPuppyPanel();
    if (lastLibraryPanel == 1) InitEquipmentPanel();
}

// Stops what OnDisable started before the screen is set up again. On the first showing the cells
// are not built yet, so the tab is filled without them and Start fills it once more.
void Library_panel::OnEnable() {
    hideMove.Stop();
    LibraryBar::MoveUnderMiddle(gameObject());
    LibraryBar::TranslateTexts(trList);
    OnClickMenuButton(lastLibraryPanel);
}

void Library_panel::OnDisable() {
    hideMove.Start(gameObject());
}

// Height is compared every frame but written only on a change: a canvas 1920 high gives a panel
// 960 high.
void Library_panel::Update() {
    RectTransform* panel = panelRect.Get();
    if (LibraryBar::FollowCanvasHeight(screensize, panel)) panel->sizeDelta.y = screensize / 2.0f;
}

void Library_panel::CreateCells() {
    if (cellsCreated) return;
    cellsCreated = true;
    const DBManager* db = DBManager::Instance();
    RectTransform* layout = puppy_slot_layout.Get();
    if (db && layout) {
        const auto& owned = Data::pbData.userPuppyInfoList;
        for (std::size_t i = 0; i < db->puppyInfoList.size(); ++i) {
            // One cell per table row, in table order, hidden ones included. Cell() and the owned
            // list rely on this, so skipping a row here would shift every later puppy.
            Puppy_slot_object& cell = Puppy_slot_object::Create(layout->gameObject(), static_cast<int>(i));
            cell.isEquiped = PreviewSlotOf(static_cast<int>(i)) >= 0;
            cell.ChangePuppy(static_cast<int>(i));
            puppySlotList.emplace_back(&cell);
            // A puppy missing from the environment's list keeps its cell and is only hidden, which
            // holds the positions in puppySlotList steady. Relayout has to come after this, since
            // it counts active cells.
            if (i < owned.size() && !Listed(ENV::now().puppyList, owned[i].index)) cell.gameObject().SetActive(false);
        }
        Relayout(layout);
    }
    CreateEquipmentCells();
}

// Hidden children take no place in the grid: with five children and the third hidden, the fourth
// is placed at 2, the fifth at 3, and the height is worked out for four.
void Library_panel::Relayout(RectTransform* layout) {
    if (!layout) return;
    int shown = 0;
    GameObject& content = layout->gameObject();
    for (int i = 0; i < content.childCount(); ++i) {
        GameObject* child = content.GetChild(i);
        if (!child->activeSelf()) continue;
        GrowthUi::PlaceInGrid(RectTransform::Of(*child), shown++, "Growth.grid");
    }
    layout->sizeDelta.y = GrowthUi::GridHeight(shown, "Growth.grid");
}

// The choice is stored even for tab 2, which only shows a notice and leaves the puppy and
// equipment panels as they are. This lastLibraryPanel is the screen's own tab and is separate from
// UIManager::lastLibraryPanel, which LibraryBar::TogglePop sets.
void Library_panel::OnClickMenuButton(int menuIndex) {
    lastLibraryPanel = menuIndex;
    for (std::size_t i = 0; i < menuImageList.size(); ++i) {
        if (Image* tab = menuImageList[i].Get())
            tab->sprite = tapPanelButtonImageArray[static_cast<int>(i) == menuIndex ? 0 : 1];
    }
    if (menuIndex == 2) {
        GrowthUi::Notice("This content is in preparation");
    } else if (menuIndex == 1) {
        InitEquipmentPanel();
        CloseLines({UnlockContentType::Equip, UnlockContentType::Equip1, UnlockContentType::Equip2,
                    UnlockContentType::Equip3});
    } else if (menuIndex == 0) {
        InitPuppyPanel();
        CloseLines({UnlockContentType::Puppy2, UnlockContentType::Puppy3});
    }
}

// Gives nullptr for every index until CreateCells has run, so RefreshCell and SetCellEquipped do
// nothing before then.
Puppy_slot_object* Library_panel::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= puppySlotList.size()) return nullptr;
    return puppySlotList[static_cast<std::size_t>(index)].Get();
}

void Library_panel::RefreshCell(int index) {
    if (Puppy_slot_object* cell = Cell(index)) cell->InitObject();
}

void Library_panel::SetCellEquipped(int index, bool equipped) {
    if (Puppy_slot_object* cell = Cell(index)) {
        cell->isEquiped = equipped;
        cell->InitObject();
    }
}

// Slot 0 is the main preview; slots 1 and 2 are entries 0 and 1 of preview_sub_slot. Other numbers
// give nullptr.
Puppy_preview_main* Library_panel::PreviewOfSlot(int slotIndex) const {
    if (slotIndex == 0) return preview_main_slot.Get();
    if (slotIndex == 1 || slotIndex == 2) {
        const auto at = static_cast<std::size_t>(slotIndex - 1);
        return at < preview_sub_slot.size() ? preview_sub_slot[at].Get() : nullptr;
    }
    return nullptr;
}

int Library_panel::PreviewSlotOf(int index) const {
    // An empty preview holds -1, so without this test a search for -1 would match an empty slot.
    if (index < 0) return -1;
    for (int slot = 0; slot < 3; ++slot) {
        const Puppy_preview_main* preview = PreviewOfSlot(slot);
        if (preview && preview->UnitIndex() == index) return slot;
    }
    return -1;
}

// Previews are filled before the cells, because each cell's isEquiped is read back from them
// through PreviewSlotOf. Ending with PuppyControlSelectMode(-1) means that refilling the tab also
// drops a selection in progress.
void Library_panel::InitPuppyPanel() {
    if (GameObject* puppies = puppyPanel.Get()) puppies->SetActive(true);
    if (GameObject* equipment = equipmentPanel.Get()) equipment->SetActive(false);
    if (Puppy_preview_main* main = preview_main_slot.Get()) main->ChangePuppy(CurrentParty::PuppyAt(0));
    for (std::size_t i = 0; i < preview_sub_slot.size() && i < 2; ++i) {
        Puppy_preview_sub* sub = preview_sub_slot[i].Get();
        if (!sub) continue;
        if (CurrentParty::SubSlotOpen(i)) {
            sub->Unlock();
        } else {
            const UnlockContentType type = i == 0 ? UnlockContentType::Puppy2 : UnlockContentType::Puppy3;
            int chapter = 0;
            int stage = 0;
            UnlockPop::GetOpenStage(type, chapter, stage);
            // A slot that is not open yet falls into one of two cases. If its condition is unmet,
            // it is locked with the stage that opens it and emptied. If the condition is met, the
            // unlock button is pressed on the player's behalf, after the chapter and stage have
            // been handed to the preview, and the slot is then filled like an open one.
            if (!UnlockPop::IsUnlock(type)) {
                sub->Lock(chapter, stage);
                sub->ChangePuppy(-1);
                continue;
            }
            sub->currentChapter = chapter;
            sub->currentStage = stage;
            sub->OnClickUnlockButton();
        }
        sub->ChangePuppy(CurrentParty::PuppyAt(i + 1));
    }
    bool anyLevelUp = false;
    const auto& owned = Data::pbData.userPuppyInfoList;
    for (std::size_t p = 0; p < owned.size() && p < puppySlotList.size(); ++p) {
        Puppy_slot_object* cell = puppySlotList[p].Get();
        if (!cell) continue;
        cell->isEquiped = PreviewSlotOf(static_cast<int>(p)) >= 0;
        cell->InitObject();
        if (!Listed(ENV::now().puppyList, owned[p].index)) {
            cell->gameObject().SetActive(false);
            continue;
        }
        // Reached only by listed puppies, so a hidden one cannot light the bulk button.
        if (UnitLevel::CanLevelUp(owned[p].level, owned[p].exp)) anyLevelUp = true;
    }
    if (Image* bulk = puppyUpgradeButtonImage.Get()) bulk->sprite = upgradeButtonImageArray[anyLevelUp ? 0 : 1];
    AlarmRed::Check();
    PuppyControlSelectMode(-1);
}

// A negative index ends the selection, any other starts one. selectPreviewSlot must be set before
// the call, as it decides the kind: below 0, the puppy at index is picked and a party slot is
// awaited, so all three previews are offered; otherwise that slot is picked and a puppy from the
// grid is awaited, so the cover stays off and only its preview is marked.
void Library_panel::PuppyControlSelectMode(int index) {
    if (index < 0) {
        isSelectMode = false;
        if (Image* bulk = puppyUpgradeButtonImage.Get()) bulk->gameObject().SetActive(true);
        if (Button* cancel = puppySelectCancelBtn.Get()) cancel->gameObject().SetActive(false);
        if (GameObject* banner = puppySelectPanel.Get()) banner->SetActive(false);
        if (GameObject* cover = puppyCoverPanel.Get()) cover->SetActive(false);
        for (int slot = 0; slot < 3; ++slot) {
            if (Puppy_preview_main* preview = PreviewOfSlot(slot)) preview->Select_Mode(false);
        }
        // Must be tested before the reset below: only a selection that began from a slot redraws
        // the whole grid.
        if (selectPreviewSlot >= 0) {
            for (auto& cell : puppySlotList) {
                if (Puppy_slot_object* live = cell.Get()) live->InitObject();
            }
        }
        selectPreviewSlot = -1;
    } else {
        isSelectMode = true;
        if (Image* bulk = puppyUpgradeButtonImage.Get()) bulk->gameObject().SetActive(false);
        if (Button* cancel = puppySelectCancelBtn.Get()) cancel->gameObject().SetActive(true);
        if (GameObject* banner = puppySelectPanel.Get()) banner->SetActive(true);
        if (selectPreviewSlot < 0) {
            if (GameObject* cover = puppyCoverPanel.Get()) cover->SetActive(true);
            for (int slot = 0; slot < 3; ++slot) {
                if (Puppy_preview_main* preview = PreviewOfSlot(slot)) preview->Select_Mode(true);
            }
            if (TextMeshPro_OutlineObject* hole = puppyPunchHoleText.Get()) {
                const NewUserPuppyInfo* record = OwnedPuppy(index);
                hole->SetText(std::to_string(record ? record->level : 0));
            }
        } else {
            if (GameObject* cover = puppyCoverPanel.Get()) cover->SetActive(false);
            for (int slot = 0; slot < 3; ++slot) {
                if (Puppy_preview_main* preview = PreviewOfSlot(slot)) preview->Select_Mode(slot == selectPreviewSlot);
            }
        }
    }
    // Redraws the cell of the previous index, so currentIndex may be overwritten only afterwards.
    if (currentIndex >= 0) RefreshCell(currentIndex);
    currentIndex = index;
}

// Outside a selection, a filled slot opens its puppy's information and an empty one starts a
// selection for itself. During one, the click places the picked puppy. With puppy 4 picked and
// slot 1 showing puppy 2, cell 2 loses its mark, the preview shows 4, the Player gets 4 for slot
// 1, and cell 4 is marked.
void Library_panel::OnClickPreview(int slotIndex) {
    Puppy_preview_main* preview = PreviewOfSlot(slotIndex);
    if (!preview) return;
    if (isSelectMode) {
        // In a selection that began from a slot, currentIndex is only the placeholder 0 and must
        // not be placed as if it were a picked puppy.
        if (selectPreviewSlot >= 0) return;
        if (preview->UnitIndex() >= 0) SetCellEquipped(preview->UnitIndex(), false);
        const int picked = currentIndex;
        preview->ChangePuppy(picked);
        if (Player* party = Player::Instance()) party->ChangePuppy(picked, slotIndex, true);
        // Setting the flag is enough here, because PuppyControlSelectMode(-1) redraws the cell of
        // currentIndex, which is the picked one.
        if (Puppy_slot_object* cell = Cell(picked)) cell->isEquiped = true;
        PuppyControlSelectMode(-1);
        return;
    }
    if (preview->UnitIndex() >= 0) {
        OpenPuppyInfo(preview->UnitIndex());
        return;
    }
    selectPreviewSlot = slotIndex;
    // Only the sign of this 0 matters: it starts the selection, while selectPreviewSlot says which
    // kind.
    PuppyControlSelectMode(0);
}

// Starts a selection for the slot even when it is filled, where OnClickPreview would open the
// puppy's information.
void Library_panel::PreviewChangeMode(int slotIndex) {
    selectPreviewSlot = slotIndex;
    PuppyControlSelectMode(0);
}

void Library_panel::OnClickPuppySlot(int index) {
    if (!isSelectMode) {
        OpenPuppyInfo(index);
        return;
    }
    const Puppy_slot_object* cell = Cell(index);
    // Puppies already in the party are passed over, which keeps one puppy from filling two slots;
    // OnClickEquipButton does not check this itself when given a slot.
    if (selectPreviewSlot >= 0 && cell && !cell->isEquiped) OnClickEquipButton(index, selectPreviewSlot);
}

// With a negative slotIndex the button works as a toggle: a puppy in a sub slot is taken out, one
// outside the party becomes the picked puppy of a new selection, and the one in the main slot
// stays, so this path never empties slot 0. With a slot given, the puppy goes straight in,
// provided it is owned at level 1 or higher.
void Library_panel::OnClickEquipButton(int index, int slotIndex) {
    if (slotIndex < 0) {
        const int inSlot = PreviewSlotOf(index);
        if (inSlot == 0) return;
        if (inSlot > 0) {
            if (Puppy_preview_main* preview = PreviewOfSlot(inSlot)) preview->ChangePuppy(-1);
            SetCellEquipped(index, false);
            if (Player* party = Player::Instance()) party->ChangePuppy(-1, inSlot, true);
            return;
        }
        PuppyControlSelectMode(index);
        return;
    }
    const NewUserPuppyInfo* record = OwnedPuppy(index);
    Puppy_preview_main* preview = PreviewOfSlot(slotIndex);
    if (!record || record->level < 1 || !preview) return;
    // The puppy being replaced is read from the preview, so its cell has to be cleared before
    // ChangePuppy overwrites that index.
    if (preview->UnitIndex() >= 0) SetCellEquipped(preview->UnitIndex(), false);
    preview->ChangePuppy(index);
    SetCellEquipped(index, true);
    if (Player* party = Player::Instance()) party->ChangePuppy(index, slotIndex, true);
    PuppyControlSelectMode(-1);
}

void Library_panel::OnClickCancelButton() {
    PuppyControlSelectMode(-1);
}

void Library_panel::LevelUpPuppy(int index) {
    NewUserPuppyInfo* record = OwnedPuppy(index);
    if (!record) return;
    if (record->level >= UnitLevel::MaxLevel) {
        GrowthUi::Notice("It's already at the maximum level");
        return;
    }
    // The copies needed are the level plus 2: at level 3, 4 copies are refused and 5 are enough.
    if (record->exp < record->level + 2) {
        GrowthUi::Notice("Don't have enough puppies");
        return;
    }
    UnitLevel::Raise(record->level, record->exp);
    // The point must be added before AutoStatUpgradePuppy, which spends it only when it is the
    // sole one. A puppy with 2 saved points therefore ends with 3, all left for the player to
    // place.
    record->statPoint += 1;
    AutoStatUpgradePuppy(index);
    AddMission(PuppyLevelUpMission);
    RefreshCell(index);
    AlarmRed::Check();
}

// Raises each puppy as far as CanLevelUp allows and reports it in one row with its first and last
// level: going from 3 to 5 gives one row but two mission steps. Without a database the loop never
// runs and the player gets the notice instead.
void Library_panel::OnClickLevelUpPuppyBulk() {
    if (Image* bulk = puppyUpgradeButtonImage.Get()) GrowthUi::PlayButton(&bulk->gameObject());
    const DBManager* db = DBManager::Instance();
    auto& owned = Data::pbData.userPuppyInfoList;
    std::vector<ReinforceResultInfo> rows;
    for (std::size_t i = 0; db && i < db->puppyInfoList.size() && i < owned.size(); ++i) {
        NewUserPuppyInfo& record = owned[i];
        if (!UnitLevel::CanLevelUp(record.level, record.exp)) continue;
        const int before = record.level;
        do {
            // Points are added one per pass, not summed up, because AutoStatUpgradePuppy leaves
            // two or more points unspent.
            record.statPoint += 1;
            UnitLevel::Raise(record.level, record.exp);
            AutoStatUpgradePuppy(static_cast<int>(i));
            AddMission(PuppyLevelUpMission);
        } while (UnitLevel::CanLevelUp(record.level, record.exp));
        rows.push_back({0, -1, db->puppyInfoList[i].gradeIndex, static_cast<int>(i), before, record.level});
    }
    AlarmRed::Check();
    if (rows.empty()) {
        GrowthUi::Notice("There are no puppies to level up.");
        return;
    }
    // Refills the tab so that cells and the bulk button show the new levels before the results
    // panel opens.
    InitPuppyPanel();
    Data::SaveLocal();
    ShowResults(std::move(rows));
    AlarmRed::Check();
}

void Library_panel::AutoStatUpgradePuppy(int index) {
    NewUserPuppyInfo* record = OwnedPuppy(index);
    const DBManager* db = DBManager::Instance();
    // OwnedPuppy has already turned away negative positions, so the cast in the last test cannot
    // wrap.
    if (!record || !db || static_cast<std::size_t>(index) >= db->puppyInfoList.size()) {
        Debug::LogError("AutoStatUpgradePuppy: no puppy at position " + std::to_string(index));
        return;
    }
    if (record->statPoint != 1) return;
    // Stats in statValueList order: attack, critical damage, life. Active prefers attack, Honest life, Wacky
    // critical damage.
    static constexpr int StatOfPersonality[] = {0, 2, 1};
    // The table turns a personality into a stat position: personality 1 reads entry 1, which is 2,
    // so statValueList[2] grows. Values outside 0 to 2 return before anything changes, and the
    // point is kept.
    const int personality = db->puppyInfoList[static_cast<std::size_t>(index)].personality;
    if (personality < 0 || personality > 2) {
        Debug::LogError("AutoStatUpgradePuppy: puppy " + std::to_string(record->index) + " has personality " +
                        std::to_string(personality));
        return;
    }
    if (record->statValueList.size() < 3) record->statValueList.resize(3, 0);
    ++record->statValueList[static_cast<std::size_t>(StatOfPersonality[personality])];
    record->statPoint = 0;
}

void Library_panel::PuppyStatUpgrade(int unit_index, int stat_index) {
    NewUserPuppyInfo* record = OwnedPuppy(unit_index);
    if (!record || stat_index < 0 || stat_index > 2) return;
    if (record->statPoint < 1) {
        GrowthUi::Notice("Don't have enough stat point");
        return;
    }
    // Short lists are padded with zeros and existing values stay, so the write below is always in
    // range.
    if (record->statValueList.size() < 3) record->statValueList.resize(3, 0);
    record->statPoint -= 1;
    record->statValueList[static_cast<std::size_t>(stat_index)] += 1;
    Data::SaveLocal();
}

// Gives back one point per level: a level 7 puppy with stats 4, 1 and 2 ends with zeros and 7
// points. If it is also in the Player's party, its live unit is recalculated and the party set up
// again; otherwise the work ends after saving and redrawing the cell.
void Library_panel::ResetPuppy(int index) {
    NewUserPuppyInfo* record = OwnedPuppy(index);
    if (!record) return;
    record->statValueList.assign(3, 0);
    record->statPoint = record->level;
    Data::SaveLocal();
    RefreshCell(index);
    Player* party = Player::Instance();
    if (!party) return;
    Character* unit = nullptr;
    if (Main_Character* main = party->mainCharacter.Get(); main && main->UnitIndex() == index) unit = main;
    for (auto& sub : party->subCharacterArray) {
        if (Sub_Character* live = sub.Get(); live && live->UnitIndex() == index) unit = live;
    }
    if (!unit) return;
    unit->UpdateUnitStatus();
    party->PlayerInit(true);
}

void Library_panel::OpenPuppyInfo(int index) {
    if (Info_ui_panel* info = Info_ui_panel::Get()) info->CallPuppyInfo(index);
}

void Library_panel::OpenEquipmentInfo(int index, EQUIPMENT_TYPE typeIndex) {
    Info_ui_panel* info = Info_ui_panel::Get();
    if (!info) return;
    info->CallEquipmentInfo(index, typeIndex);
    // The index counts within one kind of equipment, while equipmentListIndex is a position in the
    // grid's single list of cells, so the matching cell is searched for. If none matches, the
    // pop-up's value is left alone.
    for (std::size_t i = 0; i < equipmentSlotList.size(); ++i) {
        const EquipmentSlotObject* cell = equipmentSlotList[i].Get();
        if (cell && cell == EquipmentCell(index, typeIndex)) info->equipmentListIndex = static_cast<int>(i);
    }
}

void Library_panel::_OnClickExit() {
    LibraryBar::Exit();
}

void Library_panel::_OnClickSkill() {
    LibraryBar::Skill();
}

void Library_panel::_OnClickMate() {
    LibraryBar::Mate();
}

// Tab numbers are those of OnClickMenuButton: 0 for puppies, 1 for equipment.
void Library_panel::_OnClickPuppy() {
    LibraryBar::LibraryTab(0);
}

void Library_panel::_OnClickEquip() {
    LibraryBar::LibraryTab(1);
}

void Library_panel::_OnClickRelic() {
    RelicPanel::_OnClickRelic();
}
