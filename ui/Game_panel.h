#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/CTmp.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// The in-game HUD over the battle field. So far the stage and boss area that the stage loop writes (caption,
// progress bar, loop marker, boss timer and enter button), the x2 button's state and the level-up effect; the
// shortcut buttons and offers come with the HUD.
class Game_panel final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> stageText;
    ObjectRef<RectTransform> stageTextAlign;
    ObjectRef<Image> stageLoopImage;
    ObjectRef<Image> stageProgressImage;
    // The wave progress bar: a filled image, 0 to 1.
    ObjectRef<Image> stageBarObject;
    // The boss's debuff row and life bar; the enemy life bars fill them.
    ObjectRef<GameObject> bossHpBar;
    ObjectRef<GameObject> bossLifeBar;
    ObjectRef<Image> bossTimerImage;
    ObjectRef<Image> bossTimerGuage;
    ObjectRef<Text> bossTimerText;
    ObjectRef<Button> bossEnterButton;
    // The entry banner of the stage boss; shown while it plays.
    ObjectRef<GameObject> enterStageBossPanel;
    ObjectRef<GameObject> bossButtonTutorial;
    ObjectRef<Text> bbuton_text;

    ObjectRef<GameObject> x2Button;
    std::vector<std::string> x2ButtonSprite;
    ObjectRef<CTmp> x2ButtonText;

    ObjectRef<SkeletonAnimator> levelupLeft;
    ObjectRef<SkeletonAnimator> levelupRight;

    // The player's x2-speed switch.
    static inline bool isX2 = false;
    // What the boss enter button does; the stage loop sets it to the stage-boss mode change.
    static inline std::function<void()> onBossEnter;
    // The speed arbiter's forced speed; set by the game speed owner.
    static inline std::function<void(float)> changeSpeedForce;
    // The game mode now, for the x2 rule; unset counts as the stage mode.
    static inline std::function<int()> currentGameMode;

    static constexpr float X2Speed = 1.5f;
    static constexpr double LevelUpSeconds = 2.0;

    static Game_panel* Instance() { return instance.Get(); }
    static void Template(GameObject& root);

    // The caption "STAGE c-s", then its box is fitted a frame later.
    void StageTextUpdate(int chapter, int stage);
    Routine StageTextAlign();
    // The wave progress, 0 to 1.
    void SetStageGuage(float value);
    // The boss timer as the stage loop shows it: two decimals.
    void SetBossTimer(float seconds);
    static std::string BossTimerText(float seconds);

    void UpdateX2State();
    // Both arguments are ignored; the content gates come with the HUD.
    void CheckSystemUnlocked(int currentChapter, int currentStage);
    void ShowLevelUp();
    void SetActiveBossTuto();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    static inline ObjectRef<Game_panel> instance;
};
