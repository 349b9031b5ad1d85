#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdService.h"
#include "shop/ADManager.h"

// A live advertisement manager whose queue the service has filled. Deliver lets what a show reported reach the game:
// it waits for the show's thread, then runs the frame that hands the reward over.
class ReadyAds {
public:
    explicit ReadyAds(double frameSeconds = 0.1) : frame(frameSeconds) {
        ADManager::canLoad = true;
        manager = &GameObject::Create("ADManager").AddComponent<ADManager>();
        for (int i = 0; i < 10 && manager->rewardedAdQueue.size() < ADManager::QueueTarget; ++i) Engine::Step(frame);
    }

    void Deliver() const {
        AdService::WaitForShows();
        Engine::Step(frame);
    }

    ADManager* manager = nullptr;

private:
    double frame;
};
