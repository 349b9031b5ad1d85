/*
 * Draws one step marker from the quest table and the save. Setup stores the step and then fills
 * the badge, text and gauge, which read thisIndex, so that field must be set before Setup is
 * called.
 */
#include "shop/PassStepObject.h"

#include <algorithm>
#include <string>

#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "shop/PassQuestFunction.h"

void PassStepObject::Setup(int step) {
    // Callers count from 0, the table and the save from 1.
    thisStep = step + 1;
    if (PassStepIcon* icon = stepIcon.Get()) icon->Setup(thisIndex, thisStep);
    ShowDescription();
    SetGoalGauge();
}

std::string PassStepObject::Description(int index, int step) {
    const PassQuestFunction::PassQuestInfo row = PassQuestFunction::GetPassQuestInfo(index, step);
    const std::string text = LanguageManager::TranslateSingleWord(row.description);
    if (text.find("{0}") == std::string::npos) return text;
    // A stage goal is a stage value, chapter * 10 + stage: the text names the chapter it finishes.
    const int64_t shown = row.type == PassQuestFunction::PassQuestType::STAGE ? row.goal / 10 - 1 : row.goal;
    // A stage goal of 110 shows 110 / 10 - 1 = 10.
    return Formatter::Format(text, {shown});
}

void PassStepObject::ShowDescription() {
    if (RichText* text = desTxt.Get()) text->text = Description(thisIndex, thisStep);
}

void PassStepObject::SetGoalGauge() {
    if (Image* fill = gauge.Get()) fill->SetFillAmount(GetGaugeValue(thisStep));
}

float PassStepObject::GetGaugeValue(int step) const {
    step = std::min(step, PassQuestFunction::StepCount);
    const PassQuestFunction::PassQuestInfo row = PassQuestFunction::GetPassQuestInfo(thisIndex, step);
    // Avoids dividing by zero; a step without a real goal shows a full gauge.
    if (row.goal <= 0) return 1.0f;
    const float value =
        static_cast<float>(PassQuestFunction::GetProgress(thisIndex, step)) / static_cast<float>(row.goal);
    return std::min(value, 1.0f);
}
