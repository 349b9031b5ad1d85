/*
 * Plays an effect once on the party and, at the animation's active moment, asks SkillManager to
 * move cooldowns on; the completed animation then takes the event handler off and stops the
 * effect.
 */
#include "skills/buff/TimeLapse.h"

#include "battle/PlayerFrame.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/text/Formatter.h"
#include "skills/SkillManager.h"

bool TimeLapse::CheckReady() {
    const SkillManager* skills = targetSkillManager();
    return skills && skills->CheckResetAbleCount() > 0;
}

void TimeLapse::SkillReady() {
    ShowOnParty(1.0f);
    PlayOnce("TimeLapse");
    // eventHandler stays at -1 until a handler is added, so a second cast before the effect ends
    // adds no second one and Active runs once per event.
    if (SkeletonAnimator* animator = spineAnimation.Get(); animator && eventHandler < 0) {
        eventHandler = animator->onEvent.Add([this](TrackEntry&, const AnimationEvent& e) {
            if (e.name.find("active") != std::string::npos) Active();
        });
    }
    PlaySkillSound(skillListIndex);
    if (PlayerFrame* party = targetPlayer()) party->PlayerInit();
}

void TimeLapse::Active() {
    // The factor is a percentage: 30 is passed on as 0.3.
    if (SkillManager* skills = targetSkillManager())
        skills->ResetSkillCooldownFromSkill(GetDamageFactorValue() * 0.01f);
}

void TimeLapse::OnEffectComplete(TrackEntry& entry) {
    if (entry.AnimationName() == "TimeLapse") InitializeObject();
}

void TimeLapse::InitializeObject() {
    if (SkeletonAnimator* animator = spineAnimation.Get(); animator && eventHandler >= 0)
        animator->onEvent.Remove(eventHandler);
    eventHandler = -1;
    StopEffect();
}

std::string TimeLapse::GetInfo() {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Red, GetDamageFactorValue()), Colored(Highlight, skillData.duration),
                              Colored(Red, skillData.maxTarget)});
}
