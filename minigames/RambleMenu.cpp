/*
 * Builds the four-row menu of the walk and the three ticketed games and answers its buttons.
 * Create fills lists in row order, and Update goes through them each frame to refresh ticket
 * labels, swap play for advertisement buttons and show cooldowns. Game buttons pass MayPlay and
 * end in TogglePanel, which keeps active_bottom_panel and the bottom bar in step with the shown
 * panel. Advertisement paths store a callback in ADManager::rewardAction before ShowAd, and that
 * callback grants the ticket or the swept result. Ticket counts, records and advertisement
 * counters live in Data::pbData.newUserInfo.
 */
#include "minigames/RambleMenu.h"

#include <algorithm>
#include <optional>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "guide/UnlockPop.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/PanelTexts.h"
#include "modes/Dungeon_panel.h"
#include "shop/ADManager.h"
#include "social/RankPop.h"
#include "ui/Bottom_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* Unavailable = "Currently unavailable.";
constexpr const char* NoTicket = "You don't have Ticket.";
constexpr const char* NoRecord = "You have no previous record.";
constexpr const char* NotYetOpen = "This content opens after STAGE {0}";
constexpr const char* WalkPanelName = "walkPanel";
constexpr const char* WalkSweepFunnel = "Sweep_TreasureHunt";
constexpr int HomeButton = 0;
constexpr int DungeonButton = 4;
constexpr int RambleView = 1;
// A game's index is added to this value and a sweep row's to the next one, so ADTYPE must keep the
// three ticket advertisements, and the four sweeps, consecutive in menu order.
constexpr int FirstTicketAd = static_cast<int>(ADTYPE::MiniGameConcen);
constexpr int FirstSweepAd = static_cast<int>(ADTYPE::MiniGameTreasureSweep);
constexpr int RankTypeOffset = 3;
constexpr int Rows = 4;
// English keys of the language table: TranslatePanelTexts finds a title by this wording, and a
// title without an entry stays as written here.
const char* const Titles[Rows] = {"Treasure Hunt", "Concentration", "Recruit", "Skill Practice"};

int CurrentMode() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Mode() : 0;
}

void StageNotice(UnlockContentType type) {
    // The key is translated with its {0} still in place and filled afterwards; a filled sentence
    // would no longer match the language table.
    GrowthUi::Notice(
        Formatter::Format(LanguageManager::TranslateSingleWord(NotYetOpen), {UnlockPop::GetOpenStageString(type)}));
}

void MarkBottomButton(int index) {
    UIManager* root = UIManager::Instance();
    if (Bottom_panel* bar = root ? root->bottom_panel() : nullptr) bar->On_button_setting(index);
}

void HideActiveBottomPanel() {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    if (GameObject* open = root->active_bottom_panel.Get()) open->SetActive(false);
    root->active_bottom_panel = nullptr;
}

bool Showing(GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

// "{0}:{1:00}", minutes and seconds.
std::string Countdown(int64_t seconds) {
    // 125 seconds give "2:05"; minutes are not wrapped into hours, so 3600 seconds give "60:00".
    return Formatter::Format("{0}:{1:00}", {seconds / 60, seconds % 60});
}

void LogAd(const std::string& name) {
    if (!ADManager::IsRemoveAd() && QuorFunnel::inst()) QuorFunnel::LogAD(name);
}

// Opens the panel registered as name as the active bottom panel, or closes it when it shows; false when no such
// panel is registered, and then nothing changed.
bool TogglePanel(const char* name) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    UIManager* root = UIManager::Instance();
    GameObject* panel = holder ? holder->GetPanel(name) : nullptr;
    if (!panel || !root) {
        Debug::LogError(std::string("RambleMenu: no panel is registered as ") + name);
        return false;
    }
    if (Showing(panel)) {
        root->active_bottom_panel = nullptr;
        holder->SetPanelVisible(name, 0);
        MarkBottomButton(HomeButton);
        return true;
    }
    // The old panel goes first: HideActiveBottomPanel hides whatever active_bottom_panel names and
    // clears it, so recording the new panel before this call would hide the new one and lose the
    // reference.
    HideActiveBottomPanel();
    holder->SetPanelVisible(name, 1);
    root->active_bottom_panel = panel;
    MarkBottomButton(DungeonButton);
    return true;
}

Button& MenuButton(GameObject& row, const std::string& name, const char* sprite, const char* layout,
                   std::function<void()> onClick) {
    return GrowthUi::TapButton(name, row, sprite, layout, std::move(onClick));
}
}  // namespace

RambleMenu* RambleMenu::Find() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    return holder ? holder->rambleMenu() : nullptr;
}

RambleMenu& RambleMenu::Create(GameObject& view) {
    using namespace GrowthUi;
    GameObject& root = Node("rambleMenu", view, "RambleMenu.root");
    RambleMenu& menu = root.AddComponent<RambleMenu>();
    const auto step = UiLayout::Values("RambleMenu.rowStep");
    for (int i = 0; i < Rows; ++i) {
        GameObject& row = Node("row" + std::to_string(i), root, "RambleMenu.row");
        // Rows start from the same layout entry and are lowered by their index: with a step of
        // 100, row 2 sits 200 below row 0. Without the layout value they keep the shared position.
        if (step) RectTransform::Of(row).anchoredPosition.y -= (*step)[0] * static_cast<float>(i);
        Picture("body", row, "ramble_row_" + std::to_string(i), "RambleMenu.body");
        menu.trList.emplace_back(Label("title", row, "RambleMenu.title", Titles[i]).text.Get());
        menu.ticketList.emplace_back(Label("ticket", row, "RambleMenu.ticket").text.Get());
        MenuButton(row, "infoButton", "info_button", "RambleMenu.info",
                   On(menu, [i](RambleMenu& live) { live._OnClickInfoButton(i); }));
        Button& sweep =
            MenuButton(row, "sweepButton", "dungeon_pop_button_1", "RambleMenu.sweep", On(menu, [i](RambleMenu& live) {
                           switch (i) {
                               case 0:
                                   live._OnClickTH_Sweep();
                                   break;
                               case 1:
                                   live._OnClickCG_Sweep();
                                   break;
                               case 2:
                                   live._OnClickRG_Sweep();
                                   break;
                               default:
                                   live._OnClickSK_Sweep();
                                   break;
                           }
                       }));
        // Kept out of trList, because UpdateBtnState writes this text every frame, translated or
        // as a countdown.
        menu.sweeptext.emplace_back(Label("text", sweep.gameObject(), "RambleMenu.buttonText", "sweep").text.Get());
        Button& play = MenuButton(row, "playButton", "green_button", "RambleMenu.play", On(menu, [i](RambleMenu& live) {
                                      switch (i) {
                                          case 0:
                                              live._OnClickRamble();
                                              break;
                                          case 1:
                                              live._OnClickConcenGame();
                                              break;
                                          case 2:
                                              live._OnClickRecuitGame();
                                              break;
                                          default:
                                              live._OnClickSkillPracticeGame();
                                              break;
                                      }
                                  }));
        menu.trList.emplace_back(Label("text", play.gameObject(), "RambleMenu.buttonText", "Play").text.Get());
        // The walk has no advertisement ticket or ranking, so the per-game lists start at row 1:
        // row 3 is game 2, matching MinigameKind.
        if (i == 0) continue;
        const int game = i - 1;
        menu.playBtn.emplace_back(&play);
        Button& ad = MenuButton(row, "adButton", "dungeon_pop_button_2", "RambleMenu.play",
                                On(menu, [game](RambleMenu& live) { live._OnClickAdBtn(game); }));
        Picture("adIcon", ad.gameObject(), "ad_icon", "RambleMenu.adIcon", false);
        menu.adCountText.emplace_back(&Label("text", ad.gameObject(), "RambleMenu.adText"));
        // The play and advertisement buttons share one layout place, so this one stays hidden
        // until UpdateBtnState swaps them.
        ad.gameObject().SetActive(false);
        menu.adBtn.emplace_back(&ad);
        Button& rank = MenuButton(row, "rankButton", "rank_button", "RambleMenu.rank",
                                  On(menu, [game](RambleMenu& live) { live._OnClickRank(game); }));
        (game == 0 ? menu.concenRankBtn : game == 1 ? menu.recruitRankBtn : menu.skillRankBtn) = &rank;
    }
    // The help bubbles lie over the rows: below their row's help button, above it for the last row.
    for (int i = 0; i < Rows; ++i) {
        const bool last = i == Rows - 1;
        GameObject& bubble = Picture("infoBubble" + std::to_string(i), root, "speech_bubble",
                                     last ? "RambleMenu.bubbleLast" : "RambleMenu.bubble")
                                 .gameObject();
        if (step && !last) RectTransform::Of(bubble).anchoredPosition.y -= (*step)[0] * static_cast<float>(i);
        // Left empty here; _OnClickInfoButton fills in the help text of the current language when
        // the bubble is used.
        Label("text", bubble, "RambleMenu.bubbleText");
        MenuButton(bubble, "exitButton", "close_button", "RambleMenu.bubbleExit",
                   On(menu, [i](RambleMenu& live) { live._OnClickInfoExit(i); }));
        bubble.SetActive(false);
        menu.infoBubbleList.emplace_back(&bubble);
    }
    return menu;
}

// Ranking visibility and translation are renewed when the menu is enabled rather than per frame,
// so an unlock or language change that happens while it shows appears at the next enable, unless
// the method concerned is called directly.
void RambleMenu::OnEnable() {
    UpdateTicketCount();
    SetActiveRankButton();
    TranslateText();
    for (const ObjectRef<GameObject>& bubble : infoBubbleList) {
        if (GameObject* live = bubble.Get()) live->SetActive(false);
    }
}

void RambleMenu::Update() {
    UpdateTicketCount();
    UpdateBtnState();
}

void RambleMenu::UpdateTicketCount() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    for (std::size_t i = 0; i < ticketList.size(); ++i) {
        // -1 differs from an ordinary count, so the first pass writes the label even for a count
        // of 0; after that a label is formatted again just when its count changes.
        if (lastTicketCount.size() <= i) lastTicketCount.push_back(-1);
        int count = 0;
        if (i == 0) {
            count = user.digCount;
        } else if (i <= static_cast<std::size_t>(MinigameTickets::Count)) {
            count = user.*MinigameTickets::Info(static_cast<MinigameKind>(i - 1)).count;
        }
        if (count == lastTicketCount[i]) continue;
        lastTicketCount[i] = count;
        if (RichText* label = ticketList[i].Get()) label->text = Formatter::Format("{0} / 1", {count});
    }
}

void RambleMenu::UpdateBtnState() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // A save with fewer counters than games is padded with MAXADCOUNT before it is indexed, so a
    // missing entry counts as two views left.
    for (std::size_t j = 0; j < playBtn.size(); ++j) {
        const int count = j < static_cast<std::size_t>(MinigameTickets::Count)
                              ? user.*MinigameTickets::Info(static_cast<MinigameKind>(j)).count
                              : 0;
        while (user.minigameAdCount.size() <= j) user.minigameAdCount.push_back(MAXADCOUNT);
        // The advertisement replaces the play button just when tickets are out and views remain.
        // With both at 0 the play button stays, so a click can still explain the refusal through
        // MayPlay.
        const bool offerAd = count == 0 && user.minigameAdCount[j] > 0;
        if (Button* play = playBtn[j].Get()) play->gameObject().SetActive(!offerAd);
        Button* ad = j < adBtn.size() ? adBtn[j].Get() : nullptr;
        if (ad) ad->gameObject().SetActive(offerAd);
        if (!offerAd || j >= adCountText.size()) continue;
        TextMeshPro_OutlineObject* text = adCountText[j].Get();
        if (!text) continue;
        const ADTYPE type = static_cast<ADTYPE>(FirstTicketAd + static_cast<int>(j));
        text->SetText(ADManager::IsAdTerm(type)
                          ? Countdown(ADManager::GetAdTerm(type))
                          : Formatter::Format("{0} / {1}", {user.minigameAdCount[j], MAXADCOUNT}));
    }
    for (std::size_t i = 0; i < sweeptext.size(); ++i) {
        RichText* text = sweeptext[i].Get();
        if (!text) continue;
        const ADTYPE type = static_cast<ADTYPE>(FirstSweepAd + static_cast<int>(i));
        text->text = ADManager::IsAdTerm(type) ? Countdown(ADManager::GetAdTerm(type))
                                               : LanguageManager::TranslateSingleWord("sweep");
    }
}

void RambleMenu::SetActiveRankButton() {
    const ObjectRef<Button>* buttons[] = {&concenRankBtn, &recruitRankBtn, &skillRankBtn};
    for (int j = 0; j < MinigameTickets::Count; ++j) {
        if (Button* rank = buttons[j]->Get())
            rank->gameObject().SetActive(
                UnlockPop::IsUnlock(MinigameTickets::Info(static_cast<MinigameKind>(j)).unlock));
    }
}

void RambleMenu::TranslateText() {
    TranslatePanelTexts(trList, textComponentsList);
}

void RambleMenu::_OnClickInfoButton(int index) {
    if (index < 0 || index >= static_cast<int>(infoBubbleList.size())) return;
    for (int i = 0; i < static_cast<int>(infoBubbleList.size()); ++i) {
        GameObject* bubble = infoBubbleList[static_cast<std::size_t>(i)].Get();
        if (!bubble) continue;
        if (i != index) {
            bubble->SetActive(false);
            continue;
        }
        // A second click on the same row closes its bubble. The text is fetched again on each
        // click, from HelpTextIndex plus the row: row 2 uses entry 1951.
        bubble->SetActive(!bubble->activeSelf());
        if (auto* text = bubble->GetComponentInChildren<TextMeshPro_OutlineObject>(true))
            text->SetText(LanguageManager::GetTranslate(HelpTextIndex + index));
    }
}

void RambleMenu::_OnClickInfoExit(int index) {
    if (index < 0 || index >= static_cast<int>(infoBubbleList.size())) return;
    if (GameObject* bubble = infoBubbleList[static_cast<std::size_t>(index)].Get()) bubble->SetActive(false);
}

void RambleMenu::_OnClickRamble() {
    if (!UnlockPop::IsUnlock(UnlockContentType::Ramble)) {
        StageNotice(UnlockContentType::Ramble);
        return;
    }
    if (CurrentMode() > 1) {
        GrowthUi::Notice(Unavailable);
        return;
    }
    // A walk opened by the play button owes no automatic digs; the sweep sets its own number after
    // this call has cleared the field.
    autoCount_TH = 0;
    TogglePanel(WalkPanelName);
}

bool RambleMenu::MayPlay(MinigameKind kind) {
    const MinigameInfo& game = MinigameTickets::Info(kind);
    if (!UnlockPop::IsUnlock(game.unlock)) {
        StageNotice(game.unlock);
        return false;
    }
    if (CurrentMode() > 1) {
        GrowthUi::Notice(Unavailable);
        return false;
    }
    if (MinigameTickets::TicketCount(kind) <= 0) {
        GrowthUi::Notice(NoTicket);
        return false;
    }
    return true;
}

void RambleMenu::OpenGame(MinigameKind kind) {
    const MinigameInfo& game = MinigameTickets::Info(kind);
    if (!MayPlay(kind)) return;
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* panel = holder ? holder->GetPanel(game.panelName) : nullptr;
    // A tester's time scale returns to 1 when the game is about to open, but not when the panel is
    // already showing.
    if (!Showing(panel) && Data::isTester) {
        if (GameManager* manager = GameManager::Instance()) manager->timescale = 1;
    }
    TogglePanel(game.panelName);
}

void RambleMenu::_OnClickConcenGame() {
    OpenGame(MinigameKind::Concen);
}

void RambleMenu::_OnClickRecuitGame() {
    OpenGame(MinigameKind::Recruit);
}

void RambleMenu::_OnClickSkillPracticeGame() {
    OpenGame(MinigameKind::Drawing);
}

void RambleMenu::_OnClickAdBtn(int idx) {
    // The menu may be gone by the time the reward arrives, so the callback holds an ObjectRef and
    // does nothing when it yields nullptr. It is stored before ShowAd so that it is in place
    // whenever the advertisement completes.
    const ObjectRef<RambleMenu> self(this);
    ADManager::rewardAction = [self, idx] {
        if (RambleMenu* live = self.Get()) live->GrantAdTicket(idx);
    };
    ADManager::ShowAd(FirstTicketAd + idx);
}

void RambleMenu::GrantAdTicket(int idx) {
    if (idx >= 0 && idx < MinigameTickets::Count) {
        const MinigameKind kind = static_cast<MinigameKind>(idx);
        const MinigameInfo& game = MinigameTickets::Info(kind);
        NewUserInfo& user = Data::pbData.newUserInfo;
        // The ticket is added before OpenGame, whose MayPlay check would otherwise refuse a count
        // of 0. The view counter is padded as in UpdateBtnState before it is indexed, then drops,
        // for example from 2 to 1.
        MinigameTickets::TicketCount(kind) += 1;
        while (user.minigameAdCount.size() <= static_cast<std::size_t>(idx)) user.minigameAdCount.push_back(MAXADCOUNT);
        user.minigameAdCount[static_cast<std::size_t>(idx)] -= 1;
        QuorServer::GetItemLog(game.ticketItem, 1, ItemRoute::ADReward, std::nullopt);
        OpenGame(kind);
        LogAd(game.ticketFunnel);
    } else {
        LogAd("");
    }
    // The cooldown starts even when OpenGame refuses, for instance because the mode changed while
    // the advertisement ran; the ticket granted above then stays in the save.
    ADManager::SetAdTerm(static_cast<ADTYPE>(FirstTicketAd + idx), AdTermSeconds);
}

void RambleMenu::Sweep(MinigameKind kind) {
    const MinigameInfo& game = MinigameTickets::Info(kind);
    // A sweep pays out the saved record, so a game without a positive one has nothing to pay and
    // is refused before the unlock, mode and ticket tests.
    const int high = Data::pbData.newUserInfo.*game.high;
    if (high <= 0) {
        GrowthUi::Notice(NoRecord);
        return;
    }
    if (!MayPlay(kind)) return;
    // Captures the kind alone, so the reward does not depend on the menu still existing. The
    // record is read again when the reward arrives, and SetScore receives it together with the
    // game's reward type.
    ADManager::rewardAction = [kind] {
        const MinigameInfo& swept = MinigameTickets::Info(kind);
        if (ConcenGamePop* result = ConcenGamePop::Get())
            result->SetScore(swept.rewardType, Data::pbData.newUserInfo.*swept.high);
        LogAd(swept.sweepFunnel);
        ADManager::SetAdTerm(swept.sweepAd, AdTermSeconds);
    };
    ADManager::ShowAd(game.sweepAd);
}

void RambleMenu::_OnClickCG_Sweep() {
    Sweep(MinigameKind::Concen);
}

void RambleMenu::_OnClickRG_Sweep() {
    Sweep(MinigameKind::Recruit);
}

void RambleMenu::_OnClickSK_Sweep() {
    Sweep(MinigameKind::Drawing);
}

void RambleMenu::_OnClickTH_Sweep() {
    // The tests run in another order than MayPlay's: a player without digs gets the ticket notice
    // even while the walk is locked.
    if (Data::pbData.newUserInfo.digCount <= 0) {
        GrowthUi::Notice(NoTicket);
        return;
    }
    if (!UnlockPop::IsUnlock(UnlockContentType::Ramble)) {
        StageNotice(UnlockContentType::Ramble);
        return;
    }
    if (CurrentMode() >= 2) {
        GrowthUi::Notice(Unavailable);
        return;
    }
    const ObjectRef<RambleMenu> self(this);
    ADManager::rewardAction = [self] {
        if (RambleMenu* live = self.Get()) {
            live->_OnClickRamble();
            // Must follow _OnClickRamble, which sets autoCount_TH to 0. With 3 digs in hand the
            // walk then owes 3 automatic digs.
            live->autoCount_TH = Data::pbData.newUserInfo.digCount;
        }
        LogAd(WalkSweepFunnel);
        ADManager::SetAdTerm(ADTYPE::MiniGameTreasureSweep, AdTermSeconds);
    };
    ADManager::ShowAd(ADTYPE::MiniGameTreasureSweep);
}

void RambleMenu::_OnClickRank(int type) {
    // Game indexes 0 to 2 become rank types 3 to 5.
    RankPop::Setup(type + RankTypeOffset);
}

void RambleMenu::BottomRambleButton() {
    const int mode = CurrentMode();
    // Modes above 6 pass here, unlike in MayPlay, so a panel that runs in such a mode can still
    // lead back to the dungeon tab.
    if (mode >= 2 && mode <= 6) {
        GrowthUi::Notice(Unavailable);
        return;
    }
    UIManager* root = UIManager::Instance();
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* hub = holder ? holder->dungeon_panel() : nullptr;
    if (!root || !hub) return;
    if (!Showing(hub)) {
        // Hiding a walk or game panel returns the game mode to the stage, so the dungeon tab opens.
        HideActiveBottomPanel();
        root->OnClickDungeonPanel();
    }
    // Recorded even when the tab was already open, so the next HideActiveBottomPanel finds the
    // dungeon tab as the panel to hide.
    root->active_bottom_panel = hub;
    MarkBottomButton(DungeonButton);
    if (Dungeon_panel* panel = hub->GetComponent<Dungeon_panel>()) panel->_OnClickTopBtn(RambleView);
}
