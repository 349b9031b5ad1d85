#pragma once
#include <functional>

// The settings pop-up. Until it is built, its developer-panel button is this hook: it opens the cheat panel for
// testers and does nothing without the developer tools.
class ConfigPop {
public:
    static inline std::function<void()> showCheat;

    static void _OnClickCheat() {
        if (showCheat) showCheat();
    }

    static void ResetForTests() { showCheat = nullptr; }
};
