/*
 * Drops a single bolt and deals its damage by area, at the moment set by the bolt's animation.
 * SkillReady leads through SearchTarget, which places the bolt, to PlaySkill, which shows and
 * hooks it. A damage event then runs Attack, and the end of the animation runs InitializeObject,
 * which hides everything for the next cast. The bolt's position is what links the search to the
 * strike.
 */
#include "skills/lightning/ThunderStrike.h"

#include <string>

#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "skills/SkillShapes.h"

namespace {
constexpr Vector2 SearchArea{10.0f, 5.0f};
}  // namespace

void ThunderStrike::Awake() {
    StrikeSkill::Awake();
    // The bolt is built once; a repeated Awake keeps it and its box.
    if (spineObject) return;
    SkeletonAnimator& bolt = MakeSkeletonChild(gameObject(), "bolt", "skill_thunder");
    BoxCollider2D& box = bolt.gameObject().AddComponent<BoxCollider2D>();
    box.size = SkillShapes::Size("ThunderStrike.hitBox", {3.0f, 4.0f});
    box.SetEnabled(false);
    spineObject = &bolt.gameObject();
    spineAnimation = &bolt;
    boxCollider = &box;
}

void ThunderStrike::SkillReady() {
    gameObject().SetActive(true);
    targetMonster = nullptr;
    SearchTarget();
}

// Ends in one of three places: the placement for the enemy found, the position of a collider that
// has no enemy, or the placement for no target. Without a player the search is centred on the
// world origin.
void ThunderStrike::SearchTarget() {
    // Around the player's own party, on either side: the rival's bolt falls among the player's enemies' targets.
    const Player* player = Player::Instance();
    const Vector3 origin = player ? player->gameObject().position() : Vector3{};
    Collider2D* first = Physics2D::OverlapBox({origin.x, origin.y}, SearchArea, layermask);
    targetMonster = first ? first->gameObject().GetComponent<NewEnemy>() : nullptr;
    Vector3 at;
    if (first) {
        at = TargetPlacement(targetMonster.Get());
        // A target collider without an enemy is still where the bolt falls.
        if (!targetMonster) at = first->gameObject().position();
    } else {
        at = TargetPlacement(nullptr);
    }
    // Must come before PlaySkill, because Attack reads the bolt's position as the centre of its
    // strike.
    if (GameObject* bolt = spineObject.Get()) bolt->SetPosition(at);
    PlaySkill();
}

void ThunderStrike::PlaySkill() {
    GameObject* bolt = spineObject.Get();
    SkeletonAnimator* skeleton = spineAnimation.Get();
    if (!bolt || !skeleton) return;
    bolt->SetActive(true);
    skeleton->SetAnimation(0, "thunder", false);
    handlers.Attach(
        *skeleton, [this](TrackEntry&, const AnimationEvent& event) { HandleAnimationStateEvent(event); },
        [this](TrackEntry& entry) { HandleAnimationStateComplete(entry); });
}

void ThunderStrike::Attack() {
    const GameObject* bolt = spineObject.Get();
    const BoxCollider2D* box = boxCollider.Get();
    if (bolt && box) {
        const Vector3 at = bolt->position();
        // The strike is centred on the bolt, not on targetMonster, so an enemy that has left the
        // box since the search is not hit, while others that stepped in can be.
        HitBox({at.x, at.y}, box->size, skillData.maxTarget, HitFilter::TagAndEnemy);
    }
    CameraShake(0.2f, 0.1f);
    PlaySkillSound(TablePosition());
}

void ThunderStrike::HandleAnimationStateEvent(const AnimationEvent& event) {
    if (event.name.find("damage") != std::string::npos) Attack();
}

void ThunderStrike::HandleAnimationStateComplete(const TrackEntry& entry) {
    if (entry.AnimationName() == "thunder") InitializeObject();
}

void ThunderStrike::InitializeObject() {
    // PlaySkill attaches the handlers anew for each cast, so each cast's end takes them off.
    handlers.Detach();
    if (SkeletonAnimator* skeleton = spineAnimation.Get()) skeleton->ClearTracks();
    SetLayerMask();
    targetMonster = nullptr;
    if (GameObject* bolt = spineObject.Get()) bolt->SetActive(false);
    gameObject().SetActive(false);
}
