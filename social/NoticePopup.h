#pragma once

// The notice pop-up. Until it is built, it keeps the tab it was last asked to select and counts the requests.
class NoticePopup {
public:
    static inline int lastTab = -1;
    static inline int tabSelections = 0;

    static void _OnClickTab(int tab) {
        lastTab = tab;
        ++tabSelections;
    }

    static void ResetForTests() {
        lastTab = -1;
        tabSelections = 0;
    }
};
