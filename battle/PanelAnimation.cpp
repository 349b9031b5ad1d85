/*
 * Stateless helpers that tolerate a null animator, so panels can call them without checking first.
 */
#include "battle/PanelAnimation.h"

#include "data/LanguageManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/io/PlayerPrefs.h"

void PanelAnimation::PlayOnce(SkeletonAnimator* animation, std::string_view name) {
    // The name is looked up before playing, so a skeleton lacking that animation keeps its current
    // state.
    if (!animation || !animation->skeletonData() || !animation->skeletonData()->FindAnimation(name)) return;
    animation->SetAnimation(0, name, false);
}

void PanelAnimation::Reinitialize(SkeletonAnimator* animation) {
    if (animation) animation->ClearTracks();
}

std::string PanelAnimation::LanguageSkin() {
    // With no stored language the key reads as 0.
    return PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey, 0) == LanguageManager::ChineseTraditional ? "T"
                                                                                                                  : "E";
}
