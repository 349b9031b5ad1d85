#pragma once
#include "battle/MonsterLifeBarObject.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "modes/DungeonBattleHud.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The gold dungeon's battle screen: timer, the target's life, the damage dealt and what it would pay, the exit
// and the two ends of a run (the clear pays, the time-out does not).
class GoldDungeonBattlePanel final : public DungeonBattleHud {
public:
    static constexpr double ClearBannerDelaySeconds = 3.0;

    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> totalDamageText;
    ObjectRef<Image> timerImage;
    ObjectRef<TextMeshPro_OutlineObject> timerText;
    ObjectRef<MonsterLifeBarObject> lifeBar;
    ObjectRef<TextMeshPro_OutlineObject> expText;
    ObjectRef<TextMeshPro_OutlineObject> goldText;
    ObjectRef<GameObject> exitButton;
    ObjectRef<GameObject> gameOverButton;
    ObjectRef<SkeletonAnimator> gameOverSpine;
    ObjectRef<GameObject> gameOverPanel;
    float screensize = 0;
    ObjectRef<RectTransform> panelRect;

    // The pop-up of the game scene's registry ("goldDungeonBattlePanel"), created on first use.
    static GoldDungeonBattlePanel* Get();
    static void Template(GameObject& root);

    void SetVisiblePanel(int toggle);
    void InitializePanel();
    void UpdateBattlePanel();
    void UpdateTimerText(float timer);
    void SetVisibleExitPanel(int toggle);
    void InitializeGameOver();
    void InitializeGameClear();
    void OnClickGameOverDungeon();
    void OnClickExitDungeon();

    void Awake() override;
    void Update() override;

private:
    // The best damage record gains the run's damage plus a small constant when the run beat it.
    static void UpdateBestRecord(double totalDamage);
    Routine ShowClearLater(int64_t exp, int64_t gold);
};
