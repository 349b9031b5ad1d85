#pragma once
#include "shop/ShopConfirmPop.h"

// The bone shop's reroll confirmation; its button pays for and draws a new set.
class BoneResetPop final : public ShopConfirmPop {
public:
    static constexpr const char* PopupName = "boneResetPop";

    static BoneResetPop* Get();
    static void Template(GameObject& root);

    // Closes, then rerolls the bone shop.
    void _OnClickResetButton();
};
