/*
 * Template builds the walk's whole node tree and stores references to its parts in the WalkPanel
 * component it adds, so the panel reaches them through its fields, not by name. Each Build helper
 * adds one branch under the parent it is given. The items, pits and reward texts have builders
 * that serve as prefabs, and one hidden instance of each goes into its list from the start.
 * BuildField has to run before BuildUpgrade, because the upgrade box takes over the aim rectangle
 * the field creates. Parts that show only at times start inactive, and so does the finished root.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "minigames/WalkPanel.h"
#include "minigames/WalkUpgrade.h"
#include "ui/UiLayout.h"

// The walk's screen: the scrolling tiles, the field where the puppy, the buried items, pits and reward texts meet
// the aim, the dig button, the refill countdown, the fanfare, the result with its ad button, the aim box and the
// exit and shop buttons.
namespace {
constexpr int GroundTiles = 3;

// A label whose English key the panel translates each time it is shown.
TextMeshPro_OutlineObject& WalkLabel(WalkPanel& walk, GameObject& parent, const std::string& name,
                                     std::string_view layoutKey, const std::string& key) {
    TextMeshPro_OutlineObject& label = GrowthUi::Label(name, parent, layoutKey, key);
    // Being in trList is what gets a label translated. Labels that receive values at run time,
    // such as digCountText, are built with plain Label and stay out of it.
    walk.trList.emplace_back(label.text.Get());
    return label;
}
constexpr int BackgroundTiles = 3;

// Adds a node with a skeleton whose data is set before the node is switched on or off. One-off
// effects pass active as false, so they stay hidden until something plays them; the puppy keeps
// the default.
SkeletonAnimator& Skeleton(const std::string& name, GameObject& parent, const char* owner, std::string_view layoutKey,
                           bool active = true) {
    GameObject& node = GrowthUi::Node(name, parent, layoutKey);
    SkeletonAnimator& skeleton = node.AddComponent<SkeletonAnimator>();
    skeleton.SetSkeletonData(owner);
    node.SetActive(active);
    return skeleton;
}

// Tiles stand on their left edge, so each is laid at the one before's x plus its width.
void Tiles(std::vector<ObjectRef<RectTransform>>& list, GameObject& parent, const char* sprite, int count,
           std::string_view layoutKey, Vector2 pivot) {
    // The tiles of one list share a sprite and a layout key, so they all start at the same place
    // and get their spacing later. Only the node name differs: walk_ground with a count of 3 gives
    // walk_ground0, walk_ground1 and walk_ground2.
    for (int i = 0; i < count; ++i) {
        Image& tile = GrowthUi::Picture(sprite + std::to_string(i), parent, sprite, layoutKey, false);
        // Both callers pass 0 for the pivot's x, which the laying by left edges relies on. The y
        // differs: 0 stands the ground on its bottom edge, 0.5 centres the background.
        tile.rectTransform().pivot = pivot;
        list.emplace_back(&tile.rectTransform());
    }
}

// One buried item, hidden until it spawns.
void BuildItem(GameObject& root) {
    using namespace GrowthUi;
    root.name = "itemObject";
    Image& item = root.AddComponent<Image>();
    item.sprite = "walk_item_0";
    item.raycastTarget = false;
    UiLayout::Place(item.rectTransform(), "WalkPanel.item");
    DiggingObject& digging = root.AddComponent<DiggingObject>();
    digging.itemImage = &item;
    // The first entry matches the sprite the image already shows. The order matters to whoever
    // picks from this list by index.
    digging.itemSpriteList = {"walk_item_0", "walk_item_1", "walk_item_2"};
    digging.skeleton = &Skeleton("skeleton", root, "dig_item", "WalkPanel.fill", false);
    root.SetActive(false);
}

// Pits carry only a picture and no component of their own, so the panel keeps them as plain
// rectangles.
void BuildPit(GameObject& root) {
    root.name = "diggingPit";
    Image& pit = root.AddComponent<Image>();
    pit.sprite = "walk_pit";
    pit.raycastTarget = false;
    UiLayout::Place(pit.rectTransform(), "WalkPanel.pit");
    root.SetActive(false);
}

// The picture starts as the bone sprite and the value label starts without a text, so both have to
// be set for the reward paid before the node is shown.
void BuildRewardText(GameObject& root) {
    using namespace GrowthUi;
    root.name = "rewardText";
    UiLayout::Place(RectTransform::Of(root), "WalkPanel.rewardText");
    DigRewardText& reward = root.AddComponent<DigRewardText>();
    reward.rewardImage = &Picture("rewardImage", root, reward.boneSprite, "WalkPanel.rewardImage", false);
    reward.rewardText = &Label("rewardValue", root, "WalkPanel.rewardValue");
    root.SetActive(false);
}

// Aim, items, pits, puppy and reward texts share the field as their parent. Items and pits hang
// under nodes placed by the same origin key, so a position in one group means the same spot in the
// other.
void BuildField(WalkPanel& walk, GameObject& root) {
    using namespace GrowthUi;
    GameObject& field = Node("field", root, "WalkPanel.field");
    GameObject& aim = Node("aimRect", field, "WalkPanel.aim");
    walk.aimRect = &RectTransform::Of(aim);
    walk.aimImage = &Picture("aimImage", aim, walk.aimSpriteList[0], "WalkPanel.fill", false);
    // The range is a child of the aim rectangle and not of its picture, so it stays with the aim
    // when that moves.
    walk.aimRange = &RectTransform::Of(Node("aimRange", aim, "WalkPanel.aimRange"));

    GameObject& items = Node("itemObjects", field, "WalkPanel.origin");
    walk.itemObjects = &RectTransform::Of(items);
    walk.itemObjectPrefab = BuildItem;
    // The same builder makes this first instance and is kept as the prefab, so items added later
    // have the same parts. Pits and reward texts below follow this pattern.
    walk.itemObjectList.emplace_back(GameObject::Instantiate(BuildItem, &items).GetComponent<DiggingObject>());

    GameObject& pits = Node("diggingPits", field, "WalkPanel.origin");
    walk.diggingPits = &RectTransform::Of(pits);
    walk.diggingPitPrefab = BuildPit;
    walk.diggingPitList.emplace_back(&RectTransform::Of(GameObject::Instantiate(BuildPit, &pits)));

    walk.puppyObject = &Skeleton("puppyObject", field, "puppy", "WalkPanel.puppy");
    walk.digAnimation = &Skeleton("digAnimation", field, "walk_dig", "WalkPanel.digEffect", false);

    GameObject& texts = Node("rewardTexts", field, "WalkPanel.rewardAnchor");
    walk.rewardTexts = &RectTransform::Of(texts);
    walk.rewardTextPrefab = BuildRewardText;
    walk.rewardTextList.emplace_back(GameObject::Instantiate(BuildRewardText, &texts).GetComponent<DigRewardText>());
}

// Builds the totals box with one value label each for bones, meat and tickets. The walk counts
// three kinds of ticket, but they share a single label here.
void BuildResult(WalkPanel& walk, GameObject& root) {
    using namespace GrowthUi;
    GameObject& result = Picture("resultPanel", root, "popup_box", "WalkPanel.result").gameObject();
    walk.resultPanel = &result;
    WalkLabel(walk, result, "resultTitle", "WalkPanel.resultTitle", "Result");
    Picture("boneImage", result, "goods_0", "WalkPanel.resultBoneImage", false);
    walk.boneValueText = &Label("boneValueText", result, "WalkPanel.resultBone");
    Picture("meatImage", result, "goods_1", "WalkPanel.resultMeatImage", false);
    walk.meatValueText = &Label("meatValueText", result, "WalkPanel.resultMeat");
    Picture("ticketImage", result, "summon_ticket_3", "WalkPanel.resultTicketImage", false);
    walk.ticketValueText = &Label("ticketValueText", result, "WalkPanel.resultTicket");
    Button& ad = TapButton("rpADButton", result, "button_ad", "WalkPanel.resultAd", On(walk, [](WalkPanel& w) {
                               w._OnClickAddReward();
                           }));
    WalkLabel(walk, ad.gameObject(), "adLabel", "WalkPanel.fill", "x2 Reward");
    // The button's object is kept, not the Button, so the offer can be switched on and off apart
    // from the rest of the result.
    walk.rpADButton = &ad.gameObject();
    result.SetActive(false);
}

// Builds the box that sells aim levels. Its component gets all its references here and afterwards
// works without the walk.
void BuildUpgrade(WalkPanel& walk, GameObject& root) {
    using namespace GrowthUi;
    GameObject& box = Picture("walkUpgrade", root, "walk_upgrade_box", "WalkUpgrade.box").gameObject();
    WalkUpgrade& upgrade = box.AddComponent<WalkUpgrade>();
    // This copies the reference as it is now. Built before the field, the box would hold an empty
    // one, and buying a level would leave the aim's size unchanged.
    upgrade.aimRect = walk.aimRect;
    upgrade.title = &Label("title", box, "WalkUpgrade.title");
    upgrade.nowValue = &Label("nowValue", box, "WalkUpgrade.now");
    Label("arrow", box, "WalkUpgrade.arrow", ">");
    upgrade.nextValue = &Label("nextValue", box, "WalkUpgrade.next");
    // The gray face fits isbuy, which starts out false; CheckBtnState swaps it once the level can
    // be paid for.
    Button& buy = TapButton("enforceBtn", box, upgrade.enforceBtnSprite[0], "WalkUpgrade.button",
                            On(upgrade, [](WalkUpgrade& u) { u._OnClickUpgrade(); }));
    upgrade.enforceBtn = &buy;
    upgrade.enforceText = &Label("enforceText", buy.gameObject(), "WalkUpgrade.buttonLabel");
    upgrade.priceText = &Label("priceText", buy.gameObject(), "WalkUpgrade.price");
}
}  // namespace

// Builds scenery, field, controls, fanfare, upgrade box and result, in that order. The component
// is added first because the helpers write into its fields and the button handlers are bound to
// it.
void WalkPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    WalkPanel& walk = root.AddComponent<WalkPanel>();
    UiLayout::Place(RectTransform::Of(root), "WalkPanel.body");
    Picture("background", root, "walk_sky", "WalkPanel.fill", false);
    GameObject& backgrounds = Node("backgroundRects", root, "WalkPanel.fill");
    Tiles(walk.backgroundRectList, backgrounds, "walk_background", BackgroundTiles, "WalkPanel.backgroundTile", {0, 0.5f});
    GameObject& grounds = Node("groundObjects", root, "WalkPanel.fill");
    Tiles(walk.groundObjectList, grounds, "walk_ground", GroundTiles, "WalkPanel.groundTile", {0, 0});
    BuildField(walk, root);

    // The button starts with the first face of buttonSpriteList, the one for digging by hand.
    Button& dig = TapButton("digButton", root, walk.buttonSpriteList[0], "WalkPanel.digButton",
                            On(walk, [](WalkPanel& w) { w.OnClickDiggingButton(); }));
    walk.digButton = &dig;
    WalkLabel(walk, dig.gameObject(), "digLabel", "WalkPanel.digLabel", "Dig");
    walk.digCountText = &Label("digCountText", dig.gameObject(), "WalkPanel.digCount");
    GameObject& left = Picture("leftTimeObj", root, "walk_time_box", "WalkPanel.leftTime", false).gameObject();
    walk.leftTimeObj = &left;
    walk.leftTimeText = &Label("leftTimeText", left, "WalkPanel.fill");
    left.SetActive(false);

    walk.getItemLeft = &Skeleton("getItemLeft", root, "levelup_popper", "WalkPanel.popperLeft", false);
    walk.getItemRight = &Skeleton("getItemRight", root, "levelup_popper", "WalkPanel.popperRight", false);
    walk.getItemHeart = &Picture("getItemHeart", root, "walk_heart", "WalkPanel.heart", false).gameObject();
    // Picture is given no active flag here, unlike Skeleton, so the heart is hidden by a call of
    // its own.
    walk.getItemHeart->SetActive(false);

    BuildUpgrade(walk, root);
    BuildResult(walk, root);
    Button& shop = TapButton("shopButton", root, "button_yellow", "WalkPanel.shopButton",
                             On(walk, [](WalkPanel& w) { w._OnClickGoShop(); }));
    WalkLabel(walk, shop.gameObject(), "shopLabel", "WalkPanel.fill", "Shop");
    TapButton("exitButton", root, "close_button", "WalkPanel.exitButton",
              On(walk, [](WalkPanel& w) { w._OnClickExit(); }));
    root.SetActive(false);
}
