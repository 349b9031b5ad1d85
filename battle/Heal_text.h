#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

// The healed amount, "+N", rising 100 units a second while it fades out over one second.
class Heal_text final : public Behaviour {
public:
    ObjectRef<Text> valueText;

    static void Template(GameObject& root);
    // A heal number for heal at pos, from the heal pool; nothing without a pool.
    static void Show(const GameObject& pos, double heal);

    void SetHealText(double heal);
    void OnEnable() override;
    void Update() override;
};
