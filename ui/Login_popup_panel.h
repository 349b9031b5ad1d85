#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

// The tester's custom-login pop-up: the texts typed into its id and password fields.
class Login_popup_panel final : public UiBehaviour {
public:
    ObjectRef<Text> idInput;
    ObjectRef<Text> pwInput;

    void OnClickLoginButton();
};
