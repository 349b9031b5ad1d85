#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "ui/Popups.h"

class GameObject;

// The power-save screen: a dark cover at ten frames a second showing the battery, the local date and time and the
// stage. The player leaves it by dragging the slider to 95 % or more and letting go; a shorter drag springs back.
class PowerSavePop final : public Popups {
public:
    ObjectRef<Slider> slider;
    ObjectRef<RichText> batteryTxt;
    ObjectRef<RichText> dateTxt;
    ObjectRef<RichText> timeTxt;
    ObjectRef<RichText> stageTxt;

    static constexpr int SavingFrameRate = 10;
    static constexpr int NormalFrameRate = 60;
    static constexpr float LeaveValue = 0.95f;

    static void Template(GameObject& root);

    // Onto the top area, without a sort order or a back-key entry.
    void Show(int sortOrder) override;
    void CheckSlider();
    void _OnChangedSlider();

    static int chapter();
    static int stage();
    // The level as "0%", the minus sign dropped, so an unknown level (-1) reads 100%.
    static std::string BatteryText(float level);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static void SetFrameRate(int rate);
};
