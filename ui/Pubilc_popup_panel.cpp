/*
 * Opens and closes a one-button message box through SetVisiblePanel, which either fills the texts
 * and pops the panel in or empties them and shrinks it away. The object stays active during the
 * shrink and is deactivated by the callback at its end. The button's closing listener is added in
 * Start, and callers can add their own actions to the same button.
 */
#include "ui/Pubilc_popup_panel.h"

#include <utility>

#include "data/LanguageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/Image.h"
#include "ui/SoundManager.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr float PopInFrom = 0.3f;
constexpr float PopInSeconds = 0.5f;
constexpr float CloseTo = 0.3f;
constexpr float CloseSeconds = 0.3f;
}  // namespace

void Pubilc_popup_panel::Template(GameObject& root) {
    Pubilc_popup_panel& box = root.AddComponent<Pubilc_popup_panel>();
    UiLayout::Stretch(box.rectTransform());
    GameObject& panel = GameObject::Create("mainPanel", &root);
    Image& background = panel.AddComponent<Image>();
    background.sprite = "popup_box";
    UiLayout::Place(background.rectTransform(), "Pubilc_popup_panel.mainPanel");
    TextMeshPro_OutlineObject& title = TextMeshPro_OutlineObject::Create("titleText", panel);
    UiLayout::Place(title.rectTransform(), "Pubilc_popup_panel.titleText");
    TextMeshPro_OutlineObject& info = TextMeshPro_OutlineObject::Create("infoText", panel);
    UiLayout::Place(info.rectTransform(), "Pubilc_popup_panel.infoText");
    GameObject& buttonObject = GameObject::Create("button", &panel);
    Image& buttonImage = buttonObject.AddComponent<Image>();
    buttonImage.sprite = "popup_button";
    UiLayout::Place(buttonImage.rectTransform(), "Pubilc_popup_panel.button");
    box.mainPanel = &panel;
    box.titleText = &title;
    box.infoText = &info;
    box.button = &buttonObject.AddComponent<Button>();
    // The root itself is inactive, so opening the box has to activate this object and not just the
    // panel inside it.
    root.SetActive(false);
}

void Pubilc_popup_panel::Start() {
    if (Button* closeButton = button.Get()) {
        closeButton->onClick.AddListener([self = ObjectRef<Pubilc_popup_panel>(this)] {
            // For 0 the message and title are not read, so these two strings never appear.
            if (Pubilc_popup_panel* box = self.Get()) box->SetVisiblePanel(0, "", "Error");
        });
    }
}

// The texts are set before the object is activated, so the box does not appear with old ones. Only
// 1 opens it; 0, 2 or -1 all take the closing path below.
void Pubilc_popup_panel::SetVisiblePanel(int toggle, const std::string& message, const std::string& title) {
    if (toggle == 1) {
        if (TextMeshPro_OutlineObject* shownTitle = titleText.Get()) {
            shownTitle->SetText(LanguageManager::TranslateSingleWord(title));
        }
        if (TextMeshPro_OutlineObject* shownInfo = infoText.Get()) {
            shownInfo->SetText(LanguageManager::TranslateSingleWord(message));
        }
        gameObject().SetActive(true);
        PlayPanelanimation();
        return;
    }
    if (TextMeshPro_OutlineObject* shownTitle = titleText.Get()) shownTitle->SetText("");
    if (TextMeshPro_OutlineObject* shownInfo = infoText.Get()) shownInfo->SetText("");
    // The click sound belongs to the closing path, so it is heard also when code closes the box
    // without a tap.
    SoundManager::PlayButtonClick();
    PlayPanelExitAnimation();
}

void Pubilc_popup_panel::SetButtonAction(std::function<void()> action) {
    if (Button* clicked = button.Get()) clicked->onClick.AddListener(std::move(action));
}

// Start adds the closing listener once and does not run again on reopening. After a clear, the
// button closes the box only if a newly added listener does so.
void Pubilc_popup_panel::ClearButtonAction() {
    if (Button* clicked = button.Get()) clicked->onClick.RemoveAllListeners();
}

// The scale is set to 0.3 first, so every opening starts small whatever the last close left
// behind. OutBack overshoots full size a little before settling at 1.
void Pubilc_popup_panel::PlayPanelanimation() {
    GameObject* panel = mainPanel.Get();
    if (!panel) return;
    RectTransform& rect = RectTransform::Of(*panel);
    rect.localScale = Vector3(PopInFrom, PopInFrom, 0.0f);
    UiTween::Scale(rect, 1.0f, PopInSeconds).SetEase(Ease::OutBack).SetClock(TweenClock::Unscaled);
}

void Pubilc_popup_panel::PlayPanelExitAnimation() {
    GameObject* panel = mainPanel.Get();
    if (!panel) return;
    RectTransform& rect = RectTransform::Of(*panel);
    // Starts the shrink from full size even if the pop-in has not finished.
    rect.localScale = Vector3(1.0f, 1.0f, 0.0f);
    Sequence close = Sequence::Create();
    close.SetClock(TweenClock::Unscaled);
    close.SetTarget(*this);
    close.Append(UiTween::Scale(rect, CloseTo, CloseSeconds).SetEase(Ease::Linear));
    // Placed at 0.3 seconds, the length of the shrink, so the box disappears just as the tween
    // ends. The reference is tested because the box may be destroyed in that time.
    close.InsertCallback(CloseSeconds, [self = ObjectRef<Pubilc_popup_panel>(this)] {
        Pubilc_popup_panel* box = self.Get();
        if (!box) return;
        box->gameObject().SetActive(false);
        // The scene is looked up when the close ends, not when the button is tapped.
        if (SceneManager::GetActiveScene().name() == "LoadingScene") Application::Quit();
    });
}
