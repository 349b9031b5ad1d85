#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

class GameObject;

// Covers the screen while a backend request is pending; after 1.5 s of real time it gives up and runs the
// connection check.
class Loading_panel final : public Behaviour {
public:
    static constexpr float GiveUpSeconds = 1.5f;

    ObjectRef<GameObject> loading_icon;
    ObjectRef<Image> loading_cover;

    void Update() override;
};
