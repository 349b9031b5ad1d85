#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

// The loading scene's login panel: guest or Google; this build offers no Apple sign-in.
class Login_panel final : public UiBehaviour {
public:
    ObjectRef<GameObject> appleButton;
    ObjectRef<GameObject> googleButton;

    void Start() override {
        if (GameObject* apple = appleButton.Get()) apple->SetActive(false);
        if (GameObject* google = googleButton.Get()) google->SetActive(true);
    }
};
