/*
 * Shows a healed amount that climbs and fades, then goes back to its pool. Show takes a number
 * from the pool and sets its text; from then on Update runs it, using the text's alpha as its only
 * clock.
 */
#include "battle/Heal_text.h"

#include "battle/Damage_text.h"
#include "battle/ObjectpoolManager.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiLayout.h"

namespace {
constexpr float RisePerSecond = 100.0f;
}

void Heal_text::Template(GameObject& root) {
    root.name = "Heal_text";
    RectTransform::Of(root);
    Text& text = root.AddComponent<Text>();
    Damage_text::SizeText(text, "Heal_text.text");
    root.AddComponent<Heal_text>().valueText = text;
}

void Heal_text::Show(const GameObject& pos, double heal) {
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    if (!pools) return;
    if (Heal_text* number = pools->Get_heal(pos.position()).GetComponent<Heal_text>()) number->SetHealText(heal);
}

void Heal_text::SetHealText(double heal) {
    if (valueText) valueText->text = "+" + Formatter::FormatNumber(heal, "N0");
}

// A number comes back from the pool with its alpha used up; without this reset the next Update
// would return it at once.
void Heal_text::OnEnable() {
    if (valueText) valueText->color = valueText->color.WithAlpha(1.0f);
    RectTransform::Of(gameObject()).localScale = {1.0f, 1.0f, 1.0f};
}

void Heal_text::Update() {
    if (!valueText || valueText->color.a <= 0.0f) {
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->Enqueue_heal(gameObject());
        return;
    }
    // Alpha falls by the frame's seconds, so at 0.25 s per frame it reaches 0 after four frames.
    valueText->color = valueText->color.WithAlpha(valueText->color.a - Time::deltaTime());
    const Vector3 at = gameObject().localPosition();
    gameObject().SetLocalPosition({at.x, at.y + RisePerSecond * Damage_text::TextUnit * Time::deltaTime(), at.z});
}
