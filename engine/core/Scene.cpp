/*
 * Finds a scene's roots by walking all its objects anew on each call.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

Scene::Scene(std::string name) : sceneName(std::move(name)) {}

// Defined here because unique_ptr needs the complete GameObject to delete it.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects) {
        if (!object->parent() && !object->IsDestroyed()) roots.push_back(object.get());
    }
    return roots;
}
