/*
 * Plays the summon shop as a series of small steps, at most one tap in each, and reads the screen
 * anew every time instead of remembering where it was. PlaySummons first clears an open result or
 * hint, then asks SummonKindToPlay for a kind and goes shop, tab, page and button until that card
 * can be tapped. CardButton decides both whether a kind is worth playing and which button is
 * taken, so the choice and the tap agree. The tap helpers and side menu checks here serve the
 * player's other rounds as well.
 */
#include <array>
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "app/ScriptedTaps.h"
#include "data/Data.h"
#include "data/SummonData.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"
#include "growth/New_summon_object.h"
#include "growth/SummonPanel.h"
#include "growth/Summon_result_panel.h"
#include "growth/UpgradeTutorialPop.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "shop/ADManager.h"
#include "shop/New_shop_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"

namespace {
// Indexed by summon kind, the same number that indexes the save's summon lists.
constexpr std::array<const char*, 4> KindWords = {"puppy", "mate", "equipment", "skill"};
// Indexed by gradeIndex; ReportBatch prints "?" for a grade outside it.
constexpr std::array<const char*, 5> GradeWords = {"C", "B", "A", "S", "SS"};
// The summon kinds the player plays, with their unlock and their page in the summon tab.
struct SummonCard {
    // Kind 1 has no card, so the player never summons it. The order is the order of preference
    // when no quest goal decides.
    int kind;
    UnlockContentType unlock;
    // Compared with the pager's lastSummonPageIndex; the pages do not follow the order of the
    // kinds.
    int page;
};
constexpr std::array<SummonCard, 3> Cards = {{{0, UnlockContentType::Shop_Puppy, 1},
                                              {2, UnlockContentType::Shop_Equip, 2},
                                              {3, UnlockContentType::Shop_Skill, 0}}};

// Only the first unclaimed reward decides, since rewards are taken in order. Reward i needs level
// i + 1: at level 3 with rewards 0 and 1 claimed, reward 2 is ready, but once it is claimed reward
// 3 has to wait for level 4. The last reward also needs the experience target of the highest
// level. With all claimed the answer is false.
bool RewardReady(int kind) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const SummonData* row = New_summon_object::Row(kind);
    if (!row) return false;
    const int level = user.summonLevelList.at(static_cast<std::size_t>(kind));
    const int exp = user.summonExpList.at(static_cast<std::size_t>(kind));
    for (int i = 0; i < New_summon_object::RewardsPerKind; ++i) {
        // One flat list holds the rewards of all kinds, RewardsPerKind entries for each kind in
        // turn.
        if (user.summonRewardCheckList.at(static_cast<std::size_t>(kind * New_summon_object::RewardsPerKind + i)) != 0)
            continue;
        return level >= i + 1 && (i != New_summon_object::RewardsPerKind - 1 ||
                                  exp >= row->levelTargetList.at(New_summon_object::MaxLevel - 1));
    }
    return false;
}

// The cast relies on ADTYPE holding the summon advertisements in kind order from value 1, so kind
// 0 asks for type 1.
bool AdPullOpen(int kind) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return user.loginDay >= New_summon_object::FirstAdLoginDay &&
           user.adSummonCountList.at(static_cast<std::size_t>(kind)) > 0 &&
           !ADManager::IsAdTerm(static_cast<ADTYPE>(kind + 1));
}

std::string CardPath(int kind, const char* button) {
    return "New_summon_object_" + std::to_string(kind) + "/" + button;
}

// The button of the card to take now, or none.
const char* CardButton(int kind) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const SummonData* row = New_summon_object::Row(kind);
    if (!row) return nullptr;
    if (RewardReady(kind)) return "reward_image";
    if (AdPullOpen(kind)) return "ad_summon_image";
    if (user.summonTicketList.at(static_cast<std::size_t>(kind)) > 0) return "diamond_summon_image_1";
    if (user.Diamond() >= row->diamondCostList.at(1)) return "diamond_summon_image_2";
    if (user.Diamond() >= row->diamondCostList.at(0)) return "diamond_summon_image_1";
    return nullptr;
}
}  // namespace

bool ScriptedPlayer::TapPath(const std::string& path) {
    // A finger's tap at the button's centre: what lies in front takes it.
    return ScriptedTaps::Deliver({path, Time::unscaledTime()});
}

// False means either that no active control has this path or that the tap was not delivered.
bool ScriptedPlayer::TapShown(const std::string& path) {
    const Selectable* control = UiInput::FindClickable(path);
    return control && control->isActiveAndEnabled() && TapPath(path);
}

const std::vector<ScriptedPlayer::Closer> ScriptedPlayer::SideMenuScreens = {
    {"hambergerMenu", "Menu_Hamberg/EmptyBack"}};

bool ScriptedPlayer::SideMenuShown() {
    PopupRef* registry = PopupRef::inst();
    const Popups* menu = registry ? registry->Existing("hambergerMenu") : nullptr;
    return menu && menu->gameObject().activeInHierarchy();
}

// The side menu itself does not count as a blocker: nullptr comes back when nothing is in front or
// when the menu is the front pop-up. Anything else in front is returned.
const Popups* ScriptedPlayer::SideMenuBlocker() {
    const Popups* top = FrontShownPopup();
    const PopupRef* registry = PopupRef::inst();
    if (top && SideMenuShown() && registry && top == registry->Existing("hambergerMenu")) return nullptr;
    return top;
}

bool ScriptedPlayer::SummonResultOpen() {
    return Summon_result_panel::IsOpen();
}

// A quest upgrade that can be bought now holds summons back, and PlaySummons then closes the shop
// it opened. Otherwise the quest's kind goes first if its card can be played. A goal of -1, or one
// without a card, matches nothing in the first loop and leaves the choice to the order of Cards.
int ScriptedPlayer::SummonKindToPlay() {
    if (TutorialQuestUpgradeDue()) return -1;
    const int goal = TutorialQuestSummonKind();
    for (const SummonCard& card : Cards)
        if (card.kind == goal && UnlockPop::IsUnlock(card.unlock) && CardButton(card.kind)) return card.kind;
    for (const SummonCard& card : Cards)
        if (UnlockPop::IsUnlock(card.unlock) && CardButton(card.kind)) return card.kind;
    return -1;
}

// Called at every step while the result is open; comparing batchCount prints each batch once. Two
// puppies of grades 0 and 2 give "summon puppy 2: C, A".
void ScriptedPlayer::ReportBatch() {
    const Summon_result_panel* result = Summon_result_panel::Instance();
    if (!result || result->batchCount == reportedBatches) return;
    reportedBatches = result->batchCount;
    std::string line = "summon " + std::string(KindWords.at(static_cast<std::size_t>(result->current_index))) + " " +
                       std::to_string(result->summon_info_list.size()) + ":";
    for (std::size_t i = 0; i < result->summon_info_list.size(); ++i) {
        const int grade = result->summon_info_list[i].gradeIndex;
        line += std::string(i == 0 ? " " : ", ") + (grade >= 0 && grade < static_cast<int>(GradeWords.size())
                                                        ? GradeWords[static_cast<std::size_t>(grade)]
                                                        : "?");
    }
    PlayLog::Event(line);
}

void ScriptedPlayer::PlaySummons() {
    if (Time::unscaledTime() - summonStepAt < SummonStepSeconds) return;
    // Set before the work, so a step that finds nothing to do also uses up its turn.
    summonStepAt = Time::unscaledTime();
    MainCanvasRef* holder = MainCanvasRef::instance();
    if (!holder) return;
    if (Summon_result_panel::IsOpen()) {
        ReportBatch();
        const Summon_result_panel* result = Summon_result_panel::Instance();
        const GameObject* start = result->animation_start_panel.Get();
        // The opening animation is skipped; after that the close button is left alone until the
        // show routine has ended, and the step just returns.
        if (start && start->activeSelf()) {
            TapPath("Summon_result_panel/skip_button");
        } else if (!Summon_result_panel::isShowRoutine) {
            TapPath("Summon_result_panel/menuPanel/closeButton");
        }
        return;
    }
    // The upgrade hint a summon leaves asks to open the library: later, the library round levels what can be.
    Popups* current = FrontShownPopup();
    if (const auto* hint = current ? ComponentCast<UpgradeTutorialPop>(current) : nullptr; hint && hint->isOpen) {
        TapPath("upgradeTutorialPop/panelBG/laterButton");
        return;
    }
    // Rewards and other pop-ups close on their own or through their own players.
    if (current) return;
    const int kind = SummonKindToPlay();
    GameObject* shopObject = holder->new_shop_Panel();
    const bool open = shopObject && shopObject->activeInHierarchy();
    if (kind < 0) {
        // Closes only the shop it opened itself.
        if (open && openedShop) TapPath("shopButton");
        openedShop = false;
        return;
    }
    if (!open) {
        // Remembers a shop opened by this player, so that one found open is not closed later.
        openedShop = TapPath("shopButton");
        return;
    }
    const New_shop_panel* shop = shopObject->GetComponent<New_shop_panel>();
    // The shop reopens on the tab seen last.
    if (shop && shop->current_menu_index != New_shop_panel::SummonMenu) {
        TapPath("menuButton0");
        return;
    }
    const SummonPanel* pager = shop ? shop->summonPanel.Get() : nullptr;
    if (!pager) return;
    for (const SummonCard& card : Cards) {
        if (card.kind != kind) continue;
        // Turns one page a step and looks again at the next, so reaching the card may take several
        // steps.
        if (pager->lastSummonPageIndex != card.page) {
            TapPath("MBA_right");
            return;
        }
        if (const char* button = CardButton(kind)) TapPath(CardPath(kind, button));
    }
}
