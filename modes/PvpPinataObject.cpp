/*
 * Carries one lane's target through a race: Initialize refills and places it, MoveObject slides it
 * left, TakeDamage counts the hits and Update reports the break. A fatal hit only sets isDead; the
 * next Update plays the break animation and passes the lane's index to PvpManager::GameOver, once
 * per Initialize. The life bar is placed again at the start, after a hit and in every Update.
 */
#include "modes/PvpPinataObject.h"

#include "battle/GameManager.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/OrthoCamera.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "modes/PvpManager.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int HitEffectSkill = 400;
constexpr std::size_t HitEffectEntry = 4;
}  // namespace

void PvpPinataObject::Awake() {
    // The offset is taken only when the layout entry holds exactly one number; otherwise it stays
    // at 0.
    if (const auto above = UiLayout::Values("PvpPinataObject.lifeBarAbove"); above && above->size() == 1)
        lifeBarAbove = above->front();
    if (SkeletonAnimator* body = skeleton.Get()) {
        // A hurt animation ends by returning to idle. The isDead test keeps a late completion from
        // replacing the break animation.
        body->onComplete.Add([this](TrackEntry& entry) {
            if (entry.AnimationName() == "damage" && !isDead && skeleton) skeleton->SetAnimation(0, "idle", true);
        });
    }
}

void PvpPinataObject::Initialize() {
    damageTime = 0.0f;
    isDead = false;
    reported = false;
    currentHp = totalHp;
    if (SkeletonAnimator* body = skeleton.Get()) body->SetAnimation(0, "idle", true);
    if (MonsterLifeBarObject* bar = lifeBarObject.Get()) {
        bar->gameObject().SetActive(true);
        bar->SetLifeGuage(1.0f, true);
    }
    // Only x goes back to the start; the lane's height and depth are kept.
    Vector3 here = gameObject().position();
    here.x = StartX;
    gameObject().SetPosition(here);
    FollowLifeBar();
}

void PvpPinataObject::MoveObject(float speed) {
    Vector3 here = gameObject().position();
    here.x -= speed * Time::deltaTime();
    gameObject().SetPosition(here);
}

void PvpPinataObject::TakeDamage(double /*damage*/, int skillIndex, bool isCritical) {
    const PvpManager* pvp = PvpManager::inst();
    if (isDead || (pvp && pvp->isEnd)) return;
    if (skillIndex == HitEffectSkill) {
        const DBManager* db = DBManager::Instance();
        const int at = db ? db->GetConvertSkillIndex(HitEffectSkill) : -1;
        if (at >= 0 && static_cast<std::size_t>(at) < skillHitSpineList.size()) {
            if (SkeletonAnimator* effect = skillHitSpineList[static_cast<std::size_t>(at)].Get())
                effect->gameObject().SetActive(true);
        }
        if (HitEffectEntry < skillHitSpineList.size()) {
            if (SkeletonAnimator* effect = skillHitSpineList[HitEffectEntry].Get()) {
                effect->gameObject().SetActive(true);
                // Handlers from earlier hits are dropped first, or they would pile up with each
                // hit.
                effect->onComplete.Clear();
                effect->onComplete.Add([effect](TrackEntry&) {
                    effect->ClearTracks();
                    effect->gameObject().SetActive(false);
                });
                effect->SetAnimation(0, "animation", false);
            }
        }
    }
    NewEnemy::TakeDamage(1.0, skillIndex, isCritical);
    // A hit that takes two from the last life leaves -1, which is why the break test is "below 1"
    // and not "equal to 0".
    const int64_t taken = index == 0 && pvp && pvp->stoneThrowTime > 0.0f ? 2 : 1;
    currentHp -= taken;
    if (MonsterLifeBarObject* bar = lifeBarObject.Get()) {
        bar->SetLifeGuage(static_cast<float>(static_cast<double>(currentHp) / static_cast<double>(totalHp)), true);
        FollowLifeBar();
    }
    if (currentHp < 1) {
        isDead = true;
    } else if (damageTime <= 0.0f) {
        // Hits within HurtPause of the last hurt animation still cost life but do not restart it;
        // Update counts the pause down.
        if (SkeletonAnimator* body = skeleton.Get()) body->SetAnimation(0, "damage", false);
        damageTime = HurtPause;
    }
    if (UIManager* root = UIManager::Instance())
        root->Damage_text_init(gameObject(), Formatter::FormatNumber(static_cast<double>(taken), "N0"), isCritical,
                               false);
}

void PvpPinataObject::Update() {
    NewEnemy::Update();
    if (!isDead) {
        damageTime -= Time::deltaTime();
    } else if (!reported) {
        // Set before GameOver is called, so the break is reported a single time.
        reported = true;
        if (SkeletonAnimator* body = skeleton.Get()) body->SetAnimation(0, "break", false);
        if (PvpManager* pvp = PvpManager::inst()) pvp->GameOver(index);
    }
    FollowLifeBar();
}

void PvpPinataObject::FollowLifeBar() {
    MonsterLifeBarObject* bar = lifeBarObject.Get();
    if (!bar || !bar->gameObject().activeSelf()) return;
    // MoveLifeBar runs first, so the camera placement below decides the final position.
    bar->MoveLifeBar(&gameObject(), true);
    // The bar is a canvas object: it goes where the race's camera shows the point above the pinata.
    const GameManager* manager = GameManager::Instance();
    const OrthoCamera* view = manager ? manager->ContentsView() : nullptr;
    if (!view) return;
    view->PlaceOnCanvas(RectTransform::Of(bar->gameObject()),
                        gameObject().position() + Vector3{0.0f, lifeBarAbove, 0.0f});
}
