#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Vector2.h"
#include "guide/UnlockContentType.h"
#include "shop/HardPackageButton.h"
#include "shop/MatePackageButton.h"
#include "shop/SuperSummonPackageButton.h"
#include "ui/CTmp.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;
class MonsterLifeBarObject;
class StageBarObject;
class UnlockLine;
class UnlockData;

// The in-game HUD over the battle field: the stage and boss area that the stage loop writes, the shortcut buttons
// opened by progress, the advertisement-buff and x2 displays, the level-up effect, the unlock notice lines, the
// timed package offers with their promotions and the remove-advertisement timer.
class Game_panel final : public UiBehaviour {
public:
    // One queued promotion: opens the package pop-up on an offer's page; it ends when that page closes.
    class ShowPackage {
    public:
        std::function<void()> OnClickMethod;
        ObjectRef<GameObject> promotionObject;
        // The page the promotion opens; promotionObject is looked up when the promotion runs.
        int page = 0;
    };

    // Stage and boss area.
    ObjectRef<TextMeshPro_OutlineObject> stageText;
    ObjectRef<RectTransform> stageTextAlign;
    ObjectRef<Image> stageLoopImage;
    ObjectRef<Image> stageProgressImage;
    ObjectRef<StageBarObject> stageBarObject;
    // The boss's debuff row and life bar; the enemy life bars fill them.
    // The stage boss's debuff icons and its life.
    ObjectRef<MonsterLifeBarObject> bossHpBar;
    ObjectRef<MonsterLifeBarObject> bossLifeBar;
    ObjectRef<Image> bossTimerImage;
    ObjectRef<Image> bossTimerGuage;
    ObjectRef<Text> bossTimerText;
    ObjectRef<Button> bossEnterButton;
    // The entry banner of the stage boss; carries EnterStageBossPanel.
    ObjectRef<GameObject> enterStageBossPanel;
    ObjectRef<GameObject> bossButtonTutorial;
    // The hint's bounce, 0..1 over one cycle; sampled at the hint's time.
    std::function<float(float)> bbutton_curve;
    ObjectRef<Text> bbuton_text;

    // Shortcut buttons; the first seven sit in holders whose visibility the unlocks switch.
    ObjectRef<Button> dailyQuestButton;
    ObjectRef<Button> collectionButton;
    ObjectRef<Button> idleButton;
    ObjectRef<Button> passButton;
    ObjectRef<Button> newbieMissionButton;
    ObjectRef<Button> rankingBtn;
    ObjectRef<Button> PlaytimeButton;
    ObjectRef<RectTransform> rulletEventIcon;
    ObjectRef<Button> vipButton;
    ObjectRef<Image> x2Button;
    ObjectRef<Button> openEventButton;
    // The chat line: its picture, and what the chat adds to it when it is linked in (its texts, its line and
    // its tap). Without that builder the button is a bare picture, counted and logged.
    ObjectRef<Button> chatButton;
    static inline void (*buildChatLine)(Button& chatButton) = nullptr;
    static inline int chatLinesUnbuilt = 0;
    std::vector<std::string> x2ButtonSprite;
    ObjectRef<CTmp> x2ButtonText;

    ObjectRef<Image> passAlarm;
    // The pass dot's animation; the pass pop-up's alarm check plays it.
    ObjectRef<SkeletonAnimator> passButtonSkelUI;
    ObjectRef<GameObject> friendAlarm;
    ObjectRef<SkeletonAnimator> friendAlarmSkelUI;
    ObjectRef<GameObject> eventTutoTarget;
    ObjectRef<GameObject> bossTutoTarget;

    // Advertisement buff.
    ObjectRef<GameObject> adBuffIcon;
    ObjectRef<GameObject> adBuffAlarm;
    // One per buff slot, in the order of the game manager's adBuffTimeArray.
    std::vector<ObjectRef<Image>> adBuffOffIcon;
    ObjectRef<TextMeshPro_OutlineObject> adBuffText;
    float checkBuffTime = 0.0f;
    ObjectRef<GameObject> buffUpgradeSpine;

    ObjectRef<SkeletonAnimator> levelupLeft;
    ObjectRef<SkeletonAnimator> levelupRight;

    // Unlock notice lines.
    ObjectRef<RectTransform> unlockLineAlign;
    Prefab unlocklineprefab;
    std::deque<ObjectRef<UnlockLine>> unlockLinepool;

    // Moved under the HUD's parent at start.
    ObjectRef<GameObject> playerLifeBarObject;
    ObjectRef<GameObject> poolMonsterLifeBarStorage;
    ObjectRef<GameObject> pool_damage_panel;
    ObjectRef<GameObject> dungeonClearPanel;

    // Package offers and the remove-advertisement timer.
    ObjectRef<GameObject> packagePanel;
    ObjectRef<Button> firstTimeBtn;
    ObjectRef<Text> firstTimeBtnText;
    ObjectRef<Button> hardTimeBtn;
    ObjectRef<Button> superTimeBtn;
    ObjectRef<Button> mateTimeBtn;
    ObjectRef<HardPackageButton> hardTimeSpan;
    ObjectRef<SuperSummonPackageButton> superTimeSpan;
    ObjectRef<MatePackageButton> mateTimeSpan;
    TimeSpan hardTime;
    TimeSpan superTime;
    TimeSpan mateTime;
    std::deque<ShowPackage> packageQueue;
    bool isShow = false;
    ObjectRef<RectTransform> removeAdPanel;
    ObjectRef<Button> removeAdTimer;
    ObjectRef<TextMeshPro_OutlineObject> removeAdTimerText;
    ObjectRef<Button> experienceRemoveAdButton;

    // The player's x2-speed switch.
    static inline bool isX2 = false;

    static constexpr float X2Speed = 1.5f;
    static constexpr double LevelUpSeconds = 2.0;
    static constexpr float BuffRefreshSeconds = 1.0f;
    static constexpr float TapRayLength = 15.0f;
    static constexpr int NewbieMissionDays = 15;
    static constexpr double PromotionPause = 0.5;
    static constexpr int FirstPurchaseMinutes = 30;
    static constexpr const char* NotYetOpen = "This content opens after STAGE {0}";
    static constexpr const char* FirstPurchaseKey = "1st";
    static constexpr const char* AutoBuffText = "Auto";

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
    // Both arguments are ignored.
    void CheckSystemUnlocked(int currentChapter, int currentStage);
    void ShowLevelUp();
    void SetActiveBossTuto();
    static bool ValidPass(bool onlyTime);
    void SetParentLifeAndDamageText(GameObject& parent);

    UnlockLine& GetUnlockLine();
    void ReturnUnlockLine(UnlockLine& target);
    // A line announcing the row's content.
    void ShowUnlockNotice(const UnlockData& data);

    // Button handlers.
    void OnClickDailyQuest();
    void OnClickCollection();
    void OnClickAdBuff();
    void OnClickPassPopup();
    void OnClickIdleReward();
    void OnClickPlaytimePopup();
    void OnClickRoulettePopup();
    void _OnClickPuppyclub();
    void _OnClickStartMission();
    void _OnClickX2();
    void OnClickOpenEvent();
    void OnClickMonthAttend();
    void _OnClickRank();

    // Package offers.
    void EnqueuePackagePromotion(ShowPackage show);
    Routine ShowPackagePromotion();
    void InitializeTime();
    void CheckTime();
    void IconCheck();
    void OnClickFirstTimePopup();
    void OnClickHardPopup();
    void OnClickSuperSummonPopup();
    void OnClickMatePopup();
    void _OnClickRemoveAdTimer();
    void _OnClickExperienceRemoveAd();
    // "mm:ss" of a span, hours dropped.
    static std::string MinutesSeconds(TimeSpan span);
    // Days, hours, minutes or seconds, the largest whole unit: "2D", "59M".
    static std::string RemoveAdText(TimeSpan remaining);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    void UpdateAdBuff();
    void TapCheck();
    // The offer block of the unlock check; the x position of the remove-advertisement panel.
    float CheckPackageOffers();
    ShowPackage Promotion(void (Game_panel::*handler)(), int page);

    // The page the last offer handler opened; a promotion waits for it to close.
    ObjectRef<GameObject> openedPage;
    static inline ObjectRef<Game_panel> instance;
};
