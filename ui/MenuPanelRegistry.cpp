/*
 * Keeps the menu panel templates in one list, which Register fills and Find searches by exact
 * name.
 */
#include "ui/MenuPanelRegistry.h"

#include <utility>

#include "engine/core/Debug.h"

namespace {
std::vector<MenuPanelRegistry::Entry>& Table() {
    // Created on the first call, so a static initializer in another source file can register a
    // panel whatever the initialization order.
    static std::vector<MenuPanelRegistry::Entry> entries;
    return entries;
}
}  // namespace

bool MenuPanelRegistry::Register(std::string name, Prefab build, SetVisible setVisible) {
    if (name.empty() || !build) {
        Debug::LogError("MenuPanelRegistry::Register needs a name and a template");
        return false;
    }
    if (Find(name)) {
        Debug::LogError("Menu panel " + name + " is registered twice");
        return false;
    }
    Table().push_back({std::move(name), std::move(build), std::move(setVisible)});
    return true;
}

// The pointer leads into the vector, so don't keep it across a Register or Unregister call.
const MenuPanelRegistry::Entry* MenuPanelRegistry::Find(std::string_view name) {
    for (const Entry& entry : Table()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const std::vector<MenuPanelRegistry::Entry>& MenuPanelRegistry::Entries() {
    return Table();
}

void MenuPanelRegistry::Unregister(std::string_view name) {
    std::erase_if(Table(), [name](const Entry& entry) { return entry.name == name; });
}
