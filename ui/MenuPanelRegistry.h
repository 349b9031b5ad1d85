#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

// The large bottom-menu panels that the main canvas holder creates on first use, by getter name
// ("skill_select_panel", "new_shop_Panel", "dungeon_panel", "libraryPanel", "matePanel", "walkPanel",
// "concengame", "recruitGame", "drawingGame"). Each panel's subsystem registers its template and, when its class
// opens or closes itself in its own way (SetVisiblePanel, Set_Visible_panel, activation and InitPanel), the
// action the UI root calls for it. Without an action, 1 activates the panel and anything else deactivates it.
class MenuPanelRegistry {
public:
    using SetVisible = std::function<void(GameObject& panel, int toggle)>;
    struct Entry {
        std::string name;
        Prefab build;
        SetVisible setVisible;
    };

    // False (and an error in the log) for an empty name or template, or a name taken already.
    static bool Register(std::string name, Prefab build, SetVisible setVisible = nullptr);
    static const Entry* Find(std::string_view name);
    static const std::vector<Entry>& Entries();
    // For tests that register stand-in panels for a while.
    static void Unregister(std::string_view name);
};
