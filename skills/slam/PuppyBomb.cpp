/*
 * Plays one bomb animation per cast and damages a box of enemies at each of its damage events.
 * SkillReady places the skill object and the bomb, then attaches handlers for this cast; the
 * animation's completion leads to InitializeObject, which removes them and hides both. The skill
 * object's position is the centre of the blasts, while the bomb's picture starts elsewhere.
 */
#include "skills/slam/PuppyBomb.h"

#include "skills/SkillShapes.h"

namespace {
constexpr Vector3 Throw{2.5f, 0.0f, 0.0f};
// From the skill object back over the caster's head.
constexpr Vector3 BombStart{-2.5f, 2.0f, 0.0f};
constexpr float FirstShake = 0.4f;
}  // namespace

void PuppyBomb::Awake() {
    StrikeSkill::Awake();
    SkeletonAnimator& bomb = AddEffectObject("bomb", "skill_puppy_bomb");
    spineObject = &bomb.gameObject();
    spineAnimation = &bomb;
    BoxCollider2D& box = gameObject().AddComponent<BoxCollider2D>();
    // Only its size is read: the box never takes part in queries or contacts.
    box.size = SkillShapes::Size("PuppyBomb.blastBox", {3.0f, 2.0f});
    box.SetEnabled(false);
    boxCollider2 = &box;
}

void PuppyBomb::SkillReady() {
    const Vector3 caster = CasterPosition();
    const Vector3 at{caster.x + Throw.x, caster.y + Throw.y, caster.z + Throw.z};
    gameObject().SetPosition(at);
    // Has to return to 1 for each cast, or the first blast would shake as weakly as a late one of
    // the cast before.
    shakeCount = 1.0f;
    gameObject().SetActive(true);
    GameObject* bomb = spineObject.Get();
    SkeletonAnimator* animator = spineAnimation.Get();
    if (!bomb || !animator) return;
    // With the caster at (1, 0, 0) the skill object is at (3.5, 0, 0) and the bomb starts at (1,
    // 2, 0).
    bomb->SetPosition({at.x + BombStart.x, at.y + BombStart.y, at.z + BombStart.z});
    bomb->SetActive(true);
    animator->ClearTracks();
    // A cast that starts before the last one finished still has its handlers; without this a
    // damage event would strike twice.
    DetachHandlers();
    animator->SetAnimation(0, "PuppyBomb", false);
    eventHandler = animator->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name.find("damage") != std::string::npos) OnBlast();
    });
    completeHandler = animator->onComplete.Add([this](TrackEntry& entry) {
        if (entry.AnimationName().find("PuppyBomb") != std::string::npos) InitializeObject();
    });
}

void PuppyBomb::Attack() {
    if (const BoxCollider2D* box = boxCollider2.Get()) {
        const Vector3 at = gameObject().position();
        // Centred on the skill object, not on the bomb, and limited to the row's maxTarget.
        HitBox({at.x, at.y}, box->size, skillData.maxTarget, HitFilter::TagAndEnemy);
    }
    PlaySkillSound(skillListIndex);
}

void PuppyBomb::OnBlast() {
    Attack();
    // The count is raised after the shake, so successive blasts use 0.4, 0.2 and about 0.13 for
    // both values.
    CameraShake(FirstShake / shakeCount, FirstShake / shakeCount);
    PlayTableSound();
    shakeCount += 1.0f;
}

// Also runs before the first attachment, with both ids at -1, so Remove must accept an id that
// matches no handler.
void PuppyBomb::DetachHandlers() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) {
        animator->onEvent.Remove(eventHandler);
        animator->onComplete.Remove(completeHandler);
    }
    eventHandler = completeHandler = -1;
}

void PuppyBomb::InitializeObject() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->ClearTracks();
    DetachHandlers();
    if (GameObject* bomb = spineObject.Get()) bomb->SetActive(false);
    gameObject().SetActive(false);
}
