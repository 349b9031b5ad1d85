#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

// The number that pops up over a hit unit or enemy: it shoots up, slows, falls back in an arc drifting sideways
// and shrinks, and is returned to its pool once its vertical step drops below -40 (about 1.17 s).
class Damage_text final : public Behaviour {
public:
    static constexpr const char* PartyHitColor = "#35EABF";
    static constexpr const char* CriticalColor = "#EA3E3C";
    // The world size of one step of the number's motion: its steps are counted in text units, about a pixel of
    // the phone's screen under the game camera, the unit the window draws texts outside canvases in.
    static constexpr float TextUnit = 0.005f;

    float text_time = 15.0f;
    float random_x_pos = 0.0f;
    ObjectRef<Text> damageValueText;
    // The burst shown on critical hits.
    ObjectRef<GameObject> particle;

    // Gives a number's text the width, height and font size of its layout row, in text units.
    static void SizeText(Text& text, std::string_view layoutKey);
    // A number with its text and burst.
    static void Template(GameObject& root);

    void OnEnable() override;
    void Update() override;

private:
    Routine Motion();
};
