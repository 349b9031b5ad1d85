#pragma once
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

// The package pop-up, opened top-most on a page (0 first purchase, 1 hard, 2 super-summon, 3 mate), which hands
// back the page object. Until the shop builds it, it counts the openings and shows only the page objects it was
// given; without one an opening hands back nothing.
class PopPackagesPanel {
public:
    static constexpr int TopSortOrder = 32000;
    static constexpr int PageCount = 4;

    static inline std::array<ObjectRef<GameObject>, PageCount> pages;
    // The pages asked for, in order.
    static inline std::vector<int> openedPages;

    static GameObject* Open(int page) {
        openedPages.push_back(page);
        if (page < 0 || page >= PageCount) return nullptr;
        GameObject* shown = pages[static_cast<std::size_t>(page)].Get();
        if (shown) shown->SetActive(true);
        return shown;
    }
    static GameObject* _OnClickFirstPackage() { return Open(0); }
    static GameObject* _OnClickHardPackage() { return Open(1); }
    static GameObject* _OnClickSpecialPackage() { return Open(2); }
    static GameObject* _OnClickMatePackage() { return Open(3); }

    static void ResetForTests() {
        pages = {};
        openedPages.clear();
    }
};
