#pragma once

// The collection pop-up. Until it is built, it keeps the last visibility it was asked for and counts the requests.
class CollectionPanel {
public:
    static inline int lastToggle = -1;
    static inline int visibilityCalls = 0;

    static void SetVisiblePanel(int toggle) {
        lastToggle = toggle;
        ++visibilityCalls;
    }

    static void ResetForTests() {
        lastToggle = -1;
        visibilityCalls = 0;
    }
};
