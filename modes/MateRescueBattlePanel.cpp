/*
 * Builds the battle HUD of a mate rescue and carries out its endings. InitializePanel takes the
 * chosen mate from DungeonBuddyPop, and mateIndex then steers the relationship display, the
 * rewards and the log lines until the next run. InitializeGameClear raises the saved relationship,
 * pays for the new level and spends a ticket, while InitializeGameOver only shows the failure. The
 * two click handlers for leaving switch the game mode back, hide the HUD and return to the dungeon
 * screens. Progress lives in Data::pbData and is saved at each ending.
 */
#include "modes/MateRescueBattlePanel.h"

#include <algorithm>
#include <optional>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "battle/MonsterLifeBarObject.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/ItemRoute.h"
#include "data/ItemWatch.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "guide/DialogueManager.h"
#include "modes/ClearDungeonPanel.h"
#include "modes/DungeonBuddyPop.h"
#include "modes/DungeonEnds.h"
#include "modes/DungeonFailPanel.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/Dungeon_panel.h"
#include "modes/MateRescueDungeonObject.h"
#include "modes/MateRescueIllustPanel.h"
#include "modes/MateRewardObject.h"
#include "ui/Bottom_panel.h"
#include "ui/ItemSprites.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

using GrowthUi::Label;
using GrowthUi::Picture;
using GrowthUi::TapButton;

namespace {
// The initializer runs at program start and enters the template under its name; nothing reads the
// variable itself. Instance looks the panel up by the same string, so the two must match.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register("mateRescueBattlePanel", MateRescueBattlePanel::Template);

constexpr int RewardRows = 10;
constexpr int StartMissionMateBest = 24;
// The value of the "Language" preference that selects the "T" skin of the game-over animation;
// other values get "E".
constexpr int TraditionalChinese = 41;

// Switches a game object directly and a component through the object it sits on. Empty references
// are skipped, so callers need no check. The choice is made at compile time, because the branch
// that doesn't fit the type need not compile.
template <typename T>
void Shown(const ObjectRef<T>& ref, bool shown) {
    if (T* object = ref.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            object->SetActive(shown);
        } else {
            object->gameObject().SetActive(shown);
        }
    }
}

std::string Number(int64_t value) {
    return Formatter::FormatNumber(value, "N0");
}

// Slot 3 is the same number as DungeonIndex, which the clear uses to spend the ticket. A list too
// short to have that slot counts as no tickets.
int JailTickets() {
    const auto& tickets = Data::pbData.newUserInfo.dungeonTicketList;
    return tickets.size() > 3 ? tickets[3] : 0;
}

// Gives nullptr for a position outside the list or without a DBManager, so callers must test the
// result. The pointer leads into the manager's own list and must not be kept across a change of
// that list.
const MateData* MateAt(int position) {
    const DBManager* db = DBManager::Instance();
    if (!db || position < 0 || position >= static_cast<int>(db->mateDataList.size())) return nullptr;
    return &db->mateDataList[static_cast<std::size_t>(position)];
}

// The routine is started on the GameManager and not on this panel, which may be hidden while it
// runs. Without a manager the routine is dropped.
void RunOnManager(Routine routine) {
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(std::move(routine));
}
}  // namespace

void MateRescueBattlePanel::Template(GameObject& root) {
    MateRescueBattlePanel& panel = root.AddComponent<MateRescueBattlePanel>();
    UiLayout::Stretch(panel.rectTransform());
    panel.type = PopupType::None;
    panel.isCanBack = false;
    GameObject& body = GrowthUi::Node("panel", root, "MateRescueBattlePanel.panel");
    panel.panelRect = &RectTransform::Of(body);
    panel.titleText = &Label("titleText", body, "MateRescueBattlePanel.title");
    panel.timerImage = &Picture("timerImage", body, "timer_icon", "MateRescueBattlePanel.timerImage", false);
    panel.timerText = &Label("timerText", body, "MateRescueBattlePanel.timerText");
    GameObject& bar = GameObject::Instantiate(MonsterLifeBarObject::Template, &body);
    bar.name = "lifeBar";
    UiLayout::Place(RectTransform::Of(bar), "MateRescueBattlePanel.lifeBar");
    panel.lifeBar = bar.GetComponent<MonsterLifeBarObject>();
    panel.relationShipExpImage =
        &Picture("relationShipExpImage", body, "relationship_fill", "MateRescueBattlePanel.relationImage", false);
    panel.relationShipExpImage->fillMethod = Image::FillMethod::Horizontal;
    panel.relationShipExpText = &Label("relationShipExpText", body, "MateRescueBattlePanel.relationText");
    panel.relationshipBar.Build(body, "MateRescueBattlePanel");
    GameObject& rewards = GrowthUi::Node("rewards", body, "MateRescueBattlePanel.rewards");
    // The column is drawn smaller than it is laid out, so its long ability lines stay on the screen.
    if (auto scale = UiLayout::Values("MateRescueBattlePanel.rewardsScale"); scale && scale->size() == 1)
        RectTransform::Of(rewards).localScale = {scale->front(), scale->front(), 1.0f};
    // InitializePanel later pairs row i with entry i of the reward table, so the order of creation
    // matters.
    for (int i = 0; i < RewardRows; ++i) panel.mateRewardObjects.emplace_back(&MateRewardObject::Create(rewards, i));
    GameObject& reward = GrowthUi::Node("mateReward", body, "MateRescueBattlePanel.mateReward");
    panel.mateReward = &reward;
    // Mate 0 is only the first picture; InitializePanel puts in the chosen mate.
    panel.mateRewardImage =
        &Picture("mateRewardImage", reward, ItemSprites::Mate(0), "MateRescueBattlePanel.mateImage", false);
    GameObject& skel = GameObject::Create("mateSkel", &reward);
    panel.mateSkel = &skel.AddComponent<SkeletonAnimator>();
    panel.mateSkel->SetSkeletonData("mate");
    // The button handlers keep this reference instead of a plain pointer and test it before each
    // call.
    ObjectRef<MateRescueBattlePanel> self = &panel;
    panel.exitButton = &TapButton("exitButton", body, "exit_button", "MateRescueBattlePanel.exitButton", [self] {
        if (self) self->SetVisibleExitPanel(1);
    });
    GameObject& over = GrowthUi::Node("gameOverPanel", body, "MateRescueBattlePanel.gameOverPanel");
    panel.gameOverPanel = &over;
    GameObject& spine = GameObject::Create("gameOverSpine", &over);
    panel.gameOverSpine = &spine.AddComponent<SkeletonAnimator>();
    panel.gameOverSpine->SetSkeletonData("dungeon_game_over");
    panel.gameOverButton =
        &TapButton("gameOverButton", over, "confirm_button", "MateRescueBattlePanel.gameOverButton", [self] {
            if (self) self->OnClickGameOverDungeon();
        });
    // The exit question hangs on the root and not on the body, so the height that Update sets on
    // the body's rectangle is not set on it.
    GameObject& exit = GrowthUi::Node("exitPanel", root, "MateRescueBattlePanel.exitPanel");
    exit.AddComponent<Image>().sprite = "dim";
    panel.exitPanel = &exit;
    GameObject& exitMain = Picture("exitMainPanel", exit, "popup_box", "MateRescueBattlePanel.exitMain").gameObject();
    panel.exitMainPanel = &exitMain;
    Label("exitQuestion", exitMain, "MateRescueBattlePanel.exitQuestion", "Leave the rescue?");
    panel.exitPanelButton =
        &TapButton("exitPanelButton", exitMain, "exit_button", "MateRescueBattlePanel.exitPanelButton", [self] {
            if (self) self->OnClickExitDungeon();
        });
    Label("label", panel.exitPanelButton->gameObject(), "MateRescue.fill", "Leave");
    panel.exitPanelCloseButton =
        &TapButton("exitPanelCloseButton", exitMain, "close_button", "MateRescueBattlePanel.exitPanelClose", [self] {
            if (self) self->SetVisibleExitPanel(0);
        });
    exit.SetActive(false);
    panel.titleText->SetText("Buddy Dungeon");
    root.SetActive(false);
}

MateRescueBattlePanel* MateRescueBattlePanel::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<MateRescueBattlePanel>("mateRescueBattlePanel") : nullptr;
}

std::string MateRescueBattlePanel::GetAbilityName(int personality) {
    return MateRewardObject::GetAbilityName(personality);
}

// A position without a mate record reads as 0, the same as a mate who has not been rescued yet.
int MateRescueBattlePanel::RelationshipLevel() const {
    const auto& mates = Data::pbData.userMateList;
    if (mateIndex < 0 || mateIndex >= static_cast<int>(mates.size())) return 0;
    return mates[static_cast<std::size_t>(mateIndex)].relationShipLevel;
}

// Only 1 opens the HUD; any other value closes it. Closing also puts away the exit question and
// the clear panel, so neither is still up when the HUD next opens.
void MateRescueBattlePanel::SetVisiablePanel(int toggle) {
    if (toggle == 1) {
        Show(SortOrder);
        InitializePanel();
        return;
    }
    SetVisibleExitPanel(0);
    ClearDungeonPanel::SetVisible(false);
    Hide();
}

void MateRescueBattlePanel::InitializePanel() {
    IsIllustPlay = false;
    // Lets the coming run pay its reward. Without this reset a second run on the same HUD would
    // grant nothing.
    clearGranted = false;
    Shown(gameOverButton, false);
    const DungeonBuddyPop* pop = DungeonBuddyPop::Instance();
    // The mate must be chosen before the lines below, since RelationshipLevel and MateAt both go
    // by mateIndex. Without the pop-up both positions fall back to 0.
    mateIndex = pop ? pop->unitIndex : 0;
    puppyIndex = pop ? pop->puppyidx : 0;
    const DBManager* db = DBManager::Instance();
    const MateData* mate = MateAt(mateIndex);
    matePersonalityIndex = mate ? mate->personality : 0;
    if (Image* image = mateRewardImage.Get()) image->sprite = ItemSprites::Mate(mateIndex);
    // Relationship 0 means this mate has not been rescued yet, so the dialogue opens first.
    if (RelationshipLevel() == 0) {
        if (UIManager* ui = UIManager::Instance()) {
            if (GameObject* dialogue = ui->dialoguePanel.Get()) dialogue->SetActive(true);
        }
        // DialogueManager gets table ids while the panel works with list positions, hence the
        // conversion back. Both ids are set before the routines are started.
        DialogueManager::mateidx = db ? db->GetReverseConvertUnitIndex(mateIndex) : mateIndex;
        DialogueManager::puppyidx = db ? db->GetReverseConvertUnitIndex(puppyIndex) : puppyIndex;
        RunOnManager(DialogueManager::ChangeSkel());
        RunOnManager(DialogueManager::StartDialogue());
    }
    if (SkeletonAnimator* skel = mateSkel.Get()) {
        // Personalities 0 to 2 map to the skins "1" to "3"; any other value leaves the skin as it
        // is.
        if (matePersonalityIndex >= 0 && matePersonalityIndex <= 2)
            skel->skin = std::to_string(matePersonalityIndex + 1);
    }
    if (db) {
        // Stops at the shorter of the two lists, so a short table leaves the remaining rows as
        // they were.
        for (std::size_t i = 0; i < mateRewardObjects.size() && i < db->mateDungeonRewardDataList.size(); ++i) {
            if (MateRewardObject* row = mateRewardObjects[i].Get())
                row->InitializeObject(db->mateDungeonRewardDataList[i]);
        }
    }
    // Shows the full time at first. UpdateBattlePanel, called at the end, replaces it with the
    // running time if the rescue object already exists.
    if (TextMeshPro_OutlineObject* timer = timerText.Get())
        timer->SetText(Formatter::Format("{0:0.00}", {MateRescueDungeonObject::MATE_DUNGEON_TIMER}));
    Shown(mateReward, false);
    Shown(gameOverPanel, false);
    Shown(exitButton, true);
    ClearDungeonPanel::SetVisible(false);
    UpdateBattlePanel();
}

// Toggle 1 opens the question and any other value closes it; the scale is reset and the button
// effect played only on opening.
void MateRescueBattlePanel::SetVisibleExitPanel(int toggle) {
    GameObject* exit = exitPanel.Get();
    if (!exit) return;
    exit->SetActive(toggle == 1);
    if (toggle == 1 && exitMainPanel) {
        RectTransform::Of(*exitMainPanel).localScale = {1.0f, 1.0f, 1.0f};
        GrowthUi::PlayButton(exitMainPanel.Get());
    }
}

void MateRescueBattlePanel::UpdateBattlePanel() {
    const GameManager* manager = GameManager::Instance();
    const MateRescueDungeonObject* enemy = manager ? manager->mateRescueDungeon.Get() : nullptr;
    // The countdown may slip below zero in its last frame, so -0.01 is shown as 0.00.
    if (TextMeshPro_OutlineObject* timer = timerText.Get(); timer && enemy)
        timer->SetText(Formatter::Format("{0:0.00}", {std::max(enemy->currentTime, 0.0f)}));
    const int level = RelationshipLevel();
    if (TextMeshPro_OutlineObject* text = relationShipExpText.Get()) text->SetText(RelationshipBar::Percent(level));
    // Ten levels fill the bar, so level 3 gives 0.3.
    if (Image* fill = relationShipExpImage.Get()) fill->SetFillAmount(static_cast<float>(level) / 10.0f);
    relationshipBar.Draw(level);
}

// Grants the reward of a won rescue. The level is raised first, and the new level then decides the
// kind of reward: the mate at 1, an ability at 5 and 10, gold or diamonds at the other levels up
// to 9.
void MateRescueBattlePanel::InitializeGameClear() {
    if (GameObject* exit = exitPanel.Get(); exit && exit->activeSelf()) exit->SetActive(false);
    // The reward pop-up is opened by a coroutine and may not be up yet at a second call, so the
    // flag is tested along with it.
    if (const DungeonRewardPanel* shown = DungeonRewardPanel::Get();
        (shown && shown->gameObject().activeSelf()) || clearGranted)
        return;
    clearGranted = true;
    SetVisibleExitPanel(0);
    Shown(exitButton, false);
    std::vector<ItemObjectInfo> rewards;
    std::string info;
    auto& mates = Data::pbData.userMateList;
    // The flag is already set here, so a missing mate record is logged once for the run, and
    // neither reward nor ticket changes.
    if (mateIndex < 0 || mateIndex >= static_cast<int>(mates.size())) {
        Debug::LogError("mate rescue: no mate record at " + std::to_string(mateIndex));
        return;
    }
    UserMateData& record = mates[static_cast<std::size_t>(mateIndex)];
    record.relationShipLevel += 1;
    const int level = record.relationShipLevel;
    const MateData* mate = MateAt(mateIndex);
    const DBManager* db = DBManager::Instance();
    const int grade = mate ? mate->gradeIndex : 0;
    const int mateId = db ? db->GetReverseConvertUnitIndex(mateIndex) : mateIndex;
    const auto* table = db ? &db->mateDungeonRewardDataList : nullptr;
    // Looks up a reward row and gives nullptr when the table is absent or the index lies outside
    // it.
    auto entry = [table](int i) -> const MateDungeonRewardData* {
        return table && i >= 0 && i < static_cast<int>(table->size()) ? &(*table)[static_cast<std::size_t>(i)]
                                                                      : nullptr;
    };
    int64_t gold = 0;
    int64_t diamond = 0;
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (level == 1) {
        // A mate that already has a level keeps it; only one at 0 is lifted to 1.
        if (record.level == 0) record.level = 1;
        record.exp += 1;
        // Reward cells and item logs name a unit by its table id.
        rewards.emplace_back(3, -1, grade, mateId, 1, true, std::nullopt);
        QuorServer::GetItemLog(ItemInfoType::Mate, 1, ItemRoute::DungeonJail, std::to_string(mateId));
    } else if (level == 5 || level == 10) {
        // Rows count from 0 and levels from 1. Going from 4 to 5 reads row 4, whose ability text
        // is handed to the reward pop-up in place of a payment.
        const MateDungeonRewardData* row = entry(level - 1);
        if (row && mate) info = MateRewardObject::AbilityText(*row, *mate, true);
        if (level == 10) {
            Shown(mateReward, true);
            // Remembered until the player leaves the ending, when OnClickGameOverDungeon opens the
            // illustration.
            IsIllustPlay = true;
            if (StartMissionPop* missions = StartMissionPop::inst())
                missions->AddMissionProgress(StartMissionMateBest, 1);
        }
    } else if (level >= 2 && level <= 9) {
        const MateDungeonRewardData* row = entry(level - 1);
        int64_t amount = 0;
        // An amount that can't be read pays nothing, and so does a reward type other than 0 or 1.
        // The level gained stays in either case.
        if (row && MateRewardObject::ReadAmount(row->rewardValue, amount)) {
            const int64_t paid = MateRewardObject::GradeReward(amount, row->gradePer, grade);
            if (row->rewardType == 0) {
                gold = paid;
                ItemWatch::PaidBy(ItemRouteName(ItemRoute::DungeonJail), paid);
                user.GetGold(paid);
            } else if (row->rewardType == 1) {
                diamond = paid;
                user.GetDiamond(paid);
                QuorServer::GetItemLog(ItemInfoType::Meat, paid, ItemRoute::DungeonJail, std::nullopt);
            }
        }
        if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    }
    // The ticket is spent only here, on a clear. It comes before the save and the report, so both
    // hold the reduced count.
    user.GetDungeonTicket(DungeonIndex, -1);
    // The count is taken now because the list is moved into the pop-up's routine below and can't
    // be relied on afterwards.
    const std::size_t items = rewards.size();
    if (DungeonRewardPanel* panel = DungeonRewardPanel::Get())
        RunOnManager(
            panel->InitializePanel(DungeonRewardPanel::DungeonType::Buddy, gold, diamond, std::move(rewards), info));
    // Only a 0 becomes 1; an entry that already has another value is left alone.
    if (user.packagePopList.size() > 3 && user.packagePopList[3] == 0) user.packagePopList[3] = 1;
    // Saved after the relationship, the pay, the ticket and the package entry have changed, so one
    // save covers them all.
    Data::SaveLocal();
    Report("mate rescue clear: " + (mate ? mate->mateNameEng : std::string("mate")) + " relationship " +
           std::to_string(level) + ", gold " + Number(gold) + ", meat " + Number(diamond) +
           (items > 0 ? ", mate joined" : "") + ", jail tickets left " + std::to_string(JailTickets()));
}

// Shows the failure without touching the relationship or the tickets. The panel's own confirm
// button stays hidden, and DungeonFailPanel is opened over the GameManager.
void MateRescueBattlePanel::InitializeGameOver() {
    SetVisibleExitPanel(0);
    Shown(exitButton, false);
    Shown(gameOverPanel, true);
    if (SkeletonAnimator* spine = gameOverSpine.Get()) {
        // The old tracks are cleared and the skin is chosen before the animation starts, so a
        // second failure plays from the beginning in the current language.
        spine->ClearTracks();
        spine->skin = PlayerPrefs::Instance().GetInt("Language") == TraditionalChinese ? "T" : "E";
        spine->SetAnimation(0, "idle", false);
    }
    Shown(gameOverButton, false);
    Data::SaveLocal();
    if (DungeonFailPanel* panel = DungeonFailPanel::Get())
        RunOnManager(panel->InitializePanel(DungeonRewardPanel::DungeonType::Buddy));
    const MateData* mate = MateAt(mateIndex);
    Report("mate rescue failed: " + (mate ? mate->mateNameEng : std::string("mate")) + " relationship " +
           std::to_string(RelationshipLevel()) + ", jail tickets left " + std::to_string(JailTickets()));
}

// Adds the line to the list shared in DungeonEnds as well as to the log; earlier lines are kept.
void MateRescueBattlePanel::Report(const std::string& line) {
    DungeonEnds::lines.push_back(line);
    Debug::Log(line);
}

void MateRescueBattlePanel::OnClickExitDungeon() {
    // Ignores the click when the dungeon hub stands on another dungeon. Without a hub the exit
    // goes on.
    if (const Dungeon_panel* hub = Dungeon_panel::Instance(); hub && hub->currentDungeonIndex != DungeonIndex) return;
    GrowthUi::PlayButton(exitButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    QuorServer::GetItemLog(ItemInfoType::JailTicket, 1, ItemRoute::DungeonJail, std::nullopt);
    Shown(mateReward, false);
    Data::SaveLocal();
    if (QuorFunnel::inst()) {
        // The mate may be missing from the table; the funnel entry is still sent, with an empty
        // name.
        const MateData* mate = MateAt(mateIndex);
        QuorFunnel::LogDungeon("MateDungeon", false, Data::pbData.newUserInfo.userLevel,
                               mate ? mate->NameTranslate() : std::string());
    }
    Report("mate rescue left, jail tickets left " + std::to_string(JailTickets()));
    SetVisiablePanel(0);
    UIManager* ui = UIManager::Instance();
    if (ui) ui->OnClickDungeonPanel();
    if (Bottom_panel* bottom = ui ? ui->bottom_panel() : nullptr) bottom->On_button_setting(4);
    // Brings the mate choice back whatever the number of tickets, unlike OnClickGameOverDungeon,
    // which asks for at least one.
    if (DungeonBuddyPop* pop = DungeonBuddyPop::Instance()) pop->Show(SortOrder);
}

// Leaves the ending and goes back to the dungeon screens. The mate choice opens again only if a
// ticket is left for another try.
void MateRescueBattlePanel::OnClickGameOverDungeon() {
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    if (JailTickets() > 0) {
        if (DungeonBuddyPop* pop = DungeonBuddyPop::Instance()) pop->Show(SortOrder);
    }
    if (IsIllustPlay) {
        // Cleared before the illustration opens, so it is shown once for each time level 10 is
        // reached.
        IsIllustPlay = false;
        if (MateRescueIllustPanel* illust = MateRescueIllustPanel::Instance()) {
            illust->InitializePanel(mateIndex);
            illust->SetSortOrder();
        }
    }
    GrowthUi::PlayButton(gameOverButton.Get());
    SetVisiablePanel(0);
    UIManager* ui = UIManager::Instance();
    if (Bottom_panel* bottom = ui ? ui->bottom_panel() : nullptr) bottom->On_button_setting(4);
    if (ui) ui->OnClickDungeonPanel();
}

void MateRescueBattlePanel::Update() {
    // The HUD keeps half the canvas height, whatever the screen.
    const MainCanvasRef* canvas = MainCanvasRef::instance();
    const RectTransform* full = canvas ? canvas->canvasRect.Get() : nullptr;
    // Set anew each frame, so a change of the canvas size is followed at once: a canvas 1920 high
    // gives 960.
    if (RectTransform* rect = panelRect.Get(); rect && full) rect->sizeDelta.y = full->rect().height / 2;
}
