#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Item_Object.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The result of a finished dungeon run, shared by the four dungeons: what the run paid (the dungeon pays before it
// opens this), receive (back to the dungeon tab), retry by ticket or advertisement, and for the gold dungeon the
// next level. Opens 2.6 s of game time after its routine starts on the game manager.
class DungeonRewardPanel final : public Popups {
public:
    enum class DungeonType { Gold = 0, Boss = 1, Mystery = 2, Buddy = 3 };
    static constexpr double OpenDelaySeconds = 2.6;
    static constexpr int Lines = 6;

    DungeonType currentDungeonType = DungeonType::Gold;
    std::vector<ObjectRef<Item_Object>> itemObjectList;
    // 0 experience, 1 gold, 2 reward cells, 3 information line, 4 diamonds, 5 mystery pieces.
    std::array<ObjectRef<GameObject>, Lines> rewardObjects;
    ObjectRef<GameObject> lineObject;
    std::array<ObjectRef<Image>, Lines> rewardImages;
    std::array<ObjectRef<TextMeshPro_OutlineObject>, Lines> rewardTexts;
    ObjectRef<Button> receiveButton;
    ObjectRef<Button> retryButton;
    ObjectRef<Image> retryAdImage;
    ObjectRef<TextMeshPro_OutlineObject> retryText;
    ObjectRef<TextMeshPro_OutlineObject> retryRemainText;
    ObjectRef<GameObject> retryRemainLayout;
    ObjectRef<Button> nextButton;
    ObjectRef<Image> nextAdImage;
    ObjectRef<TextMeshPro_OutlineObject> nextText;
    ObjectRef<TextMeshPro_OutlineObject> nextRemainText;
    ObjectRef<GameObject> nextRemainLayout;
    ObjectRef<GameObject> parent;
    ObjectRef<TextMeshPro_OutlineObject> infoText;
    std::array<std::string, 3> rewardSprites{"reward_exp", "reward_gold", "reward_mystery_piece"};
    std::string buttonSpriteList[3] = {"dungeon_pop_button_0", "dungeon_pop_button_1", "dungeon_pop_button_2"};
    std::string adImage = "ad_icon";
    ObjectRef<Button> closeBtn;

    // The pop-up of the game scene's registry ("dungeonRewardPanel"), created on first use.
    static DungeonRewardPanel* Get();
    static void Template(GameObject& root);

    Routine InitializePanel(DungeonType dungeonType, int64_t value1, int64_t value2,
                            std::optional<std::vector<ItemObjectInfo>> itemObjectInfoList, std::string info);
    void SetGoldDungeonReward(int64_t exp, int64_t gold);
    void SetBossDungeonReward(int64_t exp, int64_t gold);
    void SetMysteryDungeonReward(int64_t mysteryPoint);
    void SetBuddyDungeonReward(int64_t gold, int64_t diamond);
    void InitializeItemObjectList(const std::vector<ItemObjectInfo>& itemObjectInfoList);
    void CreateItemObject();
    void OnClickReceive();
    void OnClickReEntry();
    void OnClickNextStage();

private:
    void ShowLine(int line, bool shown);
    void SetAmount(int line, int64_t amount, int icon);
    void SetRetryState(int index);
};
