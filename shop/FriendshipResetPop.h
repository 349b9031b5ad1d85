#pragma once
#include "shop/ShopConfirmPop.h"

// The friendship shop's reroll confirmation; its button pays for and draws a new set.
class FriendshipResetPop final : public ShopConfirmPop {
public:
    static constexpr const char* PopupName = "friendshipResetPop";

    static FriendshipResetPop* Get();
    static void Template(GameObject& root);

    // Closes, then rerolls the friendship shop.
    void _OnClickResetButton();
};
