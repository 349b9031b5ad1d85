#include "modes/DungeonAd.h"

#include <memory>
#include <utility>

#include "battle/GameManager.h"
#include "shop/ADManager.h"

namespace {
struct Outcome {
    bool done = false;
    std::function<void()> refused;

    void Refuse() {
        if (done) return;
        done = true;
        if (refused) std::exchange(refused, {})();
    }
};

// The reward as the advertisement service holds it; it knows its own outcome, so the caller can tell whether the
// service still holds this reward.
struct Grant {
    std::shared_ptr<Outcome> outcome;
    std::function<void()> grant;

    void operator()() const {
        if (outcome->done) return;
        outcome->done = true;
        if (grant) grant();
    }
};

bool StillHeld(const std::shared_ptr<Outcome>& outcome) {
    const Grant* held = ADManager::rewardAction.target<Grant>();
    return held && held->outcome == outcome;
}

Routine WaitForOutcome(std::shared_ptr<Outcome> outcome) {
    RoutineWait ended = WaitUntil([outcome] { return outcome->done || !StillHeld(outcome); });
    co_await ended;
    outcome->Refuse();
}
}  // namespace

void DungeonAd::Show(ADTYPE adtype, std::function<void()> grant, std::function<void()> refused) {
    auto outcome = std::make_shared<Outcome>();
    outcome->refused = std::move(refused);
    ADManager::rewardAction = Grant{outcome, std::move(grant)};
    const bool cooling = ADManager::IsAdTerm(adtype);
    ADManager::ShowAd(adtype);
    if (outcome->done) return;
    if (!StillHeld(outcome) || cooling) {
        if (StillHeld(outcome)) ADManager::rewardAction = {};
        outcome->Refuse();
        return;
    }
    // The advertisement is still playing: its end decides.
    if (GameManager* manager = GameManager::Instance()) {
        manager->StartCoroutine(WaitForOutcome(outcome));
    }
}
