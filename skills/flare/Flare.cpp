/*
 * Launches a fan of flares and keeps the pools they and their bursts come from. SummonFlare takes
 * a flare from flarePoolQueue or makes one, lists it in flareUseList and shows it; from then on
 * FlareObject steers and calls back Attack, GenerateEffect and StorageFlare. A flare belongs
 * either to the use list or to the queue, and StorageFlare moves it from the first to the second.
 * Bursts have a single list and count as idle while hidden.
 */
#include "skills/flare/Flare.h"

#include <algorithm>

#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "skills/flare/FlareEffectObject.h"
#include "skills/flare/FlareObject.h"

namespace {
// The skill object's place; the flares and bursts take world positions of their own.
constexpr Vector3 SkillHeight{0.0f, 2.2f, 0.0f};
constexpr float ShakeIntensity = 0.1f, ShakeDuration = 0.1f;

// The fan behind the party: offset from the party and heading in degrees, flare by flare.
struct Launch {
    float x, y, angle;
};
// Headings run counterclockwise from the right: the first flare goes up and left, the third
// straight left, the last straight down.
constexpr Launch Fan[Flare::FlaresPerCast] = {
    {-0.25f, 0.15f, 120.0f}, {-0.30f, 0.10f, 150.0f},  {-0.35f, 0.05f, 180.0f},
    {-0.40f, 0.0f, 210.0f},  {-0.45f, -0.05f, 240.0f}, {-0.50f, -0.10f, 270.0f},
};
}  // namespace

void Flare::Awake() {
    StrikeSkill::Awake();
    if (!flarePool) flarePool = &GameObject::Create("flarePool", &gameObject());
    if (!effectPool) effectPool = &GameObject::Create("effectPool", &gameObject());
    if (!flarePrefab) flarePrefab = &FlareObject::Template;
    if (!effectPrefab) effectPrefab = &FlareEffectObject::Template;
}

void Flare::SkillReady() {
    gameObject().SetLocalPosition(SkillHeight);
    gameObject().SetActive(true);
    SummonFlare();
}

void Flare::SummonFlare() {
    const PlayerFrame* party = targetPlayer();
    // Without a party the fan spreads from the world's origin.
    const Vector3 from = party ? party->gameObject().position() : Vector3{};
    for (const Launch& launch : Fan) {
        SkeletonAnimator* graphic = nullptr;
        while (!flarePoolQueue.empty() && !graphic) {
            graphic = flarePoolQueue.front().Get();
            flarePoolQueue.pop_front();
        }
        if (!graphic) {
            GameObject& made = GameObject::Instantiate(flarePrefab, flarePool.Get());
            // The owner must be set before the flare is first shown, as FlareObject then picks its
            // layer mask from it and keeps that mask.
            if (FlareObject* flare = made.GetComponent<FlareObject>()) flare->flare = this;
            graphic = made.GetComponent<SkeletonAnimator>();
            if (!graphic) continue;
        }
        GameObject& object = graphic->gameObject();
        flareUseList.emplace_back(&object);
        object.SetPosition({from.x + launch.x, from.y + launch.y, from.z});
        // Set before SetActive, since showing the flare starts its flight and does not reset the
        // heading.
        if (FlareObject* flare = object.GetComponent<FlareObject>()) flare->angle = launch.angle;
        object.SetActive(true);
    }
}

void Flare::GenerateEffect(Vector3 position) {
    GameObject* burst = nullptr;
    for (const ObjectRef<GameObject>& idle : flareEffectList) {
        // A burst hides itself when its animation completes, so a hidden one is free to be used
        // again.
        if (idle && !idle->activeSelf()) {
            burst = idle.Get();
            break;
        }
    }
    if (!burst) {
        burst = &GameObject::Instantiate(effectPrefab, effectPool.Get());
        flareEffectList.emplace_back(burst);
    }
    burst->SetPosition(position);
    burst->SetActive(true);
    const DBManager* db = DBManager::Instance();
    PlaySkillSound(db ? db->GetConvertSkillIndex(skillData.index) : skillListIndex);
    CameraShake(ShakeIntensity, ShakeDuration);
}

void Flare::StorageFlare(GameObject& flare) {
    if (!flare.GetComponent<FlareObject>()) return;
    flare.SetActive(false);
    const auto used = std::find(flareUseList.begin(), flareUseList.end(), ObjectRef<GameObject>(&flare));
    // A flare goes back once, however many reasons it had.
    if (used == flareUseList.end()) return;
    flareUseList.erase(used);
    if (SkeletonAnimator* graphic = flare.GetComponent<SkeletonAnimator>()) flarePoolQueue.emplace_back(graphic);
}

void Flare::Attack(NewEnemy* enemy) {
    if (!enemy) return;
    Strike(*enemy);
    ShowHitEffect(enemy->gameObject().position() + offset);
}

void Flare::InitializeObject() {
    SetLayerMask();
    gameObject().SetActive(false);
    // StorageFlare erases from flareUseList, so the loop walks a copy.
    const std::vector<ObjectRef<GameObject>> flying = flareUseList;
    for (const ObjectRef<GameObject>& flare : flying)
        if (GameObject* object = flare.Get()) StorageFlare(*object);
    // Clears out references whose flares no longer exist.
    flareUseList.clear();
}

void Flare::MoveObject(float speed) {
    const float distance = speed * Time::deltaTime();
    for (const ObjectRef<GameObject>& burst : flareEffectList) {
        // A hidden burst needs no scrolling, for GenerateEffect places it anew.
        if (!burst || !burst->activeSelf()) continue;
        Vector3 at = burst->position();
        at.x -= distance;
        burst->SetPosition(at);
    }
}

std::string Flare::GetInfo() {
    return Formatter::Format(InfoTranslate(), {Colored(Highlight, GetDamageFactorValue())});
}
