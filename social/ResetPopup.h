#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

enum class ResetType { NameReset = 0, UpgradeReset = 1 };

// The confirmation of a paid reset: the stat reset gives every stat point back for diamonds.
class ResetPopup final : public Popups {
public:
    static constexpr const char* Name = "resetPopup";
    static constexpr int SortOrder = 50;

    ObjectRef<Button> closeButton;
    ObjectRef<Button> resetButton;
    ObjectRef<TextMeshPro_OutlineObject> priceText;
    int price = 0;
    ResetType resetType = ResetType::NameReset;

    static void Template(GameObject& root);
    // The scene's pop-up, created by the registry on first use; nullptr without a registry.
    static ResetPopup* inst();

    // Keeps type and price, shows the price and opens.
    void InitializeData(ResetType type, int cost);
    // Short of the price: the error box. Otherwise the stat reset. Closes either way.
    void _OnClickResetButton();
    void _OnClickCloseButton() { Hide(); }
};
