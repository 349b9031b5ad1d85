#include "ui/PauseAnimTest.h"

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"

void PauseAnimTest::OnEnable() {
    // Our animator serves both the world and the UI, so the one found is held as the world animation.
    thisSkel = gameObject().GetComponent<SkeletonAnimator>();
    thisSkelUI = nullptr;
}

void PauseAnimTest::Update() {
    SkeletonAnimator* art = thisSkel ? thisSkel.Get() : thisSkelUI.Get();
    if (art) art->timeScale = GameManager::pauseClaim ? PauseClaimScale : 1.0f;
}
