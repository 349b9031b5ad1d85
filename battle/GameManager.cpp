#include "battle/GameManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "ui/UIManager.h"

namespace {
Routine DelayFrameRoutine(std::function<void()> act, int count) {
    for (int k = 0;; ++k) {
        if (k >= count) {
            act();
            co_return;
        }
        co_await NextFrame();
    }
}
}  // namespace

void GameManager::AddBackKeyAction(BackKeyEntry action) {
    DelayFrameAction([action = std::move(action)] { backKeyStack.push(action); }, 1);
}

void GameManager::BackKeyAction(bool isUserCommand) {
    while (true) {
        if (backKeyStack.empty()) {
            GameManager* manager = Instance();
            if (manager && manager->IsNormalPlay()) {
                if (UIManager* root = UIManager::Instance()) root->SetVisibleExitPanel(1);
            }
            return;
        }
        BackKeyEntry entry = std::move(backKeyStack.top());
        backKeyStack.pop();
        if (entry && entry(isUserCommand)) return;
    }
}

void GameManager::DelayFrameAction(std::function<void()> act, int count) {
    GameManager* manager = Instance();
    if (!manager) {
        Debug::LogWarning("GameManager::DelayFrameAction without a game manager: the action is dropped");
        return;
    }
    manager->StartCoroutine(DelayFrameRoutine(std::move(act), count));
}

void GameManager::ResetStatics() {
    backKeyStack = {};
}
