#pragma once
#include <cstdint>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "ui/Popups.h"

class GameObject;

// The credits, with a one-time thank-you of 500 diamonds per save.
class CreditPop final : public Popups {
public:
    static constexpr const char* PopupName = "creditPop";
    static constexpr int SortOrder = 50;
    static constexpr int64_t ThanksDiamonds = 500;
    // The reward pop-up's item type for meat.
    static constexpr int MeatItemType = 1;

    ObjectRef<Button> meatButton;
    ObjectRef<GameObject> meatCover;

    static void Template(GameObject& root);

    void OnEnable() override;
    // The thank-you button is covered once its reward was taken.
    void Initialize();
    void _OnClickThanks();
    void GetReward();
    void _OnClickClose();
};
