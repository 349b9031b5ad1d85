/*
 * A vector behind a function-local static holds the templates; registration refuses bad or
 * repeated names, and lookups scan it in order.
 */
#include "ui/PopupRegistry.h"

#include <utility>

#include "engine/core/Debug.h"

namespace {
// Built on first use, so registrations from other files' static initialisers find it ready.
std::vector<PopupRegistry::Entry>& Table() {
    static std::vector<PopupRegistry::Entry> entries;
    return entries;
}
}  // namespace

bool PopupRegistry::Register(std::string name, Prefab build) {
    if (name.empty() || !build) {
        Debug::LogError("PopupRegistry::Register needs a name and a template");
        return false;
    }
    // Names must stay unique: Find stops at the first match, so a second entry would never be
    // reached.
    if (Find(name)) {
        Debug::LogError("Pop-up " + name + " is registered twice");
        return false;
    }
    Table().push_back({std::move(name), std::move(build)});
    return true;
}

const PopupRegistry::Entry* PopupRegistry::Find(std::string_view name) {
    for (const Entry& entry : Table()) {
        // The pointer is into the vector, so a later Register or Unregister may invalidate it.
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const std::vector<PopupRegistry::Entry>& PopupRegistry::Entries() {
    return Table();
}

void PopupRegistry::Unregister(std::string_view name) {
    // A name that is not registered removes nothing.
    std::erase_if(Table(), [name](const Entry& entry) { return entry.name == name; });
}
