/*
 * Publishes a bonus shot percentage while the buff's object is active and 0 otherwise; the base
 * class handles the effect and the duration.
 */
#include "skills/buff/DoubleShot.h"

#include "engine/text/Formatter.h"

float DoubleShot::GetShotDamageValue() {
    return skillData.baseDamage + skillData.damagePerLevel * static_cast<float>(SkillLevel());
}

void DoubleShot::SetShotDamageValue() {
    // Depends on the active state, so it must run after ShowOnParty at a cast and after StopEffect
    // at the end. Base 20, 2 per level and level 5 publish 30.
    TotalShotDamageValue = isActiveAndEnabled() ? GetShotDamageValue() : 0.0f;
}

void DoubleShot::SkillReady() {
    ShowOnParty(1.25f);
    PlayOnce("start");
    SetShotDamageValue();
    PlaySkillSound(skillListIndex);
}

void DoubleShot::OnEffectComplete(TrackEntry& entry) {
    LoopIdleAfter(entry, "start", "idle");
}

void DoubleShot::Update() {
    RunForDuration();
}

void DoubleShot::InitializeObject() {
    StopEffect();
    SetShotDamageValue();
}

std::string DoubleShot::GetInfo() {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Highlight, skillData.duration), Colored(Red, GetShotDamageValue())});
}
