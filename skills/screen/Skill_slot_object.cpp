/*
 * Builds one equip slot of the skill screen and redraws it whenever the skill it holds changes.
 * Template creates the child objects once and stores references to them; InitializeObject then
 * picks the look for a slot number and a skill index, and both equipping and unequipping end up
 * calling it again. Tap handling depends on state shared through Skill_select_panel: its mount
 * state and its current selection. The equipped skills themselves live in SkillManager, so a
 * change goes to ChangeSkillSlot first and the cell is redrawn afterwards. An open slot without a
 * usable skill keeps SkillIndex at -1, which the tap handlers test.
 */
#include "skills/screen/Skill_slot_object.h"

#include <algorithm>
#include <cctype>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "skills/SkillManager.h"
#include "skills/Skills.h"
#include "skills/screen/Skill_Object.h"
#include "skills/screen/Skill_select_panel.h"
#include "ui/AlarmRed.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// The frame of an equipped skill fits this box, and its icon has this size.
constexpr float FrameWidthLimit = 380.0f;
constexpr float FrameHeightLimit = 999.0f;
constexpr float IconSize = 144.0f;

// The name serves both as the object's name and as the end of its layout key: "skillImage" is
// placed by "Skill_slot_object.skillImage". Renaming a child therefore also changes which layout
// entry it uses.
GameObject& AddChild(const char* name, GameObject& parent) {
    GameObject& child = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(child), std::string("Skill_slot_object.") + name);
    return child;
}

// Relies on the slot entries of UnlockContentType being consecutive: slot 0 gives Skill1 and slot
// 2 gives the value two above it.
UnlockContentType SlotUnlock(int slotIndex) {
    return static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Skill1) + slotIndex);
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Read anew for each change, so equipping and unequipping act on the preset that is selected at
// that moment.
int CurrentPreset() {
    return Data::pbData.newUserInfo.currentPresetIndex;
}
}  // namespace

void Skill_slot_object::Template(GameObject& root) {
    root.name = "Skill_slot_object";
    Skill_slot_object& cell = root.AddComponent<Skill_slot_object>();
    Image& shadow = root.AddComponent<Image>();
    cell.shadowImage = &shadow;
    // The handler holds an ObjectRef instead of the cell's address and does nothing when the
    // reference no longer resolves.
    root.AddComponent<Button>().onClick.AddListener([self = ObjectRef<Skill_slot_object>(&cell)] {
        if (Skill_slot_object* tapped = self.Get()) tapped->OnClickSlot();
    });

    GameObject& frame = AddChild("slotImage", root);
    // The first layout value scales both x and y. With no value, or an empty list, the frame keeps
    // the scale it has.
    if (auto scale = UiLayout::Values("Skill_slot_object.slotImageScale"); scale && !scale->empty())
        RectTransform::Of(frame).localScale = {(*scale)[0], (*scale)[0], 1.0f};
    SkeletonAnimator& animator = frame.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(SkeletonOwner);
    // The frame's opening plays once, then it idles.
    animator.onComplete.Add([owner = ObjectRef<SkeletonAnimator>(&animator)](TrackEntry& entry) {
        // Other completions are ignored, so the looping idle is not started over by its own
        // completions. The handler is added once here and serves every later ShowFrame.
        if (entry.AnimationName() != "start") return;
        if (SkeletonAnimator* played = owner.Get()) played->SetAnimation(0, "idle", true);
    });
    frame.SetActive(false);
    cell.slotImage = &animator;

    Image& symbol = AddChild("skillImage", root).AddComponent<Image>();
    // The symbol covers the slot, so it is kept out of pointer hits and leaves them to the root's
    // button. The highlight and the red dot do the same.
    symbol.raycastTarget = false;
    cell.skillImage = &symbol;
    TextMeshPro_OutlineObject& condition = TextMeshPro_OutlineObject::Create("levelConditionText", root);
    UiLayout::Place(condition.rectTransform(), "Skill_slot_object.levelConditionText");
    cell.levelConditionText = &condition;
    GameObject& select = AddChild("selectObject", root);
    Image& highlight = select.AddComponent<Image>();
    highlight.sprite = "skill_select_slot_highlight";
    highlight.raycastTarget = false;
    select.SetActive(false);
    cell.selectObject = &select;
    GameObject& alarm = AddChild("alarmSpine", root);
    Image& dot = alarm.AddComponent<Image>();
    dot.sprite = "red_dot";
    dot.raycastTarget = false;
    alarm.SetActive(false);
    cell.alarmSpine = &alarm;
    GameObject& unequip = AddChild("unequipButton", root);
    unequip.AddComponent<Image>().sprite = "skill_select_slot_unequip";
    unequip.AddComponent<Button>().onClick.AddListener([self = ObjectRef<Skill_slot_object>(&cell)] {
        if (Skill_slot_object* tapped = self.Get()) tapped->OnClickUnequipButton();
    });
    unequip.SetActive(false);
    cell.unequipButton = &unequip;
}

// An index outside 0 to SlotCount - 1 counts as locked, so the range is tested before the index is
// turned into an unlock type.
bool Skill_slot_object::IsLockedSlot() const {
    if (SlotIndex < 0 || SlotIndex >= SkillManager::SlotCount) return true;
    return !UnlockPop::IsUnlock(SlotUnlock(SlotIndex));
}

// A skill without a user record counts as not activated, the same as a record whose flag is 0.
bool Skill_slot_object::IsUserActivatedSkill(const Skills& skill) const {
    const UserSkillData* record = Skill_select_panel::Record(skill.skillListIndex);
    return record && record->isActivated != 0;
}

// The same image shows the symbols and the skill icon. Going back to native size undoes the fixed
// IconSize that an equipped skill left on it.
void Skill_slot_object::SetSymbol(const std::string& sprite) {
    Image* symbol = skillImage.Get();
    if (!symbol) return;
    symbol->sprite = sprite;
    symbol->SetNativeSize();
}

void Skill_slot_object::HideFrame() {
    if (SkeletonAnimator* frame = slotImage.Get()) frame->gameObject().SetActive(false);
    if (GameObject* button = unequipButton.Get()) button->SetActive(false);
}

// Leaves the unequip button alone, unlike HideFrame, so a caller has to switch the button itself
// after showing the frame.
void Skill_slot_object::ShowFrame(const char* skin, const char* animation, bool loop) {
    SkeletonAnimator* frame = slotImage.Get();
    if (!frame) return;
    frame->gameObject().SetActive(true);
    frame->skin = skin;
    frame->SetAnimation(0, animation, loop);
    UIManager::SetRectSize(FrameWidthLimit, FrameHeightLimit, RectTransform::Of(frame->gameObject()));
}

// Tests the looks in order: locked, empty, skill without a name, equipped. The cell is reused, so
// each branch sets the background, frame, button, symbol and red dot again; a part left out would
// keep the look of the previous skill. The highlight is cleared in all cases.
void Skill_slot_object::InitializeObject(int slotIndex, int skillIndex) {
    SlotIndex = slotIndex;
    SkillIndex = skillIndex;
    if (GameObject* select = selectObject.Get()) select->SetActive(false);
    Image* shadow = shadowImage.Get();
    GameObject* alarm = alarmSpine.Get();
    TextMeshPro_OutlineObject* condition = levelConditionText.Get();
    if (IsLockedSlot()) {
        if (shadow) shadow->sprite = slotSpriteList[0];
        HideFrame();
        SetSymbol(statusSpriteList[0]);
        if (alarm) alarm->SetActive(false);
        // With an open stage string of "10" and untranslated words this reads "STAGE 10" with
        // "OPEN" on the line below.
        if (condition)
            condition->SetText(LanguageManager::TranslateSingleWord("STAGE") +
                               Formatter::Format(" {0}\n", {UnlockPop::GetOpenStageString(SlotUnlock(SlotIndex))}) +
                               LanguageManager::TranslateSingleWord("OPEN"));
        return;
    }
    if (condition) condition->SetText("");
    const SkillManager* manager = Skill_select_panel::Manager();
    // An index of -1 and a missing manager both give nullptr here and so end in the empty look.
    Skills* skill = skillIndex == -1 || !manager ? nullptr : manager->GetSkill(skillIndex);
    // A skill that is not owned, or has no class to cast it, shows as an empty slot.
    if (!skill || !IsUserActivatedSkill(*skill)) {
        // Drops the refused index, so a later tap treats the slot as empty. InitializeObject(2,
        // 40) with skill 40 not activated leaves SlotIndex at 2 and SkillIndex at -1.
        SkillIndex = -1;
        if (shadow) {
            shadow->sprite = slotSpriteList[1];
            // Tests the argument, not the field that was just reset, so the resize happens when a
            // given skill was refused and not when the slot was empty from the start.
            if (skillIndex != -1) shadow->SetNativeSize();
        }
        HideFrame();
        SetSymbol(statusSpriteList[1]);
        if (alarm) alarm->SetActive(true);
        return;
    }
    if (shadow) shadow->sprite = slotSpriteList[1];
    if (skill->NameTranslate().empty()) {
        // A skill whose translated name is empty also counts as no skill, but it keeps a frame:
        // the default skin, idling at once without the opening.
        SkillIndex = -1;
        ShowFrame("default", "idle", true);
        if (GameObject* button = unequipButton.Get()) button->SetActive(false);
        SetSymbol(statusSpriteList[1]);
        if (alarm) alarm->SetActive(true);
        return;
    }
    // Skins are named by the grade in lower case, so a grade "Epic" selects "epic". "start" does
    // not loop; the completion handler from Template moves on to "idle".
    ShowFrame(Lower(skill->GetSkillData().grade).c_str(), "start", false);
    if (GameObject* button = unequipButton.Get()) button->SetActive(true);
    if (Image* icon = skillImage.Get()) {
        icon->sprite = Skill_Object::SkillIcon(skill->skillListIndex);
        icon->rectTransform().sizeDelta = {IconSize, IconSize};
    }
    if (alarm) alarm->SetActive(false);
}

// A toggle of 1 lights an unlocked slot. Other values, such as the 0 and 2 passed to the panel's
// mount mode, turn the highlight off.
void Skill_slot_object::SetMountMode(int toggle) {
    if (GameObject* select = selectObject.Get()) select->SetActive(toggle == 1 && !IsLockedSlot());
}

// Cards are looked up by the converted index, not by SkillIndex itself. The -1 test comes first,
// so an empty slot is never converted.
Skill_Object* Skill_slot_object::GetSkillObject() const {
    const Skill_select_panel* panel = Skill_select_panel::Instance();
    const DBManager* db = DBManager::Instance();
    if (!panel || !db || SkillIndex == -1) return nullptr;
    return panel->Card(db->GetConvertSkillIndex(SkillIndex));
}

// In the panel's Mount state the tap puts the picked skill into this slot. In other states an
// empty slot becomes the target for mounting and a filled one opens its details.
void Skill_slot_object::OnClickSlot() {
    Skill_select_panel* panel = Skill_select_panel::Instance();
    SkillManager* manager = Skill_select_panel::Manager();
    if (!panel || !manager) return;
    if (panel->panelState == Skill_select_panel::PanelState::Mount) {
        const int picked = panel->currentSelectSkillIndex;
        // A locked slot or a missing pick ends the tap here, and the panel stays in its Mount
        // state.
        if (IsLockedSlot() || picked == -1) return;
        // Kept before SkillIndex is overwritten, because the removal and the card refresh below
        // both need the old skill.
        const int previous = SkillIndex;
        SkillIndex = picked;
        // The skill this slot held leaves it first; an empty slot has nothing to remove.
        if (const int held = previous == -1 ? -1 : manager->IsUsingSkill(previous); held != -1) {
            // A skill of -1 empties the slot. The slot number comes from the manager, which knows
            // where the old skill really sits.
            manager->ChangeSkillSlot(CurrentPreset(), held, -1, true);
            // Redraws the card of the removed skill, after the manager has changed, so that the
            // card is drawn from the new state. The search stops at the first match.
            for (const ObjectRef<Skill_Object>& ref : panel->skillObjectList) {
                Skill_Object* card = ref.Get();
                if (!card || card->skillIndex != previous) continue;
                card->InitializeObject();
                break;
            }
        }
        manager->ChangeSkillSlot(CurrentPreset(), SlotIndex, picked, true);
        InitializeObject(SlotIndex, picked);
        // The picked card is redrawn while the panel still refers to it; ClearSelection has to
        // come after this.
        if (Skill_Object* card = panel->currentSelectSkillObject.Get()) card->InitializeObject();
        panel->SetSkillMountMode(0);
        panel->ClearSelection();
        return;
    }
    if (IsLockedSlot()) return;
    if (SkillIndex == -1) {
        panel->currentSelectSkillObject = nullptr;
        panel->currentSelectSkillIndex = -1;
        // Leaves the slot number with the panel and clears any earlier pick, so a skill chosen
        // next can be matched to this slot.
        panel->currentSelectSkillSlot = SlotIndex;
        panel->SetSkillMountMode(2);
        return;
    }
    Skill_Object* card = GetSkillObject();
    panel->currentSelectSkillObject = card;
    // The arrows go on from the shown skill.
    if (card) panel->currentSkillListIndex = card->index;
    panel->SetVisibleInfoPanel(1);
    AlarmRed::Check();
}

// Asks the manager for the slot instead of using SlotIndex, and stops if the skill is not
// equipped. A missing panel skips just the card list refresh; the slot is still emptied and
// redrawn.
void Skill_slot_object::OnClickUnequipButton() {
    Skill_select_panel* panel = Skill_select_panel::Instance();
    SkillManager* manager = Skill_select_panel::Manager();
    if (!manager || SkillIndex == -1) return;
    const int slot = manager->IsUsingSkill(SkillIndex);
    if (slot == -1) return;
    manager->ChangeSkillSlot(CurrentPreset(), slot, -1, true);
    if (panel) panel->InitializeObjectList();
    InitializeObject(SlotIndex, -1);
}
