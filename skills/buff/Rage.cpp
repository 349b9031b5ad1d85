/*
 * Computes an attack bonus at the cast and holds it until the buff ends. The amount is fixed then,
 * so later attack changes do not alter it until the next cast. PlayerInit is called on the party
 * after each change of the value, at the start and at the end.
 */
#include "skills/buff/Rage.h"

#include <algorithm>
#include <cmath>

#include "battle/Main_Character.h"
#include "battle/PlayerFrame.h"
#include "engine/text/Formatter.h"

int64_t Rage::GetRageBuffIncreaseValue() {
    if (!isActiveAndEnabled()) return 0;
    const PlayerFrame* party = targetPlayer();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    if (!main) return 0;
    // An attack of 1000 and a factor of 25 give a bonus of 250.
    return static_cast<int64_t>(std::nearbyint(main->TotalAttackDamage() * GetRageFactorValue() * 0.01));
}

float Rage::GetRageFactorValue() {
    // A power of 120 with maxTarget 100 counts as 100; the description shows the uncapped power
    // and the cap separately.
    return std::min(GetDamageFactorValue(), static_cast<float>(skillData.maxTarget));
}

void Rage::SetRageBuffValue() {
    totalRageBuffValue = GetRageBuffIncreaseValue();
}

void Rage::SkillReady() {
    ShowOnParty(1.0f);
    PlayOnce("1. buff_start");
    SetRageBuffValue();
    PlaySkillSound(skillListIndex);
    if (PlayerFrame* party = targetPlayer()) party->PlayerInit();
}

void Rage::OnEffectComplete(TrackEntry& entry) {
    LoopIdleAfter(entry, "1. buff_start", "2. buff_idle");
}

void Rage::Update() {
    RunForDuration();
}

void Rage::InitializeObject() {
    StopEffect();
    // StopEffect has deactivated the object by now, so this sets the bonus to 0; PlayerInit must
    // come after it.
    SetRageBuffValue();
    if (PlayerFrame* party = targetPlayer()) party->PlayerInit();
}

std::string Rage::GetInfo() {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Highlight, skillData.duration), Colored(Red, GetDamageFactorValue()),
                              Colored(Red, skillData.maxTarget)});
}
