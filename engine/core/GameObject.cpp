/*
 * Keeps the object tree and its cached active state consistent while hooks may change both midway.
 * Scenes own the objects, and parent and child links are raw pointers, so a change of parent has
 * to update the child lists and the owning scene together. An object's own flag and its parent's
 * hierarchyActive give its cached hierarchyActive, and a change in that value is what wakes
 * components or puts them to sleep. Destruction marks a whole subtree at once and hands it to
 * World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {
// The earliest created live object on an active path that matches.
GameObject* FindFirst(const std::function<bool(const GameObject&)>& matches) {
    GameObject* best = nullptr;
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* object = stack.back();
                stack.pop_back();
                // An inactive or destroyed object is dropped with its children unread, since
                // nothing below it can match.
                if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
                // The stack does not visit in creation order, so the lowest id decides: matches 7,
                // 4 and 9 leave 4.
                if (matches(*object) && (!best || object->GetInstanceID() < best->GetInstanceID())) best = object;
                for (GameObject* child : object->children()) stack.push_back(child);
            }
        }
    }
    return best;
}
}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Scene& scene = parent ? *parent->ownerScene : World::Get().ActiveScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.ownerScene = &scene;
    scene.objects.push_back(std::move(owned));
    if (parent) {
        object.parentObject = parent;
        parent->childObjects.push_back(&object);
        object.hierarchyActive = parent->hierarchyActive;
        // The parent's own marking has already collected its subtree, so a child that arrives
        // later must be marked and queued by itself.
        if (parent->destroyed) object.MarkDestroyed();
    }
    return object;
}

GameObject& GameObject::Instantiate(const Prefab& prefab, GameObject* parent) {
    GameObject& object = Create("GameObject", parent);
    object.staging = true;
    object.stagedActive = true;
    // Written straight to the fields because there are no components yet whose hooks could be
    // missed. With hierarchyActive false, Attach stores what the prefab adds without waking it.
    object.active = false;
    object.hierarchyActive = false;
    if (prefab) prefab(object);
    object.staging = false;
    // active is still false, so SetActive sees a change and wakes the components together,
    // provided the parent is active too.
    if (object.stagedActive && !object.destroyed) object.SetActive(true);
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    return FindFirst([name](const GameObject& object) { return object.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([tag](const GameObject& object) { return object.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (const auto& object : scene->objects) {
            if (!object->destroyed && object->hierarchyActive && object->tag == tag) found.push_back(object.get());
        }
    }
    // Scenes are read one after another and MoveToScene appends to its target, so the gathered
    // order need not be creation order.
    std::sort(found.begin(), found.end(),
              [](const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return found;
}

void GameObject::SetActive(bool value) {
    if (staging) {
        stagedActive = value;
        return;
    }
    if (destroyed || active == value) return;
    active = value;
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    // With its own flag true under a parent whose hierarchyActive is false, an object stays
    // inactive, so the test below runs no hooks. They run later, when the parent's change reaches
    // this child through PropagateActive.
    const bool nowActive = active && (!parentObject || parentObject->hierarchyActive);
    if (nowActive != hierarchyActive) PropagateActive(nowActive);
}

// The flag changes before the hooks run, so they read the new state. Both loops go by index
// because a hook may add components or children, and a reallocated vector would invalidate
// iterators.
void GameObject::PropagateActive(bool nowActive) {
    hierarchyActive = nowActive;
    // Hooks may flip this object again; the inner call then finishes the job, so stop here.
    for (std::size_t i = 0; i < components.size() && hierarchyActive == nowActive; ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || behaviour->destroyed) continue;
        if (nowActive) {
            behaviour->HierarchyActivated();
        } else {
            behaviour->HierarchyDeactivated();
        }
    }
    for (std::size_t i = 0; i < childObjects.size() && hierarchyActive == nowActive; ++i) {
        GameObject* child = childObjects[i];
        // A child switched off by its own flag stays inactive whatever happens above it. The
        // second test skips a child that a hook has already brought to the new state.
        if (child->active && child->hierarchyActive != nowActive) child->PropagateActive(nowActive);
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return childObjects[static_cast<std::size_t>(index)];
}

bool GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (destroyed) {
        Debug::LogWarning("SetParent on a destroyed object: " + name);
        return false;
    }
    if (newParent == parentObject) return true;
    // Walks from the new parent up to its root. Meeting this object would mean a loop in the tree,
    // and walks such as the one in position would then never end.
    for (GameObject* above = newParent; above; above = above->parentObject) {
        if (above == this) {
            Debug::LogError("SetParent would put " + name + " under its own child " + newParent->name);
            return false;
        }
    }
    // Read before relinking, because position adds up the offsets of the current parents.
    const Vector3 world = position();
    if (parentObject) std::erase(parentObject->childObjects, this);
    parentObject = newParent;
    if (newParent) {
        newParent->childObjects.push_back(this);
        if (newParent->ownerScene != ownerScene) MoveToScene(*newParent->ownerScene);
    }
    if (worldPositionStays) SetPosition(world);
    // Still returns true, because the link was made; the object now shares its new parent's fate.
    if (newParent && newParent->destroyed) {
        MarkDestroyed();
        return true;
    }
    RefreshHierarchyActive();
    return true;
}

int GameObject::GetSiblingIndex() const {
    if (!parentObject) return 0;
    const auto& siblings = parentObject->childObjects;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parentObject) return;
    auto& siblings = parentObject->childObjects;
    std::erase(siblings, this);
    // The object is already out of the list, so the index counts among the others: of three
    // children two remain, and an index of 9 becomes 2, the end.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

Vector3 GameObject::position() const {
    Vector3 world = local;
    for (const GameObject* above = parentObject; above; above = above->parentObject) world += above->local;
    return world;
}

void GameObject::SetPosition(Vector3 value) {
    // Positions only add, with no rotation or scale: world x 5 under a parent at x 2 gives local x
    // 3.
    local = parentObject ? value - parentObject->position() : value;
}

// Defined here because the header only forward-declares Behaviour and its templates cannot write
// these fields.
void GameObject::MarkFrameHooks(Behaviour& behaviour, bool updates, bool lateUpdates) {
    behaviour.updates = updates;
    behaviour.lateUpdates = lateUpdates;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.owner = this;
    components.push_back(std::move(component));
    attached.OnAttach();
    auto* behaviour = dynamic_cast<Behaviour*>(&attached);
    if (behaviour) World::Get().AddBehaviour(*behaviour);
    if (destroyed) {
        // Goes with its object, without hooks: it never woke.
        attached.destroyed = true;
        return;
    }
    // On an inactive object the behaviour is registered but stays asleep until PropagateActive
    // reaches it.
    if (behaviour && hierarchyActive) behaviour->HierarchyActivated();
}

void GameObject::MarkDestroyed() {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    // Flags go up across the whole subtree before the first coroutine is stopped, so code reached
    // from there finds no part of it still alive.
    for (GameObject* object : subtree) {
        object->destroyed = true;
        for (const auto& component : object->components) component->destroyed = true;
    }
    for (GameObject* object : subtree) {
        for (const auto& component : object->components) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->StopAllCoroutines();
        }
    }
    World::Get().QueueDestroy(*this);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (GameObject* child : childObjects) child->CollectSubtree(out);
}

void GameObject::MoveToScene(Scene& target) {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    for (GameObject* object : subtree) {
        Scene& from = *object->ownerScene;
        // Also keeps the iterator below valid: pushing into the vector it points into could
        // reallocate that vector.
        if (&from == &target) continue;
        auto it = std::find_if(from.objects.begin(), from.objects.end(),
                               [object](const auto& owned) { return owned.get() == object; });
        // Only ownership moves. The object keeps its address, so parent, child and component
        // pointers to it still hold.
        target.objects.push_back(std::move(*it));
        from.objects.erase(it);
        object->ownerScene = &target;
    }
}
