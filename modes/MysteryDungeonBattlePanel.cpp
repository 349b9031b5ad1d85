/*
 * Runs one climb of the mystery dungeon, from reset to payout. InitializePanel starts a run;
 * UpdateStageLevel and the two jump methods raise stageLevel, pass it to the GameManager and
 * collect puppies in itemObjectInfoList. Nothing collected reaches the user's data until
 * InitializeGameOver pays it, saves and opens the reward panel. OnClickExitDungeon leaves without
 * that payout. The level and counter labels change only through UpdateBattlePanel, so it has to
 * follow a change of those numbers.
 */
#include "modes/MysteryDungeonBattlePanel.h"

#include <algorithm>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/RandomPicker.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/DungeonBattleHud.h"
#include "modes/DungeonEnds.h"
#include "modes/DungeonKind.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/DungeonRoutes.h"
#include "modes/MysteryDungeonInfo.h"
#include "modes/RewardCellList.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "mysteryDungeonBattlePanel";
constexpr int PopupSortOrder = 50;
constexpr int MysteryIndex = 2;
constexpr int LevelsPerPuppy = 5;

// Runs during static initialization, so the name is known to the registry before inst() asks for
// it. The bool exists only to carry the call.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, MysteryDungeonBattlePanel::Template);

void LogDungeon(bool isWin, int stageLevel) {
    if (QuorFunnel::inst())
        QuorFunnel::LogDungeon("MysteryDungeon", isWin, Data::pbData.newUserInfo.userLevel, std::to_string(stageLevel));
}
}  // namespace

// Prefers the panel attached last, as recorded by OnAttach, and otherwise asks the registry by
// name. Returns null when there is no registry, so callers must check.
MysteryDungeonBattlePanel* MysteryDungeonBattlePanel::inst() {
    if (MysteryDungeonBattlePanel* live = instance.Get()) return live;
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<MysteryDungeonBattlePanel>(PopupName) : nullptr;
}

void MysteryDungeonBattlePanel::OnAttach() {
    Popups::OnAttach();
    instance = this;
}

// Builds the object tree once and leaves the root inactive. The background and the level-up effect
// are two animators on the same skeleton data, so PlayClear can play one animation on both while
// only the background returns to idle.
void MysteryDungeonBattlePanel::Template(GameObject& root) {
    using namespace GrowthUi;
    MysteryDungeonBattlePanel& hud = DungeonBattleHud::AddHud<MysteryDungeonBattlePanel>(root);
    GameObject& level = Node("stageLevel", root, "MysteryHud.stage");
    SkeletonAnimator& background = GameObject::Create("background", &level).AddComponent<SkeletonAnimator>();
    background.SetSkeletonData("mystery_stage_level");
    hud.stageLevelBackgroundSpine = &background;
    SkeletonAnimator& levelUp = GameObject::Create("levelUp", &level).AddComponent<SkeletonAnimator>();
    levelUp.SetSkeletonData("mystery_stage_level");
    hud.stageLevelUpSpine = &levelUp;
    hud.stageLevelText = &Label("stageLevelText", level, "MysteryHud.stageText");
    hud.stageLevelGageCoverImage = &Picture("gauge", root, "mystery_gauge", "MysteryHud.gauge", false);
    // UpdateBattlePanel drives this image by its fill amount, which needs the filled type.
    hud.stageLevelGageCoverImage->type = Image::Type::Filled;
    hud.stageLevelGageCoverImage->fillMethod = Image::FillMethod::Horizontal;
    Picture("countIcon", root, "monster_icon", "DungeonHud.expIcon", false);
    hud.totalMonsterCountText = &Label("totalMonsterCountText", root, "DungeonHud.exp");
    Picture("pieceIcon", root, "reward_mystery_piece", "DungeonHud.goldIcon", false);
    hud.totalMysteryPieceCountText = &Label("totalMysteryPieceCountText", root, "DungeonHud.gold");
    hud.parent = &Node("rewards", root, "DungeonHud.drops");
    DungeonBattleHud::BuildExitButton(hud, root);
    // The mystery HUD has no end panel: its banner stands on the HUD itself.
    SkeletonAnimator& banner = DungeonBattleHud::AddEndBanner(root);
    UiLayout::Place(RectTransform::Of(banner.gameObject()), "DungeonHud.gameOver");
    hud.gameOverSpine = &banner;
    DungeonBattleHud::BuildGameOverButton(hud, root);
    root.SetActive(false);
}

void MysteryDungeonBattlePanel::Awake() {
    Popups::Awake();
    DungeonBattleHud::BindExit(MysteryIndex, [self = ObjectRef<MysteryDungeonBattlePanel>(this)] {
        if (MysteryDungeonBattlePanel* live = self.Get()) live->OnClickExitDungeon();
    });
    // The callbacks hold an ObjectRef rather than a raw this, so one that fires after the panel is
    // gone finds null and does nothing.
    const ObjectRef<MysteryDungeonBattlePanel> self(this);
    for (SkeletonAnimator* animation :
         {gameOverSpine.Get(), stageLevelBackgroundSpine.Get(), stageLevelUpSpine.Get()}) {
        if (!animation) continue;
        // One handler serves all three animators and tells them apart by animation name. The end
        // of "Mystery_clear" puts the background back into its loop; the end of "idle2" opens the
        // reward, but only once isEndMysteryDungeon is set.
        animation->onComplete.Add([self](TrackEntry& entry) {
            MysteryDungeonBattlePanel* hud = self.Get();
            if (!hud) return;
            if (entry.AnimationName() == "Mystery_clear") {
                if (SkeletonAnimator* background = hud->stageLevelBackgroundSpine.Get())
                    background->SetAnimation(0, "Mystery_idle", true);
            } else if (entry.AnimationName() == "idle2" && hud->isEndMysteryDungeon) {
                DungeonRoutes::RunOnGameManager(hud->OpenReward());
            }
        });
    }
}

// Once the jump window has run out, the next level-up counts as a single step again. The reset
// comes on the frame after jumpTime falls to zero or below.
void MysteryDungeonBattlePanel::Update() {
    if (jumpTime <= 0) {
        jumpLevel = 1;
    } else {
        jumpTime -= Time::deltaTime();
    }
    DungeonBattleHud::FollowCanvasHeight(screensize, panelRect.Get());
}

// Showing also starts a new run, because InitializePanel resets the counters and the puppy list.
// Hiding keeps them, so stageLevel can still be read afterwards.
void MysteryDungeonBattlePanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        Show(PopupSortOrder);
        InitializePanel();
        return;
    }
    SetVisibleExitPanel(0);
    if (state == PopupState::Show) Hide();
}

// Must run at the start of each run: it also lowers rewardStarted, without which OpenReward would
// return at once on the second run.
void MysteryDungeonBattlePanel::InitializePanel() {
    isEndMysteryDungeon = false;
    rewardStarted = false;
    stageLevel = 1;
    totalMonsterCount = currentStageLevelMonsterCount = totalMysteryPieceCount = 0;
    itemObjectInfoList.clear();
    if (SkeletonAnimator* banner = gameOverSpine.Get()) banner->gameObject().SetActive(false);
    if (gameOverButton) gameOverButton->SetActive(false);
    if (exitButton) exitButton->SetActive(true);
    if (titleText) titleText->SetTextTR("Mystery Dungeon");
    UpdateBattlePanel();
    // The cells are hidden, not destroyed. UpdateItemObjectList reuses them and creates more only
    // when a run collects more kinds of puppy than there are cells.
    for (const ObjectRef<Item_Object>& cell : itemObjectList) {
        if (Item_Object* live = cell.Get()) live->gameObject().SetActive(false);
    }
    if (SkeletonAnimator* background = stageLevelBackgroundSpine.Get())
        background->SetAnimation(0, "Mystery_idle", true);
}

void MysteryDungeonBattlePanel::SetVisibleExitPanel(int toggle) {
    DungeonBattleHud::SetVisibleExitPanel(toggle);
}

// Fast successive level-ups take bigger steps. From stage 1, a call with level 1 leads to stage 2;
// a call with level 2 inside the window leads to 4, and one with level 4 leads to 7, after which
// the step stays at MaxJumpLevel.
void MysteryDungeonBattlePanel::UpdateStageLevel(int mysteryMonsterLevel) {
    const int target = mysteryMonsterLevel + jumpLevel;
    // A call for a level already passed changes nothing, not even the jump window. At stage 4 with
    // jumpLevel 2, level 1 gives target 3 and returns here.
    if (stageLevel >= target) return;
    const int before = stageLevel;
    currentStageLevelMonsterCount = 0;
    stageLevel = target;
    if (jumpLevel < MaxJumpLevel) ++jumpLevel;
    jumpTime = JumpWindowSeconds;
    if (GameManager* manager = GameManager::Instance()) manager->MysteryMonsterLevelUp(stageLevel);
    // Integer division counts the multiples of five crossed, so a step over one still pays: from 4
    // to 7 is 1 - 0, one puppy, and from 7 to 9 is 1 - 1, none.
    for (int i = 0; i < stageLevel / LevelsPerPuppy - before / LevelsPerPuppy; ++i) CreateMysteryDungeonPuppyReward();
    PlayClear();
}

// The puppy count is passed in because a raise by 5 crosses exactly one multiple of five and a
// raise by 10 exactly two, wherever it starts. Unlike UpdateStageLevel it leaves jumpLevel and
// jumpTime alone.
void MysteryDungeonBattlePanel::RaiseBy(int levels, int puppies) {
    currentStageLevelMonsterCount = 0;
    stageLevel += levels;
    if (GameManager* manager = GameManager::Instance()) manager->MysteryMonsterLevelUp(stageLevel);
    for (int i = 0; i < puppies; ++i) CreateMysteryDungeonPuppyReward();
    PlayClear();
}

void MysteryDungeonBattlePanel::JumpStageLevel() {
    RaiseBy(5, 1);
}

void MysteryDungeonBattlePanel::JumpDoubleStageLevel() {
    RaiseBy(10, 2);
}

void MysteryDungeonBattlePanel::PlayClear() {
    for (SkeletonAnimator* animation : {stageLevelBackgroundSpine.Get(), stageLevelUpSpine.Get()}) {
        // Not looped, so the animation ends and the handler added in Awake can bring the
        // background back to idle.
        if (animation) animation->SetAnimation(0, "Mystery_clear", false);
    }
}

void MysteryDungeonBattlePanel::UpdateBattlePanel() {
    if (stageLevelText) stageLevelText->SetText(Formatter::Format("Stage - {0:N0}", {stageLevel}));
    if (totalMonsterCountText) totalMonsterCountText->SetText(Formatter::Format("{0:N0}", {totalMonsterCount}));
    if (totalMysteryPieceCountText)
        totalMysteryPieceCountText->SetText(Formatter::Format("{0:N0}", {totalMysteryPieceCount}));
    // The image is a cover that shrinks as the count grows: 0 gives a full 1.0, 20 gives 30 / 50 =
    // 0.6, and 50 gives 0.
    if (Image* gauge = stageLevelGageCoverImage.Get())
        gauge->SetFillAmount(static_cast<float>(STAGE_CLEAR_MONSTER_COUNT_CONDITION - currentStageLevelMonsterCount) /
                             static_cast<float>(STAGE_CLEAR_MONSTER_COUNT_CONDITION));
}

// Draws a grade by the odds of the user's summon level, then a puppy of that grade with equal
// chance. If a table is empty or the grade has no puppies, it returns without a reward and the
// level-up stands.
void MysteryDungeonBattlePanel::CreateMysteryDungeonPuppyReward() {
    const DBManager* db = DBManager::Instance();
    if (!db || db->puppySummonDataList.empty()) return;
    const std::vector<int32_t>& levels = Data::pbData.newUserInfo.summonLevelList;
    // Entry 1 of the list is the level used here, or 1 when the list is too short. Levels start at
    // 1 and rows at 0, so level 1 reads row 0, and the clamp keeps a level beyond the table on its
    // last row.
    const int level = levels.size() > 1 ? levels[1] : 1;
    const auto& list = db->puppySummonDataList;
    const SummonProbabilityTable& row =
        list[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(list.size()) - 1))];
    std::vector<Pair<int, float>> pairs;
    // Reads at most five grades and stops at the shorter list, so each grade has its probability.
    for (std::size_t k = 0; k < 5 && k < row.gradeIndexList.size() && k < row.probabilityList.size(); ++k)
        pairs.emplace_back(row.gradeIndexList[k], row.probabilityList[k]);
    const int grade = pairs.empty() ? -1 : RandomPicker(pairs).GetRandomPickUp();
    if (grade < 0 || grade >= static_cast<int>(row.indexDoubleList.size()) || row.indexDoubleList[grade].empty())
        return;
    const std::vector<int32_t>& ids = row.indexDoubleList[static_cast<std::size_t>(grade)];
    const int id = ids[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids.size())))];
    // A puppy drawn again raises the value of its entry instead of adding one, so three draws of
    // the same id make one cell with 3.
    auto same = std::find_if(itemObjectInfoList.begin(), itemObjectInfoList.end(),
                             [id](const ItemObjectInfo& item) { return item.itemIndex == id; });
    if (same != itemObjectInfoList.end()) {
        same->AddValue(1);
    } else {
        // IsNew is asked when the entry is made. The answer holds for the run, as levels are
        // granted only at its end.
        itemObjectInfoList.emplace_back(2, -1, grade, id, 1, IsNew(db->GetConvertUnitIndex(id)), std::nullopt);
    }
    UpdateItemObjectList();
}

void MysteryDungeonBattlePanel::UpdateItemObjectList() {
    while (itemObjectList.size() < itemObjectInfoList.size()) {
        const std::size_t before = itemObjectList.size();
        CreateItemObject();
        // CreateItemObject adds nothing when the holder is gone; without this check the loop would
        // never end.
        if (itemObjectList.size() == before) return;
    }
    RewardCellList::Fill(itemObjectList, itemObjectInfoList);
}

void MysteryDungeonBattlePanel::CreateItemObject() {
    GameObject* holder = parent.Get();
    if (!holder) return;
    Item_Object& cell = Item_Object::Create("itemObject", *holder);
    // The list size before the append is the new cell's grid slot, 0 for the first, so placing
    // must come before emplace_back.
    GrowthUi::PlaceInGrid(cell.rectTransform(), static_cast<int>(itemObjectList.size()), "DungeonHud.dropGrid");
    itemObjectList.emplace_back(&cell);
}

// Level 0 marks a puppy the user does not own yet. An index outside the list counts as not new.
bool MysteryDungeonBattlePanel::IsNew(int convertedIndex) {
    const auto& puppies = Data::pbData.userPuppyInfoList;
    return convertedIndex >= 0 && convertedIndex < static_cast<int>(puppies.size()) &&
           puppies[static_cast<std::size_t>(convertedIndex)].level == 0;
}

// Turns the collected entries into owned puppies. An entry whose id has no record is skipped,
// which is also what happens to all of them without a database. A new puppy drawn three times goes
// to level 1 and gains 3 exp, so the first copy counts too.
void MysteryDungeonBattlePanel::GetItemReward() {
    const DBManager* db = DBManager::Instance();
    auto& puppies = Data::pbData.userPuppyInfoList;
    std::vector<ItemLogData> logs;
    for (const ItemObjectInfo& item : itemObjectInfoList) {
        const int p = db ? db->GetConvertUnitIndex(item.itemIndex) : -1;
        if (p < 0 || p >= static_cast<int>(puppies.size())) continue;
        NewUserPuppyInfo& record = puppies[static_cast<std::size_t>(p)];
        if (item.isNew || record.level == 0) {
            isNewObjectExist = true;
            if (record.level == 0) record.level = 1;
        }
        // Every copy the reward shows is granted.
        record.exp += static_cast<int32_t>(item.value);
        logs.emplace_back(ItemInfoType::Puppy, item.value, ItemRoute::DungeonMystery, std::to_string(p));
    }
    if (!logs.empty()) QuorServer::GetItemLog(logs);
}

// Call once per run, since each call adds the pieces and takes a ticket. Saving comes after the
// grants, the records and the ticket, so one save holds them all.
void MysteryDungeonBattlePanel::InitializeGameOver() {
    SetVisibleExitPanel(0);
    if (exitButton) exitButton->SetActive(false);
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.GetMysteryPiece(totalMysteryPieceCount);
    QuorServer::GetItemLog(ItemInfoType::MysteryPiece, totalMysteryPieceCount, ItemRoute::DungeonMystery, std::nullopt);
    if (user.mysteryBestRewardPiece < totalMysteryPieceCount) user.mysteryBestRewardPiece = totalMysteryPieceCount;
    // Cleared before GetItemReward, which may set it, and read at the end to decide on the alarm
    // check.
    isNewObjectExist = false;
    GetItemReward();
    if (SkeletonAnimator* banner = gameOverSpine.Get()) {
        banner->gameObject().SetActive(true);
        banner->ClearTracks();
        banner->skin = DungeonBattleHud::BannerSkin();
        banner->SetAnimation(0, "idle", false);
    }
    LogDungeon(true, stageLevel);
    std::vector<double>& best = user.dungeonBestRecordList;
    // Older or fresh data may hold fewer records; the list is grown with zeros before entry 2,
    // this dungeon's record, is touched.
    if (best.size() < 3) best.resize(3, 0.0);
    if (best[2] < stageLevel) best[2] = stageLevel;
    DungeonRoutes::RunOnGameManager(OpenReward());
    user.GetDungeonTicket(MysteryIndex, -1);
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    int64_t puppies = 0;
    // Sums copies rather than entries: values 2 and 1 are recorded as 3 puppies.
    for (const ItemObjectInfo& item : itemObjectInfoList) puppies += item.value;
    DungeonEnds::Record(MysteryIndex, "over at stage " + std::to_string(stageLevel),
                        Formatter::Format("{0:N0} pieces, {1} puppies", {totalMysteryPieceCount, puppies}));
    if (isNewObjectExist) AlarmRed::Check();
}

Routine MysteryDungeonBattlePanel::OpenReward() {
    if (rewardStarted) co_return;
    // Raised before the await, because both InitializeGameOver and the "idle2" handler can start
    // this routine and the panel should open once per run.
    rewardStarted = true;
    DungeonRewardPanel* reward = DungeonRewardPanel::Get();
    if (!reward) co_return;
    Routine open = reward->InitializePanel(DungeonRewardPanel::DungeonType::Mystery, totalMysteryPieceCount, 0,
                                           itemObjectInfoList, "");
    co_await open;
}

// Leaves the run without paying: pieces, puppies and best records stay as they were, and no ticket
// is taken in this method. It then goes back to the dungeon's entry popup.
void MysteryDungeonBattlePanel::OnClickExitDungeon() {
    GrowthUi::PlayButton(exitButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    DungeonKind::LogTicketGain(MysteryIndex);
    Data::SaveLocal();
    // The flag is false for a run that was left and true for one paid by InitializeGameOver.
    LogDungeon(false, stageLevel);
    DungeonEnds::Record(MysteryIndex, "left at stage " + std::to_string(stageLevel), "");
    SetVisiblePanel(0);
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    DungeonBattleHud::MarkDungeonTab();
    if (MysteryDungeonInfo* entry = MysteryDungeonInfo::Get()) {
        entry->Show(PopupSortOrder);
        entry->InitializePanel();
    }
}

// Only leaves the battle. Granting and saving belong to InitializeGameOver, so nothing is paid
// here, and unlike the exit path the entry popup is not reopened.
void MysteryDungeonBattlePanel::OnClickGameOverDungeon() {
    GrowthUi::PlayButton(gameOverButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    SetVisibleExitPanel(0);
    SetVisiblePanel(0);
    DungeonBattleHud::MarkDungeonTab();
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
}
