#pragma once
#include <functional>

class GameObject;

// The package pop-up. Until the shop builds it, opening it on a page is a hook the scene (or a test) sets: it shows
// the pop-up top-most with that page selected and hands back the page object (0 first purchase, 1 hard,
// 2 super-summon, 3 mate).
class PopPackagesPanel {
public:
    static inline std::function<GameObject*(int page)> openPage;
    static constexpr int TopSortOrder = 32000;

    static GameObject* Open(int page) { return openPage ? openPage(page) : nullptr; }
    static GameObject* _OnClickFirstPackage() { return Open(0); }
    static GameObject* _OnClickHardPackage() { return Open(1); }
    static GameObject* _OnClickSpecialPackage() { return Open(2); }
    static GameObject* _OnClickMatePackage() { return Open(3); }

    static void ResetForTests() { openPage = nullptr; }
};
