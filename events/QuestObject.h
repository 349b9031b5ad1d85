#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "events/QuestList.h"
#include "ui/TextMeshPro_OutlineObject.h"

class DailyQuestPanel;

// One row of the quest pop-up: title, gauge, progress, reward and the claim button in one of three looks (in
// progress, claimable, claimed). The daily and weekly rows differ only in the list they draw from.
class QuestObject : public UiBehaviour {
public:
    enum class Look { InProgress, Claimable, Claimed };

    int index = 0;
    // The pop-up whose list holds the row; it re-stacks the list after a claim.
    ObjectRef<DailyQuestPanel> panel;
    ObjectRef<Image> backgroundImage;
    ObjectRef<Image> rewardBackground;
    ObjectRef<Image> rewardIcon;
    ObjectRef<Image> gauge;
    ObjectRef<Button> rewardButton;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> progressText;
    ObjectRef<TextMeshPro_OutlineObject> rewardText;
    ObjectRef<TextMeshPro_OutlineObject> buttonText;
    ObjectRef<GameObject> cover;
    ObjectRef<GameObject> redDot;
    // First image, second image.
    std::vector<std::string> backgroundSpriteList = {"quest_row_on", "quest_row_off"};
    std::vector<std::string> rewardBackgroundSpriteList = {"quest_reward_on", "quest_reward_off"};
    std::vector<std::string> buttonSpriteList = {"quest_button_on", "quest_button_off"};
    Look look = Look::InProgress;

    // The row's button: claims a claimable quest, pays it, redraws the row and saves.
    void OnClickReward();

    // The look a quest's progress and claim give.
    static Look LookOf(int32_t progress, int32_t target, bool claimed);

protected:
    // The row's widgets under its own object, placed by the "QuestObject.*" layout rows.
    static void Build(QuestObject& row);
    // Draws the row and moves it to the top of its list when claimable, to the bottom once claimed (the pop-up
    // stacks the rows in that order).
    void Draw(const std::string& name, int32_t progress, int32_t target, int32_t rewardType, int32_t reward,
              bool claimed);
    // The list the row's quest belongs to, and its redraw from that list.
    virtual QuestList List() const = 0;
    virtual void Redraw() = 0;
};
