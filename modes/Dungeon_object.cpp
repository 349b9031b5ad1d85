/*
 * Builds and runs one row of the dungeon tab. Update refills the row through IntializeObject, so
 * it follows tickets, the advertisement timer and the unlock state without being told of changes.
 * A tap opens the entry pop-up when a ticket is held; otherwise it plays an advertisement whose
 * reward, AdGrant, adds a ticket for the next tap to use. The index set in Create selects the
 * row's data throughout.
 */
#include "modes/Dungeon_object.h"

#include <string>

#include "backend/QuorFunnel.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "growth/GrowthUi.h"
#include "guide/UnlockPop.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/DungeonBuddyPop.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/DungeonKind.h"
#include "modes/Dungeon_panel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "modes/MysteryDungeonInfo.h"
#include "shop/ADManager.h"
#include "ui/AlarmRed.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PopupSortOrder = 50;
const char* const titles[DungeonKind::Count] = {"Mine Part-Time", "Boss Battle", "Mystery Dungeon",
                                                "Mate Rescue Dungeon"};
}  // namespace

// The index must be 0 to 3, as it reads the titles table without a check.
Dungeon_object& Dungeon_object::Create(GameObject& parent, int index) {
    using namespace GrowthUi;
    GameObject& root = Node("dungeon_object_" + std::to_string(index), parent, "Dungeon_panel.row");
    RectTransform& rect = RectTransform::Of(root);
    // Rows are stacked by the first layout value: with a step of 200, row 2 sits 400 lower than
    // row 0. Without that layout entry the offset is skipped.
    if (auto step = UiLayout::Values("Dungeon_panel.rowStep")) rect.anchoredPosition.y -= (*step)[0] * index;
    Dungeon_object& row = root.AddComponent<Dungeon_object>();
    // Set before any refresh, because the default row data, unlock state and counts are all looked
    // up by it.
    row.index = index;
    row.titleImage = &Picture("titleImage", root, "dungeon_title_" + std::to_string(index), "Dungeon_object.body");
    row.titleText = &Label("titleText", root, "Dungeon_object.title", titles[index]);
    row.ticketImage = &Picture("ticketImage", root, "dungeon_ticket_" + std::to_string(index), "Dungeon_object.ticket");
    row.ticketValueText = &Label("ticketValueText", root, "Dungeon_object.ticketValue");
    TapButton("helpButton", root, "help_button", "Dungeon_object.help", [self = ObjectRef<Dungeon_object>(&row)] {
        if (Dungeon_object* live = self.Get()) live->OnClickHelp();
    });
    Button& entry = TapButton("buttonImage", root, row.buttonSpriteList[0], "Dungeon_object.button",
                              [self = ObjectRef<Dungeon_object>(&row)] {
                                  if (Dungeon_object* live = self.Get()) live->OnClickButton();
                              });
    row.buttonImage = entry.GetComponent<Image>();
    row.buttonText = &Label("buttonText", entry.gameObject(), "Dungeon_object.buttonText");
    row.buttonAdImage =
        &Picture("buttonAdImage", entry.gameObject(), "ad_icon", "Dungeon_object.adIcon", false).gameObject();
    // The cover lies over the whole row and takes its taps.
    Image& cover = Picture("coverImage", root, "dungeon_lock_cover", "Dungeon_object.body");
    row.coverImage = &cover.gameObject();
    row.coverText = &Label("coverText", cover.gameObject(), "Dungeon_object.coverText");
    // Starts hidden; the first IntializeObject shows it again if the dungeon is still locked.
    cover.gameObject().SetActive(false);
    return row;
}

// The row uses this for the text alone and does not limit the tickets held: four tickets without
// the club show as (4/2).
int Dungeon_object::GetMaxTicket() {
    return Data::pbData.newUserInfo.isPuppyclub ? 3 : 2;
}

// An index without a table row counts as locked.
bool Dungeon_object::CheckSystemUnlocked() const {
    const DungeonKind* kind = DungeonKind::Of(index);
    return kind && UnlockPop::IsUnlock(kind->unlock);
}

void Dungeon_object::IntializeObject() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int tickets = DungeonKind::Tickets(index);
    if (Image* icon = ticketImage.Get()) icon->sprite = "dungeon_ticket_" + std::to_string(index);
    if (auto* text = ticketValueText.Get()) text->SetText(Formatter::Format("({0}/{1})", {tickets, GetMaxTicket()}));
    // The level is appended to the title already shown. This runs on every Update, so without the
    // search for "Lv." the text would grow by one more level each time.
    if (index == 0) {
        TextMeshPro_OutlineObject* title = titleText.Get();
        const std::string shown = title && title->text ? title->text->text : std::string();
        if (title && shown.find("Lv.") == std::string::npos)
            title->SetText(Formatter::Format("{0} Lv.{1}", {shown, user.goldDungeonMaxLevel}));
    }
    const DungeonKind* kind = DungeonKind::Of(index);
    int look = TicketLook;
    std::string label;
    if (tickets < 1) {
        if (GameObject* ad = buttonAdImage.Get()) ad->SetActive(true);
        const int entries = DungeonKind::AdEntries(index);
        // The remaining time is split into minutes and two-digit seconds: 125 gives 2:05. It
        // replaces the entry count while the wait lasts.
        if (kind && ADManager::IsAdTerm(kind->entryAd)) {
            const int64_t left = ADManager::GetAdTerm(kind->entryAd);
            label = Formatter::Format("{0}:{1:00}", {left / 60, left % 60});
        } else {
            label = " " + LanguageManager::TranslateSingleWord("AD Enter") + Formatter::Format("\n({0}/2)", {entries});
        }
        // The look follows the entries alone, so a row still counting down with one entry left
        // shows the advertisement look, not the empty one.
        look = entries >= 1 ? AdLook : EmptyLook;
    } else {
        if (GameObject* ad = buttonAdImage.Get()) ad->SetActive(false);
        label = LanguageManager::TranslateSingleWord("Enter");
    }
    if (Image* button = buttonImage.Get()) button->sprite = buttonSpriteList[static_cast<std::size_t>(look)];
    if (auto* text = buttonText.Get()) text->SetText(label);
    GameObject* cover = coverImage.Get();
    if (!cover) return;
    // Checked on every refresh, so the cover disappears by itself once the dungeon unlocks. The
    // stage text is written only while it is locked.
    if (!CheckSystemUnlocked()) {
        if (auto* text = coverText.Get(); text && kind)
            text->SetText(Formatter::Format(LanguageManager::TranslateSingleWord("Open after\nSTAGE {0}"),
                                            {UnlockPop::GetOpenStageString(kind->unlock)}));
        cover->SetActive(true);
    } else {
        cover->SetActive(false);
    }
}

// Refilling here is what keeps the countdown on the button moving.
void Dungeon_object::Update() {
    IntializeObject();
}

void Dungeon_object::OnClickButton() {
    GrowthUi::PlayButton(buttonImage.Get() ? &buttonImage->gameObject() : nullptr);
    // The alarm flag is cleared by the tap itself, before it is known whether the player can
    // enter.
    if (index >= 0 && index < static_cast<int>(AlarmRed::dungeonBools.size()))
        AlarmRed::dungeonBools[static_cast<std::size_t>(index)] = false;
    Dungeon_panel* hub = Dungeon_panel::Instance();
    if (DungeonKind::Tickets(index) > 0) {
        switch (index) {
            case 0:
                if (hub) hub->currentDungeonIndex = 0;
                if (GoldDungeonInfoPanel* gold = GoldDungeonInfoPanel::Get()) gold->SetVisiblePanel(1);
                break;
            case 1:
                if (hub) hub->currentDungeonIndex = 1;
                if (BossDungeonInfoPanel* boss = BossDungeonInfoPanel::Get()) boss->SetVisiblePanel(1);
                break;
            case 2:
                if (hub) hub->currentDungeonIndex = 2;
                if (MysteryDungeonInfo* mystery = MysteryDungeonInfo::Get()) {
                    mystery->Show(PopupSortOrder);
                    mystery->InitializePanel();
                }
                break;
            case 3:
                if (DungeonBuddyPop* pop = DungeonBuddyPop::Instance()) pop->Show(DungeonBuddyPop::SortOrder);
                break;
            default:
                break;
        }
        // Returns even when the entry pop-up could not be found, so no advertisement plays while a
        // ticket is held.
        return;
    }
    // Neither way in is left, so a notice is shown and no advertisement starts.
    if (DungeonKind::AdEntries(index) <= 0) {
        UIManager* root = UIManager::Instance();
        if (Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr)
            box->SetVisiblePanel(1, "You have no ticket and ad count", "Notice");
        return;
    }
    const DungeonKind* kind = DungeonKind::Of(index);
    if (!kind) return;
    // Assigned before ShowAd so that the reward is in place when the advertisement ends. It is one
    // static slot, so the assignment replaces any earlier action; the reference lets the row
    // disappear in the meantime.
    ADManager::rewardAction = [self = ObjectRef<Dungeon_object>(this)] {
        if (Dungeon_object* live = self.Get()) live->AdGrant();
    };
    ADManager::ShowAd(kind->entryAd);
}

// Trades one entry for one ticket: 0 tickets and 2 entries become 1 and 1. Unlike AdRetryGrant it
// does not start the run.
void Dungeon_object::AdGrant() {
    const DungeonKind* kind = DungeonKind::Of(index);
    if (!kind) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->currentDungeonIndex = index;
    // Only the upper bound needs a test, because Of has already turned away negative indices.
    if (index < static_cast<int>(user.adDungeonCountList.size()))
        user.adDungeonCountList[static_cast<std::size_t>(index)] -= 1;
    user.GetDungeonTicket(index, 1);
    DungeonKind::LogTicketGain(index);
    // Refreshed after both counts have changed, so the button switches to its ticket look at once.
    IntializeObject();
    AdLog();
    // The wait belongs to the entry advertisement; the retry one has its own kind and is not held
    // back by it.
    ADManager::SetAdTerm(kind->entryAd, AdTermSeconds);
}

// The name is put together from the table row: index 1 gives AD_DungeonBoss. Nothing is logged
// when advertisements are removed or the funnel is missing.
void Dungeon_object::AdLog() const {
    if (ADManager::IsRemoveAd() || !QuorFunnel::inst()) return;
    const DungeonKind* kind = DungeonKind::Of(index);
    QuorFunnel::LogAD(std::string("AD_Dungeon") + (kind ? kind->adNameEnding : "None"));
}

// The row index doubles as the help page number, so the two orders must agree.
void Dungeon_object::OnClickHelp() {
    if (DungeonInfoPanel* help = DungeonInfoPanel::Get()) help->SetDungeonInfoPanel(index, true);
}
