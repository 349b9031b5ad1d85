#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "minigames/DiggingObject.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The amount a dig found, with its picture, rising over the walk for two seconds.
class DigRewardText final : public Behaviour {
public:
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float RiseSpeed = 150.0f;

    ObjectRef<Image> rewardImage;
    ObjectRef<TextMeshPro_OutlineObject> rewardText;
    std::string boneSprite = "goods_0";
    float timer = 0;

    // The picture of a reward kind: the text's own bone, the currencies and the summon tickets.
    std::string SpriteOf(DiggingObject::RewardList index) const;
    void SetReward(int index, int value);
    void Update() override;
};
