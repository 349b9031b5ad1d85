/*
 * Runs a timed boss fight in which the damage dealt is the score and the boss has no death check
 * of its own. InitializeBoss resets everything, Update waits until the main puppy is in attack
 * mode, then drives the timer, phases, attacks and item rewards until bossPlayTime is reached.
 * Attacks travel through animation events: a body clip fires an event, that launches an effect at
 * the party, and the effect's own events call Strike. isAttacking and isTakeDamged keep attack and
 * hurt clips from cutting into each other. The totals and the item list feed the battle panel.
 */
#include "battle/Boss_devil_dog.h"

#include <algorithm>
#include <cmath>

#include "backend/QuorFunnel.h"
#include "battle/GameManager.h"
#include "battle/Heal_text.h"
#include "battle/Main_Character.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/RandomPicker.h"
#include "data/tables/DungeonBossTable.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "modes/BossDungeonBattlePanel.h"
#include "social/ConfigPop.h"
#include "ui/UIManager.h"

namespace {
constexpr float PhaseSeconds = 10.0f;
constexpr int ConvertedHitSkill = 400;
constexpr int HitEffectSlot = 4;
constexpr int HitEffectCount = 5;
const Vector3 StartPosition{18.0f, -9.0f, -0.5f};

// Nearest whole number, ties to even.
double RoundEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

SkeletonAnimator& Effect(GameObject& root, const char* name, const char* owner) {
    GameObject& object = GameObject::Create(name, &root);
    SkeletonAnimator& skel = object.AddComponent<SkeletonAnimator>();
    skel.SetSkeletonData(owner);
    return skel;
}

// Level 0 marks an item not yet gained. A position outside the list counts as not new instead of
// reading past the end.
template <typename List>
bool IsNewItem(const List& owned, int position) {
    return position >= 0 && position < static_cast<int>(owned.size()) && owned[position].level == 0;
}

// The player's main puppy, the one the boss strikes.
Main_Character* MainCharacter() {
    Player* party = Player::Instance();
    return party ? party->mainCharacter.Get() : nullptr;
}
}  // namespace

// Builds the boss with its body, attack, skill and hit animations as children. The hit effects
// start inactive here; the attack and skill effects are switched off by InitializeBoss.
void Boss_devil_dog::Template(GameObject& root) {
    root.name = "Boss_devil_dog";
    root.tag = "Monster";
    root.layer = LayerMask::NameToLayer("Boss");
    root.AddComponent<BoxCollider2D>().size = {1.2f, 1.6f};
    Boss_devil_dog& boss = root.AddComponent<Boss_devil_dog>();
    SkeletonAnimator& body = Effect(root, "body", "boss_devil_dog");
    body.gameObject().AddComponent<MeshRenderer>();
    boss.bossSpineObject = body;
    boss.attackSpineObject = Effect(root, "attack", "boss_devil_dog_attack");
    boss.skillSpineObjectList = {Effect(root, "skill_1", "boss_devil_dog_skill_1"),
                                 Effect(root, "skill_2", "boss_devil_dog_skill_2")};
    for (int i = 0; i < HitEffectCount; ++i) {
        SkeletonAnimator& hit = Effect(root, "hit", "boss_hit_effect");
        hit.gameObject().SetActive(false);
        boss.skillHitSpineList.emplace_back(hit);
    }
}

void Boss_devil_dog::Awake() {
    const DungeonBossTable table = DungeonBossTable::Load();
    baseAttackDamage = static_cast<double>(table.baseAttackDamage);
    baseCriticalRate = table.baseCriticalRate;
    baseCriticalDamage = table.baseCriticalDamage;
    baseAttackSpeed = table.baseAttackSpeed;
    skillActiveCount = table.skillActiveCount;
    damageDelayCount = table.damageDelayCount;
    phasePer = table.phasePer;
    bossExpPer = table.bossExpPer;
    bossGoldPer = table.bossGoldPer;
    bossPlayTime = table.bossPlayTime;
}

void Boss_devil_dog::Start() {
    RegisterHandlers();
}

// Called from both Start and InitializeBoss, since either may come first. The flag matters:
// handlers added twice would make one animation event strike twice.
void Boss_devil_dog::RegisterHandlers() {
    if (handlersRegistered) return;
    handlersRegistered = true;
    skeleton = bossSpineObject;
    shakeIntensity = 0.2f;
    ObjectRef<Boss_devil_dog> self = this;
    // Puts the body back to idle and plays the effect at the party's position, or at the origin
    // with no party. The effect plays at AttackSpeed, so the moment of damage comes sooner as the
    // boss speeds up.
    auto launch = [self](ObjectRef<SkeletonAnimator> effect, const char* clip) {
        if (!self || !effect) return;
        self->bossSpineObject->SetAnimation(0, "idle", true);
        const Player* party = Player::Instance();
        const Vector3 at = party ? party->gameObject().position() : Vector3{};
        effect->gameObject().SetPosition(at);
        effect->gameObject().SetActive(true);
        if (auto entry = effect->SetAnimation(0, clip, false)) entry->timeScale = self->AttackSpeed;
    };
    if (bossSpineObject) {
        bossSpineObject->onEvent.Add([self, launch](TrackEntry&, const AnimationEvent& event) {
            if (!self) return;
            if (event.name == "effect") launch(self->attackSpineObject, "attack");
            if (event.name == "skill_1_start" && !self->skillSpineObjectList.empty())
                launch(self->skillSpineObjectList[0], "skill_1");
            if (event.name == "skill_2_start" && self->skillSpineObjectList.size() > 1)
                launch(self->skillSpineObjectList[1], "skill_2");
        });
        // Ends the hurt reaction. Until this clears isTakeDamged, CheckAttack starts nothing.
        bossSpineObject->onComplete.Add([self](TrackEntry& entry) {
            if (!self || entry.AnimationName() != "damage") return;
            self->bossSpineObject->SetAnimation(0, "idle", true);
            self->isTakeDamged = false;
        });
    }
    // A copy with the attack effect put in front, so the member list keeps just the skills and its
    // indexes 0 and 1 stay valid.
    std::vector<ObjectRef<SkeletonAnimator>> effects = skillSpineObjectList;
    effects.insert(effects.begin(), attackSpineObject);
    for (const ObjectRef<SkeletonAnimator>& effect : effects) {
        if (!effect) continue;
        effect->onEvent.Add([self](TrackEntry&, const AnimationEvent& event) {
            if (!self) return;
            if (event.name == "attack_damage") {
                self->Strike(0.8f, 1.2f);
            } else if (event.name == "skill_1_damage") {
                // Matches part of the name, so an event such as "skill_2_damage_1" also strikes
                // and one clip can hit several times under different names.
                self->Strike(1.0f, 1.5f);
            } else if (event.name.find("skill_2_damage") != std::string::npos) {
                self->Strike(0.7f, 1.2f);
            }
        });
        ObjectRef<SkeletonAnimator> owner = effect;
        effect->onComplete.Add([self, owner](TrackEntry& entry) {
            const std::string& name = entry.AnimationName();
            if (!self || (name != "attack" && name != "skill_1" && name != "skill_2")) return;
            if (owner) owner->gameObject().SetActive(false);
            // The attack ends with the effect, not with the body clip. Apart from InitializeBoss
            // this is where isAttacking is cleared, so the next attack waits for it.
            self->isAttacking = false;
        });
    }
}

void Boss_devil_dog::InitializeBoss() {
    RegisterHandlers();
    isBossEnd = false;
    gameObject().SetPosition(StartPosition);
    monsterDebuffList.clear();
    if (attackSpineObject) attackSpineObject->gameObject().SetActive(false);
    for (const auto& effect : skillSpineObjectList) {
        if (effect) effect->gameObject().SetActive(false);
    }
    if (bossSpineObject) bossSpineObject->SetAnimation(0, "idle", true);
    isAttacking = false;
    attackCount = 0;
    phase = 1;
    // Phase 1 is marked done because UpdateBossStat is called below.
    isPhaseCompleted = {true, false, false};
    CurrentBossTimer = 0;
    currentRewardTimer = 0;
    currentDamageDelayTimer = 0;
    isTakeDamged = false;
    TotalExp = 0;
    TotalGold = 0;
    TotalDamage = 0;
    itemObjectInfoList.clear();
    rewardCount = 0;
    // Needs the phase and timer reset above. At time 0 a positive exponent makes the power 0, so
    // the fight starts with the base values.
    UpdateBossStat();
    if (BossDungeonBattlePanel* panel = BossDungeonBattlePanel::inst()) panel->InitializePanel();
    isInitializeBoss = true;
    gameObject().SetActive(true);
}

// Moves through waiting, fighting and ended. When time runs out isBossEnd is set, and the next
// frame hands over the items and shows the result; clearing isInitializeBoss then keeps that from
// happening again.
void Boss_devil_dog::Update() {
    NewEnemy::Update();
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::BOSSMODE || !isInitializeBoss) return;
    const float dt = Time::deltaTime();
    if (isBossEnd) {
        if (QuorFunnel::inst()) {
            QuorFunnel::LogDungeon("BossDungeon", true, Data::pbData.newUserInfo.userLevel, "BossDungeon");
        }
        if (BossDungeonBattlePanel* panel = BossDungeonBattlePanel::inst()) {
            panel->GetItemReward(itemObjectInfoList);
            panel->InitializeGameOver();
        }
        isBossReady = false;
        isInitializeBoss = false;
        gameObject().SetActive(false);
        StopShake({});
    } else if (isBossReady) {
        if (CurrentBossTimer >= bossPlayTime) {
            isBossEnd = true;
            return;
        }
        CurrentBossTimer += dt;
        CheckPhase();
        if (!isAttacking) CheckAttack();
        currentRewardTimer += dt;
        if (currentRewardTimer >= BOSS_REWARD_INTERVAL) {
            // Starts again from zero and drops the excess, so a long frame still yields one item.
            currentRewardTimer = 0;
            GetRandomItem();
            rewardCount += 1;
        }
        if (currentDamageDelayTimer < damageDelayCount) currentDamageDelayTimer += dt;
    } else if (const Main_Character* main = MainCharacter(); main && main->AttackMode()) {
        isBossReady = true;
    }
}

// Phases change at 10 and 20 seconds: at 12 seconds the phase is 2. The stats are recalculated
// only on entering a phase and stay fixed until the next. From 30 seconds on phase 3 is kept.
void Boss_devil_dog::CheckPhase() {
    const float t = CurrentBossTimer;
    if (t >= 3 * PhaseSeconds) return;
    phase = t < PhaseSeconds ? 1 : (t < 2 * PhaseSeconds ? 2 : 3);
    if (!isPhaseCompleted[phase - 1]) {
        isPhaseCompleted[phase - 1] = true;
        UpdateBossStat();
    }
}

// Time and phase multiply each other. With phasePer 1 and base damage 50, entering phase 2 at 10
// seconds gives a power of 10 squared = 100 and a damage of 50 + 50 * 100 = 5050. Then g is 1 * 10
// * 2 = 20, which adds 20 to the critical percent and 0.2 to the attack speed.
void Boss_devil_dog::UpdateBossStat() {
    const float t = CurrentBossTimer;
    const float p = static_cast<float>(phase);
    const float power = std::pow(t, phasePer * p);
    AttackDamage = RoundEven(baseAttackDamage + baseAttackDamage * power);
    const float g = phasePer * t * p;
    CriticalPercent = baseCriticalRate + g;
    AttackSpeed = baseAttackSpeed + g * 0.01f;
}

void Boss_devil_dog::CheckAttack() {
    if (isTakeDamged || !bossSpineObject) return;
    const char* clip = "attack";
    // With skillActiveCount 3 the counts 0 to 3 give four plain attacks, and the fifth is a skill.
    // Phase 1 has no skills but goes on counting, so a skill can be the first attack of phase 2.
    if (attackCount <= skillActiveCount) {
        attackCount += 1;
    } else if (phase == 1) {
        attackCount += 1;
    } else {
        attackCount = 0;
        // Phase 2 uses skill_1 every time; later phases pick either skill with equal chance, as
        // the upper bound of the integer range is excluded.
        clip = phase == 2 || Random::Range(0, 2) == 0 ? "skill_1" : "skill_2";
    }
    if (auto entry = bossSpineObject->SetAnimation(0, clip, false)) {
        // Compares the text, because comparing two char pointers would depend on how the literals
        // are stored. Skill clips of the body play at normal speed.
        entry->timeScale = std::string_view(clip) == "attack" ? AttackSpeed : 1.0f;
    }
    isAttacking = true;
}

bool Boss_devil_dog::IsCriticalAttack() const {
    // The roll is a whole number from 0 to 100, and a roll equal to the percent still counts: 25
    // succeeds on 0 to 25.
    return CriticalPercent >= static_cast<float>(Random::Range(0, 101));
}

// A critical adds baseCriticalDamage percent: damage 200 with 50 gives 300, and factors of 0.8 to
// 1.2 then spread it over 240 to 360. The factor is drawn after the cap.
void Boss_devil_dog::Strike(float minFactor, float maxFactor) {
    const bool critical = IsCriticalAttack();
    // Strike damage grows with the fight time to the fourth power and more; the 32-bit cast would wrap, so it
    // stops at the largest 32-bit value.
    const double raw =
        critical ? RoundEven(AttackDamage + AttackDamage * baseCriticalDamage * 0.01) : std::trunc(AttackDamage);
    const double d = std::clamp(raw, -2147483648.0, 2147483647.0);
    const double taken = RoundEven(Random::Range(minFactor, maxFactor) * d);
    if (Main_Character* main = MainCharacter()) main->TakeDamage(taken, &gameObject(), critical);
}

// A positive speed moves the boss to the left.
void Boss_devil_dog::MoveObject(float speed) {
    const Vector3 at = gameObject().position();
    gameObject().SetPosition({at.x - speed * Time::deltaTime(), at.y, at.z});
}

// Adds the hit to the totals that decide the reward; nothing here ends the fight.
void Boss_devil_dog::TakeDamage(double damage, int skillIndex, bool isCritical) {
    NewEnemy::TakeDamage(damage, skillIndex, isCritical);
    if (skillIndex == ConvertedHitSkill && static_cast<int>(skillHitSpineList.size()) > HitEffectSlot) {
        const DBManager* db = DBManager::Instance();
        // The table may map the skill to another effect slot, so the result is checked against the
        // list. Without a table store the last slot is used.
        const int shown = db ? db->GetConvertSkillIndex(ConvertedHitSkill) : HitEffectSlot;
        if (shown >= 0 && shown < static_cast<int>(skillHitSpineList.size()) && skillHitSpineList[shown])
            skillHitSpineList[shown]->gameObject().SetActive(true);
        if (ObjectRef<SkeletonAnimator> hit = skillHitSpineList[HitEffectSlot]) {
            hit->gameObject().SetActive(true);
            const int eventId = hit->onEvent.Add([](TrackEntry&, const AnimationEvent&) {});
            // The handler must remove itself but its id is known only once Add returns, so the id
            // lives in shared storage that is filled afterwards.
            auto completeId = std::make_shared<int>(0);
            *completeId = hit->onComplete.Add([hit, eventId, completeId](TrackEntry& entry) {
                if (!hit || entry.AnimationName() != "animation") return;
                hit->ClearTracks();
                hit->onEvent.Remove(eventId);
                hit->onComplete.Remove(*completeId);
                hit->gameObject().SetActive(false);
            });
            hit->SetAnimation(0, "animation", false);
        }
    }
    if (UIManager* root = UIManager::Instance())
        root->Damage_text_init(gameObject(), Formatter::FormatNumber(damage, "N0"), isCritical, false);
    TotalDamage += damage;
    // Rewards grow with the phase, and gold also with the time. With rates of 0.01 and 0.001, a
    // hit of 1000 in phase 2 at 15 seconds gives 20 exp and 30 gold.
    TotalExp += static_cast<int64_t>(RoundEven(bossExpPer * damage * phase));
    TotalGold += static_cast<int64_t>(RoundEven(bossGoldPer * damage * phase * CurrentBossTimer));
    if (BossDungeonBattlePanel* panel = BossDungeonBattlePanel::inst()) panel->UpdateBattlePanel();
    // The hurt clip plays at most once per damageDelayCount seconds and does not interrupt an
    // attack. It holds back the next attack until it completes.
    if (!isAttacking && currentDamageDelayTimer >= damageDelayCount && bossSpineObject) {
        currentDamageDelayTimer = 0;
        bossSpineObject->SetAnimation(0, "damage", false);
        isTakeDamged = true;
    }
}

void Boss_devil_dog::Recovery(float value) {
    // Scales the value by 1000 before the other overload takes it: 2.5 becomes 2500.
    Recovery(static_cast<double>(value) * 1000.0);
}

// Healing takes back counted damage, down to zero: with 300 dealt, a heal of 500 leaves 0 and
// shows 300. Exp and gold already earned stay.
void Boss_devil_dog::Recovery(double value) {
    const double before = TotalDamage;
    TotalDamage = std::max(0.0, TotalDamage - value);
    if (TotalDamage < before && !ConfigPop::config.lowspec) Heal_text::Show(gameObject(), before - TotalDamage);
}

// Draws a grade from the weapon summon row of the player's level, then an item of that grade, then
// one of three equipment types. The ids come from the weapon table for all three types. With no
// table it returns the plain default item, which GetRandomItem still adds.
ItemObjectInfo Boss_devil_dog::GetExternalRandomItem() {
    const DBManager* db = DBManager::Instance();
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int level = user.summonLevelList.size() > 2 ? user.summonLevelList[2] : 1;
    ItemObjectInfo item(4, 0, 0, 0, 1, false, std::nullopt);
    if (!db || db->weaponSummonDataList.empty()) return item;
    const auto& list = db->weaponSummonDataList;
    // Levels outside the table use its nearest row: with 10 rows, level 0 reads row 0 and level 12
    // reads row 9.
    const SummonProbabilityTable& row = list[std::clamp(level - 1, 0, static_cast<int>(list.size()) - 1)];
    std::vector<Pair<int, float>> pairs;
    for (std::size_t i = 0; i < 5 && i < row.gradeIndexList.size() && i < row.probabilityList.size(); ++i) {
        pairs.emplace_back(row.gradeIndexList[i], row.probabilityList[i]);
    }
    // An empty row or a negative pick falls back to grade 0, so the index below cannot be
    // negative.
    const int grade = pairs.empty() ? 0 : std::max(RandomPicker(pairs).GetRandomPickUp(), 0);
    int itemIndex = 0;
    if (grade < static_cast<int>(row.indexDoubleList.size()) && !row.indexDoubleList[grade].empty()) {
        const auto& ids = row.indexDoubleList[grade];
        itemIndex = ids[Random::Range(0, static_cast<int>(ids.size()))];
    }
    const int type = Random::Range(0, 3);
    const PublicData& save = Data::pbData;
    bool isNew = false;
    if (type == 0)
        isNew = IsNewItem(save.userWeaponList, DBManager::GetConvertEquipmentIndex(db->weaponList, itemIndex));
    if (type == 1) isNew = IsNewItem(save.userArmorList, DBManager::GetConvertEquipmentIndex(db->armorList, itemIndex));
    if (type == 2)
        isNew = IsNewItem(save.userAccessoryList, DBManager::GetConvertEquipmentIndex(db->accessoryList, itemIndex));
    return ItemObjectInfo(4, type, grade, itemIndex, 1, isNew, std::nullopt);
}

void Boss_devil_dog::GetRandomItem() {
    ItemObjectInfo item = GetExternalRandomItem();
    // Type and item index together identify an item, since the three types can share an index. A
    // repeat raises the count of the existing entry and adds no second one.
    auto same = std::find_if(itemObjectInfoList.begin(), itemObjectInfoList.end(), [&item](const ItemObjectInfo& o) {
        return o.equipmentType == item.equipmentType && o.itemIndex == item.itemIndex;
    });
    if (same != itemObjectInfoList.end()) {
        same->AddValue(1);
    } else {
        itemObjectInfoList.push_back(item);
    }
    if (BossDungeonBattlePanel* panel = BossDungeonBattlePanel::inst()) panel->UpdateItemObjectList(itemObjectInfoList);
}
