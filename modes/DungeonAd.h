#pragma once
#include <functional>

#include "shop/ADTYPE.h"

// A rewarded advertisement whose refusal matters: a retry or next-level offer closes its pop-up before the
// advertisement runs, so a refused or abandoned one must still lead the player out of the finished run.
class DungeonAd {
public:
    // Sets grant as the advertisement service's reward and shows the advertisement. When the service refuses it (a
    // cooldown, nothing to show) or drops the reward without running it, refused runs instead, once.
    static void Show(ADTYPE adtype, std::function<void()> grant, std::function<void()> refused);
};
