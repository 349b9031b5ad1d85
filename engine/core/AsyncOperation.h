#pragma once
#include <string>

// A scene load in the background (SceneManager::LoadSceneAsync). progress rises to 0.9 while the scene loads;
// the scene then waits until allowSceneActivation is true, activates in a later frame and the load is done
// (progress 1).
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    double progress() const { return progressValue; }
    bool isDone() const { return done; }

private:
    friend class SceneManager;
    std::string sceneName;
    int framesLoaded = 0;
    double progressValue = 0.0;
    bool done = false;
};
