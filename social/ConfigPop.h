#pragma once
#include <functional>

#include "social/Config.h"

// The settings pop-up. Until it is built, its developer-panel button is this hook: it opens the cheat panel for
// testers and does nothing without the developer tools.
class ConfigPop {
public:
    // The player's local settings; until the settings screen loads "/config", the defaults of a new install.
    static inline Config config;

    static inline std::function<void()> showCheat;

    static void _OnClickCheat() {
        if (showCheat) showCheat();
    }

    static void ResetForTests() {
        showCheat = nullptr;
        config = {};
    }
};
