#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Component;
class GameObject;

// Base of everything that lives in a scene. Destroy marks an object at once: it stops updating, finds and
// ObjectRef no longer see it, and its OnDisable/OnDestroy run and its memory goes at the end of the frame
// (of the next frame when marked between frames).
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Creation order, unique for the run.
    uint64_t GetInstanceID() const { return instanceId; }
    bool IsDestroyed() const { return destroyed; }

    // A GameObject goes with its children and components; a component goes alone.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Moves a root object, with its children, into the scene that scene loads leave alone.
    static void DontDestroyOnLoad(GameObject& object);

    // Components of type T in the loaded scenes, on active objects unless includeInactive; earliest created first.
    // Defined in GameObject.h.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();

private:
    struct Life {};
    template <typename T>
    friend class ObjectRef;
    friend class Component;
    friend class GameObject;
    friend class World;

    virtual void MarkDestroyed() = 0;
    static void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit);

    // Expires when the object is freed; ObjectRef watches it.
    std::shared_ptr<Life> life = std::make_shared<Life>();
    uint64_t instanceId;
    bool destroyed = false;
};
