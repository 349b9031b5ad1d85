/*
 * The template builds the box, the question and two buttons, leaving the texts empty; Start fills
 * them from the translation table. No click handler is attached here, so whoever uses the panel
 * has to add what yes and no do.
 */
#include "ui/Popup_panel.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UiLayout.h"

namespace {
// Indices into the translation table; they must match its rows.
constexpr int QuestionIndex = 160;
constexpr int YesIndex = 82;
constexpr int NoIndex = 83;

Text& AddText(GameObject& parent, const char* name) {
    GameObject& object = GameObject::Create(name, &parent);
    Text& text = object.AddComponent<Text>();
    // The text lies over its button's image, so it must not take the taps meant for the button.
    text.raycastTarget = false;
    UiLayout::Stretch(text.rectTransform());
    return text;
}

Text& AddCaptionedButton(GameObject& parent, const char* name, const char* layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    UiLayout::Place(image.rectTransform(), layoutKey);
    object.AddComponent<Button>();
    // Returns the caption and not the button, so popup_yes_button and popup_no_button refer to the
    // texts that Start fills.
    return AddText(object, "caption");
}
}  // namespace

void Popup_panel::Template(GameObject& root) {
    Popup_panel& panel = root.AddComponent<Popup_panel>();
    UiLayout::Place(panel.rectTransform(), "Popup_panel");
    root.AddComponent<Image>().sprite = "popup_box";
    Text& question = AddText(root, "popup_text");
    // Replaces the full stretch that AddText applied.
    UiLayout::Place(question.rectTransform(), "Popup_panel.popup_text");
    panel.popup_text = &question;
    panel.popup_yes_button = &AddCaptionedButton(root, "popup_yes_button", "Popup_panel.popup_yes_button");
    panel.popup_no_button = &AddCaptionedButton(root, "popup_no_button", "Popup_panel.popup_no_button");
}

void Popup_panel::Start() {
    if (Text* text = popup_text.Get()) text->text = LanguageManager::GetTranslate(QuestionIndex);
    if (Text* text = popup_yes_button.Get()) text->text = LanguageManager::GetTranslate(YesIndex);
    if (Text* text = popup_no_button.Get()) text->text = LanguageManager::GetTranslate(NoIndex);
}
