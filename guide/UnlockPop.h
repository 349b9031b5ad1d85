#pragma once
#include <set>

#include "guide/UnlockContentType.h"

// Unlocks by best stage. Until the unlock rows are read here, a content is unlocked when it has been marked.
class UnlockPop {
public:
    static inline std::set<UnlockContentType> unlocked;
    static inline int checks = 0;

    static bool IsUnlock(UnlockContentType type) { return unlocked.count(type) > 0; }
    static void CheckUnlock() { ++checks; }
    static void ResetForTests() {
        unlocked.clear();
        checks = 0;
    }
};
