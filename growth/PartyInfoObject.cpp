/*
 * Draws one party preset as a card of puppy, mate and skill slots with a drop-down grid for each
 * kind, and carries out the player's changes. InitPanel fills the slots from the saved preset,
 * then the grids, whose cells ask those slots what is equipped. A slot tap sets currentCategory
 * and currentIndex; ChangeUnit reads them to place the tapped unit, and Update reads currentIndex
 * to grow or shrink the drop-down. Changes go to the live party when the preset is in use,
 * otherwise into the saved preset. Slots and cells hold table positions while the preset lists
 * hold ids, so helpers convert between them.
 */
#include "growth/PartyInfoObject.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "growth/GrowthUi.h"
#include "growth/PresetPop.h"
#include "skills/SkillManager.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
using Category = PartyInfoCategory;
constexpr int PartySlots = 3;
constexpr int SkillSlots = 5;
// Added to the y of the selected slot's position, so the arrow stands above the slot.
constexpr float ArrowRise = 110.0f;

SkillManager* PlayerSkills() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->skillManager.Get() : nullptr;
}

// A position outside its table gives grade 0, as does a missing database, so callers can ask for a
// grade picture without checking first.
int GradeOf(Category category, int position) {
    const DBManager* db = DBManager::Instance();
    if (!db || position < 0) return 0;
    const auto at = static_cast<std::size_t>(position);
    switch (category) {
        case Category::Puppy:
            return at < db->puppyInfoList.size() ? db->puppyInfoList[at].gradeIndex : 0;
        case Category::Mate:
            return at < db->mateDataList.size() ? db->mateDataList[at].gradeIndex : 0;
        case Category::Skill:
            return at < db->skillDataList.size() ? db->skillDataList[at].gradeIndex : 0;
        default:
            return 0;
    }
}

std::string PictureOf(Category category, int position) {
    switch (category) {
        case Category::Puppy:
            return ItemSprites::Puppy(position);
        case Category::Mate:
            return ItemSprites::Mate(position);
        case Category::Skill:
            return ItemSprites::Skill(position);
        default:
            return {};
    }
}

// The owned level of the unit at a list position; 0 when not owned.
int OwnedLevel(Category category, int position) {
    // The saved lists are read at the same position as the database tables. A save list shorter
    // than its table makes the extra units count as not owned.
    if (position < 0) return 0;
    const auto at = static_cast<std::size_t>(position);
    const PublicData& save = Data::pbData;
    switch (category) {
        case Category::Puppy:
            return at < save.userPuppyInfoList.size() ? save.userPuppyInfoList[at].level : 0;
        case Category::Mate:
            return at < save.userMateList.size() ? save.userMateList[at].level : 0;
        case Category::Skill:
            return at < save.userSkillDataList.size() ? save.userSkillDataList[at].level : 0;
        default:
            return 0;
    }
}

// Turns a table position into the id that presets store for skills. A position outside the table
// gives -1, the same value that marks an empty slot.
int SkillId(int position) {
    const DBManager* db = DBManager::Instance();
    if (!db || position < 0 || static_cast<std::size_t>(position) >= db->skillDataList.size()) return -1;
    return db->skillDataList[static_cast<std::size_t>(position)].index;
}

// Puppies and mates share this conversion, so no category is needed. Without a database the
// position comes back unchanged, unlike SkillId, which then gives -1.
int UnitId(int position) {
    const DBManager* db = DBManager::Instance();
    return db ? db->GetReverseConvertUnitIndex(position) : position;
}

// The way back from SkillId and UnitId: a stored id becomes a table position. A negative id, the
// mark of an empty slot, gives -1 without reaching the converters, and ChangeImage draws that as
// empty.
int Position(Category category, int32_t id) {
    const DBManager* db = DBManager::Instance();
    if (id < 0 || !db) return -1;
    return category == Category::Skill ? db->GetConvertSkillIndex(id) : db->GetConvertUnitIndex(id);
}

// The pointer leads into the save itself, so writing through it changes the stored preset in
// memory; SaveLocal must still be called afterwards. An index outside the list gives nullptr.
PartySlotInfo* PresetOf(int partyIndex) {
    auto& presets = Data::pbData.newUserInfo.presetInfoList;
    return partyIndex >= 0 && static_cast<std::size_t>(partyIndex) < presets.size()
               ? &presets[static_cast<std::size_t>(partyIndex)]
               : nullptr;
}

std::vector<int32_t>* ListOf(PartySlotInfo& preset, Category category) {
    switch (category) {
        case Category::Puppy:
            return &preset.puppyIndexList;
        case Category::Mate:
            return &preset.mateIndexList;
        case Category::Skill:
            return &preset.skillIndexList;
        default:
            return nullptr;
    }
}
}  // namespace

// Takes a table position, not an id; any negative value means empty. The position is kept even
// when a widget is gone, because IsEquip and ChangeUnit work from currentIndex and not from the
// picture. The unit picture and the empty button swap places, so only one of the two shows at a
// time.
void SlotObject::ChangeImage(int index) {
    currentIndex = index;
    Image* picture = unitImage.Get();
    Image* grade = gradeImage.Get();
    if (index < 0) {
        if (picture) picture->gameObject().SetActive(false);
        if (Button* empty = emptyButton.Get()) empty->gameObject().SetActive(true);
        if (grade) grade->sprite = "white_grade";
        return;
    }
    if (picture) {
        picture->sprite = PictureOf(category, index);
        picture->gameObject().SetActive(true);
    }
    if (grade) grade->sprite = ItemSprites::Grade(GradeOf(category, index));
    if (Button* empty = emptyButton.Get()) empty->gameObject().SetActive(false);
}

void SlotObject::SetInteractable(bool interactable) {
    if (Button* live = button.Get()) live->interactable = interactable;
    // The cover shows the slot is closed to changes; the empty slot's button under it is closed too.
    if (Button* empty = emptyButton.Get()) empty->interactable = interactable;
    if (GameObject* cover = coverImage.Get()) cover->SetActive(!interactable);
}

// Runs when a cell is built and again on each InitPanel, so a unit gained or equipped in the
// meantime shows up without rebuilding the grid.
void PresetUnitSelectSlot::Initialize(PartyInfoCategory kind, int unitIndex) {
    category = kind;
    index = unitIndex;
    if (Image* picture = unitImage.Get()) picture->sprite = PictureOf(kind, unitIndex);
    if (Image* grade = gradeImage.Get()) grade->sprite = ItemSprites::Grade(GradeOf(kind, unitIndex));
    const int level = OwnedLevel(kind, unitIndex);
    Text* levelLabel = levelText.Get();
    Image* cover = coverImage.Get();
    // An owned unit has a level of at least 1. With level 0 the button is closed, which keeps a
    // unit the player lacks from reaching ChangeUnit through its cell.
    if (level > 0) {
        if (levelLabel) {
            // Mates show no level: their label gets its text like the others but stays hidden.
            levelLabel->gameObject().SetActive(kind != Category::Mate);
            levelLabel->text = "Lv " + std::to_string(level);
        }
        if (cover) {
            cover->sprite = coverSpriteList[0];
            // The answer comes from the card's slots, not from the save, so the slots must be
            // filled before the cells are refreshed.
            const PartyInfoObject* card = parent.Get();
            cover->gameObject().SetActive(card && card->IsEquip(kind, unitIndex));
        }
        if (GameObject* label = usingText.Get()) label->SetActive(true);
        if (Button* live = button.Get()) live->interactable = true;
        return;
    }
    if (levelLabel) levelLabel->gameObject().SetActive(false);
    if (cover) cover->sprite = coverSpriteList[1];
    if (GameObject* label = usingText.Get()) label->SetActive(false);
    if (Button* live = button.Get()) live->interactable = false;
}

void PresetUnitSelectSlot::_OnClickButton() {
    if (PartyInfoObject* card = parent.Get()) card->ChangeUnit(category, index);
}

namespace {
// Builds one slot with two buttons that run the same onClick: one under the unit picture and one
// for the empty state. ChangeImage shows or hides the second, so a tap selects the slot whether or
// not it holds a unit.
SlotObject& AddSlot(GameObject& card, Category category, int number, std::string_view layoutKey,
                    std::function<void()> onClick) {
    using namespace GrowthUi;
    GameObject& root = Node("slot", card, layoutKey);
    SlotObject& slot = root.AddComponent<SlotObject>();
    slot.category = category;
    slot.button = &TapButton("button", root, "preset_slot", "Growth.fill", onClick);
    slot.gradeImage = &Picture("gradeImage", root, "white_grade", "Growth.fill", false);
    slot.unitImage = &Picture("unitImage", root, "puppy_0", "Preset.slotPicture", false);
    // The callback was copied into the first button, so it may be moved only here, at its last
    // use.
    Button& empty = TapButton("emptyButton", root, "preset_slot_empty", "Preset.slotPicture", std::move(onClick));
    slot.emptyButton = &empty;
    // A disabled slot's cover takes its taps.
    GameObject& cover = Picture("coverImage", root, "preset_slot_cover", "Growth.fill").gameObject();
    cover.SetActive(false);
    slot.coverImage = &cover;
    (void)number;
    return slot;
}
}  // namespace

// Builds the widgets only. The slots hold no preset data until InitPanel runs, and the grids stay
// without cells until then.
PartyInfoObject& PartyInfoObject::Create(GameObject& parent, int partyIndex) {
    using namespace GrowthUi;
    GameObject& root = Node("PartyInfoObject" + std::to_string(partyIndex), parent, "Preset.card");
    PartyInfoObject& card = root.AddComponent<PartyInfoObject>();
    card.partyIndex = partyIndex;
    Picture("background", root, "preset_card", "Preset.cardBody", false);
    // The callbacks capture this reference and not the card itself; each one looks the card up at
    // the tap and does nothing when it gets null.
    const ObjectRef<PartyInfoObject> self(&card);
    for (int i = 0; i < PartySlots; ++i) {
        card.puppySlotList.emplace_back(
            &AddSlot(root, Category::Puppy, i, "Preset.puppy" + std::to_string(i), [self, i] {
                if (PartyInfoObject* live = self.Get()) live->_OnClickPuppySlot(i);
            }));
        card.mateSlotList.emplace_back(&AddSlot(root, Category::Mate, i, "Preset.mate" + std::to_string(i), [self, i] {
            if (PartyInfoObject* live = self.Get()) live->_OnClickMateSlot(i);
        }));
    }
    for (int s = 0; s < SkillSlots; ++s) {
        card.skillSlotList.emplace_back(
            &AddSlot(root, Category::Skill, s, "Preset.skill" + std::to_string(s), [self, s] {
                if (PartyInfoObject* live = self.Get()) live->_OnClickSkillSlot(s);
            }));
    }
    // Starts with the sprite for a preset that is not in use; InitPanel picks the right one of the
    // two.
    Button& active = TapButton("activePanel", root, card.activeSpriteList[1], "Preset.active", [self] {
        if (PartyInfoObject* live = self.Get()) live->_OnClickActiveButton();
    });
    card.activePanel = active.gameObject().GetComponent<Image>();
    card.activeText = &Label("activeText", active.gameObject(), "Growth.fill");
    card.checkImage = &Picture("checkImage", active.gameObject(), "check_mark", "Preset.check", false).gameObject();
    Text& number = GameObject::Create("partyNumber", &root).AddComponent<Text>();
    // Players count from 1, so partyIndex 0 is shown as \"1\".
    number.text = std::to_string(partyIndex + 1);
    number.raycastTarget = false;
    UiLayout::Place(number.rectTransform(), "Preset.number");

    GameObject& drop = Picture("selectPanel", root, "preset_dropdown", "Preset.dropdown").gameObject();
    RectTransform& dropRect = RectTransform::Of(drop);
    // With the pivot on the top edge, the drop-down keeps that edge in place and grows downward as
    // Update raises its height.
    dropRect.pivot = {0.5f, 1.0f};
    dropRect.sizeDelta.y = SELECT_PANEL_MIN;
    card.selectPanel = &dropRect;
    // The grids are added in the order of the category values, since SelectSlot and
    // BuildOrRefreshGrid use the category, cast to a number, as the index into selectPanelList. A
    // reordered enum would open the wrong grid.
    for (int kind = 0; kind < 3; ++kind) {
        GameObject& grid = Node("selectGrid" + std::to_string(kind), drop, "Preset.grid");
        grid.AddComponent<RectMask2D>();
        grid.SetActive(false);
        card.selectPanelList.emplace_back(&grid);
    }
    drop.SetActive(false);
    GameObject& arrow = Picture("selectArrow", root, "select_arrow", "Preset.arrow", false).gameObject();
    arrow.SetActive(false);
    card.selectArrow = &arrow;
    return card;
}

// Whatever is neither Puppy nor Mate gets the skill slots, None included, so callers must rule out
// None themselves, as IsEquip does.
std::vector<ObjectRef<SlotObject>>& PartyInfoObject::SlotsOf(PartyInfoCategory category) {
    return category == Category::Puppy ? puppySlotList : category == Category::Mate ? mateSlotList : skillSlotList;
}

const std::vector<ObjectRef<SlotObject>>& PartyInfoObject::SlotsOf(PartyInfoCategory category) const {
    return category == Category::Puppy ? puppySlotList : category == Category::Mate ? mateSlotList : skillSlotList;
}

// The closed card's height is the eighth value of its layout entry, or 0 when the entry is missing
// or shorter. An open drop-down adds its present height: 400 for the card and 150 for the
// drop-down give 550. The result therefore changes from frame to frame while Update animates.
float PartyInfoObject::Height() const {
    const auto base = UiLayout::Values("Preset.card");
    float height = base && base->size() >= 8 ? (*base)[7] : 0.0f;
    const RectTransform* drop = selectPanel.Get();
    if (drop && drop->gameObject().activeSelf()) height += drop->sizeDelta.y;
    return height;
}

// Rereads the saved preset into the slots and drops the current selection. With closeSelectPanel
// the drop-down vanishes at once; without it, an open one is left for Update to shrink, as
// currentIndex is now -1.
void PartyInfoObject::InitPanel(bool closeSelectPanel) {
    currentCategory = Category::None;
    currentIndex = -1;
    const PartySlotInfo* preset = PresetOf(partyIndex);
    if (!preset) return;
    const auto& unlocks = Data::pbData.newUserInfo.subSlotUnlockList;
    for (std::size_t i = 0; i < PartySlots; ++i) {
        SlotObject* puppy = i < puppySlotList.size() ? puppySlotList[i].Get() : nullptr;
        SlotObject* mate = i < mateSlotList.size() ? mateSlotList[i].Get() : nullptr;
        // Slot 0 is open from the start. The unlock list begins with slot 1, so slot 2 needs
        // unlocks[1] to be set; a list too short for the slot leaves it closed.
        const bool enabled = i == 0 || (i - 1 < unlocks.size() && unlocks[i - 1]);
        if (puppy) {
            // A preset list with fewer entries than there are slots reads as -1 for the rest,
            // which shows them empty.
            puppy->ChangeImage(
                Position(Category::Puppy, i < preset->puppyIndexList.size() ? preset->puppyIndexList[i] : -1));
            puppy->SetInteractable(enabled);
        }
        if (mate) {
            mate->ChangeImage(
                Position(Category::Mate, i < preset->mateIndexList.size() ? preset->mateIndexList[i] : -1));
            mate->SetInteractable(enabled);
        }
    }
    const SkillManager* skills = PlayerSkills();
    for (std::size_t s = 0; s < skillSlotList.size(); ++s) {
        SlotObject* slot = skillSlotList[s].Get();
        if (!slot) continue;
        slot->ChangeImage(
            Position(Category::Skill, s < preset->skillIndexList.size() ? preset->skillIndexList[s] : -1));
        // Without a skill manager no lock can be looked up, and the slot is left open.
        slot->SetInteractable(!(skills && skills->IsLockedSlot(static_cast<int>(s))));
    }
    const bool inUse = Data::pbData.newUserInfo.currentPresetIndex == partyIndex;
    if (Image* mark = activePanel.Get()) mark->sprite = activeSpriteList[inUse ? 0 : 1];
    if (GameObject* check = checkImage.Get()) check->SetActive(inUse);
    if (TextMeshPro_OutlineObject* text = activeText.Get()) text->SetText(GrowthUi::Tr(inUse ? "Using" : "Not used"));
    if (closeSelectPanel) {
        if (RectTransform* drop = selectPanel.Get()) {
            drop->sizeDelta.y = SELECT_PANEL_MIN;
            drop->gameObject().SetActive(false);
        }
        if (GameObject* arrow = selectArrow.Get()) arrow->SetActive(false);
    }
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // The grids come after the slots because each owned cell calls IsEquip, which compares against
    // the positions just written by ChangeImage.
    BuildOrRefreshGrid(Category::Puppy, db->puppyInfoList.size());
    BuildOrRefreshGrid(Category::Mate, db->mateDataList.size());
    BuildOrRefreshGrid(Category::Skill, db->skillDataList.size());
}

// Creates the cells on the first call and only refreshes them later. The row count matters for
// that first build alone; a table that grew afterwards would not add cells.
void PartyInfoObject::BuildOrRefreshGrid(PartyInfoCategory category, std::size_t rows) {
    auto& cells = category == Category::Puppy  ? selectPuppySlotList
                  : category == Category::Mate ? selectMateSlotList
                                               : selectSkillSlotList;
    if (!cells.empty()) {
        for (auto& cell : cells) {
            // Each cell keeps the table position it was built with, so a refresh passes its own
            // index back in.
            if (PresetUnitSelectSlot* live = cell.Get()) live->Initialize(category, live->index);
        }
        return;
    }
    GameObject* grid = selectPanelList[static_cast<std::size_t>(category)].Get();
    if (!grid) return;
    using namespace GrowthUi;
    for (std::size_t p = 0; p < rows; ++p) {
        GameObject& root = GameObject::Create("PresetUnitSelectSlot", grid);
        PresetUnitSelectSlot& cell = root.AddComponent<PresetUnitSelectSlot>();
        PlaceInGrid(cell.rectTransform(), static_cast<int>(p), "Preset.cellGrid");
        // Must be set before Initialize, which asks the parent card whether the unit is equipped;
        // with no parent the equipped cover would stay hidden.
        cell.parent = this;
        const ObjectRef<PresetUnitSelectSlot> self(&cell);
        Button& button = TapButton("unitImage", root, "puppy_0", "Growth.fill", [self] {
            if (PresetUnitSelectSlot* live = self.Get()) live->_OnClickButton();
        });
        cell.button = &button;
        cell.unitImage = button.gameObject().GetComponent<Image>();
        cell.gradeImage = &Picture("gradeImage", root, "grade_bg_0", "Growth.fill", false);
        Text& level = GameObject::Create("levelText", &root).AddComponent<Text>();
        level.raycastTarget = false;
        UiLayout::Place(level.rectTransform(), "Preset.cellLevel");
        cell.levelText = &level;
        cell.usingText = &Node("usingText", root, "Preset.cellUsing");
        cell.coverImage = &Picture("coverImage", root, cell.coverSpriteList[1], "Growth.fill", false);
        cell.coverImage.Get()->gameObject().SetActive(false);
        cell.Initialize(category, static_cast<int>(p));
        cells.emplace_back(&cell);
    }
}

// Chooses the slot that the next grid tap will change, and opens the grid of its kind. The arrow
// and drop-down follow the selection; nothing is written to the preset here.
void PartyInfoObject::SelectSlot(PartyInfoCategory category, int index) {
    // A second tap on the selected slot cancels the selection. The drop-down stays active for now,
    // and Update shrinks it and then hides it.
    if (currentCategory == category && currentIndex == index) {
        currentCategory = Category::None;
        currentIndex = -1;
        if (GameObject* arrow = selectArrow.Get()) arrow->SetActive(false);
        return;
    }
    // A mate can be chosen only when the puppy slot of the same number is filled: mate slot 1
    // needs a unit in puppy slot 1. The check comes before the selection changes, so a refused tap
    // leaves the earlier selection as it was.
    if (category == Category::Mate) {
        const SlotObject* puppy = static_cast<std::size_t>(index) < puppySlotList.size()
                                      ? puppySlotList[static_cast<std::size_t>(index)].Get()
                                      : nullptr;
        if (!puppy || puppy->currentIndex < 0) return;
    }
    currentCategory = category;
    currentIndex = index;
    const auto& slots = SlotsOf(category);
    if (GameObject* arrow = selectArrow.Get(); arrow && static_cast<std::size_t>(index) < slots.size()) {
        if (const SlotObject* slot = slots[static_cast<std::size_t>(index)].Get()) {
            RectTransform& at = RectTransform::Of(*arrow);
            at.anchoredPosition = slot->rectTransform().anchoredPosition;
            at.anchoredPosition.y += ArrowRise;
        }
        arrow->SetActive(true);
    }
    // Exactly the grid whose index equals the category is shown. Going from a puppy slot to a
    // skill slot thus swaps the grid while the drop-down keeps its height.
    for (std::size_t k = 0; k < selectPanelList.size(); ++k) {
        if (GameObject* grid = selectPanelList[k].Get())
            grid->SetActive(static_cast<int>(k) == static_cast<int>(category));
    }
    // Update leaves an inactive drop-down alone, so it has to be switched on here for the growth
    // to begin.
    if (RectTransform* drop = selectPanel.Get()) drop->gameObject().SetActive(true);
}

void PartyInfoObject::_OnClickPuppySlot(int index) {
    SelectSlot(Category::Puppy, index);
}

void PartyInfoObject::_OnClickMateSlot(int index) {
    SelectSlot(Category::Mate, index);
}

void PartyInfoObject::_OnClickSkillSlot(int index) {
    SelectSlot(Category::Skill, index);
}

// Moves the drop-down's height toward its open or closed size, with currentIndex as the only
// switch between the two directions. The step is scaled by the frame time, so the speed does not
// depend on the frame rate.
void PartyInfoObject::Update() {
    RectTransform* drop = selectPanel.Get();
    if (!drop || !drop->gameObject().activeSelf()) return;
    const float step = SELECT_PANEL_SPEED * Time::deltaTime();
    if (currentIndex >= 0) {
        // The height is capped at the maximum, and an already open drop-down simply stays there.
        drop->sizeDelta.y = std::min(drop->sizeDelta.y + step, SELECT_PANEL_MAX);
        return;
    }
    // The last step may go below the minimum, and the next frame puts that right. With a minimum
    // of 100, a height of 105 and steps of 12, one frame leaves 93; the next sets 100 and hides
    // the drop-down.
    if (drop->sizeDelta.y > SELECT_PANEL_MIN) {
        drop->sizeDelta.y -= step;
        return;
    }
    drop->sizeDelta.y = SELECT_PANEL_MIN;
    drop->gameObject().SetActive(false);
}

// Answers for what this card's slots show, not for the party in battle. Negative positions are
// refused first; otherwise -1 would match an empty slot and count as equipped.
bool PartyInfoObject::IsEquip(PartyInfoCategory category, int unitIndex) const {
    if (unitIndex < 0 || category == Category::None) return false;
    for (const auto& slot : SlotsOf(category)) {
        if (const SlotObject* live = slot.Get(); live && live->currentIndex == unitIndex) return true;
    }
    return false;
}

// Puts the id for a table position into the saved preset, or -1 to empty the slot. The list is
// never extended: a slot beyond its end is ignored. This changes memory only, so ChangeUnit saves
// afterwards.
void PartyInfoObject::WriteStored(PartyInfoCategory category, int slot, int position) {
    PartySlotInfo* preset = PresetOf(partyIndex);
    std::vector<int32_t>* list = preset ? ListOf(*preset, category) : nullptr;
    if (!list || slot < 0 || static_cast<std::size_t>(slot) >= list->size()) return;
    (*list)[static_cast<std::size_t>(slot)] = position < 0                  ? -1
                                              : category == Category::Skill ? SkillId(position)
                                                                            : UnitId(position);
}

// Hands the change to the running game. The player takes table positions for puppies and mates,
// while the skill manager takes a skill id together with the preset's number, so only the skill
// case converts.
void PartyInfoObject::ApplyLive(PartyInfoCategory category, int slot, int position, bool isInit) {
    Player* party = Player::Instance();
    switch (category) {
        case Category::Puppy:
            if (party) party->ChangePuppy(position, slot, isInit);
            break;
        case Category::Mate:
            if (party) party->ChangeMate(position, slot, isInit);
            break;
        case Category::Skill:
            if (SkillManager* skills = PlayerSkills())
                skills->ChangeSkillSlot(partyIndex, slot, position < 0 ? -1 : SkillId(position), isInit);
            break;
        default:
            break;
    }
}

// Puts the tapped unit into the selected slot. Three cases follow: the unit is already in that
// slot, it sits in another slot of the same kind, or it is in none. Each case writes to the live
// party or to the saved preset, depending on whether this preset is in use.
void PartyInfoObject::ChangeUnit(PartyInfoCategory category, int unitIndex) {
    const int e = currentIndex;
    // The grid can still be tapped while the drop-down shrinks; with no slot selected, such a tap
    // changes nothing.
    if (e < 0 || category != currentCategory) return;
    const auto& slots = SlotsOf(category);
    // The slot that now holds the unit, or -1 when no slot of this kind does.
    int h = -1;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (const SlotObject* live = slots[k].Get(); live && live->currentIndex == unitIndex) {
            h = static_cast<int>(k);
            break;
        }
    }
    const SlotObject* selected =
        static_cast<std::size_t>(e) < slots.size() ? slots[static_cast<std::size_t>(e)].Get() : nullptr;
    if (!selected) return;
    // Kept aside before any change, since the second half of a swap needs the unit that the first
    // half replaces.
    const int held = selected->currentIndex;
    const bool inUse = Data::pbData.newUserInfo.currentPresetIndex == partyIndex;
    if (h >= 0 && held == unitIndex) {
        // The pick is the unit already in the slot: take it out, except from slot 0.
        if (e == 0) return;
        if (inUse) {
            ApplyLive(category, e, -1, true);
        } else {
            WriteStored(category, e, -1);
        }
    } else if (h >= 0) {
        // The unit sits in another slot: the two slots swap, unless slot 0 would be left empty.
        if (h == 0 && held < 0) return;
        // With unit 4 in selected slot 1 and the tapped unit 7 in slot 2, e is 1, h is 2 and held
        // is 4: slot 1 gets 7 and slot 2 gets 4. If slot 1 was empty, held is -1 and the unit just
        // moves, leaving slot 2 empty. Only the second call passes true for isInit, once both
        // halves are handed over.
        if (inUse) {
            ApplyLive(category, e, unitIndex, false);
            ApplyLive(category, h, held, true);
        } else {
            WriteStored(category, e, unitIndex);
            WriteStored(category, h, held);
        }
    } else if (inUse) {
        // The unit was in no slot, so it replaces whatever the selected slot held, and a single
        // call completes the change.
        ApplyLive(category, e, unitIndex, true);
    } else {
        WriteStored(category, e, unitIndex);
    }
    // An edit of a preset not in use is saved at once.
    if (!inUse) Data::SaveLocal();
    if (GameObject* arrow = selectArrow.Get()) arrow->SetActive(false);
    // Rereads the slots, refreshes the equipped marks in the grids and clears the selection.
    // Passing false lets the drop-down close by its animation instead of vanishing.
    InitPanel(false);
}

// Makes this preset the one in use and sends its picks to the running game. The picks are taken
// from the card's slots, so InitPanel must have filled them beforehand. A tap on the preset
// already in use does nothing, which avoids a needless stage restart.
void PartyInfoObject::_OnClickActiveButton() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.currentPresetIndex == partyIndex) return;
    user.currentPresetIndex = partyIndex;
    Player* party = Player::Instance();
    for (std::size_t i = 0; i < PartySlots; ++i) {
        const int puppy =
            i < puppySlotList.size() && puppySlotList[i].Get() ? puppySlotList[i].Get()->currentIndex : -1;
        const int mate = i < mateSlotList.size() && mateSlotList[i].Get() ? mateSlotList[i].Get()->currentIndex : -1;
        if (party) {
            // Each change passes false for isInit; the single PlayerInit call further down follows
            // when all the units and skills are in place. Empty slots are sent too, as -1, so
            // units of the former preset do not stay behind.
            party->ChangePuppy(puppy, static_cast<int>(i), false);
            party->ChangeMate(mate, static_cast<int>(i), false);
        }
    }
    // The worn equipment belongs to the whole party: the preset now in use records it for the PvP snapshot.
    if (PartySlotInfo* preset = PresetOf(partyIndex)) {
        // Copies only as many entries as both lists have, so the preset's lists keep their length.
        // The type is copied under its own check because the type lists may be shorter.
        for (std::size_t k = 0; k < preset->equipmentIndexList.size() && k < user.selectEquipmentList.size(); ++k) {
            preset->equipmentIndexList[k] = user.selectEquipmentList[k];
            if (k < preset->equipmentTypeList.size() && k < user.selectEquipmentTypeList.size())
                preset->equipmentTypeList[k] = static_cast<EQUIPMENT_TYPE>(user.selectEquipmentTypeList[k]);
        }
    }
    if (SkillManager* skills = PlayerSkills()) {
        for (std::size_t s = 0; s < skillSlotList.size(); ++s) {
            // A locked slot is passed over entirely, whereas an open but empty one is sent as -1
            // to clear it.
            if (skills->IsLockedSlot(static_cast<int>(s))) continue;
            const SlotObject* slot = skillSlotList[s].Get();
            const int position = slot ? slot->currentIndex : -1;
            skills->ChangeSkillSlot(partyIndex, static_cast<int>(s), position < 0 ? -1 : SkillId(position), false);
        }
    }
    // From here the order counts: the party is set up with the new units before the stage
    // restarts, and the save is written before the preset pop-up refreshes.
    if (party) party->PlayerInit(true);
    if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
    Data::SaveLocal();
    if (PresetPop* pop = PresetPop::Get()) pop->InitializePanel(false);
}
