#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Popups.h"

class PartyInfoObject;

// The party preset screen: the five presets as cards, each editable, one of them in use. Opened from the preset
// buttons of the upgrade tab and the dungeon hub.
class PresetPop final : public Popups {
public:
    ObjectRef<GameObject> panelBG;
    ObjectRef<ScrollRect> scrollRect;
    std::vector<ObjectRef<PartyInfoObject>> slotList;

    // The pop-up of the game scene's registry ("presetPop"), created on first use.
    static PresetPop* Get();
    static void Template(GameObject& root);

    void Show(int sortOrder) override;
    void InitializePanel(bool isCloseSelectPanel);
    void _OnClickCloseButton();

    void OnEnable() override;
    // Stacks the cards with their drop-downs; hides the pop-up once the close animation has put the panel away.
    void Update() override;
};
