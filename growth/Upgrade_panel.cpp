/*
 * Builds the upgrade view in code and keeps its rows, step selector and effect pools working
 * together. Building only creates and links the objects; the first start applies the saved step,
 * which fills in the rows. A step choice sets the purchase size shared by the rows and then
 * refreshes them, as costs depend on it. Effects are lent to a row on a purchase and wait in a
 * queue between uses.
 */
#include "growth/Upgrade_panel.h"

#include <string>

#include "data/Data.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "growth/UpgradeBoxFx.h"
#include "growth/UpgradeFx.h"
#include "growth/Upgrade_object.h"
#include "ui/MainCanvasRef.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
// Levels per purchase, by selector button. The save keeps the position in this table and not the
// number, so reordering the entries changes what a stored choice means.
const int StepUnits[Upgrade_panel::StepCount] = {1, 5, 10, 50, 100};
// The rows' icons, by upgrade.
const char* const RowIcons[Upgrade_object::UpgradeCount] = {
    "upgrade_attack", "upgrade_attack_speed", "upgrade_critical_damage", "upgrade_critical_percent",
    "upgrade_life",   "upgrade_attack_plus",  "upgrade_life_plus"};

TextMeshPro_OutlineObject& Label(GameObject& parent, const std::string& name, const std::string& layoutKey) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), layoutKey);
    return text;
}

// Creates one row with its parts and links them to its Upgrade_object. No name, level or value is
// written here; the texts stay unset until the panel's first refresh.
void BuildRow(Upgrade_panel& panel, GameObject& content, int index, float rowStep) {
    GameObject& rowObject = GameObject::Create("upgradeObject" + std::to_string(index), &content);
    Image& background = rowObject.AddComponent<Image>();
    background.sprite = "upgrade_row";
    UiLayout::Place(background.rectTransform(), "Upgrade_panel.row");
    // Rows are stacked downward from the shared layout position: with a step of 100, row 2 sits
    // 200 below row 0.
    background.rectTransform().anchoredPosition.y -= rowStep * static_cast<float>(index);
    Upgrade_object& row = rowObject.AddComponent<Upgrade_object>();
    row.upgradeIndex = index;
    Image& icon = UiLayout::AddPlaced<Image>(rowObject, "upgradeImage", "Upgrade_object.upgradeImage");
    icon.sprite = RowIcons[index];
    row.upgradeImage = &icon;
    row.upgradeNameText = &Label(rowObject, "upgradeNameText", "Upgrade_object.upgradeNameText");
    row.upgradeLevelText = &Label(rowObject, "upgradeLevelText", "Upgrade_object.upgradeLevelText");
    row.upgradeBeforeValueText = &Label(rowObject, "upgradeBeforeValueText", "Upgrade_object.upgradeBeforeValueText");
    row.upgradeAfterValueText = &Label(rowObject, "upgradeAfterValueText", "Upgrade_object.upgradeAfterValueText");
    Image& buttonImage = UiLayout::AddPlaced<Image>(rowObject, "upgradeButton", "Upgrade_object.upgradeButton");
    buttonImage.sprite = row.upgradeButtonImageList[0];
    Button& button = buttonImage.gameObject().AddComponent<Button>();
    // The listeners hold an ObjectRef and look it up on each event, so one that fires after the
    // row is gone does nothing.
    const ObjectRef<Upgrade_object> self(&row);
    button.onPointerDown.AddListener([self] {
        if (Upgrade_object* live = self.Get()) live->PointerDownUpgrade();
    });
    button.onPointerUp.AddListener([self] {
        if (Upgrade_object* live = self.Get()) live->PointerUpUpgrade();
    });
    row.upgradeButton = &button;
    row.upgradeCostText = &Label(buttonImage.gameObject(), "upgradeCostText", "Upgrade_object.upgradeCostText");
    // The half-transparent black cover starts out visible; UpgradeObjectSetting hides it on the
    // first refresh.
    GameObject& cover = GameObject::Create("coverImage", &rowObject);
    cover.AddComponent<Image>().color = Color::black().WithAlpha(0.5f);
    UiLayout::Stretch(RectTransform::Of(cover));
    row.coverImage = &cover;
    // Rows are appended in index order, so the position in upgradeObject equals upgradeIndex.
    // Build relies on this when it picks the tutorial targets.
    panel.upgradeObject.emplace_back(&row);
}
}  // namespace

void Upgrade_panel::Build(GameObject& home, GameObject& content) {
    Upgrade_panel& panel = home.AddComponent<Upgrade_panel>();
    UiLayout::Place(panel.rectTransform(), "Upgrade_panel.panelRect");
    // The panel grows upward from the bottom bar when the canvas height changes.
    panel.rectTransform().pivot = {0.5f, 0.0f};
    panel.panelRect = &panel.rectTransform();
    // The scroll list is looked up on the content's parent and may be absent; Start checks for
    // that before scrolling.
    ScrollRect* list = content.parent() ? content.parent()->GetComponent<ScrollRect>() : nullptr;
    if (list) {
        UiLayout::Place(list->rectTransform(), "Upgrade_panel.scrollbar");
        list->gameObject().AddComponent<RectMask2D>();
        panel.scrollbar = list;
    }
    UiLayout::Place(RectTransform::Of(content), "Upgrade_panel.content");

    // A missing or empty layout entry gives a step of 0, which puts the rows at one and the same
    // position.
    const std::optional<std::vector<float>> step = UiLayout::Values("Upgrade_panel.rowStep");
    const float rowStep = step && !step->empty() ? step->front() : 0.0f;
    for (int index = 0; index < Upgrade_object::UpgradeCount; ++index) BuildRow(panel, content, index, rowStep);
    if (!panel.upgradeObject.empty()) {
        Upgrade_object* attack = panel.upgradeObject.front().Get();
        panel.atkTutoTarget = &attack->upgradeButton->gameObject();
    }
    // Row 4 is the life upgrade; the size check keeps the index within the list.
    if (panel.upgradeObject.size() > 4) panel.hpTutoTarget = &panel.upgradeObject[4]->upgradeButton->gameObject();
    GameObject& burrow = GameObject::Create("burrowStrikeTarget", &home);
    UiLayout::Place(RectTransform::Of(burrow), "Upgrade_panel.burrowStrikeTarget");
    panel.burrowStrikeTarget = &burrow;

    GameObject& selector = GameObject::Create("uu_buttons", &home);
    UiLayout::Place(RectTransform::Of(selector), "Upgrade_panel.uu_buttons");
    const ObjectRef<Upgrade_panel> self(&panel);
    for (int idx = 0; idx < StepCount; ++idx) {
        Image& image = UiLayout::AddPlaced<Image>(selector, "uu_button" + std::to_string(idx),
                                                  "Upgrade_panel.uu_button" + std::to_string(idx));
        image.sprite = panel.uu_onoff[0];
        Button& button = image.gameObject().AddComponent<Button>();
        // idx is captured by value, so each button keeps its own step after the loop has moved on.
        button.onClick.AddListener([self, idx] {
            if (Upgrade_panel* live = self.Get()) live->_OnClickUUBtn(idx);
        });
        Label(image.gameObject(), "label", "Upgrade_panel.uu_label").SetText("x" + std::to_string(StepUnits[idx]));
        panel.uu_buttons.emplace_back(&button);
    }

    GameObject& fxParent = GameObject::Create("upgradeFxParent", &home);
    UiLayout::Stretch(RectTransform::Of(fxParent));
    panel.parent = &fxParent;
    // This parent lies inside the scrolled content, so the box effects move with the rows. The
    // parent of the icon effects hangs on the home view and does not scroll.
    GameObject& boxParent = GameObject::Create("upgradeBoxFxParent", &content);
    UiLayout::Stretch(RectTransform::Of(boxParent));
    panel.boxParent = &boxParent;
}

// Scrolls to the top, where 1 is the upper end, then passes -1 to apply the saved step without
// writing the save again. That call also does the first refresh of the rows.
void Upgrade_panel::Start() {
    if (ScrollRect* list = scrollbar.Get()) list->SetVerticalNormalizedPosition(1.0f);
    _OnClickUUBtn(-1);
}

void Upgrade_panel::Update() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    const RectTransform* canvas = holder ? holder->canvasRect.Get() : nullptr;
    RectTransform* rect = panelRect.Get();
    if (!canvas || !rect) return;
    const float height = canvas->rect().height;
    // The exact comparison is enough, as the stored number is a copy of the last height seen.
    // screensize starts at 0, so the first real height passes: 1920 sets the panel to 960.
    if (height == screensize) return;
    screensize = height;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * 0.5f);
}

void Upgrade_panel::Initialize_upgrade_panel() {
    for (const ObjectRef<Upgrade_object>& row : upgradeObject) {
        if (Upgrade_object* live = row.Get()) live->UpgradeObjectSetting();
    }
}

// The lighter refresh: it updates costs and buttons but leaves the name, level and value texts as
// they are, which suits a change of gold alone.
void Upgrade_panel::InitializeUpgradeCost() {
    for (const ObjectRef<Upgrade_object>& row : upgradeObject) {
        if (Upgrade_object* live = row.Get()) live->CheckUpgradeCost();
    }
}

void Upgrade_panel::_OnClickUUBtn(int idx) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (idx == -1) {
        idx = user.currentUuIndex;
    } else {
        user.currentUuIndex = idx;
        Data::SaveLocal();
    }
    // The unit has to change before the rows are refreshed, because they compute cost and gained
    // levels from it.
    ChangeUpUnit(idx);
    ChangeSelectBtn(idx);
    Initialize_upgrade_panel();
}

// An index outside the table, for instance from the save, leaves the unit as it was.
void Upgrade_panel::ChangeUpUnit(int idx) {
    if (idx >= 0 && idx < StepCount) Upgrade_object::upgradeUnit = StepUnits[idx];
}

// Sets the sprite of every live button, so the earlier choice is cleared in the same pass. An
// index that matches none leaves them all unselected.
void Upgrade_panel::ChangeSelectBtn(int idx) {
    for (std::size_t k = 0; k < uu_buttons.size(); ++k) {
        Button* button = uu_buttons[k].Get();
        Image* image = button ? button->GetComponent<Image>() : nullptr;
        if (image) image->sprite = uu_onoff[static_cast<int>(k) == idx ? 1 : 0];
    }
}

// Adds one inactive effect to the queue and returns nothing; GetUpgradeFx takes it from there.
void Upgrade_panel::CreateUpgradeFx() {
    GameObject& made = GameObject::Create("UpgradeFx", parent.Get());
    UpgradeFx& fx = made.AddComponent<UpgradeFx>();
    UiLayout::Place(fx.rectTransform(), "Upgrade_panel.UpgradeFx");
    SkeletonAnimator& graphic = made.AddComponent<SkeletonAnimator>();
    graphic.SetSkeletonData(UpgradeFx::Owner);
    fx.upgradeFxGraphic = &graphic;
    made.SetActive(false);
    upgradeFxSpineQueue.emplace_back(&fx);
}

void Upgrade_panel::CreateUpgradeBoxFx() {
    GameObject& made = GameObject::Create("UpgradeBoxFx", boxParent.Get());
    UpgradeBoxFx& fx = made.AddComponent<UpgradeBoxFx>();
    UiLayout::Place(fx.rectTransform(), "Upgrade_panel.UpgradeBoxFx");
    fx.rectTransform().localScale = {1.22f, 1.1f, 0.0f};
    SkeletonAnimator& graphic = made.AddComponent<SkeletonAnimator>();
    graphic.SetSkeletonData(UpgradeBoxFx::Owner);
    fx.upgradeFxGraphic = &graphic;
    made.SetActive(false);
    upgradeBoxFxSpineQueue.emplace_back(&fx);
}

// Hands out the oldest waiting effect after dropping dead references at the front. The caller gets
// it inactive and out of the queue, and it is not lent again until EnqueueUpgradeFx puts it back.
UpgradeFx& Upgrade_panel::GetUpgradeFx() {
    while (!upgradeFxSpineQueue.empty() && !upgradeFxSpineQueue.front()) upgradeFxSpineQueue.pop_front();
    // Creating on demand guarantees a front element below, so the pool grows to the largest number
    // of effects in use at once.
    if (upgradeFxSpineQueue.empty()) CreateUpgradeFx();
    UpgradeFx& fx = *upgradeFxSpineQueue.front().Get();
    upgradeFxSpineQueue.pop_front();
    return fx;
}

// Works as GetUpgradeFx does, on a separate queue, because the box effects have their own type and
// parent.
UpgradeBoxFx& Upgrade_panel::GetUpgradeBoxFx() {
    while (!upgradeBoxFxSpineQueue.empty() && !upgradeBoxFxSpineQueue.front()) upgradeBoxFxSpineQueue.pop_front();
    if (upgradeBoxFxSpineQueue.empty()) CreateUpgradeBoxFx();
    UpgradeBoxFx& fx = *upgradeBoxFxSpineQueue.front().Get();
    upgradeBoxFxSpineQueue.pop_front();
    return fx;
}

// Switches the effect off and puts it at the back. Hand it back once per use: the queue does not
// look for duplicates, and a second entry would lend one effect to two purchases.
void Upgrade_panel::EnqueueUpgradeFx(UpgradeFx& upgradeFx) {
    upgradeFx.gameObject().SetActive(false);
    upgradeFxSpineQueue.emplace_back(&upgradeFx);
}

void Upgrade_panel::EnqueueUpgradeBoxFx(UpgradeBoxFx& upgradeBoxFx) {
    upgradeBoxFx.gameObject().SetActive(false);
    upgradeBoxFxSpineQueue.emplace_back(&upgradeBoxFx);
}

// Does nothing when either reference is unset or the panel is already in place, so it can be
// called repeatedly.
void Upgrade_panel::ReturnSkillPanel() {
    GameObject* panel = skillpanel.Get();
    GameObject* home = skillpanelParent.Get();
    if (panel && home && panel->parent() != home) panel->SetParent(home);
}
