/*
 * Takes an enemy through its life: set-up, walking left, attacking, dying and paying out.
 * MonsterInit prepares stage monsters and bosses, MysteryInit those of the mystery dungeon; both
 * take their numbers from the stat table and hook the animation handlers. Update then walks or
 * attacks depending on what Probe finds. TakeDamage just marks the death; the next Update starts
 * Die, which pays the kill, and the end of the death animation hands the object back to the pool.
 * OnEnable and OnDisable reset the state between two uses.
 */
#include "battle/Monster.h"

#include <algorithm>
#include <cmath>

#include "backend/EventSettings.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/Heal_text.h"
#include "battle/MonsterDeadEffect.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/ObjectpoolManager.h"
#include "battle/Player.h"
#include "battle/StageChanger.h"
#include "data/Data.h"
#include "data/ItemWatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/OpenEventPop.h"
#include "events/PuzzleEventPop.h"
#include "events/StartMissionPop.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockPop.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "shop/PassQuestFunction.h"
#include "social/ConfigPop.h"
#include "ui/AlarmRed.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/UIManager.h"

namespace {
// Every hit in the mystery dungeon counts, lethal or not; a plain blow of at least the full life, or enough hits
// at this level, moves the panel on, and every mystery monster still at full life follows.
void CountMysteryHit(int level, double damage, int skillIndex, bool isCritical, double life) {
    MysteryDungeonBattlePanel* panel = MysteryDungeonBattlePanel::inst();
    if (!panel) return;
    panel->totalMonsterCount += 1;
    panel->currentStageLevelMonsterCount += 1;
    // Pieces grow by one every five levels: levels 1 to 4 give 1, level 5 gives 2, level 12 gives
    // 3.
    panel->totalMysteryPieceCount += level / 5 + 1;
    if ((skillIndex == -1 && !isCritical && life <= damage) ||
        panel->currentStageLevelMonsterCount >= MysteryDungeonBattlePanel::STAGE_CLEAR_MONSTER_COUNT_CONDITION) {
        panel->UpdateStageLevel(level);
    }
    panel->UpdateBattlePanel();
}

constexpr float ActivatedMoveSpeed = 0.55f;
constexpr float MinReach = 0.12f;
constexpr float MaxReach = 0.32f;
constexpr float ProbeRise = 0.24f;
constexpr float ProbeWidth = 0.2f;
constexpr float ProbeHeight = 0.85f;
// Attacks per second: Update waits 1 / 1.5, about 0.67 seconds, between two boss attacks.
constexpr float BossAttackSpeed = 1.5f;
constexpr float BossBaseMoveSpeed = 0.7f;
constexpr float BossStartMoveSpeed = 0.2f;
constexpr float BossReach = 0.7f;
constexpr int BossGoldPieces = 20;
// In percent, compared with a roll from 0 to 100: about one kill in 27.
constexpr float EventCoinChance = 3.704f;
constexpr int MysteryRowOffset = 28;
// Indexed by the value of AttackPassive, as is passiveEffectList. A new or moved enum value needs
// the same change here, or effects play the wrong animation or read past the array.
constexpr const char* PassiveAnimations[] = {"anger", "teleport 1", "teleport 1", "instant death", "Boom", "heal_1"};

// Stages count from 1 and are clamped to the row's entries, so stage 0 reads the first rate and a
// stage past the end reads the last. A row with no rates gives 0.
float RowRate(const MonsterStatInfo& row, int stage) {
    if (row.stageRate.empty()) return 0.0f;
    return row.stageRate[std::clamp(stage - 1, 0, static_cast<int>(row.stageRate.size()) - 1)];
}

// The party unit whose collider the probe hit: the collider sits on the unit or on a child of it.
Character* UnitOf(GameObject& object) {
    if (Character* unit = object.GetComponent<Character>()) return unit;
    GameObject* parent = object.parent();
    return parent ? parent->GetComponent<Character>() : nullptr;
}
}  // namespace

// Builds the object tree that the other methods rely on: collider and Monster on the root, the
// body's animator on a child. The body starts with the first skeleton of monsterDataAssetList, so
// that list must not be empty here.
void Monster::Template(GameObject& root) {
    root.name = "Monster";
    // The party's missiles hit what carries this tag.
    root.tag = "Monster";
    root.layer = LayerMask::NameToLayer("Monster");
    root.AddComponent<BoxCollider2D>().size = {0.3f, 0.6f};
    GameObject& body = GameObject::Create("skeleton", &root);
    body.AddComponent<SkeletonAnimator>().SetSkeletonData(monsterDataAssetList.front());
    body.AddComponent<MeshRenderer>();
    Monster& monster = root.AddComponent<Monster>();
    // One hidden effect per passive before None, added in enum order, which lets CallPassiveEffect
    // use the enum value as the list index.
    for (int i = 0; i < static_cast<int>(AttackPassive::None); ++i) {
        GameObject& effect = GameObject::Create("passive", &root);
        SkeletonAnimator& skel = effect.AddComponent<SkeletonAnimator>();
        skel.SetSkeletonData("monster_passive_effect");
        effect.SetActive(false);
        monster.passiveEffectList.emplace_back(skel);
    }
}

// Same chapter steps as Map::StageMapIndex, but kept inside the list: chapter 12 gives 6, or 4
// when there are five skeletons. An empty list gives 0, which is no valid index, so callers test
// for an empty list first.
int Monster::SkeletonListIndex(int chapter, int count) {
    if (count <= 0) return 0;
    if (chapter <= 5) return std::clamp(chapter - 1, 0, count - 1);
    return std::min((chapter - 1) / 5 + 4, count - 1);
}

MonsterStatInfo Monster::StatRow(int chapter) {
    const auto& list = MonsterStatInfo::list;
    if (list.empty()) {
        Debug::LogWarning("monster stat table is empty");
        return MonsterStatInfo{0, std::vector<float>(10, 0.0f), 0, 0, 0};
    }
    const int count = static_cast<int>(list.size());
    const int index = std::max(chapter - 1, 0);
    if (index < count) return list[index];
    MonsterStatInfo row = list.back();
    if (count < 2) return row;
    // Past the table: keep growing by the last step of the table, one step per chapter.
    const MonsterStatInfo& before = list[count - 2];
    // With 100 rows whose last two chapter rates are 90 and 100, chapter 103 has index 102, so
    // steps is 3 and the rate becomes 130. The boss rates are not extended and stay those of the
    // last row.
    const float steps = static_cast<float>(index - (count - 1));
    row.chapterRate += (row.chapterRate - before.chapterRate) * steps;
    row.attackDamageBase += (row.attackDamageBase - before.attackDamageBase) * steps;
    for (std::size_t i = 0; i < row.stageRate.size() && i < before.stageRate.size(); ++i) {
        row.stageRate[i] += (row.stageRate[i] - before.stageRate[i]) * steps;
    }
    return row;
}

MonsterStatInfo Monster::MysteryStatRow(int level) {
    const auto& list = MonsterStatInfo::list;
    if (list.empty()) return StatRow(1);
    const int last = static_cast<int>(list.size()) - 1;
    // Level 1 reads index 29, the row StatRow gives for chapter 30. Levels past the table stay on
    // its last row instead of growing further as StatRow does.
    return list[static_cast<std::size_t>(std::clamp(level + MysteryRowOffset, 0, last))];
}

int64_t Monster::GetRewardGold(bool isMax) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t c = isMax ? user.bestChapter : user.userChapter;
    const int64_t s = isMax ? user.bestStage : user.userStage;
    // The two formulas meet at the chapter border: chapter 5 stage 10 gives 3 * (10 + 200) = 630
    // and chapter 6 stage 1 gives 1 + 180 + 450 = 631. Changing one of them alone opens a jump in
    // the reward.
    return c > 5 ? s + 30 * c + 450 : 3 * (s + 40 * c);
}

int Monster::GetRewardExp(bool isMax) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Integer division: chapters 1 to 4 give 1, chapter 5 gives 2, chapter 10 gives 3.
    return (isMax ? user.bestChapter : user.userChapter) / 5 + 1;
}

// Puts a reused monster back to plain values. Speeds, reach and the mystery flag set before this
// runs are overwritten, so anything special must be set after enabling.
void Monster::OnEnable() {
    monsterOriginMoveSpeed = monsterMoveSpeed = ActivatedMoveSpeed;
    monsterAttackSpeed = 1.0f;
    monsterDebuffList.clear();
    // Update counts this up and attacks at 1 / monsterAttackSpeed, so starting at -1 adds a second
    // before the first attack: two seconds after enabling at speed 1.
    attackDeleay = -1.0f;
    isDead = false;
    isMysteryMonster = false;
    // A random reach per monster makes a group stop at slightly different distances instead of in
    // one spot.
    attackDistance = Random::Range(MinReach, MaxReach);
    for (const auto& effect : passiveEffectList) {
        if (effect) effect->gameObject().SetActive(false);
    }
}

void Monster::OnDisable() {
    uniformScale = normalSize;
    attackDistance = 0.3f;
    // Ordinary monsters borrowed their bar from the pool and give it back. The boss's bar belongs
    // to the game panel and must not enter the pool, so isBoss may be cleared only after this
    // test.
    if (lifeBarObject && !isBoss) {
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) {
            pools->EnqueueMonsterLifeBar(lifeBarObject->gameObject());
        }
    }
    lifeBarObject = nullptr;
    isBoss = false;
}

// Sets up a stage monster from the user's current chapter and stage. isBoss has to be set
// beforehand, as it decides the stats, the skeleton, the size and which life bar is used.
void Monster::MonsterInit() {
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<SkeletonAnimator>(true);
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int c = user.userChapter;
    const int s = user.userStage;
    const MonsterStatInfo row = StatRow(c);
    const float rate = RowRate(row, s);

    double baseAttack = row.attackDamageBase;
    float life = (rate + row.chapterRate) * 10.0f;
    const GameManager* manager = GameManager::Instance();
    const int phase = manager ? manager->currentPhase : 0;
    // Chapter times ten plus stage is 11 at chapter 1 stage 1, so the first phases of the very
    // first stage deal just 1 damage per hit.
    if (c * 10 + s <= 11 && phase <= 1) baseAttack = 1;
    // Life is rounded up to a whole number: rates 0.5 and 1.25 give 17.5, times 1.5 is 26.25, so
    // the monster gets 27.
    life = std::ceil(life * 1.5f);
    double fullLife = life;

    if (isBoss) {
        monsterAttackSpeed = BossAttackSpeed;
        monsterOriginMoveSpeed = BossBaseMoveSpeed;
        monsterMoveSpeed = BossStartMoveSpeed;
        const auto& list = stageBossMonsterDataAssetList;
        if (skeleton && !list.empty())
            skeleton->SetSkeletonData(list[SkeletonListIndex(c, static_cast<int>(list.size()))]);
        attackDistance = BossReach;
        uniformScale = s == 10 ? bossSizeBig : bossSize;
        shakeIntensity = 0.2f;
        // The rate loses its fraction before multiplying, and the stage number is added on top:
        // base 12, rate 2.7 and stage 10 give 12 * 2 + 10 = 34.
        baseAttack = baseAttack * std::trunc(row.bossAttackDamageRate) + s;
        fullLife = fullLife * row.bossLifeRate;
        // The doubling begins at chapter 3 stage 10, which also reaches 40, not at chapter 4 stage
        // 1.
        if (c * 10 + s >= 40) fullLife *= 2;
        const Game_panel* hud = Game_panel::Instance();
        lifeBarObject = hud ? hud->bossLifeBar : nullptr;
    } else {
        uniformScale = normalSize;
        shakeIntensity = 0.4f;
        const auto& list = monsterDataAssetList;
        bool ok = skeleton && !list.empty() &&
                  skeleton->SetSkeletonData(list[SkeletonListIndex(c, static_cast<int>(list.size()))]);
        ObjectpoolManager* pools = ObjectpoolManager::Instance();
        if (pools) {
            GameObject& bar = pools->GetMonsterLifeBar();
            lifeBarObject = bar.GetComponent<MonsterLifeBarObject>();
            if (lifeBarObject) RectTransform::Of(bar).localScale = {0.35f, 0.35f, 1.0f};
        }
        // A missing animator, a skeleton that did not load or a missing life bar all count as a
        // failed set-up.
        ok = ok && lifeBarObject;
        // A set-up that fails again inside the restart it asked for would restart without end: once is enough.
        static bool restarting = false;
        if (!ok && !restarting) {
            restarting = true;
            if (GameManager* restart = GameManager::Instance()) restart->Restart_stage();
            restarting = false;
        }
    }

    if (lifeBarObject) lifeBarObject->SetDefault();
    isDead = false;
    damageDeleay = DAMAGE_DALAY;
    monsterOriginAttackDamage = baseAttack;
    monsterAttackDamage = baseAttack;
    monsterLife = fullLife;
    monsterCurrentLife = fullLife;

    if (isBoss) {
        // The boss's skin is put together from three parts; the renderer knows it as "default".
        Random::Range(1, 3);
        Random::Range(1, 4);
        Random::Range(1, 4);
        if (skeleton) skeleton->skin = "default";
    } else if (skeleton) {
        skeleton->skin = std::to_string(Random::Range(1, 3));
    }

    if (skeleton) {
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "run", true);
    }
    gameObject().SetActive(true);
    RegisterHandlers(true);
    if (skeleton) {
        if (MeshRenderer* renderer = skeleton->GetComponent<MeshRenderer>()) renderer->sortingOrder = 0;
    }
    SetCollider(true);
}

// Does nothing outside mystery mode. Stats depend on the dungeon panel's level, not on the user's
// chapter, and use the rate of stage 10; without a panel the level is 1.
void Monster::MysteryInit() {
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::MYSTERY) return;
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<SkeletonAnimator>(true);
    isMysteryMonster = true;
    monsterOriginMoveSpeed = monsterMoveSpeed = MYSTERY_MONSTER_SPEED;
    const MysteryDungeonBattlePanel* panel = MysteryDungeonBattlePanel::inst();
    mysteryMonsterLevel = panel ? panel->stageLevel : 1;
    const MonsterStatInfo row = MysteryStatRow(mysteryMonsterLevel);
    monsterAttackDamage = monsterOriginAttackDamage = row.attackDamageBase;
    monsterLife = monsterCurrentLife = (row.chapterRate + RowRate(row, 10)) * 10.0f;
    if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) {
        lifeBarObject = pools->GetMonsterLifeBar().GetComponent<MonsterLifeBarObject>();
    }
    uniformScale = normalSize;
    damageDeleay = DAMAGE_DALAY;
    const auto& list = monsterDataAssetList;
    if (skeleton && !list.empty()) skeleton->SetSkeletonData(list[Random::Range(0, static_cast<int>(list.size()))]);
    if (lifeBarObject) RectTransform::Of(lifeBarObject->gameObject()).localScale = {0.35f, 0.35f, 1.0f};
    isDead = false;
    if (skeleton) {
        skeleton->skin = std::to_string(Random::Range(1, 3));
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "run", true);
    }
    gameObject().SetActive(true);
    // Without the start handler there is no slow motion on death, which is meant for bosses of the
    // stage mode.
    RegisterHandlers(false);
    SetCollider(true);
    if (skeleton) {
        if (MeshRenderer* renderer = skeleton->GetComponent<MeshRenderer>()) renderer->sortingOrder = 1;
    }
    shakeIntensity = 0.4f;
}

// Raises a waiting monster to the dungeon's new level. Monsters already hurt keep their stats,
// since new life would undo the damage done, and a level can't go down. The test for life of zero
// or less also protects the division after it.
void Monster::ChangeLevel(int nextLevel) {
    if (mysteryMonsterLevel >= nextLevel || monsterLife <= 0 || monsterCurrentLife / monsterLife < 1) return;
    mysteryMonsterLevel = nextLevel;
    const MonsterStatInfo row = MysteryStatRow(nextLevel);
    monsterAttackDamage = monsterOriginAttackDamage = std::nearbyint(static_cast<double>(row.attackDamageBase));
    monsterLife = monsterCurrentLife =
        std::nearbyint(static_cast<double>((row.chapterRate + RowRate(row, 10)) * 10.0f));
}

void Monster::MoveObject(float speed) {
    const Vector3 at = gameObject().position();
    // A positive speed moves the monster left, toward smaller x, the same direction Probe looks.
    gameObject().SetPosition({at.x - speed * Time::deltaTime(), at.y, at.z});
}

// Sweeps a box to the left over attackDistance and reports what it meets on the Player layer.
// Walking, attacking and the hit itself all use this one test, so a monster stops exactly where it
// can strike.
RaycastHit2D Monster::Probe() const {
    const Vector3 at = gameObject().position();
    return Physics2D::BoxCast({at.x, at.y + ProbeRise}, {ProbeWidth, ProbeHeight}, {-1.0f, 0.0f}, attackDistance,
                              LayerMask::GetMask("Player"));
}

void Monster::RegisterHandlers(bool withStart) {
    if (!skeleton) return;
    // The handlers hold this reference and test it first, so an animation event that arrives after
    // the monster is destroyed does nothing.
    ObjectRef<Monster> self = this;
    if (withStart) {
        skeleton->onStart.Add([self](TrackEntry& entry) {
            if (!self || !self->isBoss || entry.AnimationName() != "death") return;
            // A dying boss slows the game to half speed while bottom menu 0 is active; the end of
            // the death animation below sets it back to 1.
            if (StageChanger::ActiveBottomMenu() == 0) StageChanger::SetGameSpeed(0.5f);
        });
    }
    skeleton->onEvent.Add([self](TrackEntry&, const AnimationEvent& event) {
        if (!self || event.name.find("attack") == std::string::npos) return;
        // Damage falls at the animation's event, not when the attack starts, and the reach is
        // tested anew: a unit that has left by then is spared.
        if (RaycastHit2D hit = self->Probe()) {
            if (Character* unit = UnitOf(hit.collider->gameObject()))
                unit->TakeDamage(self->monsterAttackDamage, &self->gameObject(), false);
        }
    });
    skeleton->onComplete.Add([self](TrackEntry& entry) {
        if (!self) return;
        const std::string& name = entry.AnimationName();
        if (name == "attack") {
            self->skeleton->SetAnimation(0, "idle", true);
        } else if (name == "damage") {
            self->skeleton->SetAnimation(0, self->Probe() ? "idle" : "run", true);
        } else if (name == "death") {
            StageChanger::SetGameSpeed(1.0f);
            // The object goes back to the pool only once the death animation has ended. If that
            // animation is replaced or cut off, this step does not come.
            if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->Enqueue_Monster(self->gameObject());
        }
    });
}

void Monster::SetCollider(bool enabled) {
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(enabled);
}

void Monster::Update() {
    NewEnemy::Update();
    const float dt = Time::deltaTime();
    if (!isDead) {
        if (damageDeleay > 0) damageDeleay -= dt;
        attackDeleay += dt;
        if (Probe()) {
            // The counter also runs while walking, so a monster that has walked long enough
            // strikes as soon as it meets a unit.
            if (attackDeleay >= 1.0f / monsterAttackSpeed) {
                // The attack plays on track 1 over the base animation on track 0, which is why the
                // run test below looks at track 0.
                if (skeleton) skeleton->SetAnimation(1, "attack", false);
                attackDeleay = 0;
            } else if (skeleton && skeleton->CurrentAnimationName(0) == "run") {
                skeleton->SetAnimation(0, "idle", true);
            }
        } else {
            MoveObject(monsterMoveSpeed);
        }
    } else if (skeleton && skeleton->CurrentAnimationName(0) != "death") {
        Die();
    }
    if (lifeBarObject && lifeBarObject->gameObject().activeSelf()) lifeBarObject->MoveLifeBar(&gameObject(), isBoss);
}

void Monster::TakeDamage(double damage, int skillIndex, bool isCritical) {
    // Hits on a monster that is already dying are dropped, so they show no number and are not
    // counted in the mystery dungeon.
    if (isDead) return;
    monsterCurrentLife -= damage;
    if (UIManager* root = UIManager::Instance())
        root->Damage_text_init(gameObject(), Formatter::FormatNumber(damage, "N0"), isCritical, false);
    if (lifeBarObject) {
        lifeBarObject->SetLifeGuage(static_cast<float>(monsterCurrentLife / monsterLife), isBoss);
        lifeBarObject->MoveLifeBar(&gameObject(), isBoss);
    }
    if (monsterCurrentLife <= 0) {
        isDead = true;
        if (!isBoss && lifeBarObject) {
            // Hiding the bar also stops Update from moving it. The reference is kept, because
            // OnDisable needs it to return the bar to the pool.
            lifeBarObject->gameObject().SetActive(false);
            lifeBarObject->SetDefault();
        }
    } else {
        // The flinch animation has a cool-down: quick hits all cost life, but do not restart it
        // each time.
        if (damageDeleay <= 0 && skeleton) {
            skeleton->SetAnimation(0, "damage", false);
            damageDeleay = DAMAGE_DALAY;
        }
        NewEnemy::TakeDamage(damage, skillIndex, isCritical);
    }
    GameManager* manager = GameManager::Instance();
    if (manager && manager->currentGameMode == GameManager::GAMEMODE::MYSTERY) {
        // Passes the full life, not what is left, and is reached by the lethal hit as well.
        CountMysteryHit(mysteryMonsterLevel, damage, skillIndex, isCritical, monsterLife);
    }
}

void Monster::Die() {
    // The animator is used untested: Update has checked it before calling. Clearing the tracks
    // ends a running attack, so its event can no longer hurt a unit during the death.
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, "death", false);
    // The body stays visible while it falls, but must not catch any more missiles. The set-up
    // methods switch the collider on again.
    SetCollider(false);
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    const Vector3 at = gameObject().position();
    if (pools) {
        GameObject& puff = pools->GetMonsterDeadEffect();
        if (EventSettings::GetBool(EventSettings::PUZZLE)) PuzzleEventPop::AddProgress(1);
        if (MonsterDeadEffect* effect = puff.GetComponent<MonsterDeadEffect>())
            effect->uniformScale = isBoss ? 2.0f : 1.0f;
        puff.SetPosition(at + (isBoss ? Vector3{0.0f, 1.0f, -0.001f} : Vector3{0.0f, 0.5f, -0.001f}));
        puff.SetActive(true);
    }
    StopShake({});
    if (!isMysteryMonster) PayKill();
}

void Monster::PayKill() {
    Player* party = Player::Instance();
    const float goldRate = party ? party->playerGoldIncrease : 1.0f;
    const float expRate = party ? party->playerExpIncrease : 1.0f;
    // The bonus is applied and cut to a whole number first, the boss factor comes later: 631 gold
    // at rate 1.25 is 788, and a boss pays 7880.
    int64_t gold = static_cast<int64_t>(static_cast<float>(GetRewardGold(false)) * goldRate);
    int64_t exp = static_cast<int64_t>(static_cast<float>(GetRewardExp(false)) * expRate);
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    const Vector3 at = gameObject().position();
    if (pools) pools->Get_gold(at);
    GameManager* manager = GameManager::Instance();
    if (isBoss) {
        if (manager) manager->CheckMonsterCountToRun();
        // Coroutines of this monster would end with it when it goes back to the pool, so the game
        // manager runs the coins where there is one.
        Behaviour& host = manager ? static_cast<Behaviour&>(*manager) : static_cast<Behaviour&>(*this);
        host.StartCoroutine(BossGold(at));
        gold *= 10;
        exp *= 5;
    }
    if (manager) {
        manager->getGold = gold;
        manager->getExp = static_cast<int32_t>(exp);
    }
    PassQuestFunction::AddProgress(
        isBoss ? PassQuestFunction::PassQuestType::BOSS : PassQuestFunction::PassQuestType::MONSTER, 1);
    ItemWatch::PaidBy("kills", gold);
    if (party) {
        party->UserGetGold(gold);
        party->UserGetExp(exp);
    } else {
        Data::pbData.newUserInfo.GetGold(gold);
    }
    CountKillForQuests();
    const bool coinOpen =
        UnlockPop::IsUnlock(UnlockContentType::eventIcon) && EventSettings::GetBool(EventSettings::OPEN);
    // The roll is made only while the coin event is open and unlocked. A coin won is saved at
    // once, before its effect and the panels are updated.
    if (coinOpen && Random::Range(0.0f, 100.0f) <= EventCoinChance) {
        Data::pbData.openEventData.coinCount += 1;
        Data::SaveLocal();
        if (pools) pools->GetOpenCoin(at);
        AlarmRed::Check();
        if (OpenEventPop* coins = OpenEventPop::Shown()) coins->InitializePanel();
    }
    if (manager) manager->AddKillCount();
}

void Monster::CountKillForQuests() {
    const CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    const GameObject* tutorialQuests = hud ? hud->tutorialQuestPanel.Get() : nullptr;
    const auto& hunts = TutorialQuestManager::monsterHuntList;
    // The tutorial counts the kill only while its quest panel is visible and the current tutorial
    // step is one of the hunting steps.
    if (tutorialQuests && tutorialQuests->activeInHierarchy() &&
        std::find(hunts.begin(), hunts.end(), Data::pbData.userTutorialData.Index) != hunts.end()) {
        TutorialQuestManager::TutorialUpdate(1);
    }
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(0, 1);
        quests->WeeklyQuestUpdate(0, 1);
    }
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(23, 1);
}

Routine Monster::BossGold(Vector3 at) {
    // Runs on the game manager: it goes on after this boss is back in its pool, so it touches only the pool.
    for (int i = 0; i < BossGoldPieces; ++i) {
        // The pool is fetched anew for each piece, since it may be gone in a later frame. The 20
        // pieces appear one per frame around the spot; the gold itself was paid in PayKill.
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) {
            const Random::Point p = Random::InsideUnitCircle();
            pools->Get_gold(at + Vector3{p.x, p.y, 0.0f});
        }
        co_await NextFrame();
    }
}

// The argument's type picks the meaning: a float is a share of full life, a double is an amount.
// Recovery(0.5f) heals half the life, Recovery(0.5) half a point.
void Monster::Recovery(float value) {
    Recovery(monsterLife * value);
}

void Monster::Recovery(double value) {
    const double before = monsterCurrentLife;
    monsterCurrentLife = std::min(monsterCurrentLife + static_cast<float>(value), monsterLife);
    // Shows what was really gained: at 380 of 400 life, a heal of 100 shows 20. At full life, or
    // in low-spec mode, no text appears.
    if (monsterCurrentLife > before && !ConfigPop::config.lowspec)
        Heal_text::Show(gameObject(), monsterCurrentLife - before);
}

void Monster::GetDebuff(const std::string& name, DEBUFF_TYPE type, float value, float time, bool overlapping) {
    NewEnemy::GetDebuff(name, type, value, time, overlapping);
    // Only a boss shows the debuff on its bar, and only when its value is positive; the base class
    // has handled it in either case.
    if (!isBoss || value <= 0) return;
    const Game_panel* hud = Game_panel::Instance();
    if (MonsterLifeBarObject* bar = hud ? hud->bossHpBar.Get() : nullptr) bar->SetDebuffPrefab(type, time);
}

void Monster::CallPassiveEffect(AttackPassive wantType) {
    if (wantType == AttackPassive::None) return;
    const int index = static_cast<int>(wantType);
    if (index >= static_cast<int>(passiveEffectList.size()) || !passiveEffectList[index]) return;
    animationName = PassiveAnimations[index];
    nowIndex = index;
    SkeletonAnimator& effect = *passiveEffectList[index];
    effect.gameObject().SetActive(true);
    effect.Rebuild();
    ObjectRef<Monster> self = this;
    effect.onComplete.Add([self](TrackEntry& entry) {
        // The end of "teleport 1" leaves the effect visible, as TeleportEnd still has to play
        // "teleport 2" on it; the end of that one hides it.
        if (!self || entry.AnimationName() == "teleport 1") return;
        if (self->nowIndex < static_cast<int>(self->passiveEffectList.size()) &&
            self->passiveEffectList[self->nowIndex]) {
            self->passiveEffectList[self->nowIndex]->gameObject().SetActive(false);
        }
    });
    effect.SetAnimation(0, animationName, false);
    // Teleport needs two effects at once. The nested call goes no deeper, as the gate is not
    // Teleport itself, and it leaves nowIndex on the gate, which TeleportEnd then closes.
    if (wantType == AttackPassive::Teleport) CallPassiveEffect(AttackPassive::TeleportGate);
}

void Monster::TeleportEnd() {
    // Does nothing unless a teleport was the last passive started, so a call after another passive
    // leaves that one playing.
    if (animationName != "teleport 1" || nowIndex >= static_cast<int>(passiveEffectList.size())) return;
    if (passiveEffectList[nowIndex]) passiveEffectList[nowIndex]->SetAnimation(0, "teleport 2", false);
}
