/*
 * Turns an area query into damage, damage totals and pooled hit effects, and picks the enemies
 * that aimed skills go for. HitBox and HitCircle differ only in their query and share
 * HitColliders, which sends accepted enemies through StrikeWithEffect to the Strike overloads.
 * PickTargets fills targetMonsterList, which TargetPlacement reads by slot. The managers are
 * looked up at the moment of use and may be absent; that step is then skipped or a fallback value
 * is used.
 */
#include "skills/strike/StrikeSkill.h"

#include <cstddef>

#include "battle/HitEffect.h"
#include "battle/NewEnemy.h"
#include "battle/ObjectpoolManager.h"
#include "battle/PlayerFrame.h"
#include "data/DBManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "modes/PvpManager.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr Vector2 PickArea{10.0f, 5.0f};
constexpr Vector3 NoTargetPoint{1.0f, 1.8f, 0.0f};
constexpr float PinataDrop = 1.2f;
}  // namespace

void StrikeSkill::Strike(NewEnemy& enemy) {
    // The roll is finished before isCritical is read; as arguments of a single call, C++ would
    // leave their order open.
    const double damage = GetTotalDamage();
    Strike(enemy, damage, isCritical);
}

void StrikeSkill::Strike(NewEnemy& enemy, double damage, bool critical) {
    enemy.TakeDamage(damage, skillData.index, critical);
    if (SkillManager* skills = targetSkillManager()) skills->AddDamage(skillData.index, damage);
}

void StrikeSkill::StrikeWithEffect(NewEnemy& enemy, Vector3 anchor) {
    Strike(enemy);
    ShowHitEffect(anchor);
}

HitEffect* StrikeSkill::ShowHitEffect(Vector3 at) {
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    // The pool may owe an effect for a moment: the hit still counts and the pass goes on without it.
    HitEffect* effect = pools ? pools->GetMonsterHitEffect(skillData.effectType) : nullptr;
    if (!effect) return nullptr;
    // Placed before it is shown, so a reused effect does not appear at its last spot.
    effect->gameObject().SetPosition(at);
    effect->gameObject().SetActive(true);
    effect->InitializeData(skillData.effectType);
    return effect;
}

void StrikeSkill::CameraShake(float intensity, float duration) {
    UIManager* root = UIManager::Instance();
    if (root && root->animation_contorller) root->animation_contorller->PlayCameraShake(intensity, duration);
}

int StrikeSkill::TablePosition() const {
    const DBManager* db = DBManager::Instance();
    return db ? db->GetConvertSkillIndex(skillData.index) : skillListIndex;
}

void StrikeSkill::PlayTableSound() {
    PlaySkillSound(TablePosition());
}

SkeletonAnimator& StrikeSkill::AddEffectObject(const char* name, const char* skeleton) {
    GameObject& object = GameObject::Create(name, &gameObject());
    // Stays hidden until a cast activates it.
    object.SetActive(false);
    SkeletonAnimator& animator = object.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(skeleton);
    return animator;
}

Vector3 StrikeSkill::CasterPosition() const {
    const PlayerFrame* party = targetPlayer();
    return party ? party->gameObject().position() : Vector3{};
}

StrikeSkill::HitResult StrikeSkill::HitBox(Vector2 center, Vector2 size, int cap, HitFilter filter) {
    return HitColliders(Physics2D::OverlapBoxAll(center, size, layermask), cap, filter);
}

StrikeSkill::HitResult StrikeSkill::HitCircle(Vector2 center, float radius, int cap, HitFilter filter) {
    return HitColliders(Physics2D::OverlapCircleAll(center, radius, layermask), cap, filter);
}

StrikeSkill::HitResult StrikeSkill::HitColliders(const std::vector<Collider2D*>& colliders, int cap, HitFilter filter) {
    HitResult result;
    for (Collider2D* collider : colliders) {
        // Checked before each collider, so a cap of 0 strikes nothing, while NoCap (-1) lets the
        // whole list through.
        if (cap != NoCap && result.hits >= cap) break;
        GameObject& object = collider->gameObject();
        if (filter != HitFilter::EnemyOnly && !object.CompareTag("Monster")) continue;
        NewEnemy* enemy = object.GetComponent<NewEnemy>();
        if (!enemy) {
            if (filter == HitFilter::TagOnly) ++result.hits;
            continue;
        }
        // Read before the damage, so the effect's place does not depend on what TakeDamage does to
        // the enemy.
        const Vector3 at = object.position();
        StrikeWithEffect(*enemy, {at.x + offset.x, at.y + offset.y, at.z + offset.z});
        result.struck.emplace_back(enemy);
        ++result.hits;
    }
    return result;
}

void StrikeSkill::PickTargets(Vector2 origin, int limit, HitFilter filter) {
    for (ObjectRef<NewEnemy>& slot : targetMonsterList) slot = nullptr;
    const int n = static_cast<int>(targetMonsterList.size());
    // A limit above the list's length is cut to it, and a limit of 0 or less picks nobody: -1 does
    // not mean unlimited here.
    const int stop = limit < n ? limit : n;
    int cursor = 0;
    for (Collider2D* collider : Physics2D::OverlapBoxAll(origin, PickArea, layermask)) {
        if (cursor >= stop) break;
        if (filter != HitFilter::EnemyOnly && !collider->gameObject().CompareTag("Monster")) continue;
        // The cursor moves on even when the object has no NewEnemy; that slot stays empty for the
        // fill below.
        targetMonsterList[static_cast<std::size_t>(cursor++)] = collider->gameObject().GetComponent<NewEnemy>();
    }
    for (int i = 0; i < n; ++i) {
        ObjectRef<NewEnemy>& slot = targetMonsterList[static_cast<std::size_t>(i)];
        // Going upwards, each draw finds the slots before it already settled. With five slots and
        // two enemies found, slot 2 copies slot 0 or 1, slot 3 copies one of 0 to 2, and slot 4
        // one of 0 to 3, so one enemy can hold several slots. Slot 0 can draw only itself, so with
        // nobody found the list stays empty.
        if (!slot) slot = targetMonsterList[static_cast<std::size_t>(Random::Range(0, i))];
    }
}

Vector3 StrikeSkill::TargetPlacement(int slot) const {
    // A slot outside the list counts as one without an enemy.
    return TargetPlacement(slot >= 0 && static_cast<std::size_t>(slot) < targetMonsterList.size()
                               ? targetMonsterList[static_cast<std::size_t>(slot)].Get()
                               : nullptr);
}

Vector3 StrikeSkill::TargetPlacement(const NewEnemy* enemy) const {
    if (!enemy) {
        // The draw shifts the fixed point by at most one unit: p = (0.5, -0.3) gives (1.5, 1.5,
        // 0).
        const Random::Point p = Random::InsideUnitCircle();
        return {NoTargetPoint.x + p.x, NoTargetPoint.y + p.y, NoTargetPoint.z};
    }
    Vector3 at = enemy->gameObject().position();
    const PvpManager* pvp = PvpManager::inst();
    if (pvp && pvp->isPlaying && pvp->currentSeason == PvpManager::Season::Pinata) at.y -= PinataDrop;
    return at;
}

std::string StrikeSkill::StrikeInfo(int argCount) {
    std::vector<Arg> args{Colored(Highlight, GetDamageFactorValue())};
    if (argCount >= 2) args.emplace_back(Colored(Red, skillData.duration));
    if (argCount >= 3) args.emplace_back(Colored(Red, skillData.delay));
    return Formatter::Format(InfoTranslate(), args);
}
