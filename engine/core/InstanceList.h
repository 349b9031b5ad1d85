#pragma once
#include <algorithm>
#include <vector>

// The instances of one class that are not freed yet, earliest created first. A component class that holds one as
// a member and names itself as `Listed` is found from this list by Object::FindObjectsOfType, instead of by reading
// every component of the scenes; classes derived from it are found from it too.
template <typename T>
class InstanceList {
public:
    explicit InstanceList(T* instance) : self(instance) { Items().push_back(instance); }
    ~InstanceList() {
        std::vector<T*>& items = Items();
        items.erase(std::find(items.begin(), items.end(), self));
    }
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    static const std::vector<T*>& All() { return Items(); }

private:
    // Never destroyed: objects freed at exit, after static destruction began, still leave the list.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>;
        return *items;
    }

    T* self;
};
