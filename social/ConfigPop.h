#pragma once
#include <functional>

// The local settings the battle reads; low-spec mode shows no damage or heal numbers.
struct ConfigPopSettings {
    bool lowspec = false;
};

// The settings pop-up. Until it is built, its developer-panel button is this hook: it opens the cheat panel for
// testers and does nothing without the developer tools.
class ConfigPop {
public:
    static inline ConfigPopSettings config;
    static inline std::function<void()> showCheat;

    static void _OnClickCheat() {
        if (showCheat) showCheat();
    }

    static void ResetForTests() {
        showCheat = nullptr;
        config = {};
    }
};
