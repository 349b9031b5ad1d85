#pragma once
#include "engine/ui/UiBehaviour.h"

// The bottom menu bar. So far only which button is lit; the buttons, their images and dots come with the HUD.
class Bottom_panel : public UiBehaviour {
public:
    // Turns every button off and lights button index (0 home, 1 library group, 4 dungeon, 5 shop).
    void On_button_setting(int index) { litButton = index; }
    bool IsIconOn(int index) const { return litButton == index; }

private:
    int litButton = 0;
};
