#pragma once
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

class Behaviour;
class GameObject;
class Scene;

// Whether T declares its own Update or LateUpdate (or one it cannot see, which counts as its own): the world
// leaves the base class's empty hooks out of its per-frame passes.
template <typename T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    } else {
        return true;
    }
}
template <typename T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
        return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    } else {
        return true;
    }
}

// Builds a fresh object as a template would: it adds components and sets their fields before any of them wakes.
using Prefab = std::function<void(GameObject&)>;

// A scene object: name, tag, layer, active flag, a place in the parent/child tree, a position and components.
// Owned by its scene; reach it through ObjectRef when it may be destroyed while you hold it.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;

    // A new active object under parent (in the parent's scene), else a root of the active scene.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // A new object built by prefab before any of its components wakes; active unless the prefab deactivated it.
    static GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    // The earliest created live object on an active path with that exact name or tag.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool activeSelf() const { return staging ? stagedActive : active; }
    bool activeInHierarchy() const { return hierarchyActive; }
    // Ignored on a destroyed object.
    void SetActive(bool value);
    bool CompareTag(std::string_view other) const { return tag == other; }

    Scene& scene() const { return *ownerScene; }
    GameObject* parent() const { return parentObject; }
    const std::vector<GameObject*>& children() const { return childObjects; }
    int childCount() const { return static_cast<int>(childObjects.size()); }
    GameObject* GetChild(int index) const;
    // Refused (false) for a destroyed object or a parent inside the object's own subtree. A root stays in its scene;
    // a child joins its parent's scene.
    bool SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Order among the parent's children; a root reports 0 and keeps its place.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vector3 localPosition() const { return local; }
    void SetLocalPosition(Vector3 value) { local = value; }
    Vector3 position() const;
    void SetPosition(Vector3 value);

    // Awake (and OnEnable) run inside AddComponent when the object is active.
    template <typename T>
    T& AddComponent();
    // Live components only.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Each live component in the order added, without gathering them first.
    template <typename Visit>
    void ForEachLiveComponent(Visit&& visit) const {
        for (const auto& component : components) {
            if (!component->IsDestroyed()) visit(static_cast<const Component&>(*component));
        }
    }
    // This object first, then its children depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class Object;
    friend class World;
    friend class Behaviour;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    static void MarkFrameHooks(Behaviour& behaviour, bool updates, bool lateUpdates);
    void MarkDestroyed() override;
    void PropagateActive(bool nowActive);
    void RefreshHierarchyActive();
    void MoveToScene(Scene& target);
    void CollectSubtree(std::vector<GameObject*>& out);

    Scene* ownerScene = nullptr;
    GameObject* parentObject = nullptr;
    std::vector<GameObject*> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 local;
    bool active = true;
    bool hierarchyActive = true;
    // While a prefab builds the object it is held inactive; stagedActive is what the prefab asked for.
    bool staging = false;
    bool stagedActive = true;
};

template <typename T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>();
    T& added = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        MarkFrameHooks(added, OverridesUpdate<T>(), OverridesLateUpdate<T>());
    }
    Attach(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (T* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (T* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (IsDestroyed() || (!includeInactive && !hierarchyActive)) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (GameObject* child : childObjects) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    if constexpr (requires { typename T::Listed; }) {
        // Creation order is instance id order.
        for (typename T::Listed* each : InstanceList<typename T::Listed>::All()) {
            if (each->IsDestroyed() || (!includeInactive && !each->gameObject().activeInHierarchy())) continue;
            if constexpr (std::is_same_v<T, typename T::Listed>) {
                found.push_back(each);
            } else if (T* match = ComponentCast<T>(each)) {
                found.push_back(match);
            }
        }
    } else {
        ForEachComponent(includeInactive, [&found](Component& component) {
            if (T* match = ComponentCast<T>(&component)) found.push_back(match);
        });
        std::sort(found.begin(), found.end(),
                  [](const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    }
    return found;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}
