/*
 * Plays a cast in two linked animations: the summon runs first, and an event in it shows and
 * starts the scythe, whose attack events strike. SkillReady starts a cast, the handlers added once
 * in Awake carry it on, and the scythe's completion calls InitializeObject to end it. The numbers
 * run against the order of play: the objects with 2 are the summon, those with 1 the scythe. The
 * screen tint is set on a fade image that belongs to the shared canvas, so it has to be taken back
 * when the cast ends.
 */
#include "skills/slam/DeathScythe.h"

#include "engine/ui/Image.h"
#include "skills/SkillShapes.h"
#include "ui/CanvasRef_Sort_0.h"

namespace {
constexpr Vector3 OverCaster{0.0f, 0.5f, 0.0f};
}  // namespace

void DeathScythe::Awake() {
    StrikeSkill::Awake();
    CircleCollider2D& circle = gameObject().AddComponent<CircleCollider2D>();
    // Only its radius is read: the circle never takes part in queries or contacts.
    circle.radius = SkillShapes::Number("DeathScythe.sweepRadius", 3.0f);
    circle.SetEnabled(false);
    circleCollider2D = &circle;
    SkeletonAnimator& scythe = AddEffectObject("scythe", "skill_death_scythe");
    SkeletonAnimator& summon = AddEffectObject("summon", "skill_death_scythe_summon");
    DeathScthe_1 = &scythe.gameObject();
    DeathScthe_1SpineAnim = &scythe;
    DeathScthe_2 = &summon.gameObject();
    DeathScthe_2SpineAnim = &summon;
    // For the object's lifetime.
    scythe.onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        // Matches part of the name, so each event containing "attack" causes a sweep of its own.
        if (event.name.find("attack") != std::string::npos) Attack();
    });
    scythe.onComplete.Add([this](TrackEntry&) { InitializeObject(); });
    summon.onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name.find("DeathScythe_1") == std::string::npos) return;
        if (GameObject* shown = DeathScthe_1.Get()) shown->SetActive(true);
        SetAnim1("DeathScythe_1");
    });
    summon.onComplete.Add([this](TrackEntry&) {
        SetFade(Color::clear());
        if (GameObject* shown = DeathScthe_2.Get()) shown->SetActive(false);
    });
}

// Follows the caster each frame, so a sweep is centred where the caster is at the time of the hit,
// not where the cast began.
void DeathScythe::Update() {
    const Vector3 caster = CasterPosition();
    gameObject().SetPosition({caster.x + OverCaster.x, caster.y + OverCaster.y, caster.z + OverCaster.z});
}

void DeathScythe::SkillReady() {
    gameObject().SetActive(true);
    // The scythe stays hidden until the summon's event shows it, even if an earlier cast had left
    // it visible.
    if (GameObject* scythe = DeathScthe_1.Get()) scythe->SetActive(false);
    if (GameObject* summon = DeathScthe_2.Get()) summon->SetActive(true);
    SetAnim2("DeathScythe_2");
    StartCoroutine(FadeIn());
}

// Alpha goes from 0.01 at the first step to 0.70 at the seventieth, over at least 0.7 real
// seconds, since each step waits first.
Routine DeathScythe::FadeIn() {
    for (int step = 1; step <= TintSteps; ++step) {
        co_await WaitForSecondsRealtime(TintStepSeconds);
        SetFade(Tint.WithAlpha(TintAlphaStep * static_cast<float>(step)));
    }
}

void DeathScythe::Attack() {
    if (const CircleCollider2D* circle = circleCollider2D.Get()) {
        const Vector3 at = gameObject().position();
        // NoCap means that the row's target limit does not apply to this skill.
        HitCircle({at.x, at.y}, circle->radius, NoCap, HitFilter::TagAndEnemy);
    }
    PlaySkillSound(skillListIndex);
    PlayTableSound();
    CameraShake(0.1f, 0.5f);
}

// Both setters write animname, so it holds the animation started last on either animator.
void DeathScythe::SetAnim1(const std::string& name) {
    animname = name;
    if (SkeletonAnimator* scythe = DeathScthe_1SpineAnim.Get()) scythe->SetAnimation(0, name, false);
}

void DeathScythe::SetAnim2(const std::string& name) {
    animname = name;
    if (SkeletonAnimator* summon = DeathScthe_2SpineAnim.Get()) summon->SetAnimation(0, name, false);
}

void DeathScythe::SetFade(Color color) {
    CanvasRef_Sort_0* canvas = CanvasRef_Sort_0::inst();
    if (Image* fade = canvas ? canvas->fadeUI.Get() : nullptr) fade->color = color;
}

void DeathScythe::InitializeObject() {
    // Tint has an alpha of 0, so this makes the image invisible again, whatever alpha the routine
    // had reached.
    SetFade(Tint);
    if (SkeletonAnimator* scythe = DeathScthe_1SpineAnim.Get()) scythe->ClearTracks();
    if (SkeletonAnimator* summon = DeathScthe_2SpineAnim.Get()) summon->ClearTracks();
    if (GameObject* scythe = DeathScthe_1.Get()) scythe->SetActive(false);
    if (GameObject* summon = DeathScthe_2.Get()) summon->SetActive(false);
    // Deactivating the object also stops the tint routine.
    gameObject().SetActive(false);
}
