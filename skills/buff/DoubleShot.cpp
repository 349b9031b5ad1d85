#include "skills/buff/DoubleShot.h"

#include "engine/core/Time.h"
#include "engine/text/Formatter.h"

float DoubleShot::GetShotDamageValue() {
    return skillData.baseDamage + skillData.damagePerLevel * static_cast<float>(SkillLevel());
}

void DoubleShot::SetShotDamageValue() {
    TotalShotDamageValue = isActiveAndEnabled() ? GetShotDamageValue() : 0.0f;
}

void DoubleShot::SkillReady() {
    ShowOnParty(1.25f);
    PlayOnce("start");
    SetShotDamageValue();
    PlaySkillSound(skillListIndex);
}

void DoubleShot::OnEffectComplete(TrackEntry& entry) {
    if (entry.AnimationName() != "start") return;
    if (SkeletonAnimator* animator = spineAnimation.Get()) animator->SetAnimation(0, "idle", true);
}

void DoubleShot::Update() {
    if (timer >= skillData.duration)
        InitializeObject();
    else
        timer += Time::deltaTime();
}

void DoubleShot::InitializeObject() {
    StopEffect();
    SetShotDamageValue();
}

std::string DoubleShot::GetInfo() {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Highlight, skillData.duration), Colored(Red, GetShotDamageValue())});
}
