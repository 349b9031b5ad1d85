/*
 * Runs the mate screen: the preview slots of the party, a grid with one cell per row of the mate
 * table, and a select mode that brings a mate and a slot together. CreateCells builds the grid
 * once, and InitPanel redraws slots and cells from the save data whenever the screen opens or a
 * bulk level-up has run. Selection starts from either end: an empty slot sets selectPreviewSlot
 * and waits for a cell, while a mate sets currentIndex and waits for a slot. Both ways update the
 * preview, the cell and the Player, then end in ControlSelectMode(-1), which clears both values.
 */
#include "growth/MatePanel.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "growth/CurrentParty.h"
#include "growth/GrowthUi.h"
#include "growth/Info_ui_panel.h"
#include "growth/LibraryBar.h"
#include "growth/MatePreview.h"
#include "growth/MateSlotObject.h"
#include "growth/Puppy_preview.h"
#include "growth/RelicPanel.h"
#include "growth/UnitLevel.h"
#include "guide/UnlockPop.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"

namespace {
// Takes the id stored in the save record, not the position in the list. Mates that fail this test
// have their cells hidden.
bool Listed(int32_t id) {
    const auto& list = ENV::now().mateList;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Points into the save data, so changes made through it are changes to the save. An index outside
// the list, -1 included, gives null.
UserMateData* OwnedMate(int index) {
    auto& owned = Data::pbData.userMateList;
    if (index < 0 || static_cast<std::size_t>(index) >= owned.size()) return nullptr;
    return &owned[static_cast<std::size_t>(index)];
}
}  // namespace

// Works for a panel object with or without a MatePanel component. In both cases 1 shows it and any
// other value hides it.
void MatePanel::SetVisible(GameObject& panel, int toggle) {
    if (MatePanel* mates = panel.GetComponent<MatePanel>()) {
        mates->SetVisiblePanel(toggle);
    } else {
        panel.SetActive(toggle == 1);
    }
}

// The cells come first because InitPanel only updates cells that exist. A call before that, from
// OnEnable, finds an empty list and sets just the slots.
void MatePanel::Start() {
    CreateCells();
    InitPanel();
}

void MatePanel::OnEnable() {
    // A hide-move still pending from the last close would carry the shown screen away.
    hideMove.Stop();
    InitPanel();
    LibraryBar::MoveUnderMiddle(gameObject());
    LibraryBar::TranslateTexts(trList);
}

void MatePanel::OnDisable() {
    hideMove.Start(gameObject());
}

void MatePanel::Update() {
    RectTransform* panel = panelRect.Get();
    // The panel is kept at half of screensize, so 1920 gives 960. It is written only when
    // FollowCanvasHeight returns true.
    if (LibraryBar::FollowCanvasHeight(screensize, panel)) panel->sizeDelta.y = screensize / 2.0f;
}

void MatePanel::CreateCells() {
    // A second run would double the cells and add the button listener twice.
    if (cellsCreated) return;
    cellsCreated = true;
    const DBManager* db = DBManager::Instance();
    RectTransform* layout = mateSlotLayout.Get();
    if (!db || !layout) return;
    const auto& owned = Data::pbData.userMateList;
    // Counts the visible cells and also numbers them. A hidden cell does not advance it, so the
    // next one takes the same place and the grid has no gap: with row 1 of three hidden, the cells
    // get 0, 1, 1.
    int shown = 0;
    for (std::size_t i = 0; i < db->mateDataList.size(); ++i) {
        MateSlotObject& cell = MateSlotObject::Create(layout->gameObject(), shown);
        for (const auto& slot : matePreviewArray) {
            if (const MatePreview* preview = slot.Get(); preview && preview->UnitIndex() == static_cast<int>(i))
                cell.isEquiped = true;
        }
        cell.ChangeMate(static_cast<int>(i));
        // Hidden cells are added as well. That keeps the list position equal to the table row,
        // which Cell and InitPanel rely on.
        mateSlotList.emplace_back(&cell);
        if (i < owned.size() && !Listed(owned[i].index)) {
            cell.gameObject().SetActive(false);
        } else {
            ++shown;
        }
    }
    layout->sizeDelta.y = GrowthUi::GridHeight(shown, "Growth.grid");
    if (GameObject* dungeon = BuddyDungeonButton.Get()) {
        if (Button* button = dungeon->GetComponent<Button>()) {
            // Holds an ObjectRef instead of a bare pointer, so a click after the panel is gone
            // finds null and does nothing.
            button->onClick.AddListener([self = ObjectRef<MatePanel>(this)] {
                if (MatePanel* mates = self.Get()) mates->OnClickGoBuddyDungeon();
            });
        }
    }
}

// The index is the table row. Returning null for -1 lets callers pass an empty slot's index
// without a test.
MateSlotObject* MatePanel::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mateSlotList.size()) return nullptr;
    return mateSlotList[static_cast<std::size_t>(index)].Get();
}

MatePreview* MatePanel::Slot(int slotIndex) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= matePreviewArray.size()) return nullptr;
    return matePreviewArray[static_cast<std::size_t>(slotIndex)].Get();
}

void MatePanel::SetCellEquipped(int index, bool equipped) {
    if (MateSlotObject* cell = Cell(index)) {
        cell->isEquiped = equipped;
        cell->InitObject();
    }
}

// A slot is locked by progress, locked for want of a puppy in the same party slot, or open with
// its saved mate. Locked slots are emptied too.
void MatePanel::InitPanel() {
    if (Puppy_preview_main* main = puppyPreviewMainSlot.Get()) main->ChangePuppy(CurrentParty::PuppyAt(0));
    for (std::size_t i = 0; i < matePreviewArray.size() && i < 3; ++i) {
        MatePreview* slot = matePreviewArray[i].Get();
        if (!slot) continue;
        // The contents for the slots must be consecutive values from Mate1 on.
        const auto content =
            static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Mate1) + static_cast<int>(i));
        if (!UnlockPop::IsUnlock(content)) {
            int chapter = 0;
            int stage = 0;
            UnlockPop::GetOpenStage(content, chapter, stage);
            slot->ChangeMate(-1);
            slot->Lock(chapter, stage);
        } else if (CurrentParty::PuppyAt(i) == -1) {
            slot->ChangeMate(-1);
            slot->Lock();
        } else {
            slot->Unlock();
            slot->ChangeMate(CurrentParty::MateAt(i));
        }
    }
    LibraryBar::ShowSubPuppies(puppyPreviewSubSlot);
    const PartySlotInfo* preset = CurrentParty::Preset();
    const auto& owned = Data::pbData.userMateList;
    for (std::size_t j = 0; j < owned.size() && j < mateSlotList.size(); ++j) {
        MateSlotObject* cell = mateSlotList[j].Get();
        if (!cell) continue;
        // The preset holds ids, so the search uses the record's id and not the position j. Without
        // a preset no mate counts as equipped.
        cell->isEquiped = preset && std::find(preset->mateIndexList.begin(), preset->mateIndexList.end(),
                                              owned[j].index) != preset->mateIndexList.end();
        cell->InitObject();
        // Comes after InitObject so that hiding the cell has the last word.
        if (!Listed(owned[j].index)) cell->gameObject().SetActive(false);
    }
    ControlSelectMode(-1);
}

// A negative index ends select mode. Any other starts it, and selectPreviewSlot, set beforehand or
// still -1, tells which side is being waited for.
void MatePanel::ControlSelectMode(int index) {
    if (index < 0) {
        isSelectMode = false;
        if (GameObject* dungeon = BuddyDungeonButton.Get()) dungeon->SetActive(true);
        if (GameObject* banner = mateSelectPanel.Get()) banner->SetActive(false);
        if (GameObject* cancel = mateSelectCancelBtn.Get()) cancel->SetActive(false);
        if (GameObject* cover = mateCoverPanel.Get()) cover->SetActive(false);
        for (auto& slot : matePreviewArray) {
            if (MatePreview* live = slot.Get()) live->SelectMode(false);
        }
        // Must be tested before selectPreviewSlot is reset just below.
        if (selectPreviewSlot >= 0) {
            for (auto& cell : mateSlotList) {
                if (MateSlotObject* live = cell.Get()) live->InitObject();
            }
        }
        selectPreviewSlot = -1;
    } else {
        isSelectMode = true;
        if (GameObject* dungeon = BuddyDungeonButton.Get()) dungeon->SetActive(false);
        if (GameObject* banner = mateSelectPanel.Get()) banner->SetActive(true);
        if (GameObject* cancel = mateSelectCancelBtn.Get()) cancel->SetActive(true);
        // The mate is already chosen: the cover lies over the grid, all slots are offered, and the
        // hole shows the mate's level, or 0 without a record.
        if (selectPreviewSlot < 0) {
            if (GameObject* cover = mateCoverPanel.Get()) cover->SetActive(true);
            for (auto& slot : matePreviewArray) {
                if (MatePreview* live = slot.Get()) live->SelectMode(true);
            }
            if (TextMeshPro_OutlineObject* hole = matePunchHoleText.Get()) {
                const UserMateData* record = OwnedMate(index);
                hole->SetText(std::to_string(record ? record->level : 0));
            }
        } else {
            // The slot is already chosen: the grid stays uncovered for picking a cell, and only
            // the waiting slot is marked.
            if (GameObject* cover = mateCoverPanel.Get()) cover->SetActive(false);
            for (std::size_t k = 0; k < matePreviewArray.size(); ++k) {
                if (MatePreview* live = matePreviewArray[k].Get())
                    live->SelectMode(static_cast<int>(k) == selectPreviewSlot);
            }
        }
    }
    // Redraws the cell of the previous selection. currentIndex still holds the old value here and
    // is replaced afterwards.
    if (currentIndex >= 0) {
        if (MateSlotObject* old = Cell(currentIndex)) old->InitObject();
    }
    currentIndex = index;
}

void MatePanel::OnClickPreview(int slotIndex) {
    MatePreview* slot = Slot(slotIndex);
    if (!slot) return;
    if (isSelectMode) {
        // A slot is already waiting for a cell, so taps on slots are ignored until a mate is
        // picked or the mode is cancelled.
        if (selectPreviewSlot >= 0) return;
        // The mate now in the slot loses its mark before the slot is overwritten, as its index is
        // gone after that.
        if (slot->UnitIndex() >= 0) SetCellEquipped(slot->UnitIndex(), false);
        const int picked = currentIndex;
        slot->ChangeMate(picked);
        if (Player* party = Player::Instance()) party->ChangeMate(picked, slotIndex, true);
        // Only the flag is set here. ControlSelectMode(-1) then redraws this cell, because it is
        // still currentIndex, so the flag has to be set before that call.
        if (MateSlotObject* cell = Cell(picked)) cell->isEquiped = true;
        ControlSelectMode(-1);
        return;
    }
    if (slot->UnitIndex() >= 0) {
        OpenMateInfo(slot->UnitIndex());
        return;
    }
    // Set before the call, which would otherwise treat this as a chosen mate and offer all slots.
    selectPreviewSlot = slotIndex;
    ControlSelectMode(0);
}

// While a chosen mate is waiting for a slot, taps on cells do nothing. Mates already equipped are
// ignored in the other direction.
void MatePanel::OnClickMateSlot(int index) {
    if (!isSelectMode) {
        OpenMateInfo(index);
        return;
    }
    const MateSlotObject* cell = Cell(index);
    if (selectPreviewSlot >= 0 && cell && !cell->isEquiped) OnClickEquipButton(index, selectPreviewSlot);
}

// Without a slot the button takes an equipped mate off, or starts select mode for one that is not.
// With a slot it puts the mate in directly.
void MatePanel::OnClickEquipButton(int index, int slotIndex) {
    if (slotIndex < 0) {
        for (std::size_t k = 0; k < matePreviewArray.size(); ++k) {
            MatePreview* slot = matePreviewArray[k].Get();
            // The index < 0 test keeps a call with -1 from matching an empty slot, whose unit
            // index is negative as well.
            if (!slot || slot->UnitIndex() != index || index < 0) continue;
            slot->ChangeMate(-1);
            SetCellEquipped(index, false);
            if (Player* party = Player::Instance()) party->ChangeMate(-1, static_cast<int>(k), true);
            return;
        }
        ControlSelectMode(index);
        return;
    }
    const UserMateData* record = OwnedMate(index);
    MatePreview* slot = Slot(slotIndex);
    // All checks come before the first change, so a refused call leaves slot, cells and party as
    // they were. Level 0 means the mate is not owned yet.
    if (!record || record->level < 1 || !slot) return;
    if (slot->UnitIndex() >= 0) SetCellEquipped(slot->UnitIndex(), false);
    slot->ChangeMate(index);
    SetCellEquipped(index, true);
    if (Player* party = Player::Instance()) party->ChangeMate(index, slotIndex, true);
    ControlSelectMode(-1);
}

void MatePanel::OnClickCancelButton() {
    ControlSelectMode(-1);
}

// A step costs level + 2 in exp, so a mate at level 4 needs 6. The button raises one level per
// click.
void MatePanel::LevelUpMate(int index) {
    UserMateData* record = OwnedMate(index);
    if (!record) return;
    if (record->level >= UnitLevel::MaxLevel) {
        GrowthUi::Notice("It's already at the maximum level");
        return;
    }
    if (record->exp >= record->level + 2) {
        UnitLevel::Raise(record->level, record->exp);
        if (MateSlotObject* cell = Cell(index)) cell->InitObject();
        return;
    }
    GrowthUi::Notice("Don't have enough mates");
}

void MatePanel::OnClickLevelUpMateBulk() {
    const DBManager* db = DBManager::Instance();
    auto& owned = Data::pbData.userMateList;
    std::vector<ReinforceResultInfo> rows;
    // Without a database the loop does not run, rows stays empty and the notice below appears.
    for (std::size_t i = 0; db && i < db->mateDataList.size() && i < owned.size(); ++i) {
        UserMateData& record = owned[i];
        if (!UnitLevel::CanLevelUp(record.level, record.exp)) continue;
        // Read before the loop that follows raises the mate as often as its exp allows; the result
        // row shows the level before and after.
        const int before = record.level;
        while (UnitLevel::CanLevelUp(record.level, record.exp)) UnitLevel::Raise(record.level, record.exp);
        rows.push_back({1, -1, db->mateDataList[i].gradeIndex, static_cast<int>(i), before, record.level});
    }
    if (rows.empty()) {
        GrowthUi::Notice("There are no mates to level up.");
        return;
    }
    // Everything from here on needs the final levels: the redraw, the save, the results and the
    // rebuilt party.
    InitPanel();
    Data::SaveLocal();
    if (ReinforceResultPanel* results = GrowthUi::Results()) results->InitializePanel(std::move(rows));
    if (Player* party = Player::Instance()) party->PlayerInit(true);
}

void MatePanel::OnClickGoShop() {
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
}

void MatePanel::OnClickGoBuddyDungeon() {
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    SetVisiblePanel(0);
}

void MatePanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        gameObject().SetActive(true);
        // Called here as well so that a screen that is already active gets refreshed too.
        InitPanel();
    } else {
        gameObject().SetActive(false);
    }
}

// Position 1 is the top of the list and 0 the bottom. With 11 cells the one at index 5 gives 1 - 5
// / 10 = 0.5. Fewer than two cells are refused above, as the divisor would be 0.
void MatePanel::LookAtMateSlot(const MateSlotObject* target) {
    ScrollRect* scroll = verticalScrollbar.Get();
    if (!target || !scroll || mateSlotList.size() < 2) return;
    for (std::size_t r = 0; r < mateSlotList.size(); ++r) {
        if (mateSlotList[r].Get() != target) continue;
        scroll->SetVerticalNormalizedPosition(1.0f -
                                              static_cast<float>(r) / static_cast<float>(mateSlotList.size() - 1));
        return;
    }
}

void MatePanel::OpenMateInfo(int index) {
    if (Info_ui_panel* info = Info_ui_panel::Get()) info->CallMateInfo(index);
}

void MatePanel::_OnClickExit() {
    LibraryBar::Exit();
}

void MatePanel::_OnClickSkill() {
    LibraryBar::Skill();
}

void MatePanel::_OnClickMate() {
    LibraryBar::Mate();
}

// Tab numbers are those of the library screen's menu buttons: 0 for puppies, 1 for equipment.
void MatePanel::_OnClickPuppy() {
    LibraryBar::LibraryTab(0);
}

void MatePanel::_OnClickEquip() {
    LibraryBar::LibraryTab(1);
}

void MatePanel::_OnClickRelic() {
    RelicPanel::_OnClickRelic();
}
