/*
 * Runs the splash as one coroutine that starts loading the next scene at once but holds its
 * activation until the logos have faded and the loading is far enough along.
 */
#include "app/SflashManager.h"

#include <memory>

#include "backend/NewUserStage.h"
#include "backend/QuorFunnel.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Color.h"

void SflashManager::Start() {
    StartCoroutine(Splash());
}

void SflashManager::SetOpacity(float alpha) {
    for (const ObjectRef<Image>& logo : {logo_01, logo_02})
        if (Image* image = logo.Get()) image->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

Routine SflashManager::Splash() {
    std::shared_ptr<AsyncOperation> loading = SceneManager::LoadSceneAsync("LoadingScene");
    if (loading) loading->allowSceneActivation = false;
    SetOpacity(1.0f);
    co_await WaitForSeconds(HoldSeconds);
    // Eleven steps from 1.0 down to 0.0, each followed by 0.05 s, make about 0.55 s.
    for (int step = 10; step >= 0; --step) {
        SetOpacity(static_cast<float>(step) * 0.1f);
        co_await WaitForSeconds(FadeStepSeconds);
    }
    if (!loading) co_return;
    {
        // Waits for 0.9 rather than 1.0 because activation is still held back.
        RoutineWait loaded = WaitUntil([loading] { return loading->progress() >= 0.9; });
        co_await loaded;
    }
    if (QuorFunnel::inst()) QuorFunnel::NewUserLog(NewUserStage::CiComplete);
    loading->allowSceneActivation = true;
}
