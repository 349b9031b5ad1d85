/*
 * Plays an aimed volley in two stages driven by animation events. SearchTarget fills the target
 * slots and starts the banner; the banner's event makes MarkAll start the marks, and their attack
 * events strike the slots in turn. activeCount and attackCount walk targetMonsterList separately,
 * one for placing marks and one for hits, and SkillReady must zero both before a cast. When
 * OnMarkComplete hides the last mark, InitializeObject ends the cast. Meanwhile Update keeps the
 * banner pinned to the HUD.
 */
#include "skills/target/AimShot.h"

#include <cstddef>

#include "battle/Main_Character.h"
#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "skills/SkillShapes.h"
#include "skills/target/HudAnchor.h"
#include "ui/MainCanvasRef.h"

namespace {
constexpr Vector3 PlayerBannerOffset{-1.7f, 1.4f, 0.0f};
constexpr Vector3 RivalBannerOffset{-1.7f, 1.2f, 0.0f};
}  // namespace

void AimShot::Awake() {
    StrikeSkill::Awake();
    // This one count sizes the target slots, the marks and the handler id lists, so that one index
    // fits them all.
    const int count = SkillShapes::Count("AimShot.count", 5);
    targetMonsterList.assign(static_cast<std::size_t>(count), nullptr);
    SkeletonAnimator& banner = AddEffectObject("banner", "skill_aim_shot_banner");
    spineObjectBG = &banner.gameObject();
    spineAnimationBG = &banner;
    for (int k = 0; k < count; ++k) {
        SkeletonAnimator& mark = AddEffectObject("mark", "skill_aim_shot_mark");
        spineObjectList.emplace_back(&mark.gameObject());
        spineAnimationList.emplace_back(&mark);
    }
    eventHandlers.assign(static_cast<std::size_t>(count), -1);
    completeHandlers.assign(static_cast<std::size_t>(count), -1);
    // For the object's lifetime.
    banner.onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name.find("Aimshot_2") != std::string::npos) MarkAll();
    });
    banner.onComplete.Add([this](TrackEntry&) {
        if (GameObject* shown = spineObjectBG.Get()) shown->SetActive(false);
    });
}

void AimShot::Update() {
    GameObject* banner = spineObjectBG.Get();
    MainCanvasRef* hud = MainCanvasRef::instance();
    if (!banner || !hud) return;
    const GameObject* anchor =
        isPvpPlayer ? (hud->bottom_panel ? &hud->bottom_panel->gameObject() : nullptr) : hud->skillPanel.Get();
    const Vector3 shift = isPvpPlayer ? RivalBannerOffset : PlayerBannerOffset;
    Vector3 at;
    // Without a usable anchor point the banner stays where it was.
    if (HudAnchor::WorldPosition(anchor, at)) banner->SetPosition({at.x + shift.x, at.y + shift.y, at.z + shift.z});
}

bool AimShot::CheckReady() {
    const PlayerFrame* party = targetPlayer();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    // Without a party or a main character the skill is simply not ready.
    return main && main->AttackMode();
}

void AimShot::SkillReady() {
    attackCount = 0;
    activeCount = 0;
    gameObject().SetActive(true);
    for (auto& slot : targetMonsterList) slot = nullptr;
    SearchTarget();
}

void AimShot::SearchTarget() {
    const Vector3 at = CasterPosition();
    PickTargets({at.x, at.y}, skillData.maxTarget);
    // The first slot speaks for the rest: PickTargets copies earlier slots into empty ones, so
    // once it is filled, so are the later ones.
    if (!targetMonsterList.empty() && targetMonsterList.front()) PlaySkill();
}

void AimShot::PlaySkill() {
    if (GameObject* banner = spineObjectBG.Get()) banner->SetActive(true);
    SetAnim("Aimshot_1");
}

void AimShot::SetAnim(const std::string& name) {
    animname = name;
    if (SkeletonAnimator* banner = spineAnimationBG.Get()) banner->SetAnimation(0, name, false);
}

void AimShot::MarkAll() {
    // Handlers of an earlier pass must go first, or one attack event would strike twice.
    DetachMarkHandlers();
    for (std::size_t k = 0; k < spineAnimationList.size(); ++k) {
        if (SkeletonAnimator* mark = spineAnimationList[k].Get()) {
            mark->SetAnimation(0, "Aimshot_2", false);
            eventHandlers[k] = mark->onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
                if (event.name.find("attack") != std::string::npos) Attack();
            });
            completeHandlers[k] = mark->onComplete.Add([this](TrackEntry& entry) { OnMarkComplete(entry); });
        }
        CallAim();
    }
}

void AimShot::CallAim() {
    if (activeCount >= static_cast<int>(targetMonsterList.size())) return;
    const NewEnemy* target = targetMonsterList[static_cast<std::size_t>(activeCount)].Get();
    if (!target) return;
    if (GameObject* mark = spineObjectList[static_cast<std::size_t>(activeCount)].Get()) {
        const Vector3 at = target->gameObject().position();
        // The place is taken once, from where the enemy stands as the mark appears.
        mark->SetPosition({at.x + offset.x, at.y + offset.y, at.z + offset.z});
        mark->SetActive(true);
    }
    ++activeCount;
}

void AimShot::Attack() {
    if (attackCount >= static_cast<int>(targetMonsterList.size())) return;
    // Hits go by the order of events, not by mark: after two hits, the next attack event strikes
    // slot 2 whichever mark sent it. An enemy that holds two slots is struck once for each, with a
    // fresh damage roll.
    if (NewEnemy* target = targetMonsterList[static_cast<std::size_t>(attackCount)].Get()) {
        PlayTableSound();
        Strike(*target);
        ++attackCount;
    }
    // The shake does not depend on the slot still having its enemy.
    CameraShake(0.1f, 0.1f);
}

void AimShot::OnMarkComplete(const TrackEntry& entry) {
    if (entry.AnimationName() != "Aimshot_2") return;
    for (std::size_t k = 0; k < spineObjectList.size(); ++k) {
        GameObject* mark = spineObjectList[k].Get();
        // Completions are counted off by hiding the first mark still shown, not the one that
        // reported. With five marks shown, the fifth completion reaches index 4 and ends the cast.
        if (!mark || !mark->activeSelf()) continue;
        mark->SetActive(false);
        if (k + 1 == spineObjectList.size()) InitializeObject();
        return;
    }
}

void AimShot::DetachMarkHandlers() {
    for (std::size_t k = 0; k < spineAnimationList.size(); ++k) {
        if (SkeletonAnimator* mark = spineAnimationList[k].Get()) {
            mark->onEvent.Remove(eventHandlers[k]);
            mark->onComplete.Remove(completeHandlers[k]);
        }
        eventHandlers[k] = completeHandlers[k] = -1;
    }
}

void AimShot::InitializeObject() {
    for (std::size_t k = 0; k < spineAnimationList.size(); ++k) {
        if (SkeletonAnimator* mark = spineAnimationList[k].Get()) mark->ClearTracks();
        // Marks left by a cut-short cast would count as still shown at the next one.
        if (GameObject* mark = spineObjectList[k].Get()) mark->SetActive(false);
    }
    // The banner keeps its two handlers from Awake; only those of the marks are attached anew for
    // a cast.
    DetachMarkHandlers();
    if (SkeletonAnimator* banner = spineAnimationBG.Get()) banner->ClearTracks();
    if (GameObject* banner = spineObjectBG.Get()) banner->SetActive(false);
    for (auto& slot : targetMonsterList) slot = nullptr;
    gameObject().SetActive(false);
}
