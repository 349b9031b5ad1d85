/*
 * Shows a boss fight's time, damage, experience, gold and drops, and settles the run when it ends.
 * The figures come from the boss object, which keeps the running totals. GetItemReward adds the
 * dropped equipment to the save, while InitializeGameOver pays gold and experience, takes the
 * ticket, updates the records and opens the reward panel. GetItemReward has to come first, because
 * InitializeGameOver does the saving and reads the flag for new items. Leaving through the exit
 * button skips that settlement.
 */
#include "modes/BossDungeonBattlePanel.h"

#include <limits>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "battle/Boss_devil_dog.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/EQUIPMENT_TYPE.h"
#include "data/ItemRoute.h"
#include "data/ItemWatch.h"
#include "data/LanguageManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/DungeonBattleHud.h"
#include "modes/DungeonEnds.h"
#include "modes/DungeonKind.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/DungeonRoutes.h"
#include "modes/RewardCellList.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "bossDungeonBattlePanel";
constexpr int PopupSortOrder = 50;
constexpr int BossIndex = 1;
// Widened from a float, so it carries the 32-bit rounding of 0.0023 and differs slightly from the
// double of the same digits.
constexpr double BestRecordBonus = static_cast<double>(0.0023f);

// Registers the template during static initialisation, under the name inst() later asks for.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, BossDungeonBattlePanel::Template);

// Gives nullptr without a game manager or a boss, so each caller has to handle that.
Boss_devil_dog* Boss() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->devil_dog.Get() : nullptr;
}

// Adds copies to the record at position and returns true only if the item was not owned before.
// Level 0 means not owned; the first copies raise it to 1 and still count in full, so 3 copies of
// a new item give level 1 and 3 more exp. A position outside the list changes nothing.
template <typename List>
bool OwnCopies(List& owned, int position, int64_t count) {
    if (position < 0 || position >= static_cast<int>(owned.size())) return false;
    auto& record = owned[static_cast<std::size_t>(position)];
    const bool isNew = record.level == 0;
    if (isNew) record.level = 1;
    record.exp += static_cast<int32_t>(count);
    return isNew;
}
}  // namespace

// Prefers the panel that has already attached itself and asks the popup registry only without one.
// The result can still be nullptr.
BossDungeonBattlePanel* BossDungeonBattlePanel::inst() {
    if (BossDungeonBattlePanel* live = instance.Get()) return live;
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<BossDungeonBattlePanel>(PopupName) : nullptr;
}

void BossDungeonBattlePanel::OnAttach() {
    Popups::OnAttach();
    instance = this;
}

void BossDungeonBattlePanel::Template(GameObject& root) {
    using namespace GrowthUi;
    BossDungeonBattlePanel& hud = DungeonBattleHud::AddHud<BossDungeonBattlePanel>(root);
    hud.totalDamageText = &Label("totalDamageText", root, "DungeonHud.damage");
    hud.timerImage = &Picture("timerImage", root, "timer_gauge", "DungeonHud.timerGauge", false);
    Picture("expIcon", root, "reward_exp", "DungeonHud.expIcon", false);
    hud.expText = &Label("expText", root, "DungeonHud.exp");
    Picture("goldIcon", root, "reward_gold", "DungeonHud.goldIcon", false);
    hud.goldText = &Label("goldText", root, "DungeonHud.gold");
    GameObject& drops = Node("drops", root, "DungeonHud.drops");
    // All drop cells are made in advance and hidden; UpdateItemObjectList later fills these same
    // cells.
    for (int i = 0; i < DropSlots; ++i) {
        Item_Object& cell = Item_Object::Create("itemObject", drops);
        PlaceInGrid(cell.rectTransform(), i, "DungeonHud.dropGrid");
        cell.gameObject().SetActive(false);
        hud.itemObjectList.emplace_back(&cell);
    }
    DungeonBattleHud::BuildEndControls(hud, root);
    root.SetActive(false);
}

void BossDungeonBattlePanel::Awake() {
    Popups::Awake();
    // The handler holds a reference it checks on each call and not a bare this, so a press after
    // the panel is gone does nothing.
    DungeonBattleHud::BindExit(BossIndex, [self = ObjectRef<BossDungeonBattlePanel>(this)] {
        if (BossDungeonBattlePanel* live = self.Get()) live->OnClickExitDungeon();
    });
}

// Only the layout is followed each frame. The figures change when UpdateBattlePanel is called.
void BossDungeonBattlePanel::Update() {
    DungeonBattleHud::FollowCanvasHeight(screensize, panelRect.Get());
}

// Only 1 opens the panel; any other value closes it.
void BossDungeonBattlePanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        Show(PopupSortOrder);
        InitializePanel();
        return;
    }
    SetVisibleExitPanel(0);
    // The friend puppy goes back on every close, even if the panel is not showing; only Hide
    // depends on the state.
    if (Player* party = Player::Instance()) party->ReturnFriendPuppy();
    if (state == PopupState::Show) Hide();
}

void BossDungeonBattlePanel::InitializePanel() {
    // A direct call has to show the panel itself, while a call from SetVisiblePanel finds it shown
    // already.
    if (state != PopupState::Show) Show(PopupSortOrder);
    if (gameOverPanel) gameOverPanel->SetActive(false);
    if (gameOverButton) gameOverButton->SetActive(false);
    if (exitButton) exitButton->SetActive(true);
    if (titleText) titleText->SetTextTR("Boss Battle");
    UpdateBattlePanel();
    // Hides the cells so that drops of an earlier run don't stand in the new one.
    for (const ObjectRef<Item_Object>& cell : itemObjectList) {
        if (Item_Object* live = cell.Get()) live->gameObject().SetActive(false);
    }
}

void BossDungeonBattlePanel::UpdateBattlePanel() {
    const Boss_devil_dog* boss = Boss();
    if (!boss) return;
    // The check on the play time prevents a division by zero. With a play time of 60 and the timer
    // at 15, the fill is (60 - 15) / 60 = 0.75.
    if (Image* timer = timerImage.Get(); timer && boss->bossPlayTime > 0)
        timer->SetFillAmount((boss->bossPlayTime - boss->CurrentBossTimer) / boss->bossPlayTime);
    // The placeholders are out of argument order: {1} is the translated caption and {0} the
    // number, so 12345 reads "Total Damage : 12,345" in English.
    if (totalDamageText)
        totalDamageText->SetText(Formatter::Format(
            "{1} : {0:N0}", {boss->TotalDamage, LanguageManager::TranslateSingleWord("Total Damage")}));
    if (expText) expText->SetText(Formatter::Format("{0:N0}", {boss->TotalExp}));
    if (goldText) goldText->SetText(Formatter::Format("{0:N0}", {boss->TotalGold}));
}

void BossDungeonBattlePanel::UpdateItemObjectList(const std::vector<ItemObjectInfo>& itemObjectInfoList) {
    RewardCellList::Fill(itemObjectList, itemObjectInfoList);
}

void BossDungeonBattlePanel::SetVisibleExitPanel(int toggle) {
    DungeonBattleHud::SetVisibleExitPanel(toggle);
}

// Adds count copies of one drop to the save and appends a log entry; returns true if the item is
// new. Types 0, 1 and 2 are weapon, armor and accessory, and any other type is dropped without a
// log.
bool BossDungeonBattlePanel::GrantEquipment(int equipmentType, int itemIndex, int64_t count,
                                            std::vector<ItemLogData>& logs) {
    const DBManager* db = DBManager::Instance();
    if (!db || equipmentType < 0 || equipmentType > 2) return false;
    // The drop's item index is not a place in the save's list, so it is converted first. The log
    // below names the converted position.
    const int position = db->GetConvertEquipmentIndex(static_cast<EQUIPMENT_TYPE>(equipmentType), itemIndex);
    PublicData& save = Data::pbData;
    bool isNew = false;
    ItemInfoType type = ItemInfoType::Weapon;
    if (equipmentType == 0) {
        isNew = OwnCopies(save.userWeaponList, position, count);
    } else if (equipmentType == 1) {
        isNew = OwnCopies(save.userArmorList, position, count);
        type = ItemInfoType::Armor;
    } else {
        isNew = OwnCopies(save.userAccessoryList, position, count);
        type = ItemInfoType::Accessory;
    }
    logs.emplace_back(type, count, ItemRoute::DungeonBoss, std::to_string(position));
    return isNew;
}

void BossDungeonBattlePanel::GetItemReward(const std::vector<ItemObjectInfo>& itemObjectInfoList) {
    // The flag describes only the latest list, so a call without new items clears an earlier true.
    isNewObjectExist = false;
    std::vector<ItemLogData> logs;
    for (const ItemObjectInfo& item : itemObjectInfoList) {
        // The grant is the condition itself, so it runs for every item. Putting the flag in front
        // with || would skip the remaining grants after the first new item.
        if (GrantEquipment(item.equipmentType, item.itemIndex, item.value, logs)) isNewObjectExist = true;
    }
    if (!logs.empty()) QuorServer::GetItemLog(logs);
}

// Settles a finished run. Without a boss the totals count as zero, yet the ticket is still taken
// and the end screen still opens. A second call would pay and charge again, as nothing here
// remembers the first.
void BossDungeonBattlePanel::InitializeGameOver() {
    Boss_devil_dog* boss = Boss();
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t gold = boss ? boss->TotalGold : 0;
    const int64_t exp = boss ? boss->TotalExp : 0;
    const double damage = boss ? boss->TotalDamage : 0.0;
    ItemWatch::PaidBy(ItemRouteName(ItemRoute::DungeonBoss), gold);
    user.GetGold(gold);
    user.exp += static_cast<double>(exp);
    user.GetDungeonTicket(BossIndex, -1);
    SetVisibleExitPanel(0);
    if (exitButton) exitButton->SetActive(false);
    if (gameOverPanel) gameOverPanel->SetActive(true);
    if (SkeletonAnimator* banner = gameOverSpine.Get()) {
        // Old tracks are cleared before the skin changes, and the banner then plays once without
        // looping.
        banner->ClearTracks();
        banner->skin = DungeonBattleHud::BannerSkin();
        banner->SetAnimation(0, "idle", false);
    }
    // Gold alone decides the best reward; experience and count are stored from the same run. After
    // a best of 500 gold and 900 exp, a run with 600 gold and 100 exp stores 600 and 100. Equal
    // gold changes nothing.
    if (gold > user.bossBestRewardGold) {
        user.bossBestRewardGold = gold;
        // Stored in 32 bits: a larger experience stops at the largest value instead of wrapping.
        user.bossBestRewardExp = static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max()));
        user.bossBestRewardCount = boss ? boss->rewardCount : 0;
    }
    std::vector<double>& best = user.dungeonBestRecordList;
    // The boss record sits at index 1, so a shorter list from the save is extended with zeros
    // first.
    if (best.size() < 2) best.resize(2, 0.0);
    // The stored record lies slightly above the damage dealt: 1000 is kept as about 1000.0023, so
    // another run of exactly 1000 does not replace it.
    if (damage > best[1]) best[1] = damage + BestRecordBonus;
    // One save covers everything changed above, along with equipment added earlier by
    // GetItemReward, which does not save by itself.
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    const std::vector<ItemObjectInfo> drops = boss ? boss->itemObjectInfoList : std::vector<ItemObjectInfo>{};
    int64_t dropCount = 0;
    // Counts copies and not entries: two drops with values 2 and 3 are recorded as 5.
    for (const ItemObjectInfo& drop : drops) dropCount += drop.value;
    DungeonEnds::Record(BossIndex, "over",
                        Formatter::Format("exp {0:N0}, gold {1:N0}, {2} drops", {exp, gold, dropCount}));
    if (DungeonRewardPanel* reward = DungeonRewardPanel::Get())
        DungeonRoutes::RunOnGameManager(
            reward->InitializePanel(DungeonRewardPanel::DungeonType::Boss, exp, gold, drops, ""));
    // The red marks are checked again only if the last granted drops held something new.
    if (isNewObjectExist) AlarmRed::Check();
}

// Closes a run that InitializeGameOver has already settled, so nothing is paid or saved here.
void BossDungeonBattlePanel::OnClickGameOverDungeon() {
    GrowthUi::PlayButton(gameOverButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    SetVisiblePanel(0);
    DungeonBattleHud::MarkDungeonTab();
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
}

// Leaves before the run is settled: this path adds no gold or experience, takes no ticket and
// updates no record. It logs the run as left and returns to the boss dungeon's entry panel.
void BossDungeonBattlePanel::OnClickExitDungeon() {
    GrowthUi::PlayButton(exitButton.Get());
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(0);
    DungeonKind::LogTicketGain(BossIndex);
    Data::SaveLocal();
    if (QuorFunnel::inst())
        QuorFunnel::LogDungeon("BossDungeon", false, Data::pbData.newUserInfo.userLevel, "BossDungeon");
    DungeonEnds::Record(BossIndex, "left", "");
    SetVisiblePanel(0);
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    DungeonBattleHud::MarkDungeonTab();
    if (BossDungeonInfoPanel* entry = BossDungeonInfoPanel::Get()) entry->SetVisiblePanel(1);
}
