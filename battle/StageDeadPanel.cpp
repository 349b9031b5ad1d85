/*
 * Builds the stage-boss defeat pop-up and runs its countdown. Show plays the flag and starts
 * Countdown on the game manager, which reveals the inner panel after a short delay, fills in the
 * party and lowers second until it is negative. ReturnToStage then puts the game back in loop mode
 * and hides the pop-up. The close button only changes second, so both ways out go through the same
 * coroutine and the same return.
 */
#include "battle/StageDeadPanel.h"

#include "battle/GameManager.h"
#include "battle/PanelAnimation.h"
#include "battle/StageChanger.h"
#include "battle/StageController.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register("stageDeadPanel", StageDeadPanel::Template);
constexpr int PartySlots = 3;
}  // namespace

void StageDeadPanel::Template(GameObject& root) {
    StageDeadPanel& popup = root.AddComponent<StageDeadPanel>();
    UiLayout::Stretch(popup.rectTransform());
    popup.flagSkeleton = &GameObject::Create("flagSkeleton", &root).AddComponent<SkeletonAnimator>();
    popup.flagSkeleton->SetSkeletonData("stage_result_flag");
    GameObject& inner = GameObject::Create("panel", &root);
    UiLayout::Place(RectTransform::Of(inner), "StageDeadPanel.panel");
    popup.panel = &inner;
    popup.skeleton = &GameObject::Create("skeleton", &inner).AddComponent<SkeletonAnimator>();
    popup.skeleton->SetSkeletonData("stage_result_title");
    for (int i = 0; i < PartySlots; ++i) {
        SkeletonAnimator& puppy = GameObject::Create("characterSkeleton", &inner).AddComponent<SkeletonAnimator>();
        popup.characterSkeleton.emplace_back(&puppy);
    }
    popup.secondText = &TextMeshPro_OutlineObject::Create("secondText", inner);
    UiLayout::Place(popup.secondText->rectTransform(), "StageDeadPanel.secondText");
    // Countdown turns the inner panel on after InnerPanelDelay, so the flag is seen alone first.
    inner.SetActive(false);
}

void StageDeadPanel::Show(int sortOrder) {
    if (state != PopupState::Show) Popups::Show(sortOrder);
    // A second coroutine would lower the same second value as the first, and the count would run
    // at double speed.
    if (counting) return;
    if (SkeletonAnimator* flag = flagSkeleton.Get()) {
        // The handler is added once for the life of the panel; without the flag, each new defeat
        // would add another copy. It moves the flag from its single "start" animation on to
        // "idle".
        if (!listening) {
            flag->onComplete.Add([this](TrackEntry& entry) {
                if (entry.AnimationName() == "start") PanelAnimation::PlayOnce(flagSkeleton.Get(), "idle");
            });
            listening = true;
        }
        PanelAnimation::Reinitialize(flag);
        flag->skin = "dead";
        PanelAnimation::PlayOnce(flag, "start");
    }
    second = CountdownSeconds;
    // Without a manager no coroutine can run, so counting stays false and a later Show can try
    // again.
    if (GameManager* manager = GameManager::Instance()) {
        counting = true;
        manager->StartCoroutine(Countdown(this));
    }
}

// The panel is held through an ObjectRef because it may be destroyed while the coroutine waits;
// the reference is tested again after each wait before it is used.
Routine StageDeadPanel::Countdown(ObjectRef<StageDeadPanel> self) {
    co_await WaitForSeconds(InnerPanelDelay);
    if (!self) co_return;
    if (GameObject* inner = self->panel.Get()) inner->SetActive(true);
    self->ChangePuppy();
    if (SkeletonAnimator* lettering = self->skeleton.Get()) {
        lettering->gameObject().SetActive(true);
        PanelAnimation::Reinitialize(lettering);
        lettering->skin = PanelAnimation::LanguageSkin();
        PanelAnimation::PlayOnce(lettering, "idle");
    }
    while (self) {
        if (self->second < 0.0f) {
            self->ReturnToStage();
            co_return;
        }
        if (self->secondText) {
            const std::string format = LanguageManager::TranslateSingleWord(CountdownText);
            // The cast drops the fraction: 4.0 shows "4" for a single frame, 3.98 already shows
            // "3", and the last second, from 0.99 down, shows "0".
            self->secondText->SetText(Formatter::Format(format, {static_cast<int32_t>(self->second)}));
        }
        self->second -= Time::deltaTime();
        co_await NextFrame();
    }
}

// Clearing counting lets the next defeat start a new countdown. The loop preference is written
// before the mode changes, so whatever ChangeGameMode starts already finds it on.
void StageDeadPanel::ReturnToStage() {
    second = CountdownSeconds;
    counting = false;
    if (StageChanger* changer = StageChanger::inst()) changer->timescale = 1;
    StageController::SetLoop(true);
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    if (GameObject* inner = panel.Get()) inner->SetActive(false);
    Hide();
}

void StageDeadPanel::ChangePuppy() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const DBManager* tables = DBManager::Instance();
    const std::vector<int32_t>* preset = nullptr;
    if (user.currentPresetIndex >= 0 && user.currentPresetIndex < static_cast<int>(user.presetInfoList.size()))
        preset = &user.presetInfoList[static_cast<size_t>(user.currentPresetIndex)].puppyIndexList;
    for (size_t i = 0; i < characterSkeleton.size(); ++i) {
        SkeletonAnimator* puppy = characterSkeleton[i].Get();
        if (!puppy) continue;
        // A slot past the end of the preset, or an invalid preset index, gives -1 and is hidden
        // like an empty slot. With a preset of two puppies, the third animator is switched off.
        const int id = preset && i < preset->size() ? (*preset)[i] : -1;
        const int unit = id < 0 || !tables ? -1 : tables->GetConvertUnitIndex(id);
        if (unit < 0) {
            puppy->gameObject().SetActive(false);
            continue;
        }
        puppy->gameObject().SetActive(true);
        puppy->SetSkeletonData("puppy");
        puppy->skin = "default";
        PanelAnimation::PlayOnce(puppy, "death");
    }
}

void StageDeadPanel::_OnClickClose() {
    // The running countdown finds the negative value on its next pass and does the return itself.
    second = -1;
}
