#include "battle/BattleScene.h"

#include "battle/Boss_skill.h"
#include "battle/CameraResolution.h"
#include "battle/ClearPanel.h"
#include "battle/Damage_text.h"
#include "battle/EnemyHooks.h"
#include "battle/GameManager.h"
#include "battle/GoldDrop.h"
#include "battle/Heal_text.h"
#include "battle/HitEffect.h"
#include "battle/Main_Character.h"
#include "battle/Map.h"
#include "battle/Mate.h"
#include "battle/Monster.h"
#include "battle/MonsterDeadEffect.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/NewEnemy.h"
#include "battle/ObjectpoolManager.h"
#include "battle/OrthoCamera.h"
#include "battle/PartyHooks.h"
#include "battle/Player.h"
#include "battle/Player_missile.h"
#include "battle/Sub_Character.h"
#include "battle/TouchFX.h"
#include "battle/camera.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/ScreenBreakPanel.h"

namespace {
constexpr Vector3 PartyPosition{-1.35f, 0.0f, 0.0f};
// The cameras look along +z at the field from in front of it.
constexpr Vector3 CameraPosition{0.0f, 0.0f, -10.0f};

SkeletonAnimator& AnimatedChild(GameObject& parent, const char* owner) {
    GameObject& body = GameObject::Create("skeleton", &parent);
    SkeletonAnimator& animator = body.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(owner);
    return animator;
}

// The box the monsters' strikes find on the party's layer.
void UnitCollider(GameObject& unit) {
    unit.layer = LayerMask::NameToLayer("Player");
    unit.AddComponent<BoxCollider2D>().size = {0.3f, 0.6f};
}

void MissileTemplate(GameObject& root) {
    AnimatedChild(root, "player_missile");
    CircleCollider2D& trigger = root.AddComponent<CircleCollider2D>();
    trigger.isTrigger = true;
    trigger.radius = 0.1f;
    root.AddComponent<Player_missile>();
}

Character* UnitOf(GameObject& object) {
    if (Character* unit = object.GetComponent<Character>()) return unit;
    GameObject* parent = object.parent();
    return parent ? parent->GetComponent<Character>() : nullptr;
}

void ConnectPartyHooks() {
    PartyHooks::moveObjects = [](float speed) {
        if (GameManager* manager = GameManager::Instance()) manager->MoveObjects(speed);
    };
    PartyHooks::adBuffTime = [](int kind) {
        GameManager* manager = GameManager::Instance();
        if (!manager || kind < 0 || static_cast<std::size_t>(kind) >= manager->adBuffTimeArray.size()) return 0.0f;
        return manager->adBuffTimeArray[static_cast<std::size_t>(kind)];
    };
    PartyHooks::pauseClaim = [] { return GameManager::pauseClaim; };
    PartyHooks::playerDead = [] {
        if (GameManager* manager = GameManager::Instance()) manager->PlayerDead();
    };
    PartyHooks::showLevelUp = [] { GameManager::ShowLevelUp(); };
    PartyHooks::restartStage = [] {
        if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
    };
    PartyHooks::getMissile = []() -> Player_missile* {
        ObjectpoolManager* pools = ObjectpoolManager::Instance();
        return pools ? pools->Get_missile().GetComponent<Player_missile>() : nullptr;
    };
    PartyHooks::enqueueMissile = [](Player_missile& missile) {
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) pools->Enqueue_missile(missile.gameObject());
    };
    PartyHooks::showHealText = [](Vector3 pos, double value) {
        if (ObjectpoolManager* pools = ObjectpoolManager::Instance()) {
            GameObject& text = pools->Get_heal(pos);
            if (Heal_text* heal = text.GetComponent<Heal_text>()) heal->SetHealText(value);
        }
    };
    PartyHooks::showNormalHitEffect = [](Vector3 pos) {
        ObjectpoolManager* pools = ObjectpoolManager::Instance();
        HitEffect* effect = pools ? pools->GetMonsterHitEffect(EffectType::Normal) : nullptr;
        if (!effect) return false;
        effect->gameObject().SetPosition(pos);
        // An effect left inactive would never finish its animation, so it would never return to the pool.
        effect->gameObject().SetActive(true);
        effect->InitializeData(EffectType::Normal);
        return true;
    };
    PartyHooks::enemyTakeDamage = [](GameObject& enemy, double damage, int skillIndex, bool isCritical) {
        if (NewEnemy* target = enemy.GetComponent<NewEnemy>()) target->TakeDamage(damage, skillIndex, isCritical);
    };
}

void ConnectEnemyHooks() {
    EnemyHooks::currentPhase = [] {
        GameManager* manager = GameManager::Instance();
        return manager ? manager->currentPhase : 0;
    };
    EnemyHooks::restartStage = [] {
        if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
    };
    EnemyHooks::checkMonsterCountToRun = [] {
        if (GameManager* manager = GameManager::Instance()) manager->CheckMonsterCountToRun();
    };
    EnemyHooks::addKillCount = [] {
        if (GameManager* manager = GameManager::Instance()) manager->AddKillCount();
    };
    EnemyHooks::setKillReward = [](int64_t gold, int64_t exp) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->getGold = gold;
            manager->getExp = static_cast<int32_t>(exp);
        }
    };
    EnemyHooks::playerGoldIncrease = [] {
        const Player* party = Player::Instance();
        return party ? party->playerGoldIncrease : 1.0f;
    };
    EnemyHooks::playerExpIncrease = [] {
        const Player* party = Player::Instance();
        return party ? party->playerExpIncrease : 1.0f;
    };
    EnemyHooks::userGetGold = [](int64_t gold) {
        if (Player* party = Player::Instance()) party->UserGetGold(gold);
    };
    EnemyHooks::userGetExp = [](int64_t exp) {
        if (Player* party = Player::Instance()) party->UserGetExp(exp);
    };
    EnemyHooks::unitTakeDamage = [](GameObject& unit, double damage, bool isCritical) {
        if (Character* character = UnitOf(unit)) character->TakeDamage(damage, nullptr, isCritical);
    };
    EnemyHooks::mainCharacterTakeDamage = [](double damage, bool isCritical) {
        Player* party = Player::Instance();
        if (Main_Character* main = party ? party->mainCharacter.Get() : nullptr)
            main->TakeDamage(damage, nullptr, isCritical);
    };
    EnemyHooks::mainCharacterAttackMode = [] {
        Player* party = Player::Instance();
        const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
        return main && main->AttackMode();
    };
    EnemyHooks::partyPosition = [] {
        Player* party = Player::Instance();
        return party ? party->gameObject().position() : PartyPosition;
    };
}
}  // namespace

ObjectpoolManager& BattleScene::BuildPools() {
    GameObject& object = GameObject::Create("ObjectpoolManager");
    ObjectpoolManager& pools = object.AddComponent<ObjectpoolManager>();
    pools.gold.prefab = Gold_piece::Template;
    pools.missile.prefab = MissileTemplate;
    pools.damage.prefab = Damage_text::Template;
    pools.heal.prefab = Heal_text::Template;
    pools.monster.prefab = Monster::Template;
    pools.boss_skill.prefab = Boss_skill::Template;
    pools.monsterLifeBar.prefab = MonsterLifeBarObject::Template;
    pools.monsterDeadEffect.prefab = MonsterDeadEffect::Template;
    pools.monsterHitEffect = HitEffect::Template;
    pools.poolMonsterHitEffectStorage = &GameObject::Create("HitEffects", &object);
    return pools;
}

Player& BattleScene::BuildParty(Vector3 at) {
    GameObject& root = GameObject::Create("Player");
    root.SetPosition(at);
    Player& party = root.AddComponent<Player>();
    GameObject& mainObject = GameObject::Create("main", &root);
    AnimatedChild(mainObject, "puppy");
    UnitCollider(mainObject);
    party.mainCharacter = &mainObject.AddComponent<Main_Character>();
    for (int k = 0; k < 2; ++k) {
        GameObject& subObject = GameObject::Create("sub", &root);
        subObject.SetLocalPosition({-0.5f - 0.4f * static_cast<float>(k), 0.3f, 0.0f});
        AnimatedChild(subObject, "puppy");
        UnitCollider(subObject);
        Sub_Character& sub = subObject.AddComponent<Sub_Character>();
        sub.subIndex = k;
        party.subCharacterArray[static_cast<std::size_t>(k)] = &sub;
    }
    for (int k = 0; k < 3; ++k) {
        GameObject& mateObject = GameObject::Create("mate", &root);
        mateObject.AddComponent<SkeletonAnimator>().SetSkeletonData("mate");
        GameObject& effect = GameObject::Create("buddy", &mateObject);
        effect.AddComponent<SkeletonAnimator>().SetSkeletonData("buddy_effect");
        Mate& mate = mateObject.AddComponent<Mate>();
        mate.slotIndex = k;
        party.mateArray[static_cast<std::size_t>(k)] = &mate;
    }
    party.healEffectFront = &AnimatedChild(root, "party_heal_effect");
    party.healEffectBack = &AnimatedChild(root, "party_heal_effect");
    party.SetMountDefault();
    return party;
}

void BattleScene::BuildCameras(GameManager* manager) {
    const auto Camera = [](const char* name, Vector3 at) -> GameObject& {
        return GameObject::Instantiate([name, at](GameObject& object) {
            object.name = name;
            object.SetPosition(at);
            OrthoCamera& view = object.AddComponent<OrthoCamera>();
            object.AddComponent<CameraResolution>();
            object.AddComponent<camera>().cam = &view;
        });
    };
    GameObject& stage = Camera("Main_camera", CameraPosition);
    GameObject& contents = Camera("Contents_camera", CameraPosition);
    contents.SetActive(false);
    if (manager) {
        manager->mainCamera = &stage;
        manager->contentsCamera = &contents;
    }
    if (TouchFX* touch = Object::FindObjectOfType<TouchFX>(true)) touch->mainCamera = stage.GetComponent<OrthoCamera>();
}

void BattleScene::BuildResultPanels() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject::Instantiate(ClearPanel::Template, holder ? holder->gamePopParent.Get() : nullptr);
}

void BattleScene::ConnectHooks() {
    ConnectPartyHooks();
    ConnectEnemyHooks();
}

void BattleScene::Build() {
    BuildPools();
    BuildParty(PartyPosition);
    GameManager* manager = GameManager::Instance();
    GameObject& background = GameObject::Create("Map");
    Map& map = background.AddComponent<Map>();
    if (manager) manager->map = &map;
    if (CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst()) {
        GameObject::Instantiate(Game_panel::Template, &hud->gameObject());
        GameObject::Instantiate(ScreenBreakPanel::Template, &hud->gameObject());
    } else {
        GameObject::Instantiate(Game_panel::Template);
    }
    BuildResultPanels();
    BuildCameras(manager);
    ConnectHooks();
}
