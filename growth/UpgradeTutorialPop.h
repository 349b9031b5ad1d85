#pragma once
#include <vector>

// The upgrade guidance pop-up. Stand-in until the upgrade screens are built: it counts the kinds it was asked to
// show and shows nothing.
class UpgradeTutorialPop {
public:
    static inline std::vector<int> shownKinds;
    static void Initialize(int index) { shownKinds.push_back(index); }
};
