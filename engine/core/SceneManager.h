#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

// Named scenes built by code. Loading a scene destroys the objects of the active scene (except those kept with
// DontDestroyOnLoad), makes a new empty active scene and runs its builder, which creates the scene's objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;
    // A background load reaches 0.9 after this many frames.
    static constexpr int AsyncLoadFrames = 3;

    static void Register(const std::string& name, Builder builder);
    // Loads at once; false (and an error in the log) for a name never registered.
    static bool LoadScene(const std::string& name);
    // Starts a background load, advanced once per frame before the frame's Start pass; loads queue behind one
    // another. nullptr (and an error in the log) for a name never registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    // A background load is still in flight.
    static bool IsLoading();

private:
    friend class Engine;
    static void AdvanceLoads();
    static void Reset();
};
