#pragma once
#include <memory>
#include <string>
#include <vector>

class GameObject;

// A loaded scene: it owns its objects. Only the engine makes scenes (see SceneManager).
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return sceneName; }
    // Live root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Object;
    explicit Scene(std::string name);

    std::string sceneName;
    // Every object of the scene at any depth, in the order they joined it.
    std::vector<std::unique_ptr<GameObject>> objects;
};
