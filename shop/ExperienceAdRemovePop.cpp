/*
 * Builds the trial pop-up with two panels of the same layout and opens the one that fits the
 * player's login day. Template creates both hidden, and Show opens one and hides the other. Either
 * button closes the panel, and Update hides the whole pop-up once that panel is inactive.
 */
#include "shop/ExperienceAdRemovePop.h"

#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/LanguageManager.h"
#include "engine/ui/Image.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UiLayout.h"

namespace {
// Initialising this constant is what registers the pop-up's name and builder; its value is not
// read.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(ExperienceAdRemovePop::Name, ExperienceAdRemovePop::Template);

constexpr const char* InfoText = "3 days without advertisements";

// The reward pop-up's kind for a picture of its own.
constexpr int32_t PictureItemType = 99;

GameObject& Panel(GameObject& root, const std::string& name, ExperienceAdRemovePop& pop) {
    Image& frame = GameObject::Create(name, &root).AddComponent<Image>();
    frame.sprite = "popup_box";
    UiLayout::Place(frame.rectTransform(), "ExperienceAdRemovePop.panel");
    GameObject& panel = frame.gameObject();
    RichText& text = GameObject::Create("infoText", &panel).AddComponent<RichText>();
    UiLayout::Place(text.rectTransform(), "ExperienceAdRemovePop.infoText");
    text.text = InfoText;
    pop.infoTexts.push_back(&text);
    // The buttons hold a reference that is looked up at each click, so a click after the pop-up is
    // gone does nothing.
    const ObjectRef<ExperienceAdRemovePop> self(&pop);
    const auto button = [&panel](const char* buttonName, const char* sprite) -> Button& {
        Image& image = GameObject::Create(buttonName, &panel).AddComponent<Image>();
        image.sprite = sprite;
        UiLayout::Place(image.rectTransform(), std::string("ExperienceAdRemovePop.") + buttonName);
        return image.gameObject().AddComponent<Button>();
    };
    button("getButton", "green_button").onClick.AddListener([self] {
        if (ExperienceAdRemovePop* live = self.Get()) live->_OnClickGetButton();
    });
    button("closeButton", "close_button").onClick.AddListener([self] {
        if (ExperienceAdRemovePop* live = self.Get()) live->_OnClickCloseButton();
    });
    panel.SetActive(false);
    return panel;
}
}  // namespace

void ExperienceAdRemovePop::Template(GameObject& root) {
    ExperienceAdRemovePop& pop = root.AddComponent<ExperienceAdRemovePop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    pop.beforePanel = &Panel(root, "beforePanel", pop);
    pop.afterPanel = &Panel(root, "afterPanel", pop);
}

// Login day 1 gives beforePanel, day 2 and later afterPanel. The day is read anew at each call.
GameObject* ExperienceAdRemovePop::ShownPanel() const {
    return Data::pbData.newUserInfo.loginDay > 1 ? afterPanel.Get() : beforePanel.Get();
}

void ExperienceAdRemovePop::Show(int sortOrder) {
    Popups::Show(sortOrder);
    // Translates from the English constant and not from the text on screen, so reopening never
    // translates a translation.
    for (const ObjectRef<RichText>& text : infoTexts)
        if (RichText* live = text.Get()) live->text = LanguageManager::TranslateSingleWord(InfoText);
    GameObject* shown = ShownPanel();
    GameObject* other = shown == afterPanel.Get() ? beforePanel.Get() : afterPanel.Get();
    if (other) other->SetActive(false);
    PopupPanel::Open(shown, PanelScale);
}

void ExperienceAdRemovePop::Update() {
    if (state != PopupState::Show) return;
    // Close acts on the panel only. Waiting until it is inactive keeps the pop-up up while the
    // panel is still showing.
    GameObject* shown = ShownPanel();
    if (shown && !shown->activeSelf()) Hide();
}

void ExperienceAdRemovePop::Close() {
    PopupPanel::Close(ShownPanel(), PanelScale);
}

void ExperienceAdRemovePop::_OnClickGetButton() {
    Close();
    if (GameManager* manager = GameManager::Instance()) manager->GetExperienceAdRemove();
    // The reward row carries its own picture, itemSprite, with an amount of 1.
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(PictureItemType, -1, 0, 0, 1, false, itemSprite)});
}

void ExperienceAdRemovePop::_OnClickCloseButton() {
    Close();
}
