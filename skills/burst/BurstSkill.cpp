/*
 * Plays a burst's animation once and turns its events into a hit and a reset. Awake builds the
 * effect object, SkillReady places and starts it, and the two handlers lead to Attack and
 * InitializeObject. The derived class supplies placement, box and debuff through Shape, BoxOffset,
 * BoxSize and Debuff.
 */
#include "skills/burst/BurstSkill.h"

#include <string>

#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "engine/text/Formatter.h"

void BurstSkill::Awake() {
    StrikeSkill::Awake();
    // An effect already assigned to spineObject is kept.
    if (spineObject) return;
    SkeletonAnimator& effect = MakeSkeletonChild(gameObject(), "effect", Shape().skeleton);
    spineObject = &effect.gameObject();
    spineAnimation = &effect;
}

void BurstSkill::SkillReady() {
    const PlayerFrame* party = targetPlayer();
    Vector3 at = party ? party->gameObject().position() : Vector3{};
    at.x += Shape().placement;
    gameObject().SetPosition(at);
    gameObject().SetActive(true);
    GameObject* effect = spineObject.Get();
    SkeletonAnimator* skeleton = spineAnimation.Get();
    if (!effect || !skeleton) return;
    effect->SetPosition(at);
    effect->SetActive(true);
    skeleton->ClearTracks();
    // A cast while the burst plays starts it over at the new place.
    skeleton->SetAnimation(0, Shape().animation, false);
    handlers.Attach(
        *skeleton, [this](TrackEntry&, const AnimationEvent& event) { HandleAnimationStateEvent(event); },
        [this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
}

void BurstSkill::Attack() {
    const Vector3 at = gameObject().position();
    const Vector2 offsetOfBox = BoxOffset();
    // The box is centred from the skill's object, which already holds the placement: with the
    // party at x 0, Frosty's 0.5 plus its offset of 1 puts the centre at x 1.5.
    const HitResult result =
        HitBox({at.x + offsetOfBox.x, at.y + offsetOfBox.y}, BoxSize(), skillData.maxTarget, HitFilter::TagAndEnemy);
    // The references are checked one by one, since an enemy may be gone between the hit and its
    // debuff.
    for (const ObjectRef<NewEnemy>& struck : result.struck)
        if (NewEnemy* enemy = struck.Get()) Debuff(*enemy);
    PlaySkillSound(skillListIndex);
}

void BurstSkill::HandleAnimationStateEvent(const AnimationEvent& event) {
    if (event.name.find("damage_1") != std::string::npos) Attack();
}

void BurstSkill::HandleAnimationStateComplete(const TrackEntry& entry) {
    if (entry.AnimationName().find(Shape().animation) != std::string::npos) InitializeObject();
}

void BurstSkill::InitializeObject() {
    handlers.Detach();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->ClearTracks();
    if (GameObject* effect = spineObject.Get()) effect->SetActive(false);
    gameObject().SetActive(false);
}

std::string BurstSkill::GetInfo() {
    return Formatter::Format(InfoTranslate(), {Colored(Highlight, GetDamageFactorValue()), Colored(Red, SlowPercent)});
}
