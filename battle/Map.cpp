/*
 * Scrolls and swaps the battle background and places the level-up effect. MoveObject shifts the
 * far, middle and near tiles at different rates, and Scroll carries a tile that leaves one side
 * over to the other. ChangeMap turns a background index into pictures and skeletons and keeps it
 * in mapIndex, so asking for the current one again does nothing. StageMapIndex computes such an
 * index from a chapter.
 */
#include "battle/Map.h"

#include <algorithm>

#include "battle/BgTile.h"
#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
template <typename T>
void ShowLayer(const std::vector<ObjectRef<T>>& objects, bool shown) {
    for (const ObjectRef<T>& object : objects) {
        if (object) object->gameObject().SetActive(shown);
    }
}

// The effect is tested again after the wait, since the object may be gone by then.
Routine HideAfter(ObjectRef<GameObject> effect, double seconds) {
    co_await WaitForSeconds(seconds);
    if (effect) effect->SetActive(false);
}
}  // namespace

void Map::Scroll(const std::vector<ObjectRef<BgTile>>& tiles, float distance) {
    for (const ObjectRef<BgTile>& tile : tiles) {
        if (!tile) continue;
        GameObject& object = tile->gameObject();
        Vector3 at = object.localPosition();
        at.x -= distance;
        // The wrap adds the full span of 28.7 instead of jumping to the edge, so the overshoot is
        // kept and the tiles keep their spacing: -14.45 becomes 14.25. A negative speed wraps the
        // other way.
        if (at.x < -bg_limit)
            at.x += bg_limit * 2.0f;
        else if (at.x > bg_limit)
            at.x -= bg_limit * 2.0f;
        object.SetLocalPosition(at);
    }
}

void Map::MoveObject(float speed) {
    const float dt = Time::deltaTime();
    Scroll(bg_image_far, speed * FarFactor * dt);
    Scroll(bg_image_middle, speed * MiddleFactor * dt);
    Scroll(bg_image_near, speed * NearFactor * dt);
}

void Map::ChangeMap(int index) {
    if (index == mapIndex) return;
    if (farBgSpriteList.empty()) return;
    // Indexes past the end use the last far background: with 8 entries, 12 becomes 7, and mapIndex
    // then stores 7.
    index = std::min(index, static_cast<int>(farBgSpriteList.size()) - 1);
    const auto layer = [index](const std::vector<ObjectRef<BgTile>>& tiles, const std::vector<std::string>& sprites) {
        if (index < 0 || index >= static_cast<int>(sprites.size())) return;
        for (const ObjectRef<BgTile>& tile : tiles) {
            if (tile) tile->sprite = sprites[static_cast<size_t>(index)];
        }
    };
    layer(bg_image_far, farBgSpriteList);
    layer(bg_image_middle, middleBgSpriteList);
    layer(bg_image_near, nearBgSpriteList);

    const auto animated = [index](const std::vector<ObjectRef<SkeletonAnimator>>& objects,
                                  const std::vector<std::shared_ptr<const SkeletonData>>& list) {
        const bool has = index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)];
        ShowLayer(objects, has);
        if (!has) return;
        for (const ObjectRef<SkeletonAnimator>& object : objects) {
            if (object) object->SetSkeletonData(list[static_cast<size_t>(index)]);
        }
    };
    animated(bg_spine_far, BgSpineFarList);
    animated(bg_spine_near, BgSpineNearList);

    const bool hasExtension = index >= 0 && index < static_cast<int>(extensionBgSpriteList.size()) &&
                              !extensionBgSpriteList[static_cast<size_t>(index)].empty();
    ShowLayer(bg_image_extension, hasExtension);
    if (hasExtension) {
        for (const ObjectRef<BgTile>& tile : bg_image_extension) {
            if (tile) tile->sprite = extensionBgSpriteList[static_cast<size_t>(index)];
        }
    }
    mapIndex = index;
}

void Map::ShowLevelUp() {
    GameObject* effect = levelUpEffect.Get();
    if (!effect) return;
    if (GameObject* anchor = levelupEffectPosition.Get()) {
        // Only x and y come from the anchor; the effect keeps its own z and with it its depth.
        const Vector3 at = anchor->position();
        effect->SetPosition({at.x, at.y, effect->position().z});
    }
    effect->SetActive(true);
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(HideAfter(effect, LevelUpSeconds));
}

int Map::StageMapIndex(int chapter) {
    // Chapter 5 gives 4, chapters 6 to 10 give 5, and chapter 11 gives 6. ChangeMap clamps a
    // result past the last background.
    if (chapter <= 5) return chapter - 1;
    return (chapter - 1) / 5 + 4;
}
