/*
 * Runs a turret whose state is the animation name held in animname. SkillReady plays the start
 * clip and hooks three handlers: completion moves start to idle, an effect event fires a bullet,
 * and an end report resets the turret once animname is END. Until the duration is over, Update
 * searches for a target each frame and switches between idle and attack to match. Bullets move
 * between two lists: ShootingBullet takes one from bulletPoolQueue into bulletUseList, and
 * EnqueueBullet puts it back.
 */
#include "skills/summon/PuppyTurret.h"

#include <algorithm>
#include <cmath>

#include "battle/NewEnemy.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "skills/SkillShapes.h"
#include "skills/turret/BulletObject.h"

namespace {
constexpr Vector3 Beside{0.5f, 1.1f, 0.0f};
constexpr Vector3 HitLift{0.0f, 0.5f, 0.0f};
// Farther than any enemy in range.
constexpr float NoneYet = 100.0f;
}  // namespace

void PuppyTurret::Awake() {
    StrikeSkill::Awake();
    SkeletonAnimator& turret = AddEffectObject("turret", "skill_puppy_turret");
    spineObject = &turret.gameObject();
    spineAnimation = &turret;
    bulletPool = &GameObject::Create("bulletPool", &gameObject());
    const Vector2 size = SkillShapes::Size("BulletObject.trigger", {0.3f, 0.3f});
    // The size is copied into the closure, since the prefab runs long after Awake has returned.
    bulletPrefab = [size](GameObject& object) {
        object.name = "bullet";
        BoxCollider2D& trigger = object.AddComponent<BoxCollider2D>();
        trigger.size = size;
        trigger.isTrigger = true;
        object.AddComponent<BulletObject>();
    };
}

void PuppyTurret::SkillReady() {
    const Vector3 caster = CasterPosition();
    gameObject().SetPosition({caster.x + Beside.x, caster.y + Beside.y, caster.z + Beside.z});
    targetMonster = nullptr;
    skillTime = 0.0f;
    gameObject().SetActive(true);
    if (GameObject* turret = spineObject.Get()) turret->SetActive(true);
    // A recast may find the last cast's handlers still attached; left in place, they would fire a
    // second bullet for the same event.
    DetachHandlers();
    SkeletonAnimator* animator = spineAnimation.Get();
    if (!animator) return;
    // Always from its start: a turret reset while starting keeps that name, and SetAnim would skip it.
    animname = START;
    animator->SetAnimation(0, START, false);
    completeHandler = animator->onComplete.Add([this](TrackEntry&) {
        // Only the start clip leads to idle; a completion in another state must not break off an
        // attack.
        if (animname == START) SetAnim(0, IDLE, true);
    });
    eventHandler = animator->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name == EFFECT) ShootingBullet();
    });
    endHandler = animator->onEnd.Add([this](TrackEntry&) {
        if (animname == END) InitializeObject();
    });
}

void PuppyTurret::Update() {
    if (skillTime >= skillData.duration) {
        // From here on the turret no longer searches and just waits for the end handler to reset
        // it.
        if (animname != END) SetAnim(0, END, false);
        return;
    }
    skillTime += Time::deltaTime();
    SearchTarget();
    // A turret still in START changes neither way: the completion handler has to bring it to idle
    // first.
    if (animname == IDLE && targetMonster)
        SetAnim(0, ATTACK, true);
    else if (animname == ATTACK && !targetMonster)
        SetAnim(0, IDLE, true);
}

void PuppyTurret::SetAnim(int track, const std::string& name, bool loop) {
    if (name == animname) return;
    animname = name;
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->SetAnimation(track, name, loop);
}

void PuppyTurret::SearchTarget() {
    const Vector3 at = gameObject().position();
    const Collider2D* best = nullptr;
    float bestDistance = NoneYet;
    for (const Collider2D* collider : Physics2D::OverlapCircleAll({at.x, at.y}, attackRange, layermask)) {
        const Vector3 p = collider->gameObject().position();
        // Measured in the plane between object positions; z plays no part.
        const float distance = std::hypot(p.x - at.x, p.y - at.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = collider;
        }
    }
    targetMonster = best ? best->gameObject().GetComponent<NewEnemy>() : nullptr;
}

void PuppyTurret::ShootingBullet() {
    const NewEnemy* target = targetMonster.Get();
    // The target may have gone since the last search; the effect event then fires nothing.
    if (!target) return;
    BulletObject* bullet = nullptr;
    // Entries whose bullet no longer exists are dropped on the way, so a new one is made only when
    // no live one is idle.
    while (!bullet && !bulletPoolQueue.empty()) {
        bullet = bulletPoolQueue.front().Get();
        bulletPoolQueue.pop_front();
    }
    if (!bullet) {
        GameObject& made = GameObject::Instantiate(bulletPrefab, bulletPool.Get());
        made.SetActive(false);
        bullet = made.GetComponent<BulletObject>();
        bullet->puppyTurret = this;
        ++madeBullets;
    }
    // The aim is a copied point, not the enemy, so the turret afterwards shifts it only in
    // MoveObject.
    bullet->targetPosition = target->gameObject().position();
    bulletUseList.emplace_back(bullet);
    bullet->isPvpPlayer = isPvpPlayer;
    bullet->gameObject().SetLocalPosition(bullet->startPosition);
    bullet->gameObject().SetActive(true);
}

void PuppyTurret::Attack(NewEnemy* enemy) {
    if (!enemy) return;
    PlayTableSound();
    Strike(*enemy);
    const Vector3 at = enemy->gameObject().position();
    ShowHitEffect({at.x + HitLift.x, at.y + HitLift.y, at.z + HitLift.z});
}

void PuppyTurret::EnqueueBullet(BulletObject& bullet) {
    bullet.gameObject().SetActive(false);
    std::erase_if(bulletUseList, [&bullet](const ObjectRef<BulletObject>& used) { return used.Get() == &bullet; });
    // A bullet handed back twice must not be queued twice, or two shots would share one object.
    const bool queued = std::any_of(bulletPoolQueue.begin(), bulletPoolQueue.end(),
                                    [&bullet](const ObjectRef<BulletObject>& idle) { return idle.Get() == &bullet; });
    if (!queued) bulletPoolQueue.emplace_back(&bullet);
}

void PuppyTurret::MoveObject(float speed) {
    StrikeSkill::MoveObject(speed);
    // Aim points move left with the world: at speed 2 and a frame of 0.05 s, x drops by 0.1. Idle
    // bullets are left out, as they get a new point when fired.
    for (ObjectRef<BulletObject>& used : bulletUseList)
        if (BulletObject* bullet = used.Get()) bullet->targetPosition.x -= speed * Time::deltaTime();
}

void PuppyTurret::DetachHandlers() {
    if (SkeletonAnimator* animator = spineAnimation.Get()) {
        animator->onComplete.Remove(completeHandler);
        animator->onEvent.Remove(eventHandler);
        animator->onEnd.Remove(endHandler);
    }
    completeHandler = eventHandler = endHandler = -1;
}

void PuppyTurret::InitializeObject() {
    // The handlers go first, so the end the cleared track reports does not reset the turret twice.
    DetachHandlers();
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->SetEmptyAnimation(0);
    SetLayerMask();
    targetMonster = nullptr;
    if (GameObject* turret = spineObject.Get()) turret->SetActive(false);
    gameObject().SetActive(false);
    while (!bulletUseList.empty()) {
        BulletObject* bullet = bulletUseList.back().Get();
        if (!bullet) {
            bulletUseList.pop_back();
            continue;
        }
        // EnqueueBullet erases the bullet from bulletUseList, which is what lets this loop end; a
        // dead entry has to be popped by hand.
        EnqueueBullet(*bullet);
    }
}
