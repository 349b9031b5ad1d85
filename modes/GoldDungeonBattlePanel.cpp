/*
 * Drives the screen of a gold dungeon run and settles its result. Damage, level and rewards are
 * not kept here but read through Target from the GameManager's dungeon object whenever they are
 * needed. SetVisiblePanel(1) resets the screen for a run, which then ends in a clear, a time-out
 * or an exit by the player. The two ends of a run save first and show their result panel
 * afterwards, while the exit goes straight back to the dungeon tab.
 */
#include "modes/GoldDungeonBattlePanel.h"

#include "backend/QuorFunnel.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/ItemRoute.h"
#include "data/ItemWatch.h"
#include "data/LanguageManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/ClearDungeonPanel.h"
#include "modes/DungeonBattleHud.h"
#include "modes/DungeonEnds.h"
#include "modes/DungeonFailPanel.h"
#include "modes/DungeonKind.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/DungeonRoutes.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/GoldDungeonObject.h"
#include "ui/Game_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "goldDungeonBattlePanel";
constexpr int PopupSortOrder = 50;
constexpr int GoldIndex = 0;
// Added to a new best damage: the single-precision constant, widened.
constexpr double BestRecordBonus = static_cast<double>(0.0023f);

// The initializer registers the template during static initialization; the variable itself is
// never read, hence the attribute.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, GoldDungeonBattlePanel::Template);

// Null without a manager or a dungeon object. Drawing then falls back to zeros, and
// InitializeGameClear stops before paying.
GoldDungeonObject* Target() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->goldDungeonObject.Get() : nullptr;
}

void PlayEndBanner(SkeletonAnimator* banner) {
    if (!banner) return;
    banner->gameObject().SetActive(true);
    // Old tracks are cleared before the skin and animation are set, so a banner used in an earlier
    // run starts afresh.
    banner->ClearTracks();
    banner->skin = DungeonBattleHud::BannerSkin();
    banner->SetAnimation(0, "idle", false);
}
}  // namespace

GoldDungeonBattlePanel* GoldDungeonBattlePanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<GoldDungeonBattlePanel>(PopupName) : nullptr;
}

void GoldDungeonBattlePanel::Template(GameObject& root) {
    using namespace GrowthUi;
    GoldDungeonBattlePanel& hud = DungeonBattleHud::AddHud<GoldDungeonBattlePanel>(root);
    hud.totalDamageText = &Label("totalDamageText", root, "DungeonHud.damage");
    hud.timerImage = &Picture("timerImage", root, "timer_icon", "DungeonHud.timerIcon", false);
    hud.timerText = &Label("timerText", root, "DungeonHud.timer");
    // The life bar comes from its own template instead of a GrowthUi helper, so its layout is
    // applied separately.
    GameObject& bar = GameObject::Instantiate(MonsterLifeBarObject::Template, &root);
    UiLayout::Place(RectTransform::Of(bar), "DungeonHud.lifeBar");
    hud.lifeBar = bar.GetComponent<MonsterLifeBarObject>();
    Picture("expIcon", root, "reward_exp", "DungeonHud.expIcon", false);
    hud.expText = &Label("expText", root, "DungeonHud.exp");
    Picture("goldIcon", root, "reward_gold", "DungeonHud.goldIcon", false);
    hud.goldText = &Label("goldText", root, "DungeonHud.gold");
    DungeonBattleHud::BuildEndControls(hud, root);
    root.SetActive(false);
}

void GoldDungeonBattlePanel::Awake() {
    Popups::Awake();
    // The callback goes through an ObjectRef and checks it, so a call made after the panel is gone
    // does nothing.
    DungeonBattleHud::BindExit(GoldIndex, [self = ObjectRef<GoldDungeonBattlePanel>(this)] {
        if (GoldDungeonBattlePanel* live = self.Get()) live->OnClickExitDungeon();
    });
}

void GoldDungeonBattlePanel::Update() {
    DungeonBattleHud::FollowCanvasHeight(screensize, panelRect.Get());
}

void GoldDungeonBattlePanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        Show(PopupSortOrder);
        InitializePanel();
        return;
    }
    // The exit question and clear panel are closed even if this pop-up is not showing; only Hide
    // depends on the state.
    SetVisibleExitPanel(0);
    ClearDungeonPanel::SetVisible(false);
    if (state == PopupState::Show) Hide();
}

// Undoes what the previous end of a run left behind: the time-out shows the game-over panel, and
// both ends hide the exit button. Skipping this would carry those into the next run.
void GoldDungeonBattlePanel::InitializePanel() {
    if (gameOverPanel) gameOverPanel->SetActive(false);
    if (gameOverButton) gameOverButton->SetActive(false);
    if (exitButton) exitButton->SetActive(true);
    ClearDungeonPanel::SetVisible(false);
    if (MonsterLifeBarObject* bar = lifeBar.Get()) {
        bar->SetDefault();
        bar->SetLifeGuage(1.0f, true);
    }
    // Shows the full run length until the first timer update arrives.
    UpdateTimerText(GoldDungeonObject::RunSeconds);
    if (titleText) titleText->SetTextTR("Mine Part-Time");
    UpdateBattlePanel();
}

// The translated word is argument 1 and the damage argument 0, so 12345 damage reads "Total Damage
// : 12,345" when the word is untranslated.
void GoldDungeonBattlePanel::UpdateBattlePanel() {
    const GoldDungeonObject* target = Target();
    const double damage = target ? target->TotalDamage : 0.0;
    if (totalDamageText)
        totalDamageText->SetText(
            Formatter::Format("{1} : {0:N0}", {damage, LanguageManager::TranslateSingleWord("Total Damage")}));
    if (expText) expText->SetText(Formatter::Format("{0:N0}", {target ? target->TotalExp : 0}));
    if (goldText) goldText->SetText(Formatter::Format("{0:N0}", {target ? target->TotalGold : 0}));
}

// A timer that overshoots to -0.02 shows 0.00, and 7.5 shows 7.50.
void GoldDungeonBattlePanel::UpdateTimerText(float timer) {
    if (timerText) timerText->SetText(Formatter::Format("{0:0.00}", {timer <= 0 ? 0.0f : timer}));
}

void GoldDungeonBattlePanel::SetVisibleExitPanel(int toggle) {
    DungeonBattleHud::SetVisibleExitPanel(toggle);
}

// With a record of 1000, a run of 1500 stores about 1500.0023. A second run of exactly 1500 is
// then no longer greater and leaves the record alone. An empty list is first given one zero entry,
// so index 0 can be read.
void GoldDungeonBattlePanel::UpdateBestRecord(double totalDamage) {
    std::vector<double>& best = Data::pbData.newUserInfo.dungeonBestRecordList;
    if (best.empty()) best.resize(1, 0.0);
    if (totalDamage > best[0]) best[0] = totalDamage + BestRecordBonus;
}

void GoldDungeonBattlePanel::InitializeGameOver() {
    SetVisibleExitPanel(0);
    if (exitButton) exitButton->SetActive(false);
    if (gameOverPanel) gameOverPanel->SetActive(true);
    PlayEndBanner(gameOverSpine.Get());
    if (gameOverButton) gameOverButton->SetActive(false);
    const GoldDungeonObject* target = Target();
    // The damage counts toward the record even though the run failed, and it must be stored before
    // the save below. No ticket is deducted and no reward is paid in this method.
    UpdateBestRecord(target ? target->TotalDamage : 0.0);
    Data::SaveLocal();
    DungeonEnds::Record(GoldIndex, "time-out", "");
    if (DungeonFailPanel* fail = DungeonFailPanel::Get())
        DungeonRoutes::RunOnGameManager(fail->InitializePanel(DungeonRewardPanel::DungeonType::Gold));
}

void GoldDungeonBattlePanel::InitializeGameClear() {
    SetVisibleExitPanel(0);
    GoldDungeonObject* target = Target();
    // Without a target there are no totals to pay, so ticket, level and record stay unchanged too.
    if (!target) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    // The source of the gold is named before the gold is credited, the same order the sweep in
    // GoldDungeonInfoPanel uses.
    ItemWatch::PaidBy(ItemRouteName(ItemRoute::DungeonMine), target->TotalGold);
    user.GetGold(target->TotalGold);
    user.exp += static_cast<double>(target->TotalExp);
    // One ticket is deducted here, on the clear. The level step below applies only to the highest
    // open level: with a maximum of 7, clearing 7 opens 8, while clearing 5 changes nothing.
    user.GetDungeonTicket(GoldIndex, -1);
    // The highest level stops at the table's last row.
    if (target->CurrentLevel == user.goldDungeonMaxLevel && user.goldDungeonMaxLevel < GoldDungeonObject::LevelCount())
        user.goldDungeonMaxLevel += 1;
    if (exitButton) exitButton->SetActive(false);
    UpdateBestRecord(target->TotalDamage);
    // Saved once gold, experience, ticket, level and record have all changed, so a single save
    // holds the whole result.
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    DungeonEnds::Record(GoldIndex, "clear at level " + std::to_string(target->CurrentLevel),
                        Formatter::Format("exp {0:N0}, gold {1:N0}", {target->TotalExp, target->TotalGold}));
    // The totals are passed by value now, so the delayed reward panel shows this run's amounts
    // whatever happens to the target during the wait.
    DungeonRoutes::RunOnGameManager(ShowClearLater(target->TotalExp, target->TotalGold));
}

// Suspends for ClearBannerDelaySeconds, then shows the clear panel before the reward panel is
// filled.
Routine GoldDungeonBattlePanel::ShowClearLater(int64_t exp, int64_t gold) {
    co_await WaitForSeconds(ClearBannerDelaySeconds);
    ClearDungeonPanel::SetVisible(true);
    if (DungeonRewardPanel* reward = DungeonRewardPanel::Get())
        DungeonRoutes::RunOnGameManager(
            reward->InitializePanel(DungeonRewardPanel::DungeonType::Gold, exp, gold, std::nullopt, ""));
}

void GoldDungeonBattlePanel::OnClickGameOverDungeon() {
    GrowthUi::PlayButton(gameOverButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    SetVisiblePanel(0);
    // The entry pop-up is offered again only while a ticket remains.
    if (DungeonKind::Tickets(GoldIndex) > 0) {
        if (GoldDungeonInfoPanel* entry = GoldDungeonInfoPanel::Get()) {
            // After a clear of 7 raised the maximum to 8, 7 + 1 equals 8 and InitializePanel moves
            // the selection to the new level. A player who replayed 5 with a maximum of 8 keeps 5,
            // because Show alone does not reset it.
            if (entry->CurrentLevel + 1 == Data::pbData.newUserInfo.goldDungeonMaxLevel) entry->InitializePanel();
            entry->Show(PopupSortOrder);
        }
    }
    DungeonBattleHud::MarkDungeonTab();
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
}

// Leaving early does not call UpdateBestRecord, so damage dealt so far is not entered by this
// method.
void GoldDungeonBattlePanel::OnClickExitDungeon() {
    GrowthUi::PlayButton(exitButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    DungeonKind::LogTicketGain(GoldIndex);
    Data::SaveLocal();
    if (QuorFunnel::inst())
        QuorFunnel::LogDungeon("GoldDungeon", false, Data::pbData.newUserInfo.userLevel, "GoldDungeon");
    DungeonEnds::Record(GoldIndex, "left", "");
    SetVisiblePanel(0);
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    DungeonBattleHud::MarkDungeonTab();
}
