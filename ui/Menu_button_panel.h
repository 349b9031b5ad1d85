#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

// Base of the menu sub-panels that open and close with a button and are listed, while open, in the UI root's
// list_active_popup.
class Menu_button_panel : public UiBehaviour {
public:
    bool icon_check = false;
    ObjectRef<Image> Icon_image;

    virtual bool Init_panel() = 0;
    virtual bool Set_icon_active() = 0;
    virtual bool Event_time_check() { return true; }
    virtual void On_click_open_button();
    virtual void On_click_close_button();
};
