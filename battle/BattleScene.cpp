/*
 * Assembles the battle from code: objects are created, given components and wired to each other by
 * pointer. Build runs the steps in order: pools, party, map, HUD, result panel, cameras and at
 * last the dungeon banner, which needs the HUD made earlier. Pools and panels receive Template
 * functions that fill a fresh object. FillParty is kept apart from BuildParty so that a PvP
 * rival's party can be filled by the same code. A missing game manager or canvas is tolerated, and
 * the links to it are then left out.
 */
#include "battle/BattleScene.h"

#include <optional>
#include <string>
#include <vector>

#include "battle/Boss_skill.h"
#include "battle/CameraResolution.h"
#include "battle/ClearPanel.h"
#include "battle/Damage_text.h"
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
#include "battle/ObjectpoolManager.h"
#include "battle/OrthoCamera.h"
#include "battle/Player.h"
#include "battle/Player_missile.h"
#include "battle/Sub_Character.h"
#include "battle/TouchFX.h"
#include "battle/camera.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "events/OpenEventCoin.h"
#include "modes/ClearDungeonPanel.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/ScreenBreakPanel.h"
#include "ui/UiLayout.h"

namespace {
constexpr Vector3 PartyPosition{-1.35f, 0.0f, 0.0f};

// Where a camera stands and how much it shows: the layout table's "Camera.NAME" row (eye x, y, z, orthographic
// size); without one, in front of the stage field.
struct CameraPlacement {
    Vector3 eye{0.0f, 0.0f, -10.0f};
    float orthographicSize = 5.0f;
};

// A missing row silently keeps the defaults. A row of the wrong length, such as three values, is
// logged and ignored as a whole, so eye and size are never mixed from two sources.
CameraPlacement PlacementOf(const std::string& name) {
    CameraPlacement placement;
    const std::optional<std::vector<float>> row = UiLayout::Values("Camera." + name);
    if (row && row->size() == 4) {
        placement.eye = {(*row)[0], (*row)[1], (*row)[2]};
        placement.orthographicSize = (*row)[3];
    } else if (row) {
        Debug::LogError("layout row Camera." + name + " needs eye x, y, z and a size");
    }
    return placement;
}

// The animation sits on a child object, so a unit's collider and logic stay on the parent.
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
    // As a trigger the circle reports overlaps without pushing other bodies.
    trigger.isTrigger = true;
    trigger.radius = 0.1f;
    root.AddComponent<Player_missile>();
}
}  // namespace

ObjectpoolManager& BattleScene::BuildPools() {
    GameObject& object = GameObject::Create("ObjectpoolManager");
    ObjectpoolManager& pools = object.AddComponent<ObjectpoolManager>();
    // The prefabs are functions, not objects: nothing is copied from a live original, and a new
    // pooled object is built by running its Template.
    pools.gold.prefab = Gold_piece::Template;
    pools.openCoin.prefab = OpenCoinPiece::Template;
    pools.missile.prefab = MissileTemplate;
    pools.damage.prefab = Damage_text::Template;
    pools.heal.prefab = Heal_text::Template;
    pools.monster.prefab = Monster::Template;
    pools.boss_skill.prefab = Boss_skill::Template;
    pools.monsterLifeBar.prefab = MonsterLifeBarObject::Template;
    pools.monsterDeadEffect.prefab = MonsterDeadEffect::Template;
    pools.monsterHitEffect = HitEffect::Template;
    // A child of the pool object that serves as the parent for stored hit effects.
    pools.poolMonsterHitEffectStorage = &GameObject::Create("HitEffects", &object);
    return pools;
}

Player& BattleScene::BuildParty(Vector3 at) {
    GameObject& root = GameObject::Create("Player");
    root.SetPosition(at);
    Player& party = root.AddComponent<Player>();
    FillParty(party, false);
    return party;
}

// Expects a party component already on its object and adds the units as children. The fixed
// counts, one main, two subs and three mates, must fit the party's arrays, which are written by
// index.
void BattleScene::FillParty(PlayerFrame& party, bool isPvpPlayer) {
    GameObject& root = party.gameObject();
    // The rival's units name their party; the player's find it as the player's party.
    auto own = [&party, isPvpPlayer](auto& unit) {
        unit.isPvpPlayer = isPvpPlayer;
        if (isPvpPlayer) unit.ownerParty = &party;
    };
    GameObject& mainObject = GameObject::Create("main", &root);
    AnimatedChild(mainObject, "puppy");
    UnitCollider(mainObject);
    party.mainCharacter = &mainObject.AddComponent<Main_Character>();
    own(*party.mainCharacter);
    for (int k = 0; k < 2; ++k) {
        GameObject& subObject = GameObject::Create("sub", &root);
        // The subs stand behind the main puppy: k = 0 gives x = -0.5 and k = 1 gives x = -0.9.
        subObject.SetLocalPosition({-0.5f - 0.4f * static_cast<float>(k), 0.3f, 0.0f});
        AnimatedChild(subObject, "puppy");
        UnitCollider(subObject);
        Sub_Character& sub = subObject.AddComponent<Sub_Character>();
        sub.subIndex = k;
        own(sub);
        party.subCharacterArray[static_cast<std::size_t>(k)] = &sub;
    }
    for (int k = 0; k < 3; ++k) {
        // Mates get no UnitCollider, so a search for boxes on the party's layer finds the puppies
        // only.
        GameObject& mateObject = GameObject::Create("mate", &root);
        mateObject.AddComponent<SkeletonAnimator>().SetSkeletonData("mate");
        GameObject& effect = GameObject::Create("buddy", &mateObject);
        effect.AddComponent<SkeletonAnimator>().SetSkeletonData("buddy_effect");
        Mate& mate = mateObject.AddComponent<Mate>();
        mate.slotIndex = k;
        own(mate);
        party.mateArray[static_cast<std::size_t>(k)] = &mate;
    }
    // Two separate children with the same animation data, so that the front and back halves can be
    // handled on their own.
    party.healEffectFront = &AnimatedChild(root, "party_heal_effect");
    party.healEffectBack = &AnimatedChild(root, "party_heal_effect");
    party.SetMountDefault();
}

void BattleScene::BuildCameras(GameManager* manager) {
    const auto Camera = [](const std::string& name) -> GameObject& {
        const CameraPlacement placement = PlacementOf(name);
        // The components are added inside Instantiate's setup function, so the name, position and
        // view size are set as part of making the object.
        return GameObject::Instantiate([name, placement](GameObject& object) {
            object.name = name;
            object.SetPosition(placement.eye);
            OrthoCamera& view = object.AddComponent<OrthoCamera>();
            view.orthographicSize = placement.orthographicSize;
            object.AddComponent<CameraResolution>();
            object.AddComponent<camera>().cam = &view;
        });
    };
    GameObject& stage = Camera("Main_camera");
    GameObject& contents = Camera("Contents_camera");
    // The dungeon camera starts switched off, leaving the stage camera as the only active one of
    // the two.
    contents.SetActive(false);
    if (manager) {
        manager->mainCamera = &stage;
        manager->contentsCamera = &contents;
    }
    // Passing true also finds a touch effect whose object is inactive.
    if (TouchFX* touch = Object::FindObjectOfType<TouchFX>(true)) touch->mainCamera = stage.GetComponent<OrthoCamera>();
}

void BattleScene::BuildResultPanels() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    // Without a main canvas the panel is made with no parent.
    GameObject::Instantiate(ClearPanel::Template, holder ? holder->gamePopParent.Get() : nullptr);
}

void BattleScene::Build() {
    BuildPools();
    BuildParty(PartyPosition);
    GameManager* manager = GameManager::Instance();
    GameObject& background = GameObject::Create("Map");
    Map& map = background.AddComponent<Map>();
    if (manager) manager->map = &map;
    // The HUD goes under this canvas when it exists. Without it the HUD still appears, at the
    // root, but no screen break panel is made.
    if (CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst()) {
        GameObject::Instantiate(Game_panel::Template, &hud->gameObject());
        GameObject::Instantiate(ScreenBreakPanel::Template, &hud->gameObject());
    } else {
        GameObject::Instantiate(Game_panel::Template);
    }
    BuildResultPanels();
    BuildCameras(manager);
    // The dungeon clear banner, held by the HUD, which puts it on its own canvas.
    if (Game_panel* hud = Game_panel::Instance()) {
        hud->dungeonClearPanel = &ClearDungeonPanel::Create(hud->gameObject().parent());
    }
}
