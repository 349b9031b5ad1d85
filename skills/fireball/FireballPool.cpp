/*
 * Launches fireballs from a coroutine and reuses the ones that come back. SkillReady starts
 * PlaySkill, which calls CallFireball at intervals, and finished balls return through Enqueue.
 * InitializeObject stops further launches and hides this object.
 */
#include "skills/fireball/FireballPool.h"

#include "engine/text/Formatter.h"
#include "skills/fireball/Fireball.h"

void FireballPool::Awake() {
    Skills::Awake();
    if (!fireball) fireball = &Fireball::Template;
}

void FireballPool::SkillReady() {
    gameObject().SetActive(true);
    fireSummonDelay = skillData.delay;
    // A recast replaces the running series, so two never launch side by side.
    if (launches.IsRunning()) StopCoroutine(launches);
    launches = StartCoroutine(PlaySkill());
}

Routine FireballPool::PlaySkill() {
    float timer = 0.0f;
    // The end counts: a delay of 1 and a duration of 3 launch at 0, 1, 2 and 3, four fireballs.
    while (timer <= skillData.duration) {
        CallFireball();
        // Without a delay the launches would never end: one fireball is the whole cast.
        if (skillData.delay <= 0.0f) co_return;
        timer += skillData.delay;
        co_await WaitForSeconds(fireSummonDelay);
    }
}

void FireballPool::CallFireball() {
    Fireball* ball = nullptr;
    // References to balls that no longer exist are thrown away until a live one turns up.
    while (!FireballPoolQueue.empty() && !ball) {
        ball = FireballPoolQueue.front().Get();
        FireballPoolQueue.pop_front();
    }
    if (!ball) ball = GameObject::Instantiate(fireball, &gameObject()).GetComponent<Fireball>();
    // Set before SkillReady, so a reused ball flies with this skill's current data and side.
    ball->InitializeSkillData(skillData);
    ball->isPvpPlayer = isPvpPlayer;
    ball->pool = this;
    ball->gameObject().SetActive(true);
    ball->SkillReady();
}

void FireballPool::Enqueue(Fireball& ball) {
    for (const ObjectRef<Fireball>& waiting : FireballPoolQueue)
        if (waiting.Get() == &ball) return;
    FireballPoolQueue.emplace_back(&ball);
}

void FireballPool::InitializeObject() {
    if (launches.IsRunning()) StopCoroutine(launches);
    launches = {};
    gameObject().SetActive(false);
}

std::string FireballPool::GetInfo() {
    return Formatter::Format(InfoTranslate(), {Colored(Highlight, GetDamageFactorValue())});
}
