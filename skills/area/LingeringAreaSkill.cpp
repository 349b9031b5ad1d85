/*
 * Supplies the parts the lingering areas share. Awake builds the effect and a disabled box that
 * carries the hit size, PlaceAhead positions and shows both objects at a cast, and Attack strikes
 * what is in the box. Derived classes choose the skeleton, the shape row, the debuff and the
 * sound, and decide when Attack runs.
 */
#include "skills/area/LingeringAreaSkill.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/text/Formatter.h"
#include "skills/SkillShapes.h"

namespace {
constexpr Vector3 Placement{2.0f, 0.0f, 1.0f};
}  // namespace

void LingeringAreaSkill::Awake() {
    StrikeSkill::Awake();
    // A second Awake must not add another effect and collider.
    if (spineObject) return;
    SkeletonAnimator& effect = MakeSkeletonChild(gameObject(), "effect", Skeleton());
    effect.gameObject().AddComponent<MeshRenderer>();
    BoxCollider2D& box = gameObject().AddComponent<BoxCollider2D>();
    // The row is the shape key plus ".hitBox"; without a usable row the box is 4 by 2.
    box.size = SkillShapes::Size(std::string(ShapeKey()) + ".hitBox", {4.0f, 2.0f});
    box.SetEnabled(false);
    spineObject = &effect.gameObject();
    spineAnimation = &effect;
    boxCollider2 = &box;
}

void LingeringAreaSkill::PlaceAhead() {
    const PlayerFrame* party = targetPlayer();
    // Without a party the area is placed relative to the world's origin. A caster at (1, 0, 0)
    // puts it at (3, 0, 1).
    const Vector3 caster = party ? party->gameObject().position() : Vector3{};
    const Vector3 at{caster.x + Placement.x, caster.y + Placement.y, caster.z + Placement.z};
    gameObject().SetPosition(at);
    gameObject().SetActive(true);
    GameObject* effect = spineObject.Get();
    if (!effect) return;
    effect->SetPosition(at);
    effect->SetActive(true);
    const GameManager* manager = GameManager::Instance();
    // The stage modes draw the area under the party and the monsters; the other modes over their floor.
    if (MeshRenderer* renderer = effect->GetComponent<MeshRenderer>())
        renderer->sortingOrder = manager && manager->IsNormalPlay() ? 0 : 1;
}

// Strikes around the skill object's position, not the effect's, so the two must be placed together
// as PlaceAhead does.
void LingeringAreaSkill::Attack() {
    const Vector3 at = gameObject().position();
    const BoxCollider2D* box = boxCollider2.Get();
    if (!box) return;
    const HitResult result = HitBox({at.x, at.y}, box->size, NoCap, HitFilter::TagAndEnemy);
    // The debuff follows the strike, so each reference is checked again in case its enemy no
    // longer exists.
    for (const ObjectRef<NewEnemy>& struck : result.struck)
        if (NewEnemy* enemy = struck.Get()) Debuff(*enemy);
    // The sound does not depend on a hit; an empty area sounds as well.
    if (SoundsAfterStrike()) PlaySkillSound(skillListIndex);
}

// The fourth number is the caller's, as each area states its slow differently; the order of the
// values must fit the placeholders in the translated text.
std::string LingeringAreaSkill::AreaInfo(double fourth) {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Highlight, GetDamageFactorValue()), Colored(Red, skillData.duration),
                              Colored(Red, skillData.delay), Colored(Red, fourth)});
}
