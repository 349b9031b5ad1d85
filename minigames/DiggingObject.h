#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

// One item buried along the walk: its reward kind is drawn when it spawns, and once dug it flies up out of the
// ground and hides.
class DiggingObject final : public Behaviour {
public:
    enum class RewardList { None = -1, Bone = 0, Meat = 1, SummonPuppy = 2, SummonEquipment = 3, SummonSkill = 4, Dig = 5 };

    // Digs held below this draw from the shovel weights, which favour extra digs.
    static constexpr int ShovelBelow = 6;
    static constexpr float RiseSpeed = 450.0f;
    static constexpr float RiseSlowdown = 150.0f;

    ObjectRef<Image> itemImage;
    std::vector<std::string> itemSpriteList;
    ObjectRef<SkeletonAnimator> skeleton;
    std::vector<float> chanceListNormal{75, 10, 3, 3, 4, 5};
    std::vector<float> chanceListShovel{65, 5, 1.5f, 1.5f, 2, 25};
    RewardList ItemIndex = RewardList::None;

    // Draws the reward kind from the digs held now, a picture, and hides the dug-up animation.
    void SetItemIndex();
    // The dug-up animation plays while the item rises and slows to a stop.
    void StartDigAnimation();
    // Dug and on its way up: no dig finds it again.
    bool IsDug() const { return rising; }

    void OnEnable() override { rising = false; }
    void Update() override;

private:
    bool rising = false;
    float speed = 0;
};
