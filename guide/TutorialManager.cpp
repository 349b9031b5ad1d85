#include "guide/TutorialManager.h"

#include "engine/core/GameObject.h"

Routine TutorialManager::CheckSummonAndTuto() {
    co_return;
}

bool TutorialManager::IsOverlayActive() {
    TutorialManager* overlay = inst();
    return overlay && overlay->gameObject().activeInHierarchy();
}
