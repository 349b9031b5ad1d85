/*
 * Ticks the comic forward from a coroutine; turns after the last page only keep it hidden.
 */
#include "guide/ComicCanvas.h"

#include "guide/ComicManager.h"

void ComicCanvas::Start() {
    StartCoroutine(CallComicManager());
}

Routine ComicCanvas::CallComicManager() {
    while (true) {
        co_await WaitForSeconds(PageSeconds);
        if (ComicManager* manager = comicManager.Get()) manager->_OnClickNext();
    }
}
