#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/PvpSeason.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Singletone.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SkillManager;
class PvpRivalPlayer;
class PvpPinataObject;
class PvpPlayerInfoObject;

// The PvP race: the player's party and the rival party each beat their own pinata while a random wind pushes both
// lanes; the first pinata to break decides the match. One buff and one debuff item may be taken in and fired once.
class PvpManager final : public Singletone<PvpManager> {
public:
    using Season = PvpSeason;

    ObjectRef<PvpRivalPlayer> pvpRivalPlayer;
    // The rival side's skills.
    ObjectRef<SkillManager> skillManager;
    ObjectRef<Text> timeText;
    Season currentSeason = Season::None;
    bool isPlaying = false;
    bool isEnd = false;
    std::array<ObjectRef<PvpPlayerInfoObject>, 2> pvpPlayerInfoObjectList;
    std::vector<ObjectRef<SkeletonAnimator>> pvpPlayerSkillBgList;
    std::vector<ObjectRef<Image>> pvpPlayerSkillImageList;
    // Item slot 0 the buff item, slot 1 the debuff item; -1 for none.
    std::vector<int> pvpItemIndexList{-1, -1};
    ObjectRef<GameObject> pvpItemSlot;
    std::array<ObjectRef<Image>, 2> pvpItemImageList;
    std::array<ObjectRef<GameObject>, 2> pvpItemOnImageList;
    std::array<ObjectRef<GameObject>, 2> pvpItemCoverImageList;
    std::array<ObjectRef<Button>, 2> pvpItemButtonList;
    // Icons of buff items by item index, of debuff items by item index - 1000.
    std::vector<std::string> buffItemSpriteList;
    std::vector<std::string> debuffItemSpriteList;
    std::function<void()> GameProcess;
    std::array<ObjectRef<PvpPinataObject>, 2> pvpPinataObjectList;
    ObjectRef<SkeletonAnimator> skeletonStoneThrow;
    ObjectRef<SkeletonAnimator> skeletonWindShield;
    float windTime = 0.0f;
    float windDir = 0.0f;
    float windTarget = 0.0f;
    float windChangeSpeed = 2.0f;
    static constexpr float MAX_WIND_POWER = 5.0f;
    ObjectRef<SkeletonAnimator> windSpine;
    // The wind effect shows mirrored for a tailwind.
    bool windMirrored = false;
    ObjectRef<Image> windDirImage;
    std::vector<std::string> windDirSpriteList{"pvp_wind_head", "pvp_wind_tail"};
    float windShieldTime = 0.0f;
    static constexpr float WIND_SHIELD_MAX_TIME = 1.5f;
    float stoneThrowTime = 0.0f;
    static constexpr float STONE_THROW_MAX_TIME = 1.0f;
    // 0 the player won, 1 the rival won, 2 draw.
    int winner = 0;
    static constexpr float PROJECTILE_SPEED = 10.0f;
    static constexpr float PROJECTILE_HEIGHT_ARC = -0.6f;
    ObjectRef<GameObject> flyingBone;
    // The bone faces along its flight, degrees about z.
    float flyingBoneAngle = 0.0f;
    // Where the flying bone starts and lands: the bottom menu bar.
    ObjectRef<GameObject> bottomBar;

    static constexpr int WinScore = 200;
    static constexpr int StarlightPay = 200;

    // The last finished match as one line (outcome, score, pay, tickets left) and how many have finished, for the
    // run's report.
    static inline std::string lastMatchLine;
    static inline int matchesEnded = 0;
    static void ResetForTests() {
        lastMatchLine.clear();
        matchesEnded = 0;
    }

    void Awake() override;

    Season CurrentSeasonCheck() const;
    void GameSetting();
    void MoveObjects(float speed);
    void GameOver(int index);
    void _OnClickItemSlot(int slot);
    void CloseGame();
    static float LookAt2D(Vector3 forward);

    // The race step of one frame (the pinata season's GameProcess).
    void BreakPinataGame();

private:
    void PinataGameSetting();
    void SetRivalSkills();
    void SpendTicketAndItems();
    void MarkItemUsed(int itemIndex);
    Routine EndGame();
    Routine BoneThrow();
    Routine BoneFly();
    void StepWind(float dt);
};
