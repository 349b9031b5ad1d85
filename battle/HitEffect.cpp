/*
 * Plays one short spark animation for an element and returns the effect to its pool when the clip
 * completes. The template builds one hidden skeleton child per element; InitializeData shows the
 * matching child and starts a random clip on it. The completion handler, not a timer, ends the
 * effect.
 */
#include "battle/HitEffect.h"

#include "battle/ObjectpoolManager.h"
#include "engine/random/Random.h"

namespace {
constexpr const char* Owner = "hit_effect";
constexpr const char* SkelNames[] = {"normal", "fire", "ice", "electric", "posion_Green", "posion_Purple", "ufo"};
}  // namespace

void HitEffect::Template(GameObject& root) {
    root.name = "HitEffect";
    HitEffect& effect = root.AddComponent<HitEffect>();
    // The order must match SkelNames: the loop pairs both by index, so a swapped entry would show
    // the wrong element.
    ObjectRef<SkeletonAnimator>* slots[] = {&effect.normalSkel,   &effect.fireSkel,         &effect.iceSkel,
                                            &effect.electricSkel, &effect.posion_GreenSkel, &effect.posion_PurpleSkel,
                                            &effect.ufoSkel};
    for (int i = 0; i < 7; ++i) {
        GameObject& child = GameObject::Create(SkelNames[i], &root);
        SkeletonAnimator& skel = child.AddComponent<SkeletonAnimator>();
        skel.SetSkeletonData(Owner);
        *slots[i] = skel;
        child.SetActive(false);
    }
}

SkeletonAnimator* HitEffect::SkeletonOf(EffectType type) const {
    switch (type) {
        case EffectType::Normal:
            return normalSkel.Get();
        case EffectType::Lava:
            return fireSkel.Get();
        case EffectType::Ice:
            return iceSkel.Get();
        case EffectType::Electricity:
            return electricSkel.Get();
        case EffectType::PosionGreen:
            return posion_GreenSkel.Get();
        case EffectType::PosionPurple:
            return posion_PurpleSkel.Get();
        case EffectType::UFO:
            return ufoSkel.Get();
        case EffectType::None:
            break;
    }
    return nullptr;
}

void HitEffect::InitializeData(EffectType effectType) {
    // A reused effect may still have the child of its last element active, so all are hidden
    // before one is shown.
    for (EffectType type : {EffectType::Normal, EffectType::Lava, EffectType::Ice, EffectType::Electricity,
                            EffectType::PosionGreen, EffectType::PosionPurple, EffectType::UFO}) {
        if (SkeletonAnimator* skel = SkeletonOf(type)) skel->gameObject().SetActive(false);
    }
    currentEffect = effectType;
    SkeletonAnimator* skel = SkeletonOf(effectType);
    // EffectType::None has no skeleton, so no clip would ever complete; the effect goes back to
    // the pool here instead.
    if (!skel) {
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->EnqueueMonsterHitEffect(*this);
        return;
    }
    skel->gameObject().SetActive(true);
    SetSkelelton(*skel);
}

void HitEffect::SetSkelelton(SkeletonAnimator& skel) {
    skel.Rebuild();
    ObjectRef<HitEffect> self = this;
    skel.onComplete.Add([self](TrackEntry& entry) {
        // The reference is tested first because the handler can outlive the effect, and the name
        // test ignores completions of clips other than the current one.
        if (!self || entry.AnimationName() != self->currentAnimation) return;
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->EnqueueMonsterHitEffect(*self);
    });
    // The integer upper bound is excluded, so the draw is 1, 2 or 3 and a draw of 2 gives "02".
    currentAnimation = "0" + std::to_string(Random::Range(1, 4));
    skel.SetAnimation(0, currentAnimation, false);
    angle = Random::Range(0.0f, 360.0f);
}
