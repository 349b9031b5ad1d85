#pragma once
#include "engine/core/Behaviour.h"

// A movable frame of the tutorial overlay; over the shop it follows a summon card's second price button.
class TutotrialCover final : public Behaviour {
public:
    // Screen pixels the frame sits above the price button it follows.
    static constexpr float ShopRaise = 55.0f;
    // Summon card 0 to 3.
    int idx = 0;
    bool isShop = false;

    void Show(int idx, bool isshop);
    void Update() override;
};
