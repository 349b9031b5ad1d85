#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/DigRewardText.h"
#include "minigames/DiggingObject.h"
#include "minigames/MinigamePanel.h"
#include "shop/ADTYPE.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The treasure-hunt walk of the ramble menu: the puppy runs over scrolling ground while buried items drift towards
// the aim under it; each dig spends one of the digs, which refill by one a server minute up to 20, and pays what
// lies inside the aim. Out of digs, the result shows this walk's totals and offers them once more for an ad.
class WalkPanel final : public MinigamePanel {
public:
    WalkPanel() : MinigamePanel(GameManager::GAMEMODE::MINIGAME_TREASURE, true) {}

    static constexpr const char* PanelName = "walkPanel";
    static constexpr int MAX_DIG_COUNT = 20;
    static constexpr float MOVE_SPEED_RATIO = 0.65f;
    // The background scrolls a tenth as fast as the ground.
    static constexpr float BACKGROUND_SPEED_RATIO = 0.065f;
    static constexpr float DigDebounceSeconds = 0.5f;
    static constexpr float DigEffectSeconds = 0.5f;
    static constexpr float AimLookSeconds = 1.0f;
    static constexpr float FanfareSeconds = 2.0f;
    static constexpr float FirstSpawnMax = 2.5f;
    static constexpr float SpawnMin = 0.5f;
    static constexpr float SpawnMax = 2.5f;
    static constexpr float RefillCheckSeconds = 1.0f;
    static constexpr int DigQuest = 8;
    static constexpr int DigMission = 18;
    static constexpr ADTYPE MiniGameTreasureAddReward = ADTYPE::MiniGameTreasureAddReward;

    ObjectRef<SkeletonAnimator> puppyObject;
    ObjectRef<SkeletonAnimator> digAnimation;
    std::vector<ObjectRef<RectTransform>> groundObjectList;
    std::vector<ObjectRef<RectTransform>> backgroundRectList;
    ObjectRef<RectTransform> itemObjects;
    ObjectRef<RectTransform> diggingPits;
    ObjectRef<RectTransform> rewardTexts;
    std::vector<ObjectRef<DiggingObject>> itemObjectList;
    std::vector<ObjectRef<RectTransform>> diggingPitList;
    std::vector<ObjectRef<DigRewardText>> rewardTextList;
    Prefab itemObjectPrefab;
    Prefab diggingPitPrefab;
    Prefab rewardTextPrefab;
    ObjectRef<Button> digButton;
    ObjectRef<TextMeshPro_OutlineObject> digCountText;
    std::vector<std::string> buttonSpriteList{"walk_dig_button", "walk_auto_button"};
    ObjectRef<GameObject> leftTimeObj;
    ObjectRef<TextMeshPro_OutlineObject> leftTimeText;
    ObjectRef<Image> aimImage;
    ObjectRef<RectTransform> aimRect;
    ObjectRef<RectTransform> aimRange;
    std::vector<std::string> aimSpriteList{"walk_aim", "walk_aim_hit", "walk_aim_miss"};
    bool isStart = false;
    bool isRun = false;
    bool isDigging = false;
    float itemGenerateTime = 0;
    static inline float digCountTime = 0;
    float buttonInitTime = 0;
    float fanfareTime = 0;
    double autoTime = 0;
    ObjectRef<DiggingObject> currentDigItem;
    bool ismoving = false;
    ObjectRef<SkeletonAnimator> getItemLeft;
    ObjectRef<SkeletonAnimator> getItemRight;
    ObjectRef<GameObject> getItemHeart;
    float boneValue = 0;
    float meatValue = 0;
    float skillTicketValue = 0;
    float puppyTicketValue = 0;
    float equipTicketValue = 0;
    ObjectRef<GameObject> resultPanel;
    ObjectRef<TextMeshPro_OutlineObject> boneValueText;
    ObjectRef<TextMeshPro_OutlineObject> meatValueText;
    ObjectRef<TextMeshPro_OutlineObject> ticketValueText;
    ObjectRef<GameObject> rpADButton;

    static void Register();
    static void Template(GameObject& root);
    // The walk of the main canvas, created on first use; nullptr without the canvas.
    static WalkPanel* Instance();
    // The walk while it is shown, or nullptr; never creates it.
    static WalkPanel* Shown();

    void SetVisiblePanel(bool toggle);
    void Initialize();
    // The refill: whole server minutes since dig_rTime become digs, up to 20. Runs every frame, shown or not.
    static void CheckTime();
    void OnClickDiggingButton();
    void _OnClickExit();
    void _OnClickGoShop();
    void _OnClickAddReward();
    // The result's ad may double this walk's totals.
    bool ValidAD() const;

    // Gold of a bone: ((r × G) / 100) × 100, in 32-bit integers as the phone build has it.
    static int32_t BoneAmount(int32_t gold, int32_t r);
    // The countdown "minutes : seconds" to the next refill minute, without leading zeros.
    static std::string LeftTimeText(int64_t stampTicks, int64_t nowTicks);
    // True while automatic digging holds: a bought package or a sweep's digs.
    static bool IsAuto();
    // The buried item a dig from the puppy finds inside the aim window, or nullptr; halfWidth is the cast's.
    DiggingObject* ItemInAim(float castHalfWidth) const;
    // The item a dig now would pay.
    DiggingObject* ItemUnderAim() const;

    void Update() override;

protected:
    // Each showing starts a new walk.
    void OnShown() override {
        current = this;
        Initialize();
    }

private:
    void AutoCheck();
    void ResolveDig();
    void Pay(DiggingObject::RewardList kind);
    void Move(float dt);
    void SpawnItem();
    void PlacePit();
    void ShowReward(DiggingObject::RewardList kind, int value);
    void ShowResult(bool outOfDigs);
    void WriteDigCount();
    void SetAimLook(int look, float seconds);
    void Fanfare();
    void HideFanfare();
    void PlayPuppy(const char* animation, float speed);
    float TileWidth() const;

    static inline ObjectRef<WalkPanel> current;
    float digEffectTime = 0;
    float aimLookTime = 0;
};
