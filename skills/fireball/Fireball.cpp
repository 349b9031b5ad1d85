/*
 * Builds a fireball, flies it to the right and ends it by a hit or by time. SkillReady places it
 * and starts the projectile graphic, Update moves it, and OnTriggerEnter2D swaps that graphic for
 * the hit one, whose completion hides the ball. isShooting gates movement and hits, while timer
 * also runs on during the hit burst. Both ways out clear timer and hand the ball to its pool, so
 * SkillReady need not reset it.
 */
#include "skills/fireball/Fireball.h"

#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/text/Formatter.h"
#include "skills/SkillShapes.h"
#include "skills/fireball/FireballPool.h"

namespace {
// Where a fireball leaves from the party, and how fast it flies.
constexpr Vector3 Muzzle{1.0f, 0.25f, 0.0f};
// In units per second: a cooldown of 3 carries an untouched ball about 15 units.
constexpr float FlightSpeed = 5.0f;
constexpr float ShakeIntensity = 0.1f, ShakeDuration = 0.1f;
}  // namespace

void Fireball::Template(GameObject& root) {
    root.name = "fireball";
    root.SetActive(false);
    CircleCollider2D& trigger = root.AddComponent<CircleCollider2D>();
    trigger.isTrigger = true;
    trigger.radius = SkillShapes::Number("Fireball.triggerRadius", 0.25f);
    Fireball& ball = root.AddComponent<Fireball>();
    const auto Graphic = [&root](const char* name, const char* skeleton) -> SkeletonAnimator& {
        GameObject& object = GameObject::Create(name, &root);
        object.SetActive(false);
        SkeletonAnimator& animation = object.AddComponent<SkeletonAnimator>();
        animation.SetSkeletonData(skeleton);
        return animation;
    };
    SkeletonAnimator& projectile = Graphic("projectile", "skill_fireball");
    ball.projectileSpineAnimation = &projectile;
    ball.projectileSpineObject = &projectile.gameObject();
    SkeletonAnimator& hit = Graphic("hit", "skill_fireball_hit");
    ball.hitSpineAnimation = &hit;
    ball.hitSpineObject = &hit.gameObject();
}

void Fireball::SkillReady() {
    isShooting = false;
    if (const PlayerFrame* party = targetPlayer()) gameObject().SetPosition(party->gameObject().position() + Muzzle);
    gameObject().SetActive(true);
    if (GameObject* hit = hitSpineObject.Get()) {
        // The graphics are children, so a zero local position puts them back on the ball.
        hit->SetLocalPosition({});
        hit->SetActive(false);
    }
    if (GameObject* projectile = projectileSpineObject.Get()) {
        projectile->SetLocalPosition({});
        projectile->SetActive(true);
    }
    Play(projectileSpineAnimation.Get(), projectileHandler, "fireball_object");
    isShooting = true;
}

void Fireball::Play(SkeletonAnimator* animation, int& handler, const char* name) {
    if (!animation) return;
    animation->SetAnimation(0, name, true);
    // One handler is added until Stop removes it, so replaying the animation does not make a
    // completion arrive twice.
    if (handler < 0)
        handler = animation->onComplete.Add([this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
}

void Fireball::Stop(SkeletonAnimator* animation, int& handler) {
    if (animation) {
        animation->ClearTracks();
        if (handler >= 0) animation->onComplete.Remove(handler);
    }
    // Cleared even when the animation is gone, so that a later Play can add a handler again.
    handler = -1;
}

void Fireball::Update() {
    // This also cuts off a hit burst that is still playing when the time is up.
    if (timer >= skillData.cooldown) {
        InitializeObject();
        return;
    }
    const float dt = Time::deltaTime();
    timer += dt;
    if (!isShooting) return;
    Vector3 at = gameObject().position();
    at.x += FlightSpeed * dt;
    gameObject().SetPosition(at);
}

void Fireball::OnTriggerEnter2D(Collider2D& other) {
    // isShooting drops at the first hit, so a second monster touched afterwards is ignored.
    if (!isShooting || !other.gameObject().CompareTag("Monster")) return;
    NewEnemy* enemy = other.gameObject().GetComponent<NewEnemy>();
    if (!enemy) return;
    Strike(*enemy);
    // A fireball hits once.
    isShooting = false;
    Stop(projectileSpineAnimation.Get(), projectileHandler);
    if (GameObject* projectile = projectileSpineObject.Get()) projectile->SetActive(false);
    if (GameObject* hit = hitSpineObject.Get()) hit->SetActive(true);
    Play(hitSpineAnimation.Get(), hitHandler, "hit");
    const DBManager* db = DBManager::Instance();
    PlaySkillSound(db ? db->GetConvertSkillIndex(skillData.index) : skillListIndex);
    CameraShake(ShakeIntensity, ShakeDuration);
    ShowHitEffect(enemy->gameObject().position() + offset);
}

void Fireball::HandleAnimationStateComplete(const TrackEntry& entry) {
    // The looping projectile reports its completions here too; they must not end the flight.
    if (entry.AnimationName().find("hit") == std::string::npos) return;
    // The hit animation loops as well, so its first completion has to stop it.
    Stop(hitSpineAnimation.Get(), hitHandler);
    if (FireballPool* owner = pool.Get()) owner->Enqueue(*this);
    if (GameObject* hit = hitSpineObject.Get()) hit->SetActive(false);
    gameObject().SetActive(false);
    timer = 0.0f;
}

void Fireball::InitializeObject() {
    Stop(projectileSpineAnimation.Get(), projectileHandler);
    Stop(hitSpineAnimation.Get(), hitHandler);
    timer = 0.0f;
    isShooting = false;
    if (GameObject* hit = hitSpineObject.Get()) hit->SetActive(false);
    if (GameObject* projectile = projectileSpineObject.Get()) projectile->SetActive(false);
    gameObject().SetActive(false);
    // Enqueue ignores a ball already waiting, so a repeated reset does not queue it twice.
    if (FireballPool* owner = pool.Get()) owner->Enqueue(*this);
}

std::string Fireball::GetInfo() {
    return Formatter::Format(InfoTranslate(), {Colored(Highlight, GetDamageFactorValue())});
}
