/*
 * Works on a pooled object whose child carries both the skeleton and its box collider. Start hooks
 * the animation's callbacks once, while OnEnable restarts the strike at each reuse. From then on
 * the callbacks alone drive the collider and the return to the pool, without per-frame code.
 */
#include "battle/Boss_skill.h"

#include "battle/ObjectpoolManager.h"
#include "engine/physics/BoxCollider2D.h"

void Boss_skill::Template(GameObject& root) {
    root.name = "Boss_skill";
    Boss_skill& skill = root.AddComponent<Boss_skill>();
    GameObject& child = GameObject::Create("skill_skeleton", &root);
    SkeletonAnimator& skeleton = child.AddComponent<SkeletonAnimator>();
    skeleton.SetSkeletonData(Owner);
    child.AddComponent<BoxCollider2D>().SetEnabled(false);
    skill.skill_skeleton = &skeleton;
}

BoxCollider2D* Boss_skill::Collider() const {
    SkeletonAnimator* skeleton = skill_skeleton.Get();
    return skeleton ? skeleton->GetComponent<BoxCollider2D>() : nullptr;
}

void Boss_skill::SetCollider(bool on) {
    if (BoxCollider2D* box = Collider()) box->SetEnabled(on);
}

void Boss_skill::Start() {
    SkeletonAnimator* skeleton = skill_skeleton.Get();
    // The flag keeps a second Start from adding the callbacks twice, which would enqueue the
    // object twice per strike.
    if (!skeleton || listening) return;
    listening = true;
    ObjectRef<Boss_skill> self = this;
    skeleton->onEvent.Add([self](TrackEntry&, const AnimationEvent& event) {
        if (self && event.name == "damage") self->SetCollider(true);
    });
    skeleton->onComplete.Add([self](TrackEntry&) {
        if (!self) return;
        // Closing the collider before the object is pooled means the next strike starts harmless
        // until its own "damage" event.
        self->SetCollider(false);
        if (SkeletonAnimator* skel = self->skill_skeleton.Get()) skel->gameObject().SetActive(false);
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->Enqueue_boss_skill(self->gameObject());
    });
}

void Boss_skill::OnEnable() {
    SkeletonAnimator* skeleton = skill_skeleton.Get();
    if (!skeleton) return;
    // The pool hid the skeleton's object with the last strike; it shows again with the next.
    skeleton->gameObject().SetActive(true);
    if (skeleton->HasTracks()) skeleton->ClearTracks();
    skeleton->SetAnimation(0, "attack", false);
}

void Boss_skill::Disable_collider() {
    SetCollider(false);
}
