/*
 * Runs the single enemy of a mate rescue from set-up to the reported result. initializeDungeon
 * picks guard or cage from the relationship level and resets life, timer and flags; Update then
 * counts the time and moves the guard, while TakeDamage lowers currentHp. Time running out and a
 * beaten enemy both only set isEnd, with isClear marking a win. LateUpdate sees isEnd and calls
 * ReportEnd once, guarded by isResultLoad. A guard's win is announced later still, by the handler
 * that runs when its death animation completes.
 */
#include "modes/MateRescueDungeonObject.h"

#include <cmath>
#include <string>

#include "backend/QuorFunnel.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/Heal_text.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/Player.h"
#include "battle/camera.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/text/Formatter.h"
#include "modes/BuddyDungeonMosnterInfo.h"
#include "modes/ClearDungeonPanel.h"
#include "modes/DungeonBuddyPop.h"
#include "modes/MateRescueBattlePanel.h"
#include "social/ConfigPop.h"
#include "ui/UIManager.h"

namespace {
const Vector3 StartPosition{18.0f, -9.6f, -0.5f};
constexpr float ReachDistance = 1.6f;
constexpr float MoveSpeed = 0.55f;
constexpr float GuardDamageDelay = 0.3f;
constexpr float AttackInterval = 0.3f;
constexpr float ProbeWidth = 0.2f;
constexpr float WalkProbeHeight = 1.0f;
constexpr float WalkProbeRise = 0.3f;
// The strike box is a little shorter and sits lower than the walking box, so the guard can stop
// for a unit that its blow then misses.
constexpr float StrikeProbeHeight = 0.85f;
constexpr float StrikeProbeRise = 0.24f;
constexpr int ConvertedHitSkill = 400;
constexpr int HitEffectSlot = 4;
constexpr int HitEffectCount = 5;

SkeletonAnimator& Figure(GameObject& root, const char* name, const char* owner) {
    GameObject& object = GameObject::Create(name, &root);
    SkeletonAnimator& skel = object.AddComponent<SkeletonAnimator>();
    skel.SetSkeletonData(owner);
    object.AddComponent<MeshRenderer>();
    return skel;
}

// The collider that was hit may sit on a child object, so the parent is tried too, but no further
// up.
Character* UnitOf(GameObject& object) {
    if (Character* unit = object.GetComponent<Character>()) return unit;
    GameObject* parent = object.parent();
    return parent ? parent->GetComponent<Character>() : nullptr;
}

std::string MateName() {
    const DungeonBuddyPop* pop = DungeonBuddyPop::Instance();
    const DBManager* db = DBManager::Instance();
    if (!pop || !db || pop->mateidx < 0 || pop->mateidx >= static_cast<int>(db->mateDataList.size())) return {};
    return db->mateDataList[static_cast<std::size_t>(pop->mateidx)].NameTranslate();
}

// Looks at track 0 only. The guard's attack plays on track 1 and is therefore not seen here.
bool Showing(const SkeletonAnimator* skel, const char* name) {
    return skel && skel->CurrentAnimationName(0) == name;
}
}  // namespace

void MateRescueDungeonObject::Template(GameObject& root) {
    root.name = "MateRescueDungeonObject";
    // The party's missiles hit what carries this tag; its units look for this layer.
    root.tag = "Monster";
    // The layer is looked up by name, so it has to exist in the project under exactly this name.
    root.layer = LayerMask::NameToLayer("Monster");
    BoxCollider2D& collider = root.AddComponent<BoxCollider2D>();
    collider.size = {0.6f, 1.2f};
    SkeletonAnimator& officer = Figure(root, "officerSkeleton", "prison_guard");
    SkeletonAnimator& cage = Figure(root, "skeleton", "prison_cage");
    MateRescueDungeonObject& enemy = root.AddComponent<MateRescueDungeonObject>();
    enemy.bodyCollider = &collider;
    enemy.officerSkeleton = &officer;
    enemy.skeleton = &cage;
    enemy.meshRenderer = cage.GetComponent<MeshRenderer>();
    // The effects are stored in creation order and start inactive. ShowSkillHit plays the last of
    // them, slot 4, so fewer than five would switch that effect off.
    for (int i = 0; i < HitEffectCount; ++i) {
        SkeletonAnimator& hit = Figure(root, "skillHit", "boss_hit_effect");
        hit.gameObject().SetActive(false);
        enemy.skillHitSpineList.emplace_back(hit);
    }
}

// Returns false before writing life or damage when the grade or level has no entry, so callers
// must set both beforehand.
bool MateRescueDungeonObject::GuardStat(int grade, int relationshipLevel, float& life, double& damage) {
    if (!BuddyDungeonMosnterInfo::isInitialize) BuddyDungeonMosnterInfo::ParseData();
    const auto& list = BuddyDungeonMosnterInfo::list;
    if (grade < 0 || grade >= static_cast<int>(list.size())) return false;
    const BuddyDungeonMosnterInfo& row = list[static_cast<std::size_t>(grade)];
    if (relationshipLevel < 0 || relationshipLevel >= static_cast<int>(row.relationShipRate.size())) return false;
    // The two rates are added, not multiplied, and life is rounded up twice. With rankRate 1, a
    // relationship rate of 0.25 and bossLifeRate 1.5, ceil(12.5) is 13 and ceil(19.5) gives 20
    // life.
    const float rate = row.rankRate + row.relationShipRate[static_cast<std::size_t>(relationshipLevel)];
    life = std::ceil(std::ceil(rate * 10.0f) * row.bossLifeRate);
    // The fraction of the damage rate is dropped before multiplying: base 5, rate 2.7 and level 3
    // give 5 * 2 + 3 = 13.
    damage = static_cast<double>(row.attackDamageBase) * std::trunc(row.bossAttackDamageRate) + relationshipLevel;
    return true;
}

bool MateRescueDungeonObject::CanFight(int grade, int relationshipLevel) {
    // The cage has fixed life and needs no stat row, so it is answered before the lookup.
    if (relationshipLevel == CageRelationshipLevel) return true;
    float life = 0;
    double damage = 0;
    return GuardStat(grade, relationshipLevel, life, damage);
}

void MateRescueDungeonObject::Awake() {
    amount = 0.08f;
    duration = 0.25f;
    if (!BuddyDungeonMosnterInfo::isInitialize) BuddyDungeonMosnterInfo::ParseData();
}

void MateRescueDungeonObject::OnEnable() {
    attackDistance = ReachDistance;
    monsterAttackSpeed = 1.0f;
    monsterMoveSpeed = monsterOriginMoveSpeed = MoveSpeed;
    monsterDebuffList.clear();
    // Starting below zero delays the first strike: GuardFrame has to add up 1.3 seconds to get
    // from -1 to the 0.3 interval at attack speed 1.
    attackDeleay = -1.0f;
}

void MateRescueDungeonObject::OnDisable() {
    attackDistance = ReachDistance;
    attackDeleay = -1.0f;
    damageDeleay = 1.0f;
}

// Uses the selection's unitIndex as a position in the player's mate list. Without a selection or a
// matching record the level is 0, which leads to a guard and not the cage.
int MateRescueDungeonObject::RelationshipLevel() const {
    const DungeonBuddyPop* pop = DungeonBuddyPop::Instance();
    const auto& mates = Data::pbData.userMateList;
    if (!pop || pop->unitIndex < 0 || pop->unitIndex >= static_cast<int>(mates.size())) return 0;
    return mates[static_cast<std::size_t>(pop->unitIndex)].relationShipLevel;
}

// Resets everything a previous run changed. The order matters: IntializeSkeleton chooses the enemy
// type that GetMonsterStat reads, and GetMonsterStat sets the totalHp copied into currentHp and
// the gradeIndex that SeperateMonster uses for the cage's skin.
void MateRescueDungeonObject::initializeDungeon() {
    gameObject().SetPosition(StartPosition);
    IntializeSkeleton();
    isEnd = false;
    isClear = false;
    isResultLoad = false;
    firstFrame = true;
    currentTime = MATE_DUNGEON_TIMER;
    // ReportEnd switches the collider off when a guard is beaten, so the next run has to switch it
    // on again.
    if (bodyCollider) bodyCollider->SetEnabled(true);
    GetMonsterStat();
    currentHp = totalHp;
    MateRescueBattlePanel* panel = MateRescueBattlePanel::Instance();
    lifeBarObject = panel ? panel->lifeBar.Get() : nullptr;
    if (lifeBarObject) {
        lifeBarObject->SetLifeGuage(1.0f, true);
        lifeBarObject->SetDefault();
    }
    SeperateMonster(prisonMonsterType);
    if (panel) panel->SetVisiablePanel(1);
    // The guard's death handler deactivates this whole object, so a later run has to wake it here.
    gameObject().SetActive(true);
    shakeIntensity = 0.4f;
    initialized = totalHp > 0;
    if (!initialized) {
        // The start refuses such a pair; a run that got here anyway ends at once as failed instead of hanging.
        Debug::LogError("mate rescue: no enemy stats for grade " + std::to_string(gradeIndex));
        // Both flags are needed: LateUpdate returns early while initialized is false, and with
        // isEnd set and isClear false it reports a loss.
        isEnd = true;
        initialized = true;
    }
}

void MateRescueDungeonObject::IntializeSkeleton() {
    const bool cage = RelationshipLevel() == CageRelationshipLevel;
    prisonMonsterType = cage ? PrisonMonsterType::PrisonObject : PrisonMonsterType::PrisonGuard;
    // Replaces the 1.0 that OnDisable leaves behind. OnEnable does not touch this field, so the
    // value survives the activation later in the set-up.
    if (!cage) damageDeleay = GuardDamageDelay;
    if (officerSkeleton) officerSkeleton->gameObject().SetActive(!cage);
    if (skeleton) skeleton->gameObject().SetActive(cage);
}

void MateRescueDungeonObject::GetMonsterStat() {
    const DungeonBuddyPop* pop = DungeonBuddyPop::Instance();
    gradeIndex = pop ? pop->gradeidx : 0;
    if (prisonMonsterType == PrisonMonsterType::PrisonObject) {
        totalHp = CageLife;
        return;
    }
    // GuardStat leaves its outputs alone on failure. Without this reset the life of an earlier run
    // would remain, and initializeDungeon would not notice the missing stats.
    totalHp = 0;
    monsterDamage = 0;
    GuardStat(gradeIndex, RelationshipLevel(), totalHp, monsterDamage);
}

void MateRescueDungeonObject::SeperateMonster(PrisonMonsterType wantMonster) {
    if (wantMonster == PrisonMonsterType::PrisonGuard) {
        astate = attackstate::None;
        if (SkeletonAnimator* guard = officerSkeleton.Get()) {
            guard->skin = "default";
            guard->Rebuild();
            guard->ClearTracks();
            guard->SetAnimation(0, "run", true);
            gameObject().SetActive(true);
            RegisterGuardHandlers();
            if (MeshRenderer* renderer = guard->GetComponent<MeshRenderer>()) renderer->sortingOrder = 1;
        }
        if (bodyCollider) bodyCollider->SetEnabled(true);
        return;
    }
    if (SkeletonAnimator* cage = skeleton.Get()) {
        cage->gameObject().SetActive(true);
        cage->Rebuild();
        // The skins are named "1" to "4" for grades 0 to 3, so grade 2 wears "3". Any other grade
        // keeps the current skin.
        if (gradeIndex >= 0 && gradeIndex <= 3) cage->skin = std::to_string(gradeIndex + 1);
        cage->SetAnimation(0, "idle_1", true);
        RegisterCageHandlers();
    }
}

void MateRescueDungeonObject::RegisterGuardHandlers() {
    SkeletonAnimator* guard = officerSkeleton.Get();
    if (!guard) return;
    ObjectRef<MateRescueDungeonObject> self = this;
    // The blow lands on the animation's attack event, not when GuardFrame starts the swing. The
    // probe is repeated at that moment, so a unit that has left the reach is not hit.
    guard->onEvent.Add([self](TrackEntry&, const AnimationEvent& event) {
        if (!self || event.name.find("attack") == std::string::npos) return;
        if (RaycastHit2D hit = self->Probe(StrikeProbeHeight, StrikeProbeRise)) {
            if (Character* unit = UnitOf(hit.collider->gameObject()))
                unit->TakeDamage(self->monsterDamage, &self->gameObject(), false);
        }
        // Leaving the Attack state, hit or miss, lets GuardHit play the damage animation again.
        self->astate = attackstate::None;
    });
    guard->onComplete.Add([self](TrackEntry& entry) {
        if (!self || !self->officerSkeleton) return;
        SkeletonAnimator& figure = *self->officerSkeleton;
        const std::string& name = entry.AnimationName();
        if (name == "attack") {
            figure.SetAnimation(0, "idle", true);
        } else if (name == "damage") {
            // The party may have moved while the damage animation played, so the reach is tested
            // again to choose between standing and walking.
            const bool inReach = static_cast<bool>(self->Probe(StrikeProbeHeight, StrikeProbeRise));
            figure.SetAnimation(0, inReach ? "idle" : "run", true);
        } else if (name == "death") {
            // isResultLoad is set only by ReportEnd, so the win is announced for the death it
            // started and not for one that completes before the result was taken.
            if (self->isResultLoad && self->isClear) {
                ClearDungeonPanel::SetVisible(true);
                if (MateRescueBattlePanel* panel = MateRescueBattlePanel::Instance()) panel->InitializeGameClear();
                LogEnd(true);
            }
            figure.gameObject().SetActive(false);
            self->gameObject().SetActive(false);
        }
    });
}

void MateRescueDungeonObject::RegisterCageHandlers() {
    SkeletonAnimator* cage = skeleton.Get();
    if (!cage) return;
    ObjectRef<MateRescueDungeonObject> self = this;
    // "end" is the last clip CageHit queues, after "break_3". The other cage clips complete
    // without any effect here.
    cage->onComplete.Add([self](TrackEntry& entry) {
        if (!self || entry.AnimationName() != "end") return;
        ClearDungeonPanel::SetVisible(true);
        if (self->skeleton) self->skeleton->gameObject().SetActive(false);
    });
}

// Casts a narrow box to the left, the direction the guard walks, over attackDistance and against
// the Player layer only. The result converts to false when nothing is in reach.
RaycastHit2D MateRescueDungeonObject::Probe(float height, float rise) const {
    const Vector3 at = gameObject().position();
    return Physics2D::BoxCast({at.x, at.y + rise}, {ProbeWidth, height}, {-1.0f, 0.0f}, attackDistance,
                              LayerMask::GetMask("Player"));
}

void MateRescueDungeonObject::Update() {
    NewEnemy::Update();
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::BUDDY || !initialized) return;
    if (firstFrame) {
        firstFrame = false;
        shakeIntensity = 0.2f;
    }
    const float dt = Time::deltaTime();
    if (!isEnd) {
        // The zero test precedes the subtraction, so the run ends one Update after the time is
        // used up: 0.01 left minus a 0.02 frame gives -0.01, and the next frame sets isEnd. A blow
        // landing in between still counts.
        if (currentTime <= 0) {
            isEnd = true;
        } else {
            currentTime -= dt;
        }
        if (prisonMonsterType == PrisonMonsterType::PrisonGuard) GuardFrame(dt);
        if (MateRescueBattlePanel* panel = MateRescueBattlePanel::Instance()) panel->UpdateBattlePanel();
    }
    // Outside the isEnd check, so the life bar keeps following the enemy after the run has ended.
    if (lifeBarObject) lifeBarObject->MoveLifeBar(&gameObject(), true);
}

// Does one of three things per frame: walks while nobody is in reach, strikes when the interval
// has passed, or waits. Both timers advance first, so time spent walking also counts towards the
// next strike.
void MateRescueDungeonObject::GuardFrame(float dt) {
    if (damageDeleay > 0) damageDeleay -= dt;
    attackDeleay += dt;
    SkeletonAnimator* guard = officerSkeleton.Get();
    if (!Probe(WalkProbeHeight, WalkProbeRise)) {
        const Vector3 at = gameObject().position();
        gameObject().SetPosition({at.x - monsterMoveSpeed * dt, at.y, at.z});
    } else if (attackDeleay >= AttackInterval / monsterAttackSpeed) {
        astate = attackstate::Attack;
        if (guard) guard->SetAnimation(1, "attack", false);
        auto found = GameManager::cameraDic.find("Contents_camera");
        if (found != GameManager::cameraDic.end()) {
            if (GameObject* cam = found->second.Get()) {
                if (camera* shaker = cam->GetComponent<camera>()) shaker->CallCameraShake(amount, duration);
            }
        }
        // Starts the next interval from zero; the long wait from -1 applies only after the object
        // is enabled.
        attackDeleay = 0;
    } else if (Showing(guard, "run")) {
        guard->SetAnimation(0, "idle", true);
    }
}

void MateRescueDungeonObject::LateUpdate() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::BUDDY || !initialized) return;
    if (isEnd && !isResultLoad) ReportEnd();
}

void MateRescueDungeonObject::ReportEnd() {
    // Set first, so this runs once per run and TakeDamage ignores later hits.
    isResultLoad = true;
    MateRescueBattlePanel* panel = MateRescueBattlePanel::Instance();
    if (prisonMonsterType == PrisonMonsterType::PrisonGuard) {
        if (!isClear) {
            if (panel) panel->InitializeGameOver();
            LogEnd(false);
        } else if (SkeletonAnimator* guard = officerSkeleton.Get()) {
            // The clear is reported when this death has played.
            guard->ClearTracks();
            guard->SetAnimation(0, "death", false);
            if (bodyCollider) bodyCollider->SetEnabled(false);
            StopShake({});
            guard->gameObject().SetLocalPosition({});
        } else {
            // Without a guard figure no animation can complete, so the win is reported at once.
            if (panel) panel->InitializeGameClear();
            LogEnd(true);
        }
    } else {
        if (isClear) {
            if (panel) panel->InitializeGameClear();
        } else if (panel) {
            panel->InitializeGameOver();
        }
        // The cage's result is logged immediately, for a win and a loss alike; it does not wait
        // for an animation as the guard's win does.
        LogEnd(isClear);
        StopShake({});
        if (skeleton) skeleton->gameObject().SetLocalPosition({});
    }
    if (Player* party = Player::Instance()) party->SetAttackable(false);
}

void MateRescueDungeonObject::LogEnd(bool isWin) {
    if (QuorFunnel::inst())
        QuorFunnel::LogDungeon("MateDungeon", isWin, Data::pbData.newUserInfo.userLevel, MateName());
}

void MateRescueDungeonObject::MoveObject(float speed) {
    const Vector3 at = gameObject().position();
    gameObject().SetPosition({at.x - speed * Time::deltaTime(), at.y, at.z});
}

void MateRescueDungeonObject::TakeDamage(double damage, int skillIndex, bool isCritical) {
    // A death of the party earlier in the frame does not stop the blow that beats the enemy in the same frame.
    if (isResultLoad || isClear || (isEnd && currentTime <= 0)) return;
    ShowSkillHit(skillIndex);
    double shown = damage;
    if (prisonMonsterType == PrisonMonsterType::PrisonGuard) {
        GuardHit(damage, skillIndex, isCritical);
    } else {
        shown = CageHit(damage);
        isCritical = false;
    }
    if (UIManager* root = UIManager::Instance()) {
        // A zero is printed as "1", so a cage hit that starts a break clip, for which CageHit
        // returns 0, shows the same number as any other.
        root->Damage_text_init(gameObject(), shown == 0 ? std::string("1") : Formatter::FormatNumber(shown, "N0"),
                               isCritical, false);
    }
}

void MateRescueDungeonObject::UpdateGauge() {
    // The life check also keeps the division below from dividing by zero when the enemy has no
    // stats.
    if (!lifeBarObject || totalHp <= 0) return;
    lifeBarObject->SetLifeGuage(currentHp / totalHp, true);
    lifeBarObject->MoveLifeBar(&gameObject(), true);
}

void MateRescueDungeonObject::GuardHit(double damage, int skillIndex, bool isCritical) {
    currentHp -= static_cast<float>(damage);
    UpdateGauge();
    SkeletonAnimator* guard = officerSkeleton.Get();
    if (currentHp <= 0) {
        if (guard) guard->SetAnimation(0, "death", false);
        astate = attackstate::Death;
        isEnd = true;
        isClear = true;
        return;
    }
    // The damage animation plays at most once per 0.3 seconds and not during a swing. Without the
    // delay, rapid hits would keep restarting it.
    if (damageDeleay <= 0 && astate != attackstate::Attack) {
        if (guard) guard->SetAnimation(0, "damage", false);
        damageDeleay = GuardDamageDelay;
    }
    NewEnemy::TakeDamage(damage, skillIndex, isCritical);
}

// Every hit takes exactly one life, whatever its damage, so 50 hits break the cage. Slow hits
// start break_1 at the 10th (40 left), break_2 at the 30th (20 left) and break_3 at the 49th (1
// left).
double MateRescueDungeonObject::CageHit(double /*damage*/) {
    currentHp -= 1;
    UpdateGauge();
    SkeletonAnimator* cage = skeleton.Get();
    const char* breakClip = nullptr;
    const char* next = nullptr;
    // The idle test makes each break play once and in order. After break_1 has replaced idle_1,
    // further hits in this range fall through to the ordinary branch.
    if (currentHp > 20 && currentHp <= 40 && Showing(cage, "idle_1")) {
        breakClip = "break_1";
        next = "idle_2";
    } else if (currentHp > 1 && currentHp <= 20 && Showing(cage, "idle_2")) {
        breakClip = "break_2";
        next = "idle_3";
    } else if (currentHp > 0 && currentHp <= 1 && Showing(cage, "idle_3")) {
        breakClip = "break_3";
    }
    // cage cannot be null here, since Showing returns false for a null figure and no clip is then
    // chosen.
    if (breakClip) {
        cage->SetAnimation(0, breakClip, false);
        if (next) {
            cage->AddAnimation(0, next, true, 0);
        } else {
            cage->AddAnimation(0, "end", false, 0);
        }
        return 0;
    }
    if (currentHp <= 0) {
        isEnd = true;
        isClear = true;
    } else {
        NewEnemy::TakeDamage(1, -1, false);
    }
    return 1;
}

void MateRescueDungeonObject::ShowSkillHit(int skillIndex) {
    // The size test also covers the fixed read of slot 4 further down.
    if (skillIndex != ConvertedHitSkill || static_cast<int>(skillHitSpineList.size()) <= HitEffectSlot) return;
    const DBManager* db = DBManager::Instance();
    const int shown = db ? db->GetConvertSkillIndex(ConvertedHitSkill) : HitEffectSlot;
    if (shown >= 0 && shown < static_cast<int>(skillHitSpineList.size()) && skillHitSpineList[shown])
        skillHitSpineList[shown]->gameObject().SetActive(true);
    ObjectRef<SkeletonAnimator> hit = skillHitSpineList[HitEffectSlot];
    if (!hit) return;
    hit->gameObject().SetActive(true);
    // The handler needs its own id to remove itself, but Add returns that id only after the
    // handler is built, so both share it through this pointer. Without the removal, each hit would
    // leave one more handler behind.
    auto completeId = std::make_shared<int>(0);
    *completeId = hit->onComplete.Add([hit, completeId](TrackEntry& entry) {
        if (!hit || entry.AnimationName() != "animation") return;
        hit->ClearTracks();
        hit->onComplete.Remove(*completeId);
        hit->gameObject().SetActive(false);
    });
    hit->SetAnimation(0, "animation", false);
}

void MateRescueDungeonObject::Recovery(float share) {
    // The product is a double, so this calls the overload below and not itself. A share of 0.25
    // with 200 total life restores 50.
    Recovery(static_cast<double>(share) * totalHp);
}

void MateRescueDungeonObject::Recovery(double amount) {
    const float before = currentHp;
    // Life is capped at the total, and the text shows only what was gained: 90 of 100 plus 25
    // gives 100 and shows 10. The parameter hides the field amount, which is the camera shake's
    // strength.
    currentHp = std::min(totalHp, currentHp + static_cast<float>(amount));
    UpdateGauge();
    if (!ConfigPop::config.lowspec && currentHp > before) Heal_text::Show(gameObject(), currentHp - before);
}
