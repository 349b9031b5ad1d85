#pragma once
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "modes/DungeonBattleHud.h"
#include "ui/Item_Object.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The mystery dungeon's battle screen: an endless climb of stage levels against a swarm that keeps coming. Hits
// count toward the next level and pay pieces; every fifth level crossed adds a random puppy. The party's death
// pays the run and spends the ticket; leaving by the exit question drops the run's gains.
class MysteryDungeonBattlePanel final : public DungeonBattleHud {
public:
    static constexpr int STAGE_CLEAR_MONSTER_COUNT_CONDITION = 50;
    static constexpr float JumpWindowSeconds = 3.0f;
    static constexpr int MaxJumpLevel = 3;

    std::vector<ItemObjectInfo> itemObjectInfoList;
    std::vector<ObjectRef<Item_Object>> itemObjectList;
    bool isNewObjectExist = false;
    bool isEndMysteryDungeon = false;
    int stageLevel = 1;
    int totalMonsterCount = 0;
    int currentStageLevelMonsterCount = 0;
    int totalMysteryPieceCount = 0;
    ObjectRef<SkeletonAnimator> stageLevelBackgroundSpine;
    ObjectRef<SkeletonAnimator> stageLevelUpSpine;
    ObjectRef<Image> stageLevelGageCoverImage;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> stageLevelText;
    ObjectRef<TextMeshPro_OutlineObject> totalMonsterCountText;
    ObjectRef<TextMeshPro_OutlineObject> totalMysteryPieceCountText;
    ObjectRef<GameObject> exitButton;
    ObjectRef<GameObject> gameOverButton;
    ObjectRef<SkeletonAnimator> gameOverSpine;
    ObjectRef<GameObject> parent;
    float jumpTime = 0;
    int jumpLevel = 1;
    float screensize = 0;
    ObjectRef<RectTransform> panelRect;

    // The screen of the game scene's registry ("mysteryDungeonBattlePanel"), created on first use, or the one made
    // last.
    static MysteryDungeonBattlePanel* inst();
    static void Template(GameObject& root);
    static bool IsNew(int convertedIndex);

    void SetVisiblePanel(int toggle);
    void InitializePanel();
    void SetVisibleExitPanel(int toggle);
    void UpdateStageLevel(int mysteryMonsterLevel);
    void UpdateBattlePanel();
    void JumpStageLevel();
    void JumpDoubleStageLevel();
    void CreateMysteryDungeonPuppyReward();
    void UpdateItemObjectList();
    void CreateItemObject();
    void InitializeGameOver();
    void GetItemReward();
    void OnClickExitDungeon();
    void OnClickGameOverDungeon();

    void Awake() override;
    void Update() override;

protected:
    void OnAttach() override;

private:
    void RaiseBy(int levels, int puppies);
    void PlayClear();
    Routine OpenReward();
    // The reward routine starts once per run.
    bool rewardStarted = false;
    static inline ObjectRef<MysteryDungeonBattlePanel> instance;
};
