/*
 * Shows a step's number on its badge and picks the lit or unlit sprite by comparing the step with
 * the pass's nowStep.
 */
#include "shop/PassStepIcon.h"

#include <cstddef>

#include "data/Data.h"

void PassStepIcon::Setup(int index, int stepNumber) {
    step = stepNumber;
    const auto& passes = Data::pbData.newUserInfo.passSaveList;
    // The current step counts as reached; an unknown pass stays unlit.
    const bool reached = index >= 0 && static_cast<std::size_t>(index) < passes.size() &&
                         stepNumber <= passes[static_cast<std::size_t>(index)].nowStep;
    if (RichText* text = stepText.Get()) text->text = std::to_string(stepNumber);
    if (Image* badge = image.Get()) badge->sprite = reached ? onSpirte : offSprite;
}
