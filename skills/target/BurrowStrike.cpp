/*
 * Runs one cast in two animated steps, a burrow and then an explosion, each on its own effect
 * object. SkillReady empties the target slots and leads through SearchTarget into PlaySkill. From
 * there the animators' callbacks drive the rest: the burrow's end starts the explosion, an attack
 * event strikes, and the explosion's end switches the skill off. activeCount picks the target slot
 * for the explosion, so it has to be zero before a cast starts. In a Pinata race the burrow step
 * is left out.
 */
#include "skills/target/BurrowStrike.h"

#include <cstddef>

#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "growth/Upgrade_panel.h"
#include "modes/PvpManager.h"
#include "skills/SkillShapes.h"
#include "skills/target/HudAnchor.h"

namespace {
bool InPinataRace() {
    const PvpManager* pvp = PvpManager::inst();
    return pvp && pvp->isPlaying && pvp->currentSeason == PvpManager::Season::Pinata;
}
}  // namespace

void BurrowStrike::Awake() {
    StrikeSkill::Awake();
    targetMonsterList.assign(static_cast<std::size_t>(SkillShapes::Count("BurrowStrike.count", 3)), nullptr);
    BoxCollider2D& box = gameObject().AddComponent<BoxCollider2D>();
    // Only its size is read: the box never takes part in queries or contacts.
    box.size = SkillShapes::Size("BurrowStrike.explosionBox", {2.5f, 1.5f});
    box.SetEnabled(false);
    boxCollider2D = &box;
    SkeletonAnimator& burrow = AddEffectObject("burrow", "skill_burrow_strike_burrow");
    SkeletonAnimator& explosion = AddEffectObject("explosion", "skill_burrow_strike_explosion");
    burrowStrike1SpineObject = &burrow.gameObject();
    burrowStrike1SpineAnimation = &burrow;
    burrowStrike2SpineObject = &explosion.gameObject();
    burrowStrike2SpineAnimation = &explosion;
    // For the object's lifetime.
    burrow.onComplete.Add([this](TrackEntry&) { PlayExplosion(); });
    explosion.onComplete.Add([this](TrackEntry&) { InitializeObject(); });
    // The event name only has to contain "attack", and an animation with several such events calls
    // Attack once for each.
    explosion.onEvent.Add([this](TrackEntry&, const AnimationEvent& event) {
        if (event.name.find("attack") != std::string::npos) Attack();
    });
}

void BurrowStrike::SkillReady() {
    activeCount = 0;
    gameObject().SetActive(true);
    // A slot the pick leaves unfilled must read as null, or the explosion could go to a target of
    // the last cast.
    for (auto& slot : targetMonsterList) slot = nullptr;
    SearchTarget();
}

void BurrowStrike::SearchTarget() {
    // The burrow starts from the player's party, for the rival's skill as well.
    const Player* party = Player::Instance();
    // Without a player the targets are picked around the world origin.
    const Vector3 at = party ? party->gameObject().position() : Vector3{};
    PickTargets({at.x, at.y}, static_cast<int>(targetMonsterList.size()));
    PlaySkill();
}

void BurrowStrike::PlaySkill() {
    if (InPinataRace()) {
        PlayExplosion();
        return;
    }
    const Upgrade_panel* upgrades = Upgrade_panel::Instance();
    Vector3 start;
    // start is used only when the anchor was found; otherwise the burrow plays where the skill
    // object already stands.
    if (upgrades && HudAnchor::WorldPosition(upgrades->burrowStrikeTarget.Get(), start))
        gameObject().SetPosition(start);
    if (GameObject* burrow = burrowStrike1SpineObject.Get()) burrow->SetActive(true);
    if (GameObject* explosion = burrowStrike2SpineObject.Get()) explosion->SetActive(false);
    SetAnim1("BurrowStrike_1");
    CameraShake(0.1f, 1.0f);
}

void BurrowStrike::PlayExplosion() {
    if (activeCount >= static_cast<int>(targetMonsterList.size())) return;
    if (!targetMonsterList[static_cast<std::size_t>(activeCount)]) return;
    if (GameObject* burrow = burrowStrike1SpineObject.Get()) burrow->SetActive(false);
    if (GameObject* explosion = burrowStrike2SpineObject.Get()) explosion->SetActive(true);
    SetAnim2("BurrowStrike_2");
    PlayTableSound();
    CameraShake(0.5f, 0.3f);
    // Moves the skill object itself, whose position Attack reads as the centre of its box, so the
    // move must come before the attack event. On a fresh cast activeCount is 0: the explosion goes
    // to slot 0 and the count becomes 1.
    gameObject().SetPosition(TargetPlacement(activeCount));
    ++activeCount;
}

void BurrowStrike::Attack() {
    const BoxCollider2D* box = boxCollider2D.Get();
    // The row's maxTarget does not count hits here: any positive value lets the blast strike all it covers.
    if (box && skillData.maxTarget >= 1) {
        const Vector3 at = gameObject().position();
        HitBox({at.x, at.y}, box->size, NoCap, HitFilter::TagAndEnemy);
    }
    PlayTableSound();
}

void BurrowStrike::SetAnim1(const std::string& name) {
    animname = name;
    if (SkeletonAnimator* burrow = burrowStrike1SpineAnimation.Get()) burrow->SetAnimation(0, name, false);
}

void BurrowStrike::SetAnim2(const std::string& name) {
    animname = name;
    if (SkeletonAnimator* explosion = burrowStrike2SpineAnimation.Get()) explosion->SetAnimation(0, name, false);
}

// Also the normal end of a cast, called when the explosion completes. The skill object goes
// inactive last, and SkillReady switches it on again.
void BurrowStrike::InitializeObject() {
    if (SkeletonAnimator* burrow = burrowStrike1SpineAnimation.Get()) burrow->ClearTracks();
    if (SkeletonAnimator* explosion = burrowStrike2SpineAnimation.Get()) explosion->ClearTracks();
    if (GameObject* burrow = burrowStrike1SpineObject.Get()) burrow->SetActive(false);
    if (GameObject* explosion = burrowStrike2SpineObject.Get()) explosion->SetActive(false);
    gameObject().SetActive(false);
}
