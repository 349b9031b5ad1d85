/*
 * The wait runs as a coroutine begun in Start, so the frames keep running until the load begins.
 */
#include "app/ComicSceneStandIn.h"

#include "engine/core/SceneManager.h"
#include "engine/io/Settings.h"

void ComicSceneStandIn::Start() {
    StartCoroutine(ShowPages());
}

Routine ComicSceneStandIn::ShowPages() {
    co_await WaitForSeconds(Settings::GetDouble("comic.standInSeconds", DefaultSeconds));
    SceneManager::LoadSceneAsync("GameScene");
}
