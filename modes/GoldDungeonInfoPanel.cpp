/*
 * Runs the gold dungeon's entry pop-up, where a level is chosen and then either played or swept
 * for its reward without a battle. CurrentLevel is the shared selection: InitializePanel sets it
 * to the highest open level, the arrows move it, and both the level display and the sweep work
 * from it. A sweep needs a best record that reaches the level's life and at least one ticket. That
 * condition picks the button's look and is tested again on the tap, since the button stays
 * tappable either way.
 */
#include "modes/GoldDungeonInfoPanel.h"

#include <vector>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/ItemRoute.h"
#include "data/ItemWatch.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/DungeonKind.h"
#include "modes/Dungeon_panel.h"
#include "modes/GoldDungeonObject.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "goldDungeonInfoPanel";
constexpr int PopupSortOrder = 50;
constexpr int GoldQuest = 6;
constexpr int GoldStartMission = 8;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, GoldDungeonInfoPanel::Template);

// Without a UIManager the message is dropped.
void ShowNotice(const char* message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(message);
}

// Called for a started run and for a sweep alike, so a start counts toward both quests even if the
// run is later lost.
void AdvanceGoldQuests() {
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(GoldQuest, 1);
        quests->WeeklyQuestUpdate(GoldQuest, 1);
    }
}
}  // namespace

GoldDungeonInfoPanel* GoldDungeonInfoPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<GoldDungeonInfoPanel>(PopupName) : nullptr;
}

// The cast yields null both when the registry has no such pop-up and when the object found is of
// another type.
GoldDungeonInfoPanel* GoldDungeonInfoPanel::Existing() {
    PopupRef* registry = PopupRef::inst();
    return registry ? dynamic_cast<GoldDungeonInfoPanel*>(registry->Existing(PopupName)) : nullptr;
}

void GoldDungeonInfoPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    GoldDungeonInfoPanel& pop = root.AddComponent<GoldDungeonInfoPanel>();
    UiLayout::Stretch(pop.rectTransform());
    const ObjectRef<GoldDungeonInfoPanel> self(&pop);
    // Shared by the backdrop and the close button. Like the other callbacks it captures the
    // reference, not the pop-up's address, and does nothing once the pop-up is gone.
    const auto Close = [self] {
        if (GoldDungeonInfoPanel* live = self.Get()) live->SetVisiblePanel(0);
    };
    pop.mainCloseButton = &TapButton("mainCloseButton", root, "empty_back", "DungeonEntry.back", Close);
    GameObject& panel = Picture("panel", root, "popup_box", "DungeonEntry.panel").gameObject();
    Label("title", panel, "DungeonEntry.title", "Mine Part-Time");
    pop.ticketText = &Label("ticketText", panel, "DungeonEntry.ticket");
    pop.bestRecordText = &Label("bestRecordText", panel, "DungeonEntry.best");
    pop.levelText = &Label("levelText", panel, "DungeonEntry.level");
    pop.levelInfoText = &Label("levelInfoText", panel, "DungeonEntry.levelInfo");
    pop.levelDownButton = &TapButton("levelDownButton", panel, "arrow_left", "DungeonEntry.levelDown", [self] {
        if (GoldDungeonInfoPanel* live = self.Get()) live->OnClickLevelControlButton(-1);
    });
    pop.levelUpButton = &TapButton("levelUpButton", panel, "arrow_right", "DungeonEntry.levelUp", [self] {
        if (GoldDungeonInfoPanel* live = self.Get()) live->OnClickLevelControlButton(1);
    });
    pop.helpButton = &TapButton("helpButton", panel, "help_button", "DungeonEntry.help", [self] {
        if (GoldDungeonInfoPanel* live = self.Get()) live->OnClickHelp();
    });
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "DungeonEntry.close", Close);
    // Starts with the look for a level that cannot be swept; InitializeLevelInfo picks the right
    // one when the pop-up is filled.
    pop.clearButton = &TapButton("clearButton", panel, pop.buttonImageList[1], "DungeonEntry.clear", [self] {
        if (GoldDungeonInfoPanel* live = self.Get()) live->OnClickClear();
    });
    pop.clearText = &Label("clearText", pop.clearButton->gameObject(), "DungeonEntry.buttonLabel", "Sweep");
    pop.startButton = &TapButton("startButton", panel, "dungeon_pop_button_0", "DungeonEntry.start", [self] {
        if (GoldDungeonInfoPanel* live = self.Get()) live->OnClickStart();
    });
    Label("label", pop.startButton->gameObject(), "DungeonEntry.buttonLabel", "Start");
    root.SetActive(false);
}

void GoldDungeonInfoPanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        // Filled before it is shown, so the level and tickets of the last visit do not appear
        // first. The state check below makes a second close harmless.
        InitializePanel();
        Show(PopupSortOrder);
    } else if (state == PopupState::Show) {
        Hide();
    }
}

void GoldDungeonInfoPanel::InitializePanel() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (ticketText) ticketText->SetText(Formatter::Format("({0}/2)", {DungeonKind::Tickets(0)}));
    // A player without any record has an empty list, which is read as a best damage of 0.
    const double best = user.dungeonBestRecordList.empty() ? 0.0 : user.dungeonBestRecordList[0];
    if (bestRecordText) bestRecordText->SetText(Formatter::Format("{0:N0}", {best}));
    // Each call discards the level chosen with the arrows. Callers that want to keep the choice
    // call Show or InitializeLevelInfo instead.
    CurrentLevel = user.goldDungeonMaxLevel;
    InitializeLevelInfo();
}

// Redraws everything that depends on CurrentLevel, so it has to run after each change of the
// level, the tickets or the record.
void GoldDungeonInfoPanel::InitializeLevelInfo() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const float life = GoldDungeonObject::GetTotalHp(CurrentLevel);
    if (levelText) levelText->SetText("Lv. " + std::to_string(CurrentLevel));
    if (levelInfoText)
        levelInfoText->SetText(Formatter::Format(LanguageManager::TranslateSingleWord("Reaching {0} damage."),
                                                 {Formatter::FormatNumber(life, "N0")}));
    // The arrows disappear at the ends of the range. With a maximum of 5, level 1 offers only up,
    // level 5 only down, and a maximum of 1 offers neither.
    if (levelDownButton) levelDownButton->gameObject().SetActive(CurrentLevel != 1);
    if (levelUpButton) levelUpButton->gameObject().SetActive(CurrentLevel != user.goldDungeonMaxLevel);
    const double best = user.dungeonBestRecordList.empty() ? 0.0 : user.dungeonBestRecordList[0];
    // A record of 1500.0023 covers a life of 1500, and an exact match is enough as well. Image 0
    // stands for a possible sweep, image 1 for a refused one.
    const bool sweepable = best >= life && DungeonKind::Tickets(0) >= 1;
    if (Image* look = clearButton ? clearButton->GetComponent<Image>() : nullptr)
        look->sprite = buttonImageList[sweepable ? 0 : 1];
}

void GoldDungeonInfoPanel::OnClickStart() {
    // Checked before anything changes, so a refused start leaves the pop-up open and the game mode
    // as it was.
    if (DungeonKind::Tickets(0) <= 0) {
        ShowNotice("You have no ticket and ad count");
        return;
    }
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    if (state == PopupState::Show) Hide();
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(2);
    // The hub keeps the dungeon entered last, and the exit question of the battle screen relies on
    // it.
    if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->currentDungeonIndex = 0;
    DungeonKind::LogTicketUse(0);
    AdvanceGoldQuests();
    // Only a real start advances this mission; the sweep does not.
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(GoldStartMission, 1);
}

// Pays the selected level at once. Both refusals come before the first payment, so a refused tap
// changes no data. The record is tested first, so a player lacking both record and ticket is told
// to play the level.
void GoldDungeonInfoPanel::OnClickClear() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    const GoldDungeonData level = GoldDungeonObject::GetClearData(CurrentLevel);
    const double best = user.dungeonBestRecordList.empty() ? 0.0 : user.dungeonBestRecordList[0];
    if (best < level.baseHp) {
        ShowNotice("You can clear it after playing yourself.");
        return;
    }
    if (DungeonKind::Tickets(0) <= 0) {
        ShowNotice("You have no ticket");
        return;
    }
    // The table holds floats and the conversion drops the fraction: 1250.9 pays 1250. The same
    // whole numbers are credited and shown in the reward panel.
    const auto gold = static_cast<int64_t>(level.gold);
    const auto exp = static_cast<int64_t>(level.exp);
    ItemWatch::PaidBy(ItemRouteName(ItemRoute::DungeonMine), gold);
    if (Player* party = Player::Instance()) {
        party->UserGetGold(gold);
        party->UserGetExp(exp);
    }
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(0, -1, 0, 0, gold, false, std::nullopt),
                                  ItemObjectInfo(7, -1, 0, 0, exp, false, std::nullopt)});
    // Deducted before the save and before the ticket count is read again below, so both see the
    // remaining number.
    user.GetDungeonTicket(0, -1);
    DungeonKind::LogTicketUse(0);
    AdvanceGoldQuests();
    Data::SaveLocal();
    // The last ticket closes the pop-up and refreshes the hub's rows. With tickets left it stays
    // open for another sweep, and only the count and level details are redrawn, which keeps the
    // chosen level.
    if (DungeonKind::Tickets(0) <= 0) {
        SetVisiblePanel(0);
        if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->InitializePanel();
    } else {
        if (ticketText) ticketText->SetText(Formatter::Format("({0}/2)", {DungeonKind::Tickets(0)}));
        InitializeLevelInfo();
    }
}

void GoldDungeonInfoPanel::OnClickLevelControlButton(int num) {
    const int highest = Data::pbData.newUserInfo.goldDungeonMaxLevel;
    // std::clamp requires the upper bound not to be below the lower one, so the maximum is raised
    // to at least 1. At level 5 of 5 a step of 1 stays at 5, and at level 1 a step of -1 stays at
    // 1.
    CurrentLevel = std::clamp(CurrentLevel + num, 1, std::max(1, highest));
    InitializeLevelInfo();
}

// Leaves CurrentLevel alone, so the chosen level still stands after the help is read.
void GoldDungeonInfoPanel::OnClickHelp() {
    if (DungeonInfoPanel* help = DungeonInfoPanel::Get())
        help->SetDungeonInfoPanel(static_cast<int>(DungeonInfoPanel::DungeonType::Gold), true);
}
