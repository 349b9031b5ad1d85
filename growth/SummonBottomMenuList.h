#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class SummonPanel;
class TextMeshPro_OutlineObject;

// One button of the summon tab's bottom strip: it turns the pager to the page of its name.
class SummonBottomMenuList final : public UiBehaviour {
public:
    static constexpr float LockedAlpha = 0.7f;

    std::string bb_names;
    ObjectRef<TextMeshPro_OutlineObject> bb_pickuptexts;
    ObjectRef<TextMeshPro_OutlineObject> bb_pickupPeriods;
    ObjectRef<SummonPanel> summonPanel;
    // Position in the strip.
    int index = 0;
    ObjectRef<Image> trimage;

    // A button of that page name under the strip.
    static SummonBottomMenuList& Create(GameObject& strip, const std::string& name);

    void _OnClick();
    // Pickup buttons: the label and the days left of their event; the others hide both.
    void SetTextBB();
    void SetBGColor();
    bool IsUnlock() const;
    // Pickup buttons show while their event is open and the equipment summon is unlocked.
    void SetActiveByPeriod();
    void TRImageSprite();
    void Setup(int index, SummonPanel& summonPanel);

    void OnEnable() override;
};
