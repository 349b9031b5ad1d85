#pragma once
#include <string>
#include <vector>

#include "battle/NewEnemy.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

// One debuff icon of a life bar: the debuff type's sprite with an overlay that drains as its time runs out, then
// hides itself (it stays in its bar's pool).
class DebuffObj final : public Behaviour {
public:
    // Indexed by DEBUFF_TYPE value: attack damage, attack speed, move speed.
    std::vector<std::string> debuffImageList{"debuff_attack_damage", "debuff_attack_speed", "debuff_move_speed"};
    ObjectRef<Image> debuffImage;
    ObjectRef<Image> activeImage;
    float time = 0;
    float originTime = 0;
    NewEnemy::DEBUFF_TYPE type = NewEnemy::DEBUFF_TYPE::MARKING;

    // An icon with its image and filled overlay.
    static void Template(GameObject& root);

    NewEnemy::DEBUFF_TYPE Type() const { return type; }
    float GetTime() const { return originTime; }

    // MARKING hides the icon.
    void InitializeData(NewEnemy::DEBUFF_TYPE wantType, float wantTime);
    // Restarts the countdown from additionalTime (both time and originTime).
    void SetTime(float additionalTime);
    void _OnClickDebuff();

    void Update() override;
};
