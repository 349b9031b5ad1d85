#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class BoneShopPanel;
class New_summon_object;
class PackageObject;
class ShopObject;
class SummonPanel;
class TextMeshPro_OutlineObject;

// The shop of the bottom menu: tab 0 the summons (cards, pickup banners, page strip, odds panel), 1 the package
// cards on their sub-tabs, 2 the bone shop (locked until Shop_Bone; it also hosts the friendship shop), 3 the meat
// cards.
class New_shop_panel final : public UiBehaviour {
public:
    static constexpr int SummonMenu = 0;
    static constexpr int PackageMenu = 1;
    static constexpr int BoneMenu = 2;
    static constexpr int MeatMenu = 3;
    static constexpr int MenuCount = 4;
    static constexpr int MaxLevel = 10;
    static constexpr int RewardsPerKind = 10;

    std::vector<ObjectRef<Image>> menu_image_list;
    // [0] the selected tab, [1] the others.
    std::vector<std::string> menu_sprite_list = {"shop_tab_on", "shop_tab_off"};
    std::vector<ObjectRef<GameObject>> shop_panel_list;
    int current_menu_index = 0;
    // By kind: 0 puppy, 1 mate, 2 equipment, 3 skill.
    std::vector<ObjectRef<New_summon_object>> summon_object_list;
    ObjectRef<GameObject> summon_object_list_parent;
    // The summon pages in paging order; the template gives the lucky-box page as the first entry.
    std::vector<ObjectRef<GameObject>> summon_object_transform_list;
    bool is_initialize_summon_object_list = false;
    ObjectRef<SummonPanel> summonPanel;
    ObjectRef<GameObject> probability_panel;
    ObjectRef<TextMeshPro_OutlineObject> prob_level_text;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> prob_value_text_list;
    ObjectRef<Image> prob_reward_image;
    ObjectRef<Image> prob_reward_icon_image;
    ObjectRef<TextMeshPro_OutlineObject> prob_reward_value_text;
    ObjectRef<TextMeshPro_OutlineObject> prob_reward_text;
    std::vector<std::string> reward_sprite_list = {"prob_reward_ready", "prob_reward_done"};
    // The summon level the odds panel shows; -1 at start.
    int current_level_lndex = -1;
    int current_summon_lndex = 0;
    bool ispickupprobability = false;
    std::vector<ObjectRef<PackageObject>> packageShopObjectList;
    std::vector<ObjectRef<Image>> PackageTabButtonList;
    std::vector<ObjectRef<GameObject>> PackageTabPanelList;
    ObjectRef<ShopObject> shopObject;
    std::vector<ObjectRef<ShopObject>> meatShopObjectList;
    ObjectRef<GameObject> meatShopListParent;
    // The mini-game ticket picture of the bone shop's buy pop-up.
    std::string boneShopExpSprite = "bone_shop_exp";
    ObjectRef<BoneShopPanel> boneShopTab;
    // The bone shop's tab, where the tutorial points.
    ObjectRef<GameObject> boneShopTarget;

    static void Template(GameObject& root);
    // The registry's open and close action.
    static void SetVisible(GameObject& panel, int toggle);
    static New_shop_panel* Instance() { return instance.Get(); }

    // 1 shows the shop on its current tab; anything else hides it.
    void Set_Visible_panel(int toggle);
    void On_Click_menu(int index, bool isClick);
    // Creates the summon cards on the first call; refreshes every card.
    void Initialize_Summon_panel();
    void Create_Summon_object();
    void Set_Visible_probability_panel(int toggle);
    void Initialize_Probability_panel(int index, bool isPickup, int pickupLevel);
    // -1 or 1: the level below or above, wrapping between 1 and 10; nothing on a pickup's odds.
    void On_Click_prob_move(int direction);
    void SetCurrentLevel(int level) { current_level_lndex = level; }
    static std::string Get_Grade_color_value(int grade_index);

    // Package sub-tab 0.
    void InitializePackageTab() { _OnClickPackageTab(0); }
    void _OnClickPackageTab(int index);
    // Shows every card with its row; the visibility checks that follow hide those that do not qualify.
    void InitializePackagePanel();
    void InitializeMeatPanel();
    ShopObject& CreateMeatProduct();

    // The bone and friendship shops of the bone tab.
    void InitializeBoneShopPanel();
    void RefreshBoneShopProduct();
    void ResetBoneShopProduct();
    void InitializeFriendshipShopPanel();
    void RefreshFriendshipShopProduct();
    void ResetFriendshipShopProduct();

    // Prepares the bone shop when the screen first comes up.
    void Awake() override { InitializeBoneShopPanel(); }
    void OnDisable() override;

protected:
    void OnAttach() override { instance = this; }

private:
    static inline ObjectRef<New_shop_panel> instance;
};
