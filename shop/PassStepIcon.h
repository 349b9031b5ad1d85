#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

// The step number badge of a pass step marker: lit once the pass has reached the step.
class PassStepIcon final : public UiBehaviour {
public:
    int step = 0;
    ObjectRef<RichText> stepText;
    ObjectRef<Image> image;
    std::string onSpirte = "pass_step_on";
    std::string offSprite = "pass_step_off";

    // index: the pass; step from 1.
    void Setup(int index, int step);
};
