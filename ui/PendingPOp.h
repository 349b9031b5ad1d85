#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"

// The purchase spinner: covers everything from the top canvas while a store purchase is recorded, and turns its
// image half a turn per second of game time. The back key cannot close it.
class PendingPOp final : public Popups {
public:
    ObjectRef<Image> loadingObj;

    static void Template(GameObject& root);

    // Shows on the top area: no sort order, no back-key entry; sortOrder is ignored.
    void Show(int sortOrder) override;
    void Update() override;
};
