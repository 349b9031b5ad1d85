#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

// The splash: shows two logos, fades them out and hands over to the loading scene it preloaded meanwhile.
class SflashManager final : public Behaviour {
public:
    static constexpr double HoldSeconds = 1.0;
    static constexpr double FadeStepSeconds = 0.05;

    ObjectRef<Image> logo_01;
    ObjectRef<Image> logo_02;

    void Start() override;

private:
    Routine Splash();
    void SetOpacity(float alpha);
};
