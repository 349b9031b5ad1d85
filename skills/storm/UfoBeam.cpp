#include "skills/storm/UfoBeam.h"

#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/SkillShapes.h"

namespace {
// Fast until one unit ahead of the caster, then cruising.
constexpr float CatchUpSpeed = 5.0f, CruiseSpeed = 2.0f, LeadOverCaster = 1.0f;
// The saucer shakes the screen every half second while it is left of this x.
constexpr float ShakeUntilX = 4.0f;
constexpr float ShakeEvery = 0.5f, ShakeIntensity = 0.1f, ShakeDuration = 0.5f;
// A shake is due on the first frame of "idle".
constexpr float ShakeDue = 99.0f;
}  // namespace

void UfoBeam::Awake() {
    StormSkill::Awake();
    if (boxCollider) return;
    BoxCollider2D& box = gameObject().AddComponent<BoxCollider2D>();
    box.offset = SkillShapes::Size("UfoBeam.beamOffset");
    box.size = SkillShapes::Size("UfoBeam.beamBox", {1.0f, 1.0f});
    box.SetEnabled(false);
    boxCollider = &box;
}

void UfoBeam::SkillReady() {
    PlaceOverCaster();
    attackTime = 0.0f;
    skillTime = 0.0f;
    shakeTime = ShakeDue;
    PlaySkill();
}

void UfoBeam::Update() {
    if (EndAtDuration()) return;
    const float dt = Time::deltaTime();
    skillTime += dt;
    if (!IsStorming()) return;
    const PlayerFrame* party = targetPlayer();
    const float casterX = party ? party->gameObject().position().x : 0.0f;
    Vector3 at = gameObject().position();
    moveSpeed = at.x < casterX + LeadOverCaster ? CatchUpSpeed : CruiseSpeed;
    at.x += moveSpeed * dt;
    gameObject().SetPosition(at);
    if (attackTime >= skillData.delay) {
        Attack();
        attackTime = 0.0f;
    } else {
        attackTime += dt;
    }
    if (at.x < ShakeUntilX) {
        if (shakeTime >= ShakeEvery) {
            CameraShake(ShakeIntensity, ShakeDuration);
            shakeTime = 0.0f;
        } else {
            shakeTime += dt;
        }
    }
}

void UfoBeam::Attack() {
    const BoxCollider2D* box = boxCollider.Get();
    if (!box) return;
    const Vector3 at = gameObject().position();
    // The beam's box is half the collider's size each way.
    HitBox({at.x + box->offset.x, at.y + box->offset.y}, box->size * 0.5f, skillData.maxTarget, HitFilter::TagAndEnemy);
}

void UfoBeam::InitializeObject() {
    StopSource();
}

std::string UfoBeam::GetInfo() {
    return StrikeInfo(3);
}
