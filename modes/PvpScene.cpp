/*
 * Builds the objects of a PvP match in one pass and hands them to the PvpManager as pointers,
 * which is how the match controller reaches them. The helpers each create one kind of object with
 * its children; Build places the results in the world or under the HUD. Where the manager holds
 * pairs of pinatas or name tags, index 0 belongs to the player's lane and index 1 to the rival's.
 * Screen parts hang under the sorted canvas if there is one.
 */
#include "modes/PvpScene.h"

#include <string>
#include <string_view>

#include "battle/BattleScene.h"
#include "battle/MonsterLifeBarObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"
#include "growth/GrowthUi.h"
#include "modes/PvpManager.h"
#include "modes/PvpPinataObject.h"
#include "modes/PvpPlayerInfoObject.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillManager.h"
#include "ui/Bottom_panel.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/MainCanvasRef.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// The two lanes of the race: the player's party runs at the PvP start height, the rival's a unit above it, so the
// name tags 2 units above each party stay apart and in the contents camera's view.
constexpr float PlayerLaneY = -9.5f;
constexpr float RivalLaneY = -8.5f;
// Slot i reads its own layout row, "PvpHud.skill0" to "PvpHud.skill4", so a larger count needs
// further rows.
constexpr int RivalSkillSlots = 5;

// The object starts switched off and the caller gets the animator, not the object, so whoever
// plays the effect has to activate the animator's object first.
SkeletonAnimator& Animated(const std::string& name, GameObject* parent, const char* owner) {
    GameObject& object = GameObject::Create(name, parent);
    SkeletonAnimator& animator = object.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(owner);
    object.SetActive(false);
    return animator;
}

// Both pinatas carry the same tag, so only the layer tells them apart: "Monster" in the player's
// lane, "PvpRivalTarget" in the rival's. The collider sits on the outer object and the animation
// on a child, which the pinata reaches through its skeleton pointer.
PvpPinataObject& BuildPinata(int index, float laneY, const char* layer, GameObject* hud) {
    GameObject& object = GameObject::Create("PvpPinata" + std::to_string(index));
    object.SetPosition({PvpPinataObject::StartX, laneY, 0.0f});
    object.layer = LayerMask::NameToLayer(layer);
    // The party's shots land on what is tagged as a monster.
    object.tag = "Monster";
    object.AddComponent<BoxCollider2D>().size = {1.0f, 1.2f};
    GameObject& body = GameObject::Create("skeleton", &object);
    SkeletonAnimator& animator = body.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData("pvp_pinata");
    PvpPinataObject& pinata = object.AddComponent<PvpPinataObject>();
    pinata.index = index;
    pinata.skeleton = &animator;
    // The life bar hangs under the HUD parent, not under the pinata, so hiding the pinata does not
    // hide its bar; both are switched off separately.
    GameObject& bar = GameObject::Instantiate(MonsterLifeBarObject::Template, hud);
    pinata.lifeBarObject = bar.GetComponent<MonsterLifeBarObject>();
    bar.SetActive(false);
    object.SetActive(false);
    return pinata;
}

// Tag texts let touches through to what lies behind them. The layout's font size is used only if
// its row holds exactly one value, with any fraction cut off; otherwise the text keeps the size it
// was created with.
Text& TagText(const std::string& name, GameObject& tag, std::string_view layoutKey) {
    Text& text = UiLayout::AddPlaced<Text>(tag, name, layoutKey);
    text.raycastTarget = false;
    if (const auto size = UiLayout::Values("PvpHud.tagFontSize"); size && size->size() == 1)
        text.fontSize = static_cast<int>(size->front());
    return text;
}

// The info component has to be added before the pictures, because the flag starts with the first
// entry of the component's own sprite list.
PvpPlayerInfoObject& BuildNameTag(int index, GameObject& hud) {
    GameObject& tag = GrowthUi::Node("PvpPlayerInfoObject" + std::to_string(index), hud, "PvpHud.tag");
    // A tag stands on the point above its party, clear of the heads of the lane above.
    RectTransform::Of(tag).pivot = {0.5f, 0.0f};
    PvpPlayerInfoObject& info = tag.AddComponent<PvpPlayerInfoObject>();
    info.flagImage = &GrowthUi::Picture("flagImage", tag, info.flagSpriteList[0], "PvpHud.tagFlag", false);
    info.targetText = &TagText("targetText", tag, "PvpHud.tagTarget");
    info.nameText = &TagText("nameText", tag, "PvpHud.tagName");
    info.levelText = &TagText("levelText", tag, "PvpHud.tagLevel");
    return info;
}
}  // namespace

void PvpScene::Build(PvpManager& pvp) {
    using namespace GrowthUi;
    CanvasRef_Sort_5* canvas = CanvasRef_Sort_5::inst();
    // Without the canvas this stays null: the life bars are then created with a null parent, and
    // the HUD gets a root object of its own further down.
    GameObject* hudParent = canvas ? &canvas->gameObject() : nullptr;

    GameObject& rivalObject = GameObject::Create("PvpRivalPlayer");
    rivalObject.SetPosition({-4.0f, RivalLaneY, 0.0f});
    PvpRivalPlayer& rival = rivalObject.AddComponent<PvpRivalPlayer>();
    BattleScene::FillParty(rival, true);
    rivalObject.SetActive(false);
    pvp.pvpRivalPlayer = &rival;

    GameObject& skillObject = GameObject::Create("PvpSkillManager");
    // The object is switched off before the component is added, so isPvpPlayer is already set when
    // the skill manager is first activated.
    skillObject.SetActive(false);
    SkillManager& skills = skillObject.AddComponent<SkillManager>();
    skills.isPvpPlayer = true;
    pvp.skillManager = &skills;

    pvp.pvpPinataObjectList[0] = &BuildPinata(0, PlayerLaneY, "Monster", hudParent);
    pvp.pvpPinataObjectList[1] = &BuildPinata(1, RivalLaneY, "PvpRivalTarget", hudParent);
    pvp.windSpine = &Animated("windSpine", nullptr, "pvp_wind");
    pvp.skeletonWindShield = &Animated("skeletonWindShield", &pvp.gameObject(), "pvp_wind_shield");
    pvp.skeletonStoneThrow = &Animated("skeletonStoneThrow", nullptr, "pvp_stone_throw");
    GameObject& bone = GameObject::Create("flyingBone");
    bone.SetActive(false);
    pvp.flyingBone = &bone;
    // Either the UI root or its bottom panel may be absent; bottomBar then keeps the value it had.
    if (UIManager* root = UIManager::Instance()) {
        if (GameObject* bar = root->bottom_panel() ? &root->bottom_panel()->gameObject() : nullptr) pvp.bottomBar = bar;
    }
    pvp.buffItemSpriteList = {"pvp_buff_0", "pvp_buff_1"};
    pvp.debuffItemSpriteList = {"pvp_debuff_0", "pvp_debuff_1"};

    GameObject& hud = Node("PvpHud", hudParent ? *hudParent : GameObject::Create("PvpHudRoot"), "PvpHud.panel");
    // Switched off before its children are added, so they stay off screen until the whole panel is
    // shown.
    hud.SetActive(false);
    // The game manager shows it in place of the stage layout for the PvP mode.
    if (MainCanvasRef* holder = MainCanvasRef::instance()) holder->pvpPanel = &hud;
    pvp.windDirImage = &Picture("windDirImage", hud, pvp.windDirSpriteList[0], "PvpHud.wind", false);
    GameObject& items = Node("pvpItemSlot", hud, "PvpHud.items");
    pvp.pvpItemSlot = &items;
    // The button handlers outlive this call, so they hold an ObjectRef instead of the raw pointer;
    // a tap after the manager is gone finds null and does nothing.
    const ObjectRef<PvpManager> self(&pvp);
    for (int s = 0; s < 2; ++s) {
        const std::string n = std::to_string(s);
        // The index is captured by value, so each button reports its own slot: the second one
        // calls _OnClickItemSlot(1).
        Button& button = TapButton("pvpItemButton" + n, items, "pvp_item_slot", "PvpHud.item" + n, [self, s] {
            if (PvpManager* live = self.Get()) live->_OnClickItemSlot(s);
        });
        pvp.pvpItemButtonList[static_cast<std::size_t>(s)] = &button;
        GameObject& node = button.gameObject();
        pvp.pvpItemImageList[static_cast<std::size_t>(s)] = &Picture("itemImage", node, "", "PvpHud.itemIcon", false);
        // Icon, "on" mark and cover share one layout row and so lie on top of each other; the mark
        // and the cover are stored as objects, so they can be switched on and off whole.
        pvp.pvpItemOnImageList[static_cast<std::size_t>(s)] =
            &Picture("itemOnImage", node, "pvp_item_on", "PvpHud.itemIcon", false).gameObject();
        pvp.pvpItemCoverImageList[static_cast<std::size_t>(s)] =
            &Picture("itemCoverImage", node, "pvp_item_cover", "PvpHud.itemIcon", false).gameObject();
    }
    for (int i = 0; i < RivalSkillSlots; ++i) {
        const std::string n = std::to_string(i);
        GameObject& slot = Node("rivalSkill" + n, hud, "PvpHud.skill" + n);
        SkeletonAnimator& frame = slot.AddComponent<SkeletonAnimator>();
        frame.SetSkeletonData("skill_slot_frame");
        // Both lists grow in step, so entry i of each belongs to slot i, provided they are empty
        // when Build is called.
        pvp.pvpPlayerSkillBgList.emplace_back(&frame);
        pvp.pvpPlayerSkillImageList.emplace_back(&Picture("icon", slot, "", "PvpHud.skillIcon", false));
    }
    pvp.pvpPlayerInfoObjectList[0] = &BuildNameTag(0, hud);
    pvp.pvpPlayerInfoObjectList[1] = &BuildNameTag(1, hud);
}
