/*
 * Builds and runs a popup that recommends an upgrade and can lead the player to the matching
 * library page. Initialize shows it and fills in the hint; OnEnable keeps the inner panel closed
 * until Update finds the main camera active. Both buttons end in _OnClickLater, which closes only
 * the inner panel, and Update hides the whole popup once that panel is inactive. currentIndex
 * links the hint shown to the page that Yes opens.
 */
#include "growth/UpgradeTutorialPop.h"

#include "battle/GameManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "growth/Library_panel.h"
#include "ui/Bottom_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// The bottom-menu button of the library group.
constexpr int LibraryButton = 2;

// Registration happens as a side effect of initialising this constant, before anything asks for
// the popup by name; the value itself is not needed.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(UpgradeTutorialPop::PopupName, UpgradeTutorialPop::Template);

// Null while there is no UIManager; the callers then open or close the panel without an animation.
Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

Button& AddButton(const std::string& name, GameObject& parent, const char* label, const std::string& layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    image.sprite = "popup_button";
    UiLayout::Place(image.rectTransform(), layoutKey);
    TextMeshPro_OutlineObject::Create("label", object).SetTextTR(label);
    return object.AddComponent<Button>();
}
}  // namespace

void UpgradeTutorialPop::Template(GameObject& root) {
    UpgradeTutorialPop& pop = root.AddComponent<UpgradeTutorialPop>();
    UiLayout::Stretch(pop.rectTransform());
    GameObject& body = GameObject::Create("panelBG", &root);
    Image& bodyImage = body.AddComponent<Image>();
    bodyImage.sprite = pop.backgrondPanelSpriteList[0];
    UiLayout::Place(bodyImage.rectTransform(), "UpgradeTutorialPop.panelBG");
    pop.panelBG = &body;
    Image& example = GameObject::Create("exampleImage", &body).AddComponent<Image>();
    UiLayout::Place(example.rectTransform(), "UpgradeTutorialPop.exampleImage");
    pop.exampleImage = &example;
    RichText& info = GameObject::Create("infoText", &body).AddComponent<RichText>();
    UiLayout::Place(info.rectTransform(), "UpgradeTutorialPop.infoText");
    pop.infoText = &info;
    const ObjectRef<UpgradeTutorialPop> self(&pop);
    AddButton("yesButton", body, "Yes", "UpgradeTutorialPop.yesButton").onClick.AddListener([self] {
        if (UpgradeTutorialPop* live = self.Get()) live->_OnClickYes();
    });
    AddButton("laterButton", body, "Later", "UpgradeTutorialPop.laterButton").onClick.AddListener([self] {
        if (UpgradeTutorialPop* live = self.Get()) live->_OnClickLater();
    });
    // Built inactive, so the popup stays out of sight until it is shown.
    root.SetActive(false);
}

// Null when the popup registry does not exist, so callers have to check the result.
UpgradeTutorialPop* UpgradeTutorialPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<UpgradeTutorialPop>(PopupName) : nullptr;
}

void UpgradeTutorialPop::Initialize(int index) {
    Show(SortOrder);
    const auto at = static_cast<std::size_t>(index);
    if (index < 0 || at >= infoTextList.size()) {
        Debug::LogError("UpgradeTutorialPop: no hint " + std::to_string(index));
        return;
    }
    // The picture lists may be shorter than the list of texts; a hint without its own picture
    // keeps the one already set.
    if (Image* panel = panelBG ? panelBG->GetComponent<Image>() : nullptr;
        panel && at < backgrondPanelSpriteList.size())
        panel->sprite = backgrondPanelSpriteList[at];
    if (Image* example = exampleImage.Get(); example && at < exampleSpriteList.size())
        example->sprite = exampleSpriteList[at];
    if (RichText* info = infoText.Get()) {
        info->text = LanguageManager::TranslateSingleWord(infoTextList[at]) + "\n" +
                     LanguageManager::TranslateSingleWord("Let's do <size=110><color=white>Upgrade</color></size>!");
    }
    // Remembered for _OnClickYes, which chooses the library page by it.
    currentIndex = index;
}

// Puts the popup back to its waiting state each time it is enabled, so a second showing opens like
// the first.
void UpgradeTutorialPop::OnEnable() {
    isOpen = false;
    if (GameObject* panel = panelBG.Get()) panel->SetActive(false);
}

void UpgradeTutorialPop::Update() {
    GameObject* panel = panelBG.Get();
    if (!panel) return;
    // The inner panel is inactive both before opening and after closing, and isOpen tells the two
    // apart. Without it, Update would hide the popup before it had ever opened.
    if (!isOpen) {
        GameManager* manager = GameManager::Instance();
        GameObject* camera = manager ? manager->mainCamera.Get() : nullptr;
        // Opening is put off, frame by frame, until the main camera is active.
        if (camera && camera->activeInHierarchy()) {
            panel->SetActive(true);
            if (Uianimation_contorller* animations = Animations())
                animations->Play_Panel_animation(&RectTransform::Of(*panel), 1.0f);
            isOpen = true;
        }
    } else if (!panel->activeSelf()) {
        Hide();
    }
}

void UpgradeTutorialPop::_OnClickYes() {
    UIManager* root = UIManager::Instance();
    if (root) {
        // Selects the library group in the bottom menu first; the cases below then open a page
        // within it.
        if (Bottom_panel* bar = root->bottom_panel()) bar->On_button_setting(LibraryButton);
        switch (currentIndex) {
            case 3:
                // The page number is set ahead of OnClickLibraryPanel in each case. Hint 3 uses
                // page 1, hints 0 and 2 use page 0, and hint 2 also presses menu button 1 there.
                // Other hints, such as 1, stop at the library group.
                UIManager::lastLibraryPanel = 1;
                root->OnClickLibraryPanel();
                break;
            case 2:
                UIManager::lastLibraryPanel = 0;
                root->OnClickLibraryPanel();
                if (GameObject* library = root->libraryPanel()) {
                    if (Library_panel* tabs = library->GetComponent<Library_panel>()) tabs->OnClickMenuButton(1);
                }
                break;
            case 0:
                UIManager::lastLibraryPanel = 0;
                root->OnClickLibraryPanel();
                break;
            default:
                break;
        }
    }
    // Yes closes the popup the same way as Later, even when there is no UIManager to navigate
    // with.
    _OnClickLater();
}

// Does not hide the popup itself: that is left to Update, so the exit animation can still be seen.
// Without an animator the panel is switched off directly, which Update picks up in the same way.
void UpgradeTutorialPop::_OnClickLater() {
    GameObject* panel = panelBG.Get();
    if (!panel) return;
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*panel), 1.0f);
    else
        panel->SetActive(false);
}
