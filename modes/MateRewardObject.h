#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/MateDungeonRewardData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

class GameObject;
struct MateData;
class TextMeshPro_OutlineObject;

// One row of the mate-rescue HUD's relationship rewards: the level it is paid at and what it pays the mate of the
// running rescue.
class MateRewardObject final : public Behaviour {
public:
    ObjectRef<Image> backgroundImage;
    ObjectRef<TextMeshPro_OutlineObject> relationshipExpText;
    ObjectRef<TextMeshPro_OutlineObject> rewardValueText;
    ObjectRef<Image> rewardIcon;
    // For levels 1, 5 and 10.
    std::vector<std::string> backgroundSpriteList;

    // A row under parent placed by the layout row "MateRescueBattlePanel.reward" + index.
    static MateRewardObject& Create(GameObject& parent, int index);

    // v + R(gradePer × v × grade), the product in single precision and rounded half to even.
    static int64_t GradeReward(int64_t value, float gradePer, int gradeIndex);
    // The whole number of a reward value, or false for a text reward.
    static bool ReadAmount(const std::string& rewardValue, int64_t& amount);
    // The ability text of a text reward at levels 5 and 10 (the translated format with the mate's values); the
    // translated text itself at other levels.
    static std::string AbilityText(const MateDungeonRewardData& row, const MateData& mate, bool withPercent);
    static std::string GetAbilityName(int personality);

    void InitializeObject(const MateDungeonRewardData& row);
};
