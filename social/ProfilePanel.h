#pragma once

// The profile pop-up. Until it is built, it counts how often its power detail view was asked for.
class ProfilePanel {
public:
    static inline int detailViews = 0;

    static void InitDetailPanel() { ++detailViews; }

    static void ResetForTests() { detailViews = 0; }
};
