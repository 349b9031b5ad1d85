#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "ui/TextMeshPro_OutlineObject.h"

// How a retry or next-level button of the dungeon reward and failure pop-ups looks: by ticket, by advertisement,
// or unusable.
struct DungeonButtonState {
    enum class Button { RewardRetry, RewardNext, FailRetry };
    static constexpr int UnusableLook = 2;

    int look = UnusableLook;
    bool showCount = false;
    // "( n / 2 )" of the tickets or the advertisement entries.
    std::string countText;
    // The dungeon's ticket icon, or the advertisement icon.
    bool adIcon = false;

    // The state for dungeon index from the player's tickets and advertisement entries.
    static DungeonButtonState Of(Button button, int index);
    // Draws it: the look from looks, the count and the icon (the advertisement icon is adSprite).
    void Apply(Image* button, const std::string (&looks)[3], TextMeshPro_OutlineObject* count, Image* icon,
               GameObject* countHolder, int index, const std::string& adSprite) const;
};
