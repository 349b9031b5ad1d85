#pragma once
#include "ui/Popups.h"

// The friend pop-up of the side menu. A stand-in until the friend screens are built: it holds only the button that
// opens the friendship shop, and changes no saved data.
class FriendPanelV2 final : public Popups {
public:
    static constexpr const char* PopupName = "friendPanelV2";

    static void Template(GameObject& root);

    // Closes the pop-ups but the drone's, opens the shop on its bone tab and, a frame later, the friendship shop.
    void _OnClickFriendShop();
};
