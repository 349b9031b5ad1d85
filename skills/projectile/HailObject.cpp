/*
 * Plays one shard's strike as a chain of three skeletons: forming, falling shard, impact. An event
 * of the forming animation releases the shard, Update moves it down and swaps it for the impact,
 * and the impact's "damage" event asks the skill to strike. When the impact animation ends the
 * whole object is hidden, which is how the skill learns that this shard is done.
 */
#include "skills/projectile/HailObject.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/SkillShapes.h"
#include "skills/projectile/SharpnessHail.h"
#include "skills/strike/SkeletonHandlers.h"
#include "skills/strike/StrikeSkill.h"

namespace {
void Show(const ObjectRef<SkeletonAnimator>& skeleton, bool shown) {
    if (SkeletonAnimator* animator = skeleton.Get()) animator->gameObject().SetActive(shown);
}
}  // namespace

HailObject& HailObject::Make(GameObject& parent, SharpnessHail& skill) {
    GameObject& object = GameObject::Create("hail", &parent);
    object.SetActive(false);
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.size = SkillShapes::Size("HailObject.impactBox", {1.5f, 1.5f});
    box.SetEnabled(false);
    HailObject& hail = object.AddComponent<HailObject>();
    // The skill and the skeletons are linked while the object is still hidden; Awake skips a
    // skeleton whose reference is empty, and its handlers would then be missing.
    hail.shapnessHail = &skill;
    hail.boxCollider = &box;
    hail.startAnimation = &MakeSkeletonChild(object, "start", "skill_hail_start");
    hail.objectAnimation = &MakeSkeletonChild(object, "object", "skill_hail_shard");
    hail.effectAnimation = &MakeSkeletonChild(object, "effect", "skill_hail_impact");
    return hail;
}

void HailObject::Awake() {
    if (SkeletonAnimator* start = startAnimation.Get()) {
        start->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) { HandleStartEvent(event); });
        start->onComplete.Add([this](TrackEntry& entry) { HandleStartComplete(entry); });
    }
    if (SkeletonAnimator* effect = effectAnimation.Get()) {
        effect->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) { HandleEffectEvent(event); });
        effect->onComplete.Add([this](TrackEntry& entry) { HandleEffectComplete(entry); });
    }
}

void HailObject::InitObject() {
    // A shard can be called again after an earlier cast was cut short, so leftovers of the fall
    // and the impact are hidden before the forming animation restarts.
    Show(effectAnimation, false);
    Show(objectAnimation, false);
    if (SkeletonAnimator* start = startAnimation.Get()) {
        start->ClearTracks();
        start->SetAnimation(0, "IceSphear_start", false);
    }
    Show(startAnimation, true);
    gameObject().SetActive(true);
}

void HailObject::HandleStartEvent(const AnimationEvent& event) {
    if (event.name != "ice spear_object") return;
    SkeletonAnimator* shard = objectAnimation.Get();
    if (!shard) return;
    // The position is local to the hail object, so the shard starts 4.4 units above the point
    // where the skill placed it, and each new fall begins from there again.
    shard->gameObject().SetLocalPosition(startPosition);
    shard->ClearTracks();
    shard->SetAnimation(0, "IceStrike_object", false);
    shard->gameObject().SetActive(true);
}

void HailObject::HandleStartComplete(const TrackEntry& entry) {
    // Only the forming skeleton is hidden here; the object stays active because the shard may
    // still be falling or bursting.
    if (entry.AnimationName() == "IceSphear_start") Show(startAnimation, false);
}

void HailObject::Update() {
    SkeletonAnimator* shard = objectAnimation.Get();
    // The shard's own active flag marks the fall: HandleStartEvent sets it and landing clears it,
    // so the landing steps below run once per fall.
    if (!shard || !shard->gameObject().activeSelf()) return;
    GameObject& falling = shard->gameObject();
    Vector3 at = falling.localPosition();
    at.y -= PROJECTILE_SPEED * Time::deltaTime();
    falling.SetLocalPosition(at);
    // Only the height decides the landing, and the last step may pass below the end. At 15 units a
    // second and frames of 0.02 the shard drops 0.3 a frame, so 4.4 units take 15 frames.
    if (at.y > endPosition.y) return;
    falling.SetActive(false);
    if (SkeletonAnimator* effect = effectAnimation.Get()) {
        effect->ClearTracks();
        effect->SetAnimation(0, "IceStrike_fx", false);
        effect->gameObject().SetActive(true);
    }
    StrikeSkill::CameraShake(0.1f, 0.1f);
}

void HailObject::HandleEffectEvent(const AnimationEvent& event) {
    if (event.name != "damage") return;
    SharpnessHail* skill = shapnessHail.Get();
    BoxCollider2D* box = boxCollider.Get();
    // The strike is centred on the hail object, not on the shard skeleton, and takes just the size
    // from the box.
    if (skill && box) skill->SearchTarget(gameObject().position(), *box);
}

void HailObject::HandleEffectComplete(const TrackEntry& entry) {
    if (entry.AnimationName() != "IceStrike_fx") return;
    Show(effectAnimation, false);
    gameObject().SetActive(false);
}
