#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

class BoneShopProductSlot;
class FriendshipShopProductSlot;
class GameObject;
class RichText;
class TextMeshPro_OutlineObject;

// The shop's bone tab: the bone shop and the friendship shop on one page, each a row of six offers. Keeps both sets
// of offers: loads the saved ones, draws a new set for free once a day after server midnight and earlier for meat
// at a doubling price, and writes every set back into the save. Also counts down to the next free draw.
class BoneShopPanel final : public UiBehaviour {
public:
    static constexpr int Slots = 6;
    static constexpr int64_t FirstResetPrice = 50;

    std::vector<ObjectRef<BoneShopProductSlot>> boneShopProductList;
    std::vector<ObjectRef<FriendshipShopProductSlot>> friendshipShopProductList;
    int boneShopResetCount = 0;
    int friendshipShopResetCount = 0;
    ObjectRef<TextMeshPro_OutlineObject> boneShopResetCostText;
    ObjectRef<TextMeshPro_OutlineObject> friendshipShopResetCostText;
    ObjectRef<RichText> friendPointText;
    ObjectRef<GameObject> boneShopPanel;
    ObjectRef<GameObject> friendshipShopPanel;
    ObjectRef<GameObject> boneSpeechBubble;
    ObjectRef<GameObject> friendshipSpeechBubble;
    ObjectRef<TextMeshPro_OutlineObject> boneShopResetTimeText;
    ObjectRef<TextMeshPro_OutlineObject> friendshipShopResetTimeText;

    // Meat for a reroll after n draws since the last free one: 0, then 50, 100, 200, ...
    static int64_t ResetPrice(int n);
    // Adds the panel to page and builds both shops under it.
    static BoneShopPanel& Build(GameObject& page);

    void InitializeBoneShopPanel();
    void RefreshBoneShopProduct();
    void _OnClickResetButton();
    void ResetBoneShopProduct();
    void InitializeFriendshipShopPanel();
    void RefreshFriendshipShopProduct();
    void _OnClickFriendshipShopResetButton();
    void ResetFriendshipShopProduct();

    // The countdown to the next server midnight.
    void Update() override;

private:
    // Refuses (the message box) when the player's meat is below the price of the nth reroll.
    static bool CanPay(int n);
    static void SetCostText(const ObjectRef<TextMeshPro_OutlineObject>& text, int n);
};
