#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/DungeonBattleHud.h"
#include "modes/RelationshipBar.h"

class MateRewardObject;
class MonsterLifeBarObject;
class TextMeshPro_OutlineObject;

// The battle HUD of a mate rescue: timer, the enemy's life bar, the mate's relationship and its ten rewards, and
// the three endings: a clear raises the relationship and pays the new level's reward, spending one jail ticket; a
// failure and an exit spend none.
class MateRescueBattlePanel final : public DungeonBattleHud {
public:
    static constexpr int SortOrder = 50;
    static constexpr int DungeonIndex = 3;

    std::vector<ObjectRef<MateRewardObject>> mateRewardObjects;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<Image> timerImage;
    ObjectRef<TextMeshPro_OutlineObject> timerText;
    ObjectRef<MonsterLifeBarObject> lifeBar;
    ObjectRef<Image> relationShipExpImage;
    ObjectRef<TextMeshPro_OutlineObject> relationShipExpText;
    ObjectRef<Button> exitButton;
    ObjectRef<GameObject> gameOverPanel;
    ObjectRef<Button> gameOverButton;
    ObjectRef<SkeletonAnimator> gameOverSpine;
    RelationshipBar relationshipBar;
    int mateIndex = 0;
    int puppyIndex = 0;
    int matePersonalityIndex = 0;
    bool IsIllustPlay = false;
    ObjectRef<GameObject> mateReward;
    ObjectRef<Image> mateRewardImage;
    ObjectRef<SkeletonAnimator> mateSkel;
    ObjectRef<RectTransform> panelRect;
    // The exit confirmation of the rescue.
    ObjectRef<GameObject> exitPanel;
    ObjectRef<GameObject> exitMainPanel;
    ObjectRef<Button> exitPanelButton;
    ObjectRef<Button> exitPanelCloseButton;

    // The last ending as one line (result, pay, tickets left) and how many endings there were, for the run's log.

    static void Template(GameObject& root);
    // The scene's HUD, created on first use; nullptr without a pop-up registry.
    static MateRescueBattlePanel* Instance();

    void SetVisiablePanel(int toggle);
    void InitializePanel();
    void SetVisibleExitPanel(int toggle);
    void UpdateBattlePanel();
    void InitializeGameClear();
    void InitializeGameOver();
    void OnClickExitDungeon();
    void OnClickGameOverDungeon();
    static std::string GetAbilityName(int personality);

    void Update() override;

private:
    int RelationshipLevel() const;
    void Report(const std::string& line);
    // A second clear call grants nothing, also while the reward pop-up is not up yet.
    bool clearGranted = false;
};
