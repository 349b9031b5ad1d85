/*
 * Setters write to both rich texts, each skipped if it is not wired, while LateUpdate copies the
 * visible text into the outline when something changed the visible one directly. The visible text
 * is the source: nothing flows back from the outline.
 */
#include "ui/OutlinedText.h"

#include "engine/core/GameObject.h"
#include "ui/UiLayout.h"

void OutlinedText::SetText(const std::string& value) {
    if (RichText* shown = text.Get()) shown->text = value;
    if (RichText* copy = outline.Get()) copy->text = value;
}

void OutlinedText::LateUpdate() {
    const RichText* shown = text.Get();
    RichText* copy = outline.Get();
    // Written only on a difference, so an unchanged text is not assigned again every frame.
    if (shown && copy && copy->text != shown->text) copy->text = shown->text;
}

void OutlinedText::SetSize(float size) {
    if (RichText* shown = text.Get()) shown->fontSize = size;
    if (RichText* copy = outline.Get()) copy->fontSize = size;
}

void OutlinedText::SetColor(Color color) {
    if (RichText* shown = text.Get()) shown->color = color;
    // A black outline given a red with alpha 0.3 becomes black with alpha 0.3.
    if (RichText* copy = outline.Get()) copy->color = copy->color.WithAlpha(color.a);
}

Color OutlinedText::GetColor() const {
    const RichText* shown = text.Get();
    return shown ? shown->color : Color::white();
}

void OutlinedText::BuildTexts(OutlinedText& widget) {
    GameObject& owner = widget.gameObject();
    GameObject& outlineObject = GameObject::Create("outline", &owner);
    RichText& copy = outlineObject.AddComponent<RichText>();
    copy.color = Color::black();
    copy.raycastTarget = false;
    // Only a layout entry of exactly one number is used; otherwise the rich text keeps its default
    // outline width.
    if (const auto width = UiLayout::Values("OutlinedText.outlineWidth"); width && width->size() == 1) {
        copy.outlineWidth = width->front();
    }
    UiLayout::Stretch(copy.rectTransform());
    GameObject& textObject = GameObject::Create("text", &owner);
    RichText& shown = textObject.AddComponent<RichText>();
    shown.raycastTarget = false;
    UiLayout::Stretch(shown.rectTransform());
    widget.outline = &copy;
    widget.text = &shown;
}
