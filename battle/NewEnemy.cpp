/*
 * Current stats are derived, never adjusted in place: a change to the set of debuffs ends in
 * CalculateDebuffValue, which rebuilds them from the origin values. Update ages the list,
 * GetDebuff and RemoveDebuff edit it. Hits run on a separate path, where TakeDamage starts two
 * coroutines, one tinting the mesh and one shaking the skeleton around originSpinePos. Code that
 * changes an origin stat must call CalculateDebuffValue for it to take effect.
 */
#include "battle/NewEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"

namespace {
constexpr float MinAttackDamage = 1.0f;
// Keeps 1 / monsterAttackSpeed finite: the longest wait between attacks is 10 seconds.
constexpr float MinAttackSpeed = 0.1f;
constexpr double ShakeSeconds = 0.05;
const Color NoTint = Color::black();

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
}  // namespace

NewEnemy::~NewEnemy() = default;

void NewEnemy::Update() {
    const float dt = Time::deltaTime();
    bool removed = false;
    for (auto it = monsterDebuffList.begin(); it != monsterDebuffList.end();) {
        it->time -= dt;
        if (it->time <= 0.0f) {
            // erase returns the entry after the removed one, so the iterator must not advance
            // again here.
            it = monsterDebuffList.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed) CalculateDebuffValue();
}

void NewEnemy::TakeDamage(double /*damage*/, int /*skillIndex*/, bool /*isCritical*/) {
    // The flash runs on the game manager so it ends even when this enemy goes back to its pool meanwhile.
    GameManager* manager = GameManager::Instance();
    Behaviour& flashHost = manager ? static_cast<Behaviour&>(*manager) : static_cast<Behaviour&>(*this);
    flashHost.StartCoroutine(WhiteFlash());
    // The skeleton goes back to rest before the new shake starts, so two shakes never move it at
    // once.
    if (shakeCoroutine.IsRunning()) StopShake(originSpinePos);
    shakeCoroutine = StartCoroutine(DamageShaking());
}

void NewEnemy::GetDebuff(const std::string& name, DEBUFF_TYPE type, float value, float time, bool overlapping) {
    if (Debuff* found = FindDebuff(name)) {
        // A repeat keeps the longer time: with 2 seconds left, a new 5 gives 5 and a new 1 leaves
        // 2. Type and value stay those of the first application, so the stats need no rebuild.
        found->time = std::max(found->time, time);
        if (overlapping) found->stack += 1;
        return;
    }
    monsterDebuffList.push_back(Debuff{name, type, value, time, 1});
    CalculateDebuffValue();
}

void NewEnemy::CallPassiveEffect(AttackPassive /*wantType*/) {}

void NewEnemy::TeleportEnd() {}

void NewEnemy::CalculateDebuffValue() {
    float damageSum = 0.0f;
    float speedSum = 0.0f;
    float moveSum = 0.0f;
    for (const Debuff& debuff : monsterDebuffList) {
        switch (debuff.type) {
            case DEBUFF_TYPE::ATTACK_DAMAGE:
                damageSum += debuff.value;
                break;
            case DEBUFF_TYPE::ATTACK_SPEED:
                speedSum += debuff.value;
                break;
            case DEBUFF_TYPE::MOVE_SPEED:
                moveSum += debuff.value;
                break;
            case DEBUFF_TYPE::MARKING:
                break;
        }
    }
    // Each stat has a floor. Attack damage 10 less 12 becomes 1, move speed 0.5 less 0.45 becomes
    // 0.1, and attack speed counts down from 1, so debuffs of 0.3 and 0.2 leave 0.5.
    monsterAttackDamage = std::max(monsterOriginAttackDamage - damageSum, static_cast<double>(MinAttackDamage));
    monsterMoveSpeed = monsterOriginMoveSpeed - moveSum;
    if (monsterMoveSpeed < MONSTER_MIN_SPEED) monsterMoveSpeed = MONSTER_MIN_SPEED;
    monsterAttackSpeed = std::max(1.0f - speedSum, MinAttackSpeed);
}

// The pointer goes into the vector, so it is valid only until a debuff is added or removed.
NewEnemy::Debuff* NewEnemy::FindDebuff(const std::string& name) {
    auto found = std::find_if(monsterDebuffList.begin(), monsterDebuffList.end(),
                              [&name](const Debuff& debuff) { return debuff.name == name; });
    return found == monsterDebuffList.end() ? nullptr : &*found;
}

void NewEnemy::RemoveDebuff(const std::string& name) {
    auto found = std::find_if(monsterDebuffList.begin(), monsterDebuffList.end(),
                              [&name](const Debuff& debuff) { return debuff.name == name; });
    if (found == monsterDebuffList.end()) return;
    monsterDebuffList.erase(found);
    CalculateDebuffValue();
}

Routine NewEnemy::WhiteFlash() {
    if (!meshRenderer) meshRenderer = gameObject().GetComponentInChildren<MeshRenderer>(true);
    if (!materialPropertyBlock) materialPropertyBlock = &ownBlock;
    ObjectRef<MeshRenderer> renderer = meshRenderer;
    // The flash needs a renderer with at least two materials; other enemies skip it.
    if (!renderer || renderer->materialCount < 2) co_return;
    // The enemy can be destroyed during the wait, and the property block may be its own member, so
    // self is tested before the block is used again.
    ObjectRef<NewEnemy> self = this;
    // Reading the current block first keeps the renderer's other properties when it is written
    // back.
    renderer->GetPropertyBlock(*materialPropertyBlock);
    materialPropertyBlock->SetColor("_Black", flashColor);
    renderer->SetPropertyBlock(*materialPropertyBlock);
    co_await WaitForSeconds(flashWait);
    if (!self || !renderer) co_return;
    materialPropertyBlock->SetColor("_Black", NoTint);
    renderer->SetPropertyBlock(*materialPropertyBlock);
}

Routine NewEnemy::DamageShaking() {
    if (!skeleton) co_return;
    GameObject& body = skeleton->gameObject();
    if (originSpinePos == Vector3{1.0f, 1.0f, 1.0f}) originSpinePos = body.localPosition();
    double remaining = ShakeSeconds;
    while (remaining > 0.0) {
        const float x = Random::InsideUnitCircle().x * shakeIntensity;
        body.SetLocalPosition({x, body.localPosition().y, 0.0f});
        // A step landing shakeIntensity or more away from rest is replaced by the rest position.
        if (Distance(body.localPosition(), originSpinePos) >= shakeIntensity) body.SetLocalPosition(originSpinePos);
        // Unscaled time keeps the shake equally short in slow motion. At 0.02 seconds a frame it
        // makes three steps.
        remaining -= Time::unscaledDeltaTime();
        co_await NextFrame();
    }
    body.SetLocalPosition(originSpinePos);
    shakeCoroutine = RoutineHandle();
}

void NewEnemy::StopShake(Vector3 position) {
    if (shakeCoroutine.IsRunning()) StopCoroutine(shakeCoroutine);
    shakeCoroutine = RoutineHandle();
    if (skeleton) skeleton->gameObject().SetLocalPosition(position);
}
