/*
 * Animates one pooled damage number with two clocks. Update lowers the vertical step by elapsed
 * time and hands the object to the pool at the end, while Motion applies that step, the drift, the
 * shrinking and the fade once per frame. The distance covered therefore depends on the frame rate,
 * though the lifetime does not. OnEnable restarts both for each use.
 */
#include "battle/Damage_text.h"

#include "battle/ObjectpoolManager.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiLayout.h"

namespace {
constexpr float StartStep = 30.0f;
constexpr float StepFallPerSecond = 60.0f;
constexpr float EndStep = -40.0f;
constexpr int MotionFrames = 200;
// At 60 frames a second the number is pooled after about 70 frames, so the fade is reached only
// above roughly 78 frames a second.
constexpr int FadeFromFrame = 91;
constexpr float FadePerFrame = 0.06f;
constexpr float ShrinkPerFrame = 0.0025f;
}  // namespace

void Damage_text::SizeText(Text& text, std::string_view layoutKey) {
    const auto values = UiLayout::Values(layoutKey);
    // A missing row, or one without exactly three values, leaves the text's size and font as they
    // were.
    if (!values || values->size() != 3) return;
    text.rectTransform().sizeDelta = {(*values)[0], (*values)[1]};
    text.fontSize = static_cast<int>((*values)[2]);
}

void Damage_text::Template(GameObject& root) {
    root.name = "Damage_text";
    RectTransform::Of(root);
    Text& text = root.AddComponent<Text>();
    SizeText(text, "Damage_text.text");
    GameObject& burst = GameObject::Create("particle", &root);
    burst.SetActive(false);
    Damage_text& number = root.AddComponent<Damage_text>();
    number.damageValueText = text;
    number.particle = burst;
}

void Damage_text::OnEnable() {
    text_time = StartStep;
    // A reused number may have faded in its last showing, so its alpha is restored.
    if (damageValueText) damageValueText->color = damageValueText->color.WithAlpha(1.0f);
    // Drawn once per showing and added every frame, which makes the drift steady to one side.
    random_x_pos = Random::Range(-2.0f, 3.0f);
    StartCoroutine(Motion());
}

Routine Damage_text::Motion() {
    RectTransform& rect = RectTransform::Of(gameObject());
    for (int i = 0; i < MotionFrames; ++i) {
        if (i >= FadeFromFrame && damageValueText) {
            damageValueText->color = damageValueText->color.WithAlpha(damageValueText->color.a - FadePerFrame);
        }
        // Frame 100, for example, gives a scale of 0.75.
        const float scale = 1.0f - ShrinkPerFrame * static_cast<float>(i);
        rect.localScale = {scale, scale, 1.0f};
        const Vector3 at = gameObject().localPosition();
        gameObject().SetLocalPosition({at.x + random_x_pos * TextUnit, at.y + text_time * TextUnit, 1.0f});
        co_await NextFrame();
    }
}

void Damage_text::Update() {
    text_time -= StepFallPerSecond * Time::deltaTime();
    if (text_time < EndStep) {
        // The burst is switched off before pooling so that it is not still showing on the next
        // use.
        if (particle) particle->SetActive(false);
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->Enqueue_damage(gameObject());
    }
}
