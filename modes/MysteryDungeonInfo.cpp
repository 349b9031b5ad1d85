/*
 * Offers the mystery dungeon for entry and shows the user's tickets, best stage and pieces.
 * Template builds the popup for the registry, and InitializePanel fills it from the saved user
 * data, so it must run again whenever those numbers may have changed. OnClickStart checks for a
 * ticket, switches the game mode and hands over to MysteryDungeonBattlePanel. The ticket is taken
 * when that panel pays the run, not on start.
 */
#include "modes/MysteryDungeonInfo.h"

#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/DungeonKind.h"
#include "modes/Dungeon_panel.h"
#include "modes/MysteryDungeonBattlePanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "mysteryDungeonInfo";
constexpr int PopupSortOrder = 50;
constexpr int MysteryIndex = 2;

// The initializer registers the template before the program's main code runs, which lets Get()
// build the popup by name.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, MysteryDungeonInfo::Template);
}  // namespace

// Null without a registry, so callers check the result.
MysteryDungeonInfo* MysteryDungeonInfo::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<MysteryDungeonInfo>(PopupName) : nullptr;
}

void MysteryDungeonInfo::Template(GameObject& root) {
    using namespace GrowthUi;
    MysteryDungeonInfo& pop = root.AddComponent<MysteryDungeonInfo>();
    UiLayout::Stretch(pop.rectTransform());
    const ObjectRef<MysteryDungeonInfo> self(&pop);
    // Shared by the tap area behind the panel and the close button. It holds an ObjectRef, so a
    // tap after the popup is destroyed does nothing.
    const auto Close = [self] {
        if (MysteryDungeonInfo* live = self.Get()) live->SetVisiblePanel(0);
    };
    TapButton("mainCloseButton", root, "empty_back", "DungeonEntry.back", Close);
    GameObject& panel = Picture("panel", root, "popup_box", "DungeonEntry.panel").gameObject();
    Label("title", panel, "DungeonEntry.title", "Mystery Dungeon");
    pop.ticketText = &Label("ticketText", panel, "DungeonEntry.ticket");
    pop.bestRecordText = &Label("bestRecordText", panel, "DungeonEntry.best");
    pop.mysteryPeiceValueText = &Label("mysteryPeiceValueText", panel, "MysteryEntry.pieces");
    pop.pieceHelpButton = &TapButton("pieceHelpButton", panel, "help_button", "MysteryEntry.pieceHelp", [self] {
        if (MysteryDungeonInfo* live = self.Get()) live->OnClickHelpMysteryPiece();
    });
    GameObject& pieceInfo =
        Picture("mysteryPieceInfoImage", panel, "speech_box", "MysteryEntry.pieceInfo", false).gameObject();
    Label("text", pieceInfo, "MysteryEntry.pieceInfoText", "Mystery pieces come from every hit in the dungeon.");
    pop.mysteryPieceInfoImage = &pieceInfo;
    pop.helpButton = &TapButton("helpButton", panel, "help_button", "DungeonEntry.help", [self] {
        if (MysteryDungeonInfo* live = self.Get()) live->OnClickHelp();
    });
    TapButton("closeButton", panel, "close_button", "DungeonEntry.close", Close);
    // The sweep button only shows whether a sweep would be open; the mystery dungeon has none.
    pop.clearButton = &Picture("clearButton", panel, pop.buttonImageList[1], "DungeonEntry.clear")
                           .gameObject()
                           .AddComponent<Button>();
    pop.clearText = &Label("clearText", pop.clearButton->gameObject(), "DungeonEntry.buttonLabel", "Sweep");
    pop.startButton = &TapButton("startButton", panel, "dungeon_pop_button_0", "DungeonEntry.start", [self] {
        if (MysteryDungeonInfo* live = self.Get()) live->OnClickStart();
    });
    Label("label", pop.startButton->gameObject(), "DungeonEntry.buttonLabel", "Start");
    root.SetActive(false);
}

// The speech box is built active and may have been left open, so it is hidden whenever the popup
// is enabled.
void MysteryDungeonInfo::OnEnable() {
    if (GameObject* info = mysteryPieceInfoImage.Get()) info->SetActive(false);
}

// Showing always refreshes the numbers. Any toggle other than 1 hides the popup, and only if it is
// currently shown.
void MysteryDungeonInfo::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        Show(PopupSortOrder);
        InitializePanel();
    } else if (state == PopupState::Show) {
        Hide();
    }
}

void MysteryDungeonInfo::InitializePanel() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Entry 2 is the record that InitializeGameOver of the battle panel writes. A shorter list
    // means no run has been recorded, shown as 0.
    const double best = user.dungeonBestRecordList.size() > 2 ? user.dungeonBestRecordList[2] : 0.0;
    const int tickets = DungeonKind::Tickets(MysteryIndex);
    // The 2 is fixed text and does not limit the count: one ticket reads "(1/2)".
    if (ticketText) ticketText->SetText(Formatter::Format("({0}/2)", {tickets}));
    if (bestRecordText) bestRecordText->SetText(Formatter::Format("Stage - {0}", {best}));
    if (mysteryPeiceValueText) mysteryPeiceValueText->SetText(Formatter::Format("{0:N0}", {user.mysteryPiece}));
    // Picture 0 needs both a record and a ticket. A best stage of 12 with no tickets gives picture
    // 1.
    if (Image* look = clearButton ? clearButton->GetComponent<Image>() : nullptr)
        look->sprite = buttonImageList[best > 0 && tickets >= 1 ? 0 : 1];
}

// The ticket check comes first, so without one only a notice appears and the popup stays open.
// Otherwise the popup closes and game mode 4 begins; both ways out of the battle panel return to
// mode 0.
void MysteryDungeonInfo::OnClickStart() {
    if (DungeonKind::Tickets(MysteryIndex) <= 0) {
        if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice("You have no ticket");
        return;
    }
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    SetVisiblePanel(0);
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(4);
    if (MysteryDungeonBattlePanel* hud = MysteryDungeonBattlePanel::inst()) {
        // Show alone would keep the last run's numbers; InitializePanel resets them.
        hud->Show(PopupSortOrder);
        hud->InitializePanel();
    }
    if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->currentDungeonIndex = MysteryIndex;
    DungeonKind::LogTicketUse(MysteryIndex);
}

void MysteryDungeonInfo::OnClickHelp() {
    if (DungeonInfoPanel* help = DungeonInfoPanel::Get())
        help->SetDungeonInfoPanel(static_cast<int>(DungeonInfoPanel::DungeonType::Mystery), true);
}

// Each tap flips the speech box. The button can be tapped only while the popup is active, so
// activeInHierarchy here matches the box's own state.
void MysteryDungeonInfo::OnClickHelpMysteryPiece() {
    if (GameObject* info = mysteryPieceInfoImage.Get()) info->SetActive(!info->activeInHierarchy());
}
