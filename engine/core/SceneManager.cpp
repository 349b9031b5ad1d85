/*
 * Keeps builders by scene name and opens scenes at once or through a queue of background loads.
 * Both ways end in Open, which switches the scene in World, flushes saves and then runs the
 * builder. A background load builds nothing while its progress rises: AdvanceLoads counts frames,
 * and all the building happens in the one call that activates the scene.
 */
#include "engine/core/SceneManager.h"

#include <deque>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/io/LocalSaveWriter.h"

namespace {
// Where progress stops while the scene waits for activation.
constexpr double LoadedProgress = 0.9;

struct Loads {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    // The front one advances; the others wait their turn.
    std::deque<std::shared_ptr<AsyncOperation>> queue;
};

Loads& State() {
    static Loads loads;
    return loads;
}

// Logs the failure itself, so callers only test for null. The pointer leads into the map, and
// registering the same name again changes the builder behind it.
const SceneManager::Builder* FindBuilder(const std::string& name) {
    auto it = State().builders.find(name);
    if (it == State().builders.end()) {
        Debug::LogError("No scene is registered as " + name);
        return nullptr;
    }
    return &it->second;
}

void Open(const std::string& name, const SceneManager::Builder& builder) {
    Scene& scene = World::Get().OpenScene(name);
    // What the old scene saved, up to its objects' last hooks, lands before the new one is built.
    LocalSaveWriter::Flush();
    if (builder) builder(scene);
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    State().builders[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    const Builder* builder = FindBuilder(name);
    if (!builder) return false;
    // A copy: the builder may register scenes.
    Open(name, Builder(*builder));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!FindBuilder(name)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    State().queue.push_back(operation);
    return operation;
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().ActiveScene();
}

bool SceneManager::IsLoading() {
    return !State().queue.empty();
}

void SceneManager::AdvanceLoads() {
    if (State().queue.empty()) return;
    std::shared_ptr<AsyncOperation> operation = State().queue.front();
    if (operation->framesLoaded < AsyncLoadFrames) {
        ++operation->framesLoaded;
        // With 3 frames the progress goes 0.3, 0.6, 0.9; the last value is assigned outright so
        // that no rounding enters it.
        operation->progressValue = operation->framesLoaded == AsyncLoadFrames
                                       ? LoadedProgress
                                       : LoadedProgress * operation->framesLoaded / AsyncLoadFrames;
        return;
    }
    // A load held here stays at the front, so those queued behind it wait as well.
    if (!operation->allowSceneActivation) return;
    // Removed before the builder runs, so IsLoading no longer counts this load there; the local
    // pointer keeps the operation alive.
    State().queue.pop_front();
    const Builder* builder = FindBuilder(operation->sceneName);
    Open(operation->sceneName, builder ? Builder(*builder) : Builder());
    operation->progressValue = 1.0;
    operation->done = true;
}

void SceneManager::Reset() {
    State().builders.clear();
    State().queue.clear();
}
