#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

// The table of pop-up templates, by getter name ("pendingPOp", "idleRewardPanel", ...). A template builds the
// pop-up's object: it adds the Popups-derived component and the widget tree under it. Each pop-up class
// registers its own template from its own source file, so a new subsystem adds pop-ups without touching the
// registry:
//
//     [[maybe_unused]] const bool registered = PopupRegistry::Register("pendingPOp", PendingPOp::Template);
class PopupRegistry {
public:
    struct Entry {
        std::string name;
        Prefab build;
    };

    // False (and an error in the log) for an empty name or template, or a name taken already.
    static bool Register(std::string name, Prefab build);
    static const Entry* Find(std::string_view name);
    // In registration order.
    static const std::vector<Entry>& Entries();
    // For tests that register a pop-up for a while.
    static void Unregister(std::string_view name);
};
