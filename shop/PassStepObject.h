#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"
#include "shop/PassStepIcon.h"

// One step marker of a pass: its number badge, the quest text and the progress gauge.
class PassStepObject final : public UiBehaviour {
public:
    // The pass this marker belongs to.
    int thisIndex = 0;
    int thisStep = 0;
    ObjectRef<PassStepIcon> stepIcon;
    ObjectRef<RichText> desTxt;
    ObjectRef<Image> gauge;

    // step from 0.
    void Setup(int step);
    void ShowDescription();
    void SetGoalGauge();
    // Progress over goal of the step, at most 1; a step above 30 reads step 30.
    float GetGaugeValue(int step) const;
    // The step's text: the translation with {0} as the goal, or goal / 10 - 1 for a stage step.
    static std::string Description(int index, int step);
};
