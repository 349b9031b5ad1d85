/*
 * Builds a skill card, fills it from the player's record and answers its taps. The two
 * InitializeObject overloads lead to Refresh, which reads the skill, its record and its slot, and
 * redraws the widgets. Taps work through the shared Skill_select_panel, whose state and selected
 * slot decide whether details open or a skill is equipped. Equipping and unequipping change the
 * SkillManager first and redraw afterwards, because the card reads its equipped state back from
 * there.
 */
#include "skills/screen/Skill_Object.h"

#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/UserSkillData.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "skills/SkillManager.h"
#include "skills/Skills.h"
#include "skills/screen/Skill_select_panel.h"
#include "ui/AlarmRed.h"
#include "ui/ReinforceResultObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* FullLevelFormat = "Lv {0}";
constexpr const char* QuickLevelFormat = "Lv.{0}";
constexpr const char* StockFormat = "{0} / {1}";
// Item type of skills in the shared picture lists.
constexpr int SkillItemType = 3;

Image& AddImage(const char* name, GameObject& parent) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    // The pictures lie over the frame that carries the button, so they must not catch the taps
    // meant for it.
    image.raycastTarget = false;
    UiLayout::Place(image.rectTransform(), std::string("Skill_Object.") + name);
    return image;
}

TextMeshPro_OutlineObject& AddText(const char* name, GameObject& parent) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), std::string("Skill_Object.") + name);
    return text;
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& widget, const std::string& value) {
    if (TextMeshPro_OutlineObject* text = widget.Get()) text->SetText(value);
}

int CurrentPreset() {
    return Data::pbData.newUserInfo.currentPresetIndex;
}
}  // namespace

void Skill_Object::Template(GameObject& root) {
    root.name = "Skill_Object";
    Skill_Object& card = root.AddComponent<Skill_Object>();
    Image& frame = root.AddComponent<Image>();
    UiLayout::Place(frame.rectTransform(), "Skill_Object");
    root.AddComponent<Button>();
    card.backgroundImage = &frame;
    card.skillImage = &AddImage("skillImage", root);
    Image& bar = AddImage("stockValueImage", root);
    // The bar shows progress by its filled share of the width, which Refresh sets through
    // SetFillAmount.
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    card.stockValueImage = &bar;
    card.stockValueText = &AddText("stockValueText", root);
    card.levelText = &AddText("levelText", root);
    Image& tag = AddImage("isUsingImage", root);
    tag.gameObject().SetActive(false);
    card.isUsingImage = &tag;
    // The text is a child of the tag image, so hiding the tag hides the text with it.
    card.isUsingText = &AddText("isUsingText", tag.gameObject());
    Image& marker = AddImage("isCanLevelupObject", root);
    marker.sprite = "skill_card_levelup";
    marker.gameObject().SetActive(false);
    card.isCanLevelupObject = &marker.gameObject();
}

void Skill_Object::Start() {
    Image* frame = backgroundImage.Get();
    Button* button = frame ? frame->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The listener holds a reference object rather than a bare this, and looks the card up at each
    // click; if the card is gone by then, the click does nothing.
    button->onClick.AddListener([self = ObjectRef<Skill_Object>(this)] {
        if (Skill_Object* card = self.Get()) card->OnClickInfo();
    });
}

std::string Skill_Object::GradeSprite(int gradeIndex) {
    return ReinforceResultObject::GradeSprite(gradeIndex);
}

std::string Skill_Object::SkillIcon(int skillListIndex) {
    return ReinforceResultObject::ItemSprite(SkillItemType, -1, skillListIndex);
}

Skills* Skill_Object::GetSkill() const {
    SkillManager* manager = Skill_select_panel::Manager();
    // The manager is asked with skillIndex, while the player's records are found by
    // skillListIndex; the two numbers are not interchangeable.
    return manager ? manager->GetSkill(skillIndex) : nullptr;
}

bool Skill_Object::IsUserActivatedSkill() const {
    // A skill without a record counts as not activated, the same as one whose flag is 0.
    const UserSkillData* record = Skill_select_panel::Record(skillListIndex);
    return record && record->isActivated != 0;
}

void Skill_Object::InitializeObject(int newIndex, int newSkillIndex) {
    // Both numbers are stored before the refresh, which reads skillIndex to find the skill; index
    // is kept for OnClickInfo, which hands it to the panel.
    index = newIndex;
    skillIndex = newSkillIndex;
    Refresh(true);
}

void Skill_Object::InitializeObject() {
    Refresh(false);
}

void Skill_Object::Refresh(bool full) {
    Skills* skill = GetSkill();
    // Taken from the skill before the checks below, so record lookups use the right row even when
    // the card is not redrawn.
    if (skill) skillListIndex = skill->skillListIndex;
    // A skill without a class or a name is not shown: the card stays as it was.
    if (!skill || skill->NameTranslate().empty()) return;
    const Skill_select_panel* panel = Skill_select_panel::Instance();
    if (!panel) return;
    if (Image* frame = backgroundImage.Get()) frame->sprite = GradeSprite(skill->GetSkillData().gradeIndex);
    if (Image* icon = skillImage.Get()) icon->sprite = SkillIcon(skillListIndex);
    const UserSkillData* record = Skill_select_panel::Record(skillListIndex);
    // Without a record the level and the stock count as 0, and the cost is that of level 0.
    const int level = record ? record->level : 0;
    const int stock = record ? record->stock : 0;
    const int cost = Skill_select_panel::LevelUpCost(level);
    const std::string copies = Formatter::Format(StockFormat, {stock, cost});
    // Hidden up front, because the branch for skills not yet activated returns before the marker
    // is decided.
    if (GameObject* marker = isCanLevelupObject.Get()) marker->SetActive(false);
    if (!IsUserActivatedSkill()) {
        SetText(levelText, "");
        // A full refresh shows the translated "Unknown" here, a quick one the copies, such as "2 /
        // 5".
        SetText(stockValueText, full ? LanguageManager::TranslateSingleWord("Unknown") : copies);
        if (Image* bar = stockValueImage.Get()) {
            bar->sprite = panel->skillObjectStockSpriteList[1];
            // The bar is drawn full with the second sprite, whatever the stock, so its length says
            // nothing about copies on such a card.
            bar->SetFillAmount(1.0f);
        }
        if (Image* tag = isUsingImage.Get()) tag->sprite = panel->isUsingSpriteList[1];
        SetText(isUsingText, "");
        return;
    }
    SetText(levelText, Formatter::Format(full ? FullLevelFormat : QuickLevelFormat, {level}));
    // Only a full refresh replaces the copies with "Max" at the highest level; a quick one keeps
    // showing stock and cost.
    SetText(stockValueText, full && level >= Skill_select_panel::MaxLevel ? std::string("Max") : copies);
    if (Image* bar = stockValueImage.Get()) {
        bar->sprite = panel->skillObjectStockSpriteList[0];
        // Both numbers are converted before the division: 3 copies of 4 fill 0.75 of the bar,
        // where whole numbers would give 0.
        bar->SetFillAmount(static_cast<float>(stock) / static_cast<float>(cost));
    }
    // The marker shows what the level-up-all button would raise.
    if (GameObject* marker = isCanLevelupObject.Get())
        marker->SetActive(record && Skill_select_panel::CanLevelUp(*record));
    const SkillManager* manager = Skill_select_panel::Manager();
    // IsUsingSkill gives the slot that holds the skill, or -1 when it is in none.
    const bool equipped = manager && manager->IsUsingSkill(skillIndex) != -1;
    if (Image* tag = isUsingImage.Get()) {
        tag->gameObject().SetActive(equipped);
        if (equipped) tag->sprite = panel->isUsingSpriteList[0];
    }
    // Set whether or not the skill is equipped; the text is seen only while its parent tag is
    // active.
    SetText(isUsingText, LanguageManager::TranslateSingleWord(full ? "Equip" : "Using"));
}

void Skill_Object::OnClickInfo() {
    Skill_select_panel* panel = Skill_select_panel::Instance();
    if (!panel) return;
    if (panel->panelState == Skill_select_panel::PanelState::Base) {
        panel->currentSelectSkillObject = this;
        panel->currentSelectSkillIndex = skillIndex;
        // Details opened from a card belong to no slot, and -1 clears a slot chosen earlier.
        panel->currentSelectSkillSlot = -1;
        panel->currentSkillListIndex = index;
        panel->SetVisibleInfoPanel(1);
        AlarmRed::Check();
        return;
    }
    SkillManager* manager = Skill_select_panel::Manager();
    const UserSkillData* record = Skill_select_panel::Record(skillListIndex);
    // The slot is -1 when mounting was started from a card instead of a slot; the tap then changes
    // nothing. It also changes nothing for a skill at level 0 or one already in a slot, so a skill
    // is not equipped twice from here.
    const int slot = panel->currentSelectSkillSlot;
    // Only a skill with a class can take a slot.
    if (!manager || !record || record->level <= 0 || slot == -1 || manager->IsUsingSkill(skillIndex) != -1 ||
        !GetSkill())
        return;
    // The slot is changed before the card and the slot object are redrawn; in the other order the
    // card would still show itself as not equipped.
    manager->ChangeSkillSlot(CurrentPreset(), slot, skillIndex, true);
    InitializeObject(index, skillIndex);
    panel->InitializeSlotObject(slot, skillIndex);
    // Mount mode and the selection end only after a successful equip; a refused tap returns
    // earlier and leaves both as they were, so another card can be tapped.
    panel->SetSkillMountMode(0);
    panel->ClearSelection();
}

void Skill_Object::OnClickMountButton() {
    Skill_select_panel* panel = Skill_select_panel::Instance();
    SkillManager* manager = Skill_select_panel::Manager();
    if (!panel || !manager) return;
    const int slot = manager->IsUsingSkill(skillIndex);
    // The button works as a switch. A skill in no slot is remembered as the selection and mount
    // mode starts, with the slot still to be chosen; an equipped one is taken out at once.
    if (slot == -1) {
        panel->currentSelectSkillObject = this;
        panel->currentSelectSkillIndex = skillIndex;
        panel->currentSelectSkillSlot = -1;
        panel->SetSkillMountMode(1);
        return;
    }
    // Skill -1 empties the slot. The slot number was read beforehand, since after this change the
    // manager could no longer tell where the skill had been.
    manager->ChangeSkillSlot(CurrentPreset(), slot, -1, true);
    panel->InitializeSlotObject(slot, -1);
    InitializeObject(index, skillIndex);
    AlarmRed::Check();
}
