#pragma once
#include <vector>

#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "modes/DungeonBattleHud.h"
#include "ui/Item_Object.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The boss dungeon's battle screen: the time left, the damage dealt and what it pays, the drops so far, the exit
// and the end of a run, which pays everything earned whether the time ran out or the party fell.
class BossDungeonBattlePanel final : public DungeonBattleHud {
public:
    static constexpr int DropSlots = 8;

    std::vector<ObjectRef<Item_Object>> itemObjectList;
    bool isNewObjectExist = false;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> totalDamageText;
    ObjectRef<Image> timerImage;
    ObjectRef<TextMeshPro_OutlineObject> expText;
    ObjectRef<TextMeshPro_OutlineObject> goldText;
    ObjectRef<GameObject> exitButton;
    ObjectRef<GameObject> gameOverButton;
    ObjectRef<SkeletonAnimator> gameOverSpine;
    ObjectRef<GameObject> gameOverPanel;
    float screensize = 0;
    ObjectRef<RectTransform> panelRect;

    // The screen of the game scene's registry ("bossDungeonBattlePanel"), created on first use, or the one made
    // last.
    static BossDungeonBattlePanel* inst();
    static void Template(GameObject& root);
    // Makes one drawn piece of equipment owned (level 1 when it was missing) and counts count copies; adds its item
    // log. True when it was missing.
    static bool GrantEquipment(int equipmentType, int itemIndex, int64_t count, std::vector<ItemLogData>& logs);

    void SetVisiblePanel(int toggle);
    void InitializePanel();
    void UpdateBattlePanel();
    void UpdateItemObjectList(const std::vector<ItemObjectInfo>& itemObjectInfoList);
    void SetVisibleExitPanel(int toggle);
    void GetItemReward(const std::vector<ItemObjectInfo>& itemObjectInfoList);
    void InitializeGameOver();
    void OnClickGameOverDungeon();
    void OnClickExitDungeon();

    void Awake() override;
    void Update() override;

protected:
    void OnAttach() override;

private:
    static inline ObjectRef<BossDungeonBattlePanel> instance;
};
