#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popups.h"

// The relic tab of the library bar: stands in the bottom-panel slot beside the puppy, equipment, skill and mate
// panels and switches to them. Relics are not owned yet, so the tab lists none.
class RelicPanel final : public Popups {
public:
    static constexpr int LibraryBarIndex = 4;

    // The main canvas height last applied; the body is half of it.
    float screensize = 0;
    ObjectRef<RectTransform> panelRect;

    static void Template(GameObject& root);

    // Opens or closes the tab as the bottom panel (stage modes only).
    static void _OnClickRelic();
    // Shown, then moved under the main canvas's bottom-panel layer.
    void Show(int sortOrder) override;
    void _OnClickSkill();
    void _OnClickMate();
    void _OnClickPuppy();
    void _OnClickEquip();

    void Update() override;
};
