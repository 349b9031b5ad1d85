#include "growth/RelicPanel.h"

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "growth/Library_panel.h"
#include "growth/RelicPop.h"
#include "ui/Bottom_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "relicPanel";
constexpr const char* Unavailable = "Currently unavailable.";
constexpr int SortOrder = 50;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, RelicPanel::Template);

template <typename Action>
void AddButton(const char* name, GameObject& parent, const char* label, RelicPanel& panel, Action action) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& face = object.AddComponent<Image>();
    face.sprite = "library_tab";
    UiLayout::Place(face.rectTransform(), std::string("RelicPanel.") + name);
    RichText& text = GameObject::Create("label", &object).AddComponent<RichText>();
    text.raycastTarget = false;
    text.text = label;
    UiLayout::Stretch(text.rectTransform());
    object.AddComponent<Button>().onClick.AddListener([self = ObjectRef<RelicPanel>(&panel), action] {
        if (RelicPanel* shown = self.Get()) action(*shown);
    });
}

// The library panel, created on first use.
Library_panel* Library() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* library = holder ? holder->libraryPanel() : nullptr;
    return library ? library->GetComponent<Library_panel>() : nullptr;
}
}  // namespace

void RelicPanel::Template(GameObject& root) {
    RelicPanel& panel = root.AddComponent<RelicPanel>();
    panel.type = PopupType::BottomPopup;
    UiLayout::Place(panel.rectTransform(), "RelicPanel.root");
    GameObject& body = GameObject::Create("panelRect", &root);
    Image& background = body.AddComponent<Image>();
    background.sprite = "library_background";
    UiLayout::Place(background.rectTransform(), "RelicPanel.panelRect");
    panel.panelRect = &background.rectTransform();
    AddButton("puppyButton", body, "Puppy", panel, [](RelicPanel& p) { p._OnClickPuppy(); });
    AddButton("equipButton", body, "Equipment", panel, [](RelicPanel& p) { p._OnClickEquip(); });
    AddButton("skillButton", body, "Skill", panel, [](RelicPanel& p) { p._OnClickSkill(); });
    AddButton("mateButton", body, "Mate", panel, [](RelicPanel& p) { p._OnClickMate(); });
    AddButton("relicButton", body, "Relic", panel, [](RelicPanel&) { _OnClickRelic(); });
    // The stock of relic goods opens from the tab.
    AddButton("relicPopButton", body, "Relic Goods", panel, [](RelicPanel&) { RelicPop::_OnClickRelic(); });
    root.SetActive(false);
}

void RelicPanel::_OnClickRelic() {
    UIManager* root = UIManager::Instance();
    GameManager* manager = GameManager::Instance();
    if (manager && !manager->IsNormalPlay()) {
        if (root) root->SetVisibleSimpleNotice(Unavailable);
        return;
    }
    UIManager::lastLibraryPanel = LibraryBarIndex;
    PopupRef* registry = PopupRef::inst();
    auto* panel = registry ? registry->Get<RelicPanel>(PopupName) : nullptr;
    if (!panel) return;
    Bottom_panel* bar = root ? root->bottom_panel() : nullptr;
    if (panel->gameObject().activeSelf()) {
        if (root) root->active_bottom_panel = nullptr;
        panel->gameObject().SetActive(false);
        if (bar) bar->On_button_setting(Bottom_panel::UpgradeButton);
        return;
    }
    if (root) {
        if (GameObject* open = root->active_bottom_panel.Get()) open->SetActive(false);
    }
    panel->Show(SortOrder);
    if (root) root->active_bottom_panel = &panel->gameObject();
    if (bar) bar->On_button_setting(Bottom_panel::LibraryButton);
}

void RelicPanel::Show(int sortOrder) {
    Popups::Show(sortOrder);
    MainCanvasRef* holder = MainCanvasRef::instance();
    if (GameObject* middle = holder ? holder->middleParent.Get() : nullptr) gameObject().SetParent(middle, false);
}

void RelicPanel::_OnClickSkill() {
    if (UIManager* root = UIManager::Instance()) root->OnClickSkillPanel();
}

void RelicPanel::_OnClickMate() {
    if (UIManager* root = UIManager::Instance()) root->OnClickMatePanel();
}

void RelicPanel::_OnClickPuppy() {
    if (UIManager* root = UIManager::Instance()) root->OnLibraryPanel();
    if (Library_panel* library = Library()) library->OnClickMenuButton(0);
}

void RelicPanel::_OnClickEquip() {
    if (UIManager* root = UIManager::Instance()) root->OnLibraryPanel();
    if (Library_panel* library = Library()) library->OnClickMenuButton(1);
}

void RelicPanel::Update() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    RectTransform* canvas = holder ? holder->canvasRect.Get() : nullptr;
    RectTransform* body = panelRect.Get();
    if (!canvas || !body) return;
    const float height = canvas->rect().height;
    if (height == screensize) return;
    screensize = height;
    body->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height / 2.0f);
}
