/*
 * Turns a puppy's table id and party slot into battle effects. The rule methods resolve the unit
 * through PassiveId and switch on the result, so -1 lands in the default case and changes nothing.
 * Stat rules add to the caller's running totals, the rules for a hit dealt or taken return the
 * damage to use, and the "after" rules act on the enemy or the owner directly. Rules that count
 * keep their state in stackCountList, which carries it between calls until InitAllList clears it.
 * Execute and teleport run as coroutines on the owner and take effect half a second after their
 * visual cue.
 */
#include "skills/PassiveManager.h"

#include <cstddef>
#include <string>

#include "battle/AttackPassive.h"
#include "battle/Main_Character.h"
#include "battle/Monster.h"
#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "battle/SelfPassive.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineWait.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillManager.h"

namespace {
using Debuff = NewEnemy::DEBUFF_TYPE;
// The pause between showing the execute or teleport effect and applying its result.
constexpr float RoutineWaitSeconds = 0.5f;

// The value of a rule for party slot 0, 1 or 2.
float BySlot(int slotIndex, float slot0, float slot1, float slot2) {
    // Whatever is neither 0 nor 1 takes the last value. The rules reach this after PassiveId has
    // turned slots outside 0 to 2 into -1, so in practice that means slot 2.
    return slotIndex == 0 ? slot0 : slotIndex == 1 ? slot1 : slot2;
}

// Reads the life left, so it has to run after the hit's damage was applied. A null target, or an
// enemy that is not a Monster, never counts as killed.
bool IsKilled(const NewEnemy* target) {
    const auto* monster = dynamic_cast<const Monster*>(target);
    return monster && monster->monsterCurrentLife <= 0.0;
}
}  // namespace

float PassiveManager::WaveRestTimeCheck(int unitIndex, int slotIndex) {
    const DBManager* tables = DBManager::Instance();
    // A negative index has to be refused here, before the casts below would wrap it to a huge
    // position. Every unknown case falls back to the normal rest.
    if (slotIndex != 0 || !tables || unitIndex < 0) return WaveRest;
    if (static_cast<std::size_t>(unitIndex) >= tables->puppyInfoList.size()) return WaveRest;
    return tables->puppyInfoList[static_cast<std::size_t>(unitIndex)].index == NoRestPuppyIndex ? 0.0f : WaveRest;
}

// The bound is inclusive: 100 always succeeds, and 0 still succeeds on a roll of exactly 0.
bool PassiveManager::GetRandomResult(float probability) {
    return Random::Range(0.0f, 100.0f) <= probability;
}

int PassiveManager::PassiveId(int unitIndex, int slotIndex) const {
    const DBManager* db = DBManager::Instance();
    if (!db || unitIndex < 0 || slotIndex < 0 || slotIndex > 2) return -1;
    // A neutralized sub loses its own passive in all rule methods at once, because they all ask
    // here first. Subs sit in subCharacterArray one place below their slot, so slot 1 is element
    // 0. The main slot has no such check.
    if (slotIndex > 0 && owner) {
        const Sub_Character* sub = owner->subCharacterArray[static_cast<std::size_t>(slotIndex - 1)].Get();
        if (sub && sub->isNeutralization) return -1;
    }
    if (static_cast<std::size_t>(unitIndex) >= db->puppyInfoList.size()) return -1;
    return db->GetReverseConvertUnitIndex(unitIndex);
}

// Expects slotIndex in 0 to 2: exactly one of the three slots must be skipped for the result to
// fit two entries. Neutralization is not looked at, so a neutralized sub still counts as a partner
// for combination rules.
std::array<int, 2> PassiveManager::OtherIds(int slotIndex) const {
    std::array<int, 2> ids{-1, -1};
    const DBManager* db = DBManager::Instance();
    if (!owner || !db) return ids;
    // Stays null for the rival's party, so the friend's unit is considered on the player's side
    // alone.
    const Player* player = isPvpPlayer ? nullptr : dynamic_cast<const Player*>(owner);
    std::array<int, 3> units{-1, -1, -1};
    if (const Main_Character* main = owner->mainCharacter.Get()) units[0] = main->UnitIndex();
    if (const Sub_Character* first = owner->subCharacterArray[0].Get()) units[1] = first->UnitIndex();
    if (const Sub_Character* second = owner->subCharacterArray[1].Get())
        units[2] = player && player->isWithFriend ? second->friendUnitIndex : second->UnitIndex();
    std::size_t k = 0;
    for (int s = 0; s < 3; ++s) {
        if (s == slotIndex) continue;
        const int unit = units[static_cast<std::size_t>(s)];
        if (unit >= 0 && static_cast<std::size_t>(unit) < db->puppyInfoList.size())
            ids[k] = db->GetReverseConvertUnitIndex(unit);
        // Advances for an absent unit too, which leaves -1 in its place and keeps slot order. For
        // slotIndex 1 the result is always {main, second sub}.
        ++k;
    }
    return ids;
}

bool PassiveManager::OthersAre(int slotIndex, int a, int b) const {
    const std::array<int, 2> ids = OtherIds(slotIndex);
    // Either order matches. An empty slot is -1 and so fails the test for any real pair of ids.
    return (ids[0] == a || ids[0] == b) && (ids[1] == a || ids[1] == b);
}

double PassiveManager::MaxHp(bool friendRule) const {
    if (!owner) return 0.0;
    const Player* player = isPvpPlayer ? nullptr : dynamic_cast<const Player*>(owner);
    return friendRule && player && player->isWithFriend ? player->friendPlayerHp : owner->playerHp;
}

int PassiveManager::UnitLevel(int unitIndex, int slotIndex) const {
    // The two sides are indexed differently: the rival's levels by party slot, the player's
    // records by puppy list position. Passing one index for the other would read another puppy's
    // level.
    if (isPvpPlayer) {
        // The rival's snapshot lists its puppies' levels by party slot.
        const auto* rival = dynamic_cast<const PvpRivalPlayer*>(owner);
        if (!rival || slotIndex < 0) return 0;
        const std::vector<int32_t>& levels = rival->publicUserInfoData.puppyLevelList;
        const auto at = static_cast<std::size_t>(slotIndex);
        return at < levels.size() ? levels[at] : 0;
    }
    const auto& records = Data::pbData.userPuppyInfoList;
    if (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= records.size()) return 0;
    return records[static_cast<std::size_t>(unitIndex)].level;
}

void PassiveManager::Heal(float fraction) {
    if (owner) owner->RecoveryPlayerLife(fraction);
}

// A slot's counter means something different for each id: triggers so far for 3, hits for 102, a
// used-up flag for 205, a name suffix for 300. Each rule touches the counter of its own slot, so
// units don't disturb each other, but a count left over from another unit would be misread; hence
// the reset. Stack needs all three entries to exist.
void PassiveManager::InitAllList() {
    stackCountList.assign(3, 0);
}

void PassiveManager::StatusBonusType(int unitIndex, int slotIndex, float& attackDamageRate, float& attackSpeed,
                                     float& criticalDamageRate, float& critacalPercent, float& hpRate, float& moveSpeed,
                                     float& cooldown, float& goldIncrease, float& expIncrease) {
    const int s = slotIndex;
    switch (PassiveId(unitIndex, slotIndex)) {
        case 1:
            attackDamageRate += BySlot(s, 0.03f, 0.05f, 0.01f);
            break;
        case 3:
            // The counter is raised by the heal rule for the same id in
            // ActiveTypeAfterNormalAttack. Three triggers in the main slot give 3 * -0.1, so
            // hpRate drops by 0.3.
            hpRate += static_cast<float>(Stack(s)) * BySlot(s, -0.1f, -0.05f, -0.02f);
            break;
        case 100:
            if (OthersAre(s, 101, 200)) attackDamageRate += BySlot(s, 0.3f, 0.2f, 0.1f);
            break;
        case 101:
            critacalPercent += BySlot(s, 1.0f, 5.0f, 3.0f);
            break;
        case 108:
            if (s == 0) {
                expIncrease += 0.2f;
                hpRate -= 0.2f;
            } else if (s == 1) {
                expIncrease += 0.1f;
                goldIncrease += 0.1f;
                attackDamageRate -= 0.2f;
            } else {
                goldIncrease += 0.2f;
                // The rule that scales attackSpeed instead of adding to it, so the order of calls
                // matters. From 1.0, a +0.5 bonus applied first ends at 1.5 * 0.7 = 1.05, while
                // applied afterwards it ends at 0.7 + 0.5 = 1.2.
                attackSpeed *= 0.7f;
            }
            break;
        case 200:
            cooldown += BySlot(s, -0.03f, -0.05f, -0.1f);
            break;
        case 201:
            criticalDamageRate += BySlot(s, 0.2f, 0.3f, 0.1f);
            break;
        case 203:
            if (s == 0)
                moveSpeed += 4.0f;
            else if (s == 1)
                attackSpeed += 0.5f;
            else
                cooldown -= 0.1f;
            break;
        case 206:
            hpRate += BySlot(s, 0.5f, 0.3f, 0.1f);
            break;
        case 207:
            if (OthersAre(s, 104, 301)) attackSpeed += BySlot(s, 0.5f, 1.0f, 2.0f);
            break;
        case 208:
            critacalPercent += BySlot(s, 2.0f, 5.0f, 10.0f);
            break;
        case 305:
            criticalDamageRate += BySlot(s, 0.36f, 0.24f, 0.12f);
            break;
        case 306:
            if (s == 0) cooldown -= 0.12f;
            break;
        default:
            break;
    }
}

void PassiveManager::IndividualStatusBonusType(int unitIndex, int slotIndex) {
    if (!owner) return;
    Character* main = owner->SlotCharacter(0);
    Character* first = owner->SlotCharacter(1);
    Character* second = owner->SlotCharacter(2);
    auto boost = [](Character* unit, float damage, float speed) {
        if (!unit) return;
        unit->SetAttackDamageAfterUpdate(damage);
        unit->SetAttackSpeedAfterUpdate(speed);
    };
    switch (PassiveId(unitIndex, slotIndex)) {
        case 202:
            // Boosts the neighbours in the party line: the first sub reaches both the main unit
            // and the second sub, while either of those reaches the first sub. Missing units are
            // skipped inside boost.
            if (slotIndex == 1) {
                boost(main, 1.2f, 1.2f);
                boost(second, 1.2f, 1.2f);
            } else {
                boost(first, 1.2f, 1.2f);
            }
            break;
        case 102:
            // Counterpart of the damage factors for the same id in ActiveTypeByNormalAttack: 2.0
            // here goes with 0.7 there for the main slot, and 0.5 with 3.0 for the second sub.
            // Change them together. Slot 1 has neither.
            if (slotIndex == 0 && main) main->SetAttackSpeedAfterUpdate(2.0f);
            if (slotIndex == 2 && second) second->SetAttackSpeedAfterUpdate(0.5f);
            break;
        default:
            break;
    }
}

void PassiveManager::PassiveTypeByEverySecond(int unitIndex, int slotIndex) {
    switch (PassiveId(unitIndex, slotIndex)) {
        case 306:
            if (slotIndex != 2) break;
            // Acts on every fifth call, and the counter restarts whether or not the 20 percent
            // roll succeeds. A failed roll therefore costs another five calls.
            if (++Stack(2) > 4) {
                if (GetRandomResult(20.0f)) {
                    for (NewEnemy* enemy : Object::FindObjectsOfType<NewEnemy>()) {
                        if (!enemy->gameObject().activeInHierarchy()) continue;
                        // The amount comes from the monster's original attack, not its current
                        // one, so earlier debuffs don't change it.
                        enemy->GetDebuff("Space", Debuff::ATTACK_DAMAGE,
                                         static_cast<float>(enemy->monsterOriginAttackDamage * 0.1), 10.0f, false);
                    }
                }
                Stack(2) = 0;
            }
            break;
        case 204: {
            const std::array<int, 2> others = OtherIds(slotIndex);
            if (others[0] == 206 || others[1] == 206) Heal(BySlot(slotIndex, 0.003f, 0.005f, 0.001f));
            break;
        }
        default:
            break;
    }
}

// Returns the damage the hit should deal; ids without a rule here return it unchanged. Rules that
// depend on the outcome of the hit are in ActiveTypeAfterNormalAttack.
double PassiveManager::ActiveTypeByNormalAttack(int unitIndex, int slotIndex, double damage, NewEnemy* target) {
    switch (PassiveId(unitIndex, slotIndex)) {
        case 303:
            if (slotIndex == 2 && target) {
                const NewEnemy::Debuff* satiety = target->FindDebuff("Satiety");
                // The bonus starts at 10 stacks, the same point at which
                // ActiveTypeAfterNormalAttack stops feeding the target. The two limits have to
                // move together, or the bonus might never be reached.
                if (satiety && satiety->stack >= 10) return damage * 1.3;
            } else if (slotIndex == 1) {
                return GetRandomResult(50.0f) ? damage * 1.5 : damage * 0.5;
            }
            return damage;
        case 106: {
            if (!target) return damage;
            const Vector3 at = target->gameObject().position();
            const std::vector<Collider2D*> found =
                Physics2D::OverlapCircleAll({at.x, at.y}, 0.5f, LayerMask::GetMask("Monster"));
            // Split among the others; with none found besides the target, over one share.
            const double shares = found.size() > 1 ? static_cast<double>(found.size() - 1) : 1.0;
            // With 100 damage in the main slot and three colliders found, the others get 0.5 * 100
            // / 2 = 25 each. The target itself is skipped below and takes the full damage
            // returned.
            const double splash = static_cast<double>(BySlot(slotIndex, 0.5f, 1.0f, 0.2f)) * damage / shares;
            for (Collider2D* collider : found) {
                NewEnemy* other = collider->gameObject().GetComponent<NewEnemy>();
                if (!other || other == target) continue;
                other->TakeDamage(splash, -1, false);
                other->CallPassiveEffect(AttackPassive::Boom);
            }
            return damage;
        }
        case 102:
            if (slotIndex == 0) return damage * 0.7;
            if (slotIndex == 2) return damage * 3.0;
            return damage;
        default:
            return damage;
    }
}

void PassiveManager::ActiveTypeAfterNormalAttack(int unitIndex, int slotIndex, NewEnemy* target) {
    const int s = slotIndex;
    Monster* monster = dynamic_cast<Monster*>(target);
    switch (PassiveId(unitIndex, slotIndex)) {
        case 3:
            // At a playerHp of 1000 this can trigger from 700 down. Each trigger pairs its heal
            // with one more stack, which StatusBonusType turns into a lower hpRate.
            if (owner && owner->currentPlayerHp <= owner->playerHp * 0.7 && GetRandomResult(10.0f)) {
                ++Stack(s);
                Heal(BySlot(s, 0.1f, 0.05f, 0.02f));
                owner->PlayerInit();
            }
            break;
        case 4: {
            if (!target) break;
            const int level = UnitLevel(unitIndex, slotIndex);
            // A level 10 unit in slot 1 adds 10 * 100 = 1000 damage. When no level is known
            // UnitLevel gives 0, so the extra damage is 0 but the debuff and effect still apply.
            target->TakeDamage(static_cast<double>(level) * BySlot(s, 30.0f, 100.0f, 50.0f), -1, false);
            target->GetDebuff("Poop", Debuff::MOVE_SPEED, -1.0f, 10.0f, false);
            target->CallPassiveEffect(AttackPassive::Provoke);
            break;
        }
        case 102: {
            if (!target || !owner) break;
            // The counter belongs to the slot, not to the target, so hits on different enemies add
            // up to the third one. In slot 2 with an attack of 1000, that hit deals 200 extra.
            if (++Stack(s) < 3) break;
            const Character* unit = owner->SlotCharacter(s);
            if (unit) target->TakeDamage(unit->TotalAttackDamage() * BySlot(s, 0.05f, 0.1f, 0.2f), -1, false);
            Stack(s) = 0;
            break;
        }
        case 103:
            if (target && GetRandomResult(10.0f))
                target->GetDebuff("Penguin", Debuff::MOVE_SPEED,
                                  target->monsterOriginMoveSpeed * BySlot(s, 0.5f, 0.3f, 0.1f), 5.0f, false);
            break;
        case 107:
            if (!isPvpPlayer && GetRandomResult(10.0f)) {
                if (auto* player = dynamic_cast<Player*>(owner))
                    player->UserGetGold(static_cast<long>(BySlot(s, 10.0f, 50.0f, 80.0f)));
            }
            break;
        case 209:
            if (IsKilled(target)) Heal(BySlot(s, 0.0008f, 0.001f, 0.0005f));
            break;
        case 210:
            // The limit is a share of full life: for a monster with 1000 life, 50, 100 or 150 by
            // slot. Bosses are exempt.
            if (monster && !monster->isBoss &&
                monster->monsterCurrentLife <= monster->monsterLife * BySlot(s, 0.05f, 0.1f, 0.15f) && owner)
                owner->StartCoroutine(ExecuteRoutine(monster));
            break;
        case 211:
            if (IsKilled(target) && GetRandomResult(BySlot(s, 1.0f, 3.0f, 5.0f))) ReadyRandomSkillSlot();
            break;
        case 300:
            if (monster && GetRandomResult(BySlot(s, 10.0f, 20.0f, 5.0f))) {
                // The running number gives successive triggers from this slot different debuff
                // names: Fairy0, Fairy1 and so on.
                const std::string name = "Fairy" + std::to_string(Stack(s)++);
                switch (Random::Range(0, 3)) {
                    case 0:
                        monster->GetDebuff(name, Debuff::ATTACK_DAMAGE,
                                           static_cast<float>(monster->monsterOriginAttackDamage * 0.05), 20.0f, false);
                        break;
                    case 1:
                        monster->GetDebuff(name, Debuff::ATTACK_SPEED, 0.1f, 20.0f, false);
                        break;
                    default:
                        monster->GetDebuff(name, Debuff::MOVE_SPEED, monster->monsterOriginMoveSpeed * 0.3f, 20.0f,
                                           false);
                        break;
                }
            }
            break;
        case 302:
            if (monster && GetRandomResult(BySlot(s, 5.0f, 10.0f, 20.0f)) && owner)
                owner->StartCoroutine(TeleportRoutine(monster));
            break;
        case 303:
            if (s == 2 && target) {
                const NewEnemy::Debuff* satiety = target->FindDebuff("Satiety");
                // Stops before adding an eleventh stack, and also ends the healing that comes with
                // each feeding. From then on the target just takes the raised damage.
                if (satiety && satiety->stack > 9) break;
                target->GetDebuff("Satiety", Debuff::MARKING, 0.0f, 20.0f, true);
                target->Recovery(0.01f);
                target->CallPassiveEffect(AttackPassive::Heal);
            } else if (s == 0 && owner) {
                // Every fifth hit heals if life is missing, and those five counts stay; at full
                // life they are taken back. Stack(0) / 5 is thus the number of heals made, which
                // ActiveTypeByTakeDamage charges as extra damage. Example: a heal on hit 5 leaves
                // 5, and full life on hit 10 returns the count from 10 to 5.
                if (++Stack(0) % 5 != 0) break;
                if (owner->currentPlayerHp < MaxHp(true))
                    Heal(0.01f);
                else
                    Stack(0) -= 5;
            }
            break;
        case 306:
            if (s == 1 && target && GetRandomResult(20.0f))
                target->GetDebuff("Space", Debuff::MOVE_SPEED, target->monsterOriginMoveSpeed * 0.4f, 7.0f, false);
            break;
        default:
            break;
    }
}

// Goes through the slots in order and returns the damage left for the party. Reductions multiply:
// 100 damage with id 301 in slots 0 and 1 becomes about 100 * 0.9 * 0.95 = 85.5.
double PassiveManager::ActiveTypeByTakeDamage(const std::array<int, 3>& unitIndex, double damage, NewEnemy* target) {
    // Kept apart from running so that reflected damage is based on the hit as it arrived, whatever
    // earlier slots took off. A 100 damage hit reflected at 2.5 returns 250 even behind a shell.
    const double incoming = damage;
    double running = damage;
    auto reflect = [&](double factor) {
        if (target) target->TakeDamage(incoming * factor, -1, false);
        if (owner) owner->CallPassiveEffect(SelfPassive::Reflex);
    };
    auto shell = [](int s) { return static_cast<double>(BySlot(s, 0.9f, 0.95f, 0.98f)); };
    for (int s = 0; s < 3; ++s) {
        switch (PassiveId(unitIndex[static_cast<std::size_t>(s)], s)) {
            case 2:
                if (GetRandomResult(5.0f)) running *= static_cast<double>(BySlot(s, 0.5f, 0.7f, 0.8f));
                break;
            case 5:
                if (GetRandomResult(10.0f)) reflect(static_cast<double>(BySlot(s, 2.0f, 1.2f, 0.5f)));
                break;
            case 301:
                running *= shell(s);
                break;
            case 303:
                // Integer division counts whole groups of five, one for each heal made on normal
                // hits. A counter of 12 gives 2, so damage taken rises by 2 percent.
                if (s == 0) running *= 1.0 + static_cast<double>(Stack(0) / 5) * 0.01;
                break;
            case 304:
                // Two rolls: the first decides by slot whether anything happens, the second picks
                // reflect, heal or shell. The default branch takes every result other than 0 and
                // 1.
                if (!GetRandomResult(BySlot(s, 15.0f, 12.0f, 8.0f))) break;
                switch (Random::Range(0, 3)) {
                    case 0:
                        reflect(2.5);
                        break;
                    case 1:
                        Heal(BySlot(s, 0.12f, 0.1f, 0.08f));
                        break;
                    default:
                        running *= shell(s);
                        break;
                }
                break;
            default:
                break;
        }
    }
    return running;
}

void PassiveManager::ActiveTypeAfterTakeDamage(const std::array<int, 3>& unitIndex, NewEnemy* target) {
    for (int s = 0; s < 3; ++s) {
        switch (PassiveId(unitIndex[static_cast<std::size_t>(s)], s)) {
            case 205:
                // Works once: the counter set below blocks it until InitAllList clears the stacks.
                // The limit uses the friend's max life while playing with one.
                if (owner && owner->currentPlayerHp <= MaxHp(true) * 0.3 && Stack(s) == 0) {
                    Heal(BySlot(s, 0.2f, 0.4f, 1.0f));
                    ++Stack(s);
                }
                break;
            case 105:
                if (GetRandomResult(30.0f)) Heal(BySlot(s, 0.05f, 0.02f, 0.01f));
                break;
            case 104:
                if (target && GetRandomResult(30.0f))
                    target->GetDebuff(
                        "Crab", Debuff::ATTACK_DAMAGE,
                        static_cast<float>(target->monsterOriginAttackDamage * BySlot(s, 0.1f, 0.05f, 0.01f)), 10.0f,
                        false);
                break;
            default:
                break;
        }
    }
}

void PassiveManager::ReadyRandomSkillSlot() {
    if (!owner) return;
    SkillManager* skills = owner->SideSkillManager();
    if (!skills) return;
    // At least one filled slot must exist, otherwise the reroll loop below would never end.
    bool any = false;
    for (int id : skills->slotIndexList) any = any || id != -1;
    if (!any) return;
    int slot = 0;
    do {
        // Rerolls until it hits a filled slot. The current cooldown is not considered, so the pick
        // can fall on any equipped skill.
        slot = Random::Range(0, SkillManager::SlotCount);
    } while (skills->slotIndexList[static_cast<std::size_t>(slot)] == -1);
    owner->CallPassiveEffect(SelfPassive::ResetSkill);
    skills->currentCooldownValueList[static_cast<std::size_t>(slot)] = SkillManager::EquippedDuration;
}

Routine PassiveManager::ExecuteRoutine(NewEnemy* target) {
    // The enemy may be gone after the wait, so it is held through a reference and fetched again
    // instead of using the raw pointer. The pointer must be valid on entry, which the caller has
    // checked.
    ObjectRef<NewEnemy> enemy = target;
    target->CallPassiveEffect(AttackPassive::Execute);
    co_await WaitForSeconds(RoutineWaitSeconds);
    // The life is read after the wait, so the blow matches what is left by then, including damage
    // or healing received meanwhile.
    if (auto* monster = dynamic_cast<Monster*>(enemy.Get())) monster->TakeDamage(monster->monsterCurrentLife, -1, true);
}

Routine PassiveManager::TeleportRoutine(NewEnemy* target) {
    ObjectRef<NewEnemy> enemy = target;
    target->CallPassiveEffect(AttackPassive::Teleport);
    co_await WaitForSeconds(RoutineWaitSeconds);
    auto* monster = dynamic_cast<Monster*>(enemy.Get());
    if (!monster) co_return;
    // Taken after the wait, so the shift starts from where the monster has moved to. Bosses are
    // pushed back less than half as far, 0.5 against 1.1 along x.
    Vector3 at = monster->gameObject().position();
    at.x += monster->isBoss ? 0.5f : 1.1f;
    monster->gameObject().SetPosition(at);
    // Called once the new position is set, and skipped when the monster no longer exists.
    monster->TeleportEnd();
}
