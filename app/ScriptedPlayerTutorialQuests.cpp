// The scripted player's work on the new player's quest chain: the lit reward is claimed, an upgrade goal's row is
// bought while the gold lasts, and a summon goal's card goes first in the summon round.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "guide/TutorialQuestManager.h"

namespace {
using Q = TutorialQuestManager;

// An empty list holds nothing, so its kind is never the goal.
bool Holds(const std::vector<int32_t>& list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// The shown panel, or nullptr.
TutorialQuestManager* ShownPanel() {
    // A hidden panel counts as none, which stops claims, goal upgrades and the summon preference
    // alike.
    TutorialQuestManager* panel = Q::Instance();
    return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

// The upgrade row the current goal raises, by row index (attack damage to life); -1 for another kind.
int GoalUpgradeRow() {
    // The position in this array is the result, and PayableGoalUpgrade compares it with
    // upgradeIndex, so the order must stay that of the upgrade rows. An index found in the third
    // list gives row 2.
    const std::array<const std::vector<int32_t>*, 5> rows = {&Q::upgradeAttackDamageList, &Q::upgradeAttackSpeedList,
                                                             &Q::upgradeCriticalDamageList,
                                                             &Q::upgradeCriticalPercentList, &Q::upgradeLifeList};
    const int32_t index = Data::pbData.userTutorialData.Index;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (Holds(*rows[row], index)) return static_cast<int>(row);
    // No list holds the index: the goal is not an upgrade.
    return -1;
}

// The current goal's upgrade row while the gold buys it, or nullptr.
Upgrade_object* PayableGoalUpgrade() {
    // Without a shown quest panel the row is -1 and the search ends early, even if the saved index
    // names an upgrade.
    const int row = ShownPanel() ? GoalUpgradeRow() : -1;
    Upgrade_panel* upgrades = Upgrade_panel::Instance();
    if (row < 0 || !upgrades || !upgrades->gameObject().activeInHierarchy()) return nullptr;
    // Entries may be empty or lack a button, so each is checked before use. The button's
    // interactable flag stands for the price check; gold is not compared here.
    for (const ObjectRef<Upgrade_object>& each : upgrades->upgradeObject) {
        Upgrade_object* upgrade = each.Get();
        const Button* button = upgrade ? upgrade->upgradeButton.Get() : nullptr;
        if (upgrade && upgrade->upgradeIndex == row && button && button->isActiveAndEnabled() && button->interactable)
            return upgrade;
    }
    return nullptr;
}

// What the save gained since before: bones and meat.
struct Purse {
    // The initialisers read the save when a Purse is built, so it has to be built before the tap
    // whose pay it measures.
    int64_t gold = Data::pbData.newUserInfo.gold;
    int64_t meat = Data::pbData.newUserInfo.diamond;

    // Compares the save now with the stored amounts and names only what changed: gold from 500 to
    // 2,000 with the same diamond count gives "1,500 bones".
    std::string Gained() const {
        const NewUserInfo& user = Data::pbData.newUserInfo;
        if (user.gold == gold && user.diamond == meat) return "nothing";
        if (user.diamond == meat) return Formatter::Format("{0:N0} bones", {user.gold - gold});
        if (user.gold == gold) return Formatter::Format("{0:N0} meat", {user.diamond - meat});
        return Formatter::Format("{0:N0} bones and {1:N0} meat", {user.gold - gold, user.diamond - meat});
    }
};
}  // namespace

// The array follows the summon kinds, so the position found can be compared with a card's kind: an
// index in the third list gives 2, equipment. -1 stands for a hidden panel or another sort of
// goal.
int ScriptedPlayer::TutorialQuestSummonKind() {
    if (!ShownPanel()) return -1;
    const std::array<const std::vector<int32_t>*, 4> kinds = {&Q::summonCharacterList, &Q::summonMateList,
                                                              &Q::summonEquipitemList, &Q::summonSkillList};
    const int32_t index = Data::pbData.userTutorialData.Index;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        if (Holds(*kinds[kind], index)) return static_cast<int>(kind);
    return -1;
}

// True only when a touch was made. A lit reward goes before the upgrade, and if its tap is blocked
// the upgrade is not tried in this look either.
bool ScriptedPlayer::WorkTutorialQuest() {
    if (Time::unscaledTime() - tutorialQuestLookedAt < UpgradeLookSeconds) return false;
    tutorialQuestLookedAt = Time::unscaledTime();
    TutorialQuestManager* panel = ShownPanel();
    if (!panel) return false;
    Button* claim = panel->tutorialRewardButton.Get();
    if (claim && claim->interactable) {
        // Kept from before the tap, since claiming may move the index on. The log counts from one,
        // so index 4 prints as quest 5.
        const int32_t quest = Data::pbData.userTutorialData.Index;
        const Purse before;
        if (!TapIfInFront(*claim, "", tutorialQuestBlocker)) return false;
        const std::string pay = before.Gained();
        PlayLog::Event(Formatter::Format("tutorial quest {0} claimed: paid {1}", {quest + 1, pay}));
        // The index did not move, so the same reward could still be lit. Pushing the look time
        // ahead makes the next try wait TutorialClaimRetrySeconds on top of the usual pause.
        if (Data::pbData.userTutorialData.Index == quest) tutorialQuestLookedAt += TutorialClaimRetrySeconds;
        return true;
    }
    Upgrade_object* upgrade = PayableGoalUpgrade();
    // Buys only while the upgrade unit is 1, which is what the printed level, one above the
    // present, assumes.
    if (!upgrade || Upgrade_object::upgradeUnit != 1) return false;
    const std::string what = " (tutorial quest goal: " + upgrade->GetUpgradeName() + " Lv." +
                             std::to_string(upgrade->GetUpgradeLevel() + 1) + ", " +
                             std::to_string(upgrade->upgrade_cost) + " gold)";
    return TapIfInFront(*upgrade->upgradeButton, what, tutorialQuestBlocker);
}

// Looks at the panels afresh without the pause of WorkTutorialQuest, so SummonKindToPlay gets the
// present state.
bool ScriptedPlayer::TutorialQuestUpgradeDue() {
    return PayableGoalUpgrade() != nullptr;
}
