#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The shop of the bottom menu. Until it is built, it keeps which menu it was last asked to show and how often,
// and counts the bone-shop rolls asked of it; the UI root opens and closes it as a plain panel.
class New_shop_panel final : public Behaviour {
public:
    int menuIndex = 0;
    int menuCalls = 0;
    static inline int boneShopRolls = 0;

    void On_Click_menu(int index, bool /*playSound*/) {
        menuIndex = index;
        ++menuCalls;
    }

    static void ResetBoneShopProduct() { ++boneShopRolls; }

    static void Template(GameObject& root) {
        root.AddComponent<New_shop_panel>();
        root.SetActive(false);
    }

    static void ResetForTests() { boneShopRolls = 0; }
};
