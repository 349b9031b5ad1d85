#pragma once
#include <cstdint>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class CTmp;
class GameObject;

// The HUD panel of the new player's quest chain: one goal at a time in table order, its progress and reward; the
// lit button pays the reward and moves on. The chain lives in the save (userTutorialData); the kind lists say which
// reports a goal takes.
class TutorialQuestManager final : public UiBehaviour {
public:
    // Reward kinds of the tutorial sheet.
    static constexpr int32_t RewardGold = 1;
    static constexpr int32_t RewardDiamond = 4;
    // From this quest on, a paid current goal hides the panel.
    static constexpr int32_t LastShownQuest = 40;
    static constexpr const char* ProgressFormat = "( {0} / {1} )";

    // Quests whose progress is set to the reported value instead of adding it (the upgrade and stage kinds).
    static inline std::vector<int32_t> tutorialValueAssignList;
    static inline std::vector<int32_t> upgradeAttackDamageList;
    static inline std::vector<int32_t> upgradeAttackSpeedList;
    static inline std::vector<int32_t> upgradeCriticalDamageList;
    static inline std::vector<int32_t> upgradeCriticalPercentList;
    static inline std::vector<int32_t> upgradeLifeList;
    static inline std::vector<int32_t> monsterHuntList;
    static inline std::vector<int32_t> stageList;
    // Quests that count pulls of each summon kind (puppy, mate, equipment, skill), filled from the sheet's summon
    // keywords.
    static inline std::vector<int32_t> summonCharacterList;
    static inline std::vector<int32_t> summonMateList;
    static inline std::vector<int32_t> summonEquipitemList;
    static inline std::vector<int32_t> summonSkillList;
    // The number of tutorial quests minus 1; -1 until the table is read.
    static inline int32_t maxTutoCount = -1;

    ObjectRef<CTmp> tutorialInfoText;
    ObjectRef<CTmp> tutorialRewardValueText;
    ObjectRef<CTmp> tutorialRemainText;
    ObjectRef<Image> rewardImage;
    std::string rewardDiaImage = "meat_icon";
    std::string rewardBoneImage = "bone_icon";
    ObjectRef<Button> tutorialRewardButton;
    ObjectRef<Image> btnImage;
    std::string completeBtnSprite = "quest_button_on";
    std::string offBtnSprite = "quest_button_off";
    // Shown while the goal is reached.
    ObjectRef<GameObject> completeEffect;
    std::vector<ItemObjectInfo> itemObjectInfoList;

    // The HUD's panel (CanvasRef_Sort_5.tutorialQuestPanel), or nullptr.
    static TutorialQuestManager* Instance();
    // The panel with its texts, reward icon and button; it becomes the HUD's tutorial quest panel.
    static void Template(GameObject& root);

    // Progress of the current goal: set (upgrade and stage kinds) or added, never past a reached target. It only
    // changes the save in memory; reaching the target refreshes the panel.
    static void TutorialUpdate(int value);
    static bool CheckTutorialValue(int index);

    void OnClickRewardButton();
    void InitializeTutorialPanel();
    void CheckBtnStat();
    void ActiveCheck();
    // Starts the first-quest tutorial segment when it is due.
    void TutorialCheck();

    void Start() override;
    void Update() override;

    // Empty lists and no table, as at start.
    static void ResetForTests();

private:
    // After a claim, on the game manager so it outlives the panel: waits for the reward pop-up to open and close.
    static Routine DelayTutorialGuide();
    static void SummonIndexCheck(int index) { (void)index; }
};
