#include "skills/meteor/Meteor.h"

#include <numbers>

#include "battle/NewEnemy.h"
#include "battle/PlayerFrame.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "modes/PvpManager.h"
#include "skills/meteor/MeteorObject.h"

namespace {
// Enemies within this reach of the party draw a meteor each.
constexpr float SearchRadius = 3.0f;
// A meteor without an enemy lands around this point in front of the party.
constexpr Vector3 NoTargetPoint{1.0f, 1.8f, 0.0f};
constexpr float PinataDrop = 1.2f;
// A meteor starts r above its target and r·cos 45° to its left, r in [3, 10].
constexpr float StartMin = 3.0f, StartMax = 10.0f;
constexpr float StartSlant = std::numbers::sqrt2_v<float> / 2.0f;
}  // namespace

void Meteor::Awake() {
    StrikeSkill::Awake();
    if (!meteorObject) meteorObject = &MeteorObject::Template;
}

void Meteor::SkillReady() {
    gameObject().SetActive(true);
    meteorSummonDelay = skillData.delay;
    if (volley.IsRunning()) StopCoroutine(volley);
    volley = StartCoroutine(PlaySkill());
}

Routine Meteor::PlaySkill() {
    float timer = 0.0f;
    while (timer <= skillData.duration) {
        FindRandomTarget();
        // Without a delay the volleys would never end: one volley is the whole cast.
        if (skillData.delay <= 0.0f) co_return;
        timer += skillData.delay;
        co_await WaitForSeconds(meteorSummonDelay);
    }
}

Vector3 Meteor::RandomTargetPoint() {
    const Random::Point u = Random::InsideUnitCircle();
    return {NoTargetPoint.x + u.x, NoTargetPoint.y + u.y, NoTargetPoint.z};
}

void Meteor::FindRandomTarget() {
    const PlayerFrame* party = targetPlayer();
    if (!party) return;
    const Vector3 at = party->gameObject().position();
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll({at.x, at.y}, SearchRadius, layermask);
    if (found.empty()) {
        // The count is drawn afresh before each meteor, so a volley may bring none.
        for (int i = 0; i < Random::Range(0, skillData.maxTarget); ++i) Launch(RandomTargetPoint());
        return;
    }
    const PvpManager* pvp = PvpManager::inst();
    const bool pinata = pvp && pvp->isPlaying && pvp->currentSeason == PvpManager::Season::Pinata;
    for (int i = 0; i < skillData.maxTarget && i < static_cast<int>(found.size()); ++i) {
        const Collider2D* collider = found[static_cast<std::size_t>(i)];
        if (!collider->IsFindable()) continue;
        const NewEnemy* enemy = collider->gameObject().GetComponent<NewEnemy>();
        if (!enemy) {
            Launch(RandomTargetPoint());
            continue;
        }
        Vector3 target = enemy->gameObject().position();
        if (pinata) target.y -= PinataDrop;
        Launch(target);
    }
}

void Meteor::Launch(Vector3 target) {
    const float r = Random::Range(StartMin, StartMax);
    MeteorObject& meteor = CreateMeteor();
    meteor.gameObject().SetPosition({target.x - StartSlant * r, target.y + r, target.z});
    meteor.InitializeSkillData(skillData);
    meteor.targetPosition = target;
}

MeteorObject& Meteor::CreateMeteor() {
    MeteorObject* meteor = nullptr;
    while (!meteoPoolQueue.empty() && !meteor) {
        meteor = meteoPoolQueue.front().Get();
        meteoPoolQueue.pop_front();
    }
    if (!meteor) meteor = GameObject::Instantiate(meteorObject, &gameObject()).GetComponent<MeteorObject>();
    // The side is known before the meteor starts, so it takes its side's mask.
    meteor->meteor = this;
    meteor->isPvpPlayer = isPvpPlayer;
    meteor->gameObject().SetActive(true);
    meteor->SkillReady();
    return *meteor;
}

void Meteor::Enqueue(MeteorObject& meteor) {
    for (const ObjectRef<MeteorObject>& waiting : meteoPoolQueue)
        if (waiting.Get() == &meteor) return;
    meteoPoolQueue.emplace_back(&meteor);
}

void Meteor::MoveObject(float speed) {
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        if (MeteorObject* meteor = child->GetComponent<MeteorObject>()) meteor->MoveObject(speed);
    }
}

void Meteor::InitializeObject() {
    if (volley.IsRunning()) StopCoroutine(volley);
    volley = {};
    gameObject().SetActive(false);
}

std::string Meteor::GetInfo() {
    return Formatter::Format(InfoTranslate(),
                             {Colored(Highlight, GetDamageFactorValue()), Colored(Red, skillData.duration),
                              Colored(Red, skillData.delay), Colored(Red, skillData.maxTarget)});
}
