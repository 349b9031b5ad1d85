#pragma once

// The event pop-up. Until it is built, it keeps the tab it was last asked to select and counts the requests.
class EventPop {
public:
    static inline int lastTab = -1;
    static inline int tabSelections = 0;

    static void _OnClickBtn(int tab) {
        lastTab = tab;
        ++tabSelections;
    }

    static void ResetForTests() {
        lastTab = -1;
        tabSelections = 0;
    }
};
