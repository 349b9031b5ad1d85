#include "shop/ADManager.h"

#include <utility>

void ADManager::ShowAd(int /*adtype*/) {
    ++shown;
    std::function<void()> reward = std::move(rewardAction);
    rewardAction = {};
    if (reward) reward();
}
