#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/IMovingObject.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class BgTile;

// A background of three scrolling picture layers (far, middle, near) that wrap around, two animated layers and an
// extension picture that stand still. The layer lists hold one entry per background index; an empty sprite name or
// skeleton means that background has no such layer.
class Map final : public Behaviour, public IMovingObject {
public:
    std::vector<std::string> farBgSpriteList;
    std::vector<std::string> middleBgSpriteList;
    std::vector<std::string> nearBgSpriteList;
    std::vector<std::string> extensionBgSpriteList;
    std::vector<std::shared_ptr<const SkeletonData>> BgSpineFarList;
    std::vector<std::shared_ptr<const SkeletonData>> BgSpineNearList;
    // Half the wrap distance of the scrolling layers.
    static constexpr float bg_limit = 14.35f;
    std::vector<ObjectRef<BgTile>> bg_image_far;
    std::vector<ObjectRef<BgTile>> bg_image_middle;
    std::vector<ObjectRef<BgTile>> bg_image_near;
    std::vector<ObjectRef<BgTile>> bg_image_extension;
    std::vector<ObjectRef<SkeletonAnimator>> bg_spine_far;
    std::vector<ObjectRef<SkeletonAnimator>> bg_spine_near;
    int32_t mapIndex = -1;
    ObjectRef<GameObject> levelUpEffect;
    // Where the level-up effect shows (the top panel's levelupEffectPosition); set by the scene.
    ObjectRef<GameObject> levelupEffectPosition;

    // Scroll factors of the far, middle and near layers.
    static constexpr float FarFactor = 0.1f;
    static constexpr float MiddleFactor = 0.4f;
    static constexpr float NearFactor = 1.0f;
    // Seconds of game time the level-up effect stays.
    static constexpr double LevelUpSeconds = 2.0;

    void MoveObject(float speed) override;
    void OutofArea() override {}
    void ChangeMap(int index);
    void ShowLevelUp();

    // The stage background of a chapter: c - 1 up to chapter 5, then one background per five chapters.
    static int StageMapIndex(int chapter);

private:
    static void Scroll(const std::vector<ObjectRef<BgTile>>& tiles, float distance);
};
