#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// One reward as the reward pop-ups show it and as saved alchemy slots keep it.
struct ItemObjectInfo {
    int32_t itemType = 0;
    int32_t equipmentType = 0;
    int32_t gradeIndex = 0;
    int32_t itemIndex = 0;
    int64_t value = 0;
    bool isNew = false;
    // A sprite name shown instead of the kind's own picture; none (null in the JSON) for saved rewards.
    std::optional<std::string> sprite;

    ItemObjectInfo() = default;
    ItemObjectInfo(int32_t itemType, int32_t equipmentType, int32_t gradeIndex, int32_t itemIndex, int64_t value,
                   bool isNew, std::optional<std::string> sprite)
        : itemType(itemType),
          equipmentType(equipmentType),
          gradeIndex(gradeIndex),
          itemIndex(itemIndex),
          value(value),
          isNew(isNew),
          sprite(std::move(sprite)) {}

    // Merges an equal reward into this one.
    void AddValue(int32_t amount) { value += amount; }

    template <class V>
    void Visit(V& v) {
        v("itemType", itemType);
        v("equipmentType", equipmentType);
        v("gradeIndex", gradeIndex);
        v("itemIndex", itemIndex);
        v("value", value);
        v("isNew", isNew);
        v("sprite", sprite);
    }
};
