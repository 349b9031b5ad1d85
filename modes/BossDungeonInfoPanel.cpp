/*
 * Fills the boss dungeon's entry screen from the save and the party, and starts or sweeps a run
 * from it. InitializePanel is the one refresh: it stores the friend's profile, if any, lets
 * BorrowedSlot decide whether the third card is lent, and puts the party into the matching state
 * before reading its power. OnClickStart relies on that state when it sets up the third slot for
 * the fight. OnClickClear pays the stored reward amounts and freshly drawn items without a fight,
 * takes a ticket, then refreshes or closes the screen.
 */
#include "modes/BossDungeonInfoPanel.h"

#include <algorithm>

#include "backend/QuorServer.h"
#include "battle/Boss_devil_dog.h"
#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/EQUIPMENT_TYPE.h"
#include "data/ItemLogData.h"
#include "data/ItemRoute.h"
#include "data/ItemWatch.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "modes/BossDungeonBattlePanel.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/DungeonKind.h"
#include "modes/Dungeon_panel.h"
#include "social/FriendProfilePanel.h"
#include "social/InstanceFrendPanel.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "bossDungeonInfoPanel";
constexpr int PopupSortOrder = 50;
// The same index selects the tickets, the ticket log and the hub's current dungeon; the best
// record is read from entry 1 as well.
constexpr int BossIndex = 1;
constexpr int BossQuest = 5;
constexpr int BossStartMission = 9;

// Only the initializer's effect matters: it ties the name to Template during static
// initialization, and Get and Existing look the pop-up up by that same name.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, BossDungeonInfoPanel::Template);
// The boss dungeon's friend profile hands its confirmed pick, or none, to this panel.
[[maybe_unused]] const bool pickTaken = [] {
    // Goes straight to InitializePanel rather than SetVisiblePanel(1), which would reset the
    // chosen party index to -1 and lose the pick. An empty pick puts the player's own third slot
    // back.
    FriendProfilePanel::confirmPick() = [](std::optional<PublicUserInfoData> pick) {
        if (BossDungeonInfoPanel* panel = BossDungeonInfoPanel::Get()) panel->InitializePanel(std::move(pick));
    };
    return true;
}();

void ShowNotice(const char* message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(message);
}

// Bounds-checked read for lists that may be shorter than the slot asked for: with two entries,
// index 1 gives the second, while index 2 or -1 gives the fallback.
int At(const std::vector<int32_t>& list, int index, int fallback) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : fallback;
}

void AdvanceBossQuests() {
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(BossQuest, 1);
        quests->WeeklyQuestUpdate(BossQuest, 1);
    }
}

// The puppy and mate of the player's own party slot, as list positions, with their levels.
void ShowOwnSlot(SupportUnitObject& card, const Player& party, int slot) {
    // Slot 0 is the main character and slots 1 and 2 are subCharacterArray[0] and [1], whereas
    // mateArray is indexed by the slot itself.
    const Character* unit = slot == 0 ? static_cast<const Character*>(party.mainCharacter.Get())
                                      : static_cast<const Character*>(party.subCharacterArray[slot - 1].Get());
    const int puppy = unit ? unit->UnitIndex() : -1;
    const Mate* mateUnit = party.mateArray[static_cast<std::size_t>(slot)].Get();
    const int mate = mateUnit ? mateUnit->UnitIndex() : -1;
    const PublicData& save = Data::pbData;
    // A missing unit, or a position past the end of the saved list, yields level -1 instead of an
    // out-of-range read.
    const int puppyLevel = puppy >= 0 && puppy < static_cast<int>(save.userPuppyInfoList.size())
                               ? save.userPuppyInfoList[static_cast<std::size_t>(puppy)].level
                               : -1;
    const int mateLevel = mate >= 0 && mate < static_cast<int>(save.userMateList.size())
                              ? save.userMateList[static_cast<std::size_t>(mate)].level
                              : -1;
    card.index = slot;
    card.InitializeObjectWitMyData(puppy, puppyLevel, mate, mateLevel);
}

}  // namespace

BossDungeonInfoPanel* BossDungeonInfoPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<BossDungeonInfoPanel>(PopupName) : nullptr;
}

BossDungeonInfoPanel* BossDungeonInfoPanel::Existing() {
    PopupRef* registry = PopupRef::inst();
    return registry ? dynamic_cast<BossDungeonInfoPanel*>(registry->Existing(PopupName)) : nullptr;
}

// Goes through Existing, so asking never builds the pop-up. The hierarchy test also makes the
// answer false when a parent object is switched off while the state is still Show.
bool BossDungeonInfoPanel::IsOpen() {
    const BossDungeonInfoPanel* pop = Existing();
    return pop && pop->state == PopupState::Show && pop->gameObject().activeInHierarchy();
}

void BossDungeonInfoPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    BossDungeonInfoPanel& pop = root.AddComponent<BossDungeonInfoPanel>();
    UiLayout::Stretch(pop.rectTransform());
    // The button callbacks outlive this call, so they keep an ObjectRef and test it at each tap
    // instead of holding the raw reference.
    const ObjectRef<BossDungeonInfoPanel> self(&pop);
    const auto Close = [self] {
        if (BossDungeonInfoPanel* live = self.Get()) live->SetVisiblePanel(0);
    };
    pop.mainCloseButton = &TapButton("mainCloseButton", root, "empty_back", "DungeonEntry.back", Close);
    GameObject& panel = Picture("panel", root, "popup_box", "DungeonEntry.panel").gameObject();
    Label("title", panel, "DungeonEntry.title", "Boss Battle");
    // Cards and equipment pictures are appended in slot order; InitializePanel and
    // SetEquipmentImage depend on position i being slot i.
    for (int i = 0; i < 3; ++i) {
        GameObject& card = GameObject::Instantiate(SupportUnitObject::Template, &panel);
        UiLayout::Place(RectTransform::Of(card), "BossEntry.card" + std::to_string(i));
        pop.supportUnits.emplace_back(card.GetComponent<SupportUnitObject>());
        pop.equipmentImageList.emplace_back(&Picture("equipment" + std::to_string(i), panel, pop.emptySprite,
                                                     "BossEntry.equipment" + std::to_string(i), false));
    }
    pop.currentPowerText = &Label("currentPowerText", panel, "BossEntry.power");
    pop.ticketText = &Label("ticketText", panel, "DungeonEntry.ticket");
    pop.bestRecordText = &Label("bestRecordText", panel, "DungeonEntry.best");
    pop.changeSupportUnitButton =
        &TapButton("changeSupportUnitButton", panel, "friend_button", "BossEntry.friend", [self] {
            if (BossDungeonInfoPanel* live = self.Get()) live->OnClickAddFriendSupportUnit();
        });
    pop.helpButton = &TapButton("helpButton", panel, "help_button", "DungeonEntry.help", [self] {
        if (BossDungeonInfoPanel* live = self.Get()) live->OnClickHelp();
    });
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "DungeonEntry.close", Close);
    // Starts with the "off" picture; InitializePanel chooses the right one at each refresh.
    pop.clearButton = &TapButton("clearButton", panel, pop.buttonImageList[1], "DungeonEntry.clear", [self] {
        if (BossDungeonInfoPanel* live = self.Get()) live->OnClickClear();
    });
    pop.clearText = &Label("clearText", pop.clearButton->gameObject(), "DungeonEntry.buttonLabel", "Sweep");
    pop.startButton = &TapButton("startButton", panel, "dungeon_pop_button_0", "DungeonEntry.start", [self] {
        if (BossDungeonInfoPanel* live = self.Get()) live->OnClickStart();
    });
    Label("label", pop.startButton->gameObject(), "DungeonEntry.buttonLabel", "Start");
    root.SetActive(false);
}

// Opening forgets an earlier friend pick, both the chosen index and the stored profile, and fills
// the screen before it is shown. A toggle other than 1 hides the pop-up, but only if it is
// showing.
void BossDungeonInfoPanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        if (FriendProfilePanel* profile = FriendProfilePanel::BossExisting()) profile->selectPartyIndex = -1;
        InitializePanel(std::nullopt);
        Show(PopupSortOrder);
    } else if (state == PopupState::Show) {
        Hide();
    }
}

// Three things must hold for a loan: a stored profile, a chosen index from 0 to 2, and a puppy at
// that index. With two puppies in the profile, index 1 is returned but index 2 gives -1, which
// callers take as "use the own slot".
int BossDungeonInfoPanel::BorrowedSlot() const {
    const int k = FriendProfilePanel::BossSelectPartyIndex();
    if (!publicUserInfoData || k < 0 || k > 2) return -1;
    return k < static_cast<int>(publicUserInfoData->puppyIndexList.size()) ? k : -1;
}

// Changes the party as well as the display: the third slot is either borrowed or handed back here,
// so the power shown belongs to the line-up on the cards. Without a Player or with fewer than
// three cards, that part is skipped and the rest is still refreshed.
void BossDungeonInfoPanel::InitializePanel(std::optional<PublicUserInfoData> data) {
    publicUserInfoData = std::move(data);
    Player* party = Player::Instance();
    if (party && supportUnits.size() >= 3) {
        for (int slot = 0; slot < 2; ++slot) {
            if (SupportUnitObject* card = supportUnits[static_cast<std::size_t>(slot)].Get())
                ShowOwnSlot(*card, *party, slot);
        }
        SupportUnitObject* third = supportUnits[2].Get();
        const int k = BorrowedSlot();
        if (k < 0) {
            if (third) ShowOwnSlot(*third, *party, 2);
            // The loan is returned before PlayerInit, and the power is read only after it.
            party->ReturnFriendPuppy();
            party->PlayerInit();
            if (currentPowerText) currentPowerText->SetText(Formatter::Format("{0:N0}", {party->power}));
        } else {
            const PublicUserInfoData& friendData = *publicUserInfoData;
            if (third) {
                // The card's index is the friend's slot k, not 2, and is set before
                // InitializeObject is given the whole profile.
                third->index = k;
                third->InitializeObject(friendData);
            }
            // A profile with fewer stat rows than puppies lends its puppy with three zero stats.
            // The other lists fall back through At: -1 for an index, 0 for a level.
            const std::vector<int32_t> stats = k < static_cast<int>(friendData.puppyStatValueList.size())
                                                   ? friendData.puppyStatValueList[static_cast<std::size_t>(k)]
                                                   : std::vector<int32_t>(3, 0);
            party->BorrowFriendPuppy(At(friendData.puppyIndexList, k, -1), stats, At(friendData.mateIndexList, k, -1),
                                     At(friendData.mateLevelList, k, 0), At(friendData.relationshipLevelList, k, 0));
            // The loan must be in place before this call, and a lent party shows friendPower
            // instead of power.
            party->PlayerInitWithFriend();
            if (currentPowerText) currentPowerText->SetText(Formatter::Format("{0:N0}", {party->friendPower}));
        }
    }
    for (const ObjectRef<SupportUnitObject>& card : supportUnits) {
        if (SupportUnitObject* live = card.Get()) {
            if (live->selectButton) live->selectButton->gameObject().SetActive(false);
            if (live->selectRevokeButton) live->selectRevokeButton->gameObject().SetActive(false);
        }
    }
    SetEquipmentImage();
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const double best = user.dungeonBestRecordList.size() > 1 ? user.dungeonBestRecordList[1] : 0.0;
    if (ticketText) ticketText->SetText(Formatter::Format("({0}/2)", {DungeonKind::Tickets(BossIndex)}));
    if (bestRecordText) bestRecordText->SetText(Formatter::Format("{0:N0}", {best}));
    // The "on" picture needs both a record above zero and a ticket: a best of 5000 with 1 ticket
    // picks entry 0, a best of 0 with 2 tickets picks entry 1. This changes only the look;
    // OnClickClear makes its own checks and explains a refusal.
    if (Image* look = clearButton ? clearButton->GetComponent<Image>() : nullptr)
        look->sprite = buttonImageList[best > 0 && DungeonKind::Tickets(BossIndex) >= 1 ? 0 : 1];
}

void BossDungeonInfoPanel::SetEquipmentImage() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const DBManager* db = DBManager::Instance();
    for (int i = 0; i < 3 && i < static_cast<int>(equipmentImageList.size()); ++i) {
        Image* image = equipmentImageList[static_cast<std::size_t>(i)].Get();
        if (!image) continue;
        const int type = At(user.selectEquipmentTypeList, i, -1);
        const int id = At(user.selectEquipmentList, i, -1);
        // Type -1, also the fallback for a missing entry, shows the empty slot. Types 0 to 2 have
        // their saved id converted by the DBManager before the sprite is looked up; in other cases
        // the picture stays as it was.
        if (type == -1) {
            image->sprite = emptySprite;
        } else if (type >= 0 && type <= 2 && db) {
            image->sprite =
                ItemSprites::Equipment(type, db->GetConvertEquipmentIndex(static_cast<EQUIPMENT_TYPE>(type), id));
        }
    }
}

void BossDungeonInfoPanel::OnClickAddFriendSupportUnit() {
    if (InstanceFrendPanel* picker = InstanceFrendPanel::Get()) picker->SetVisiblePanel(1);
}

// Checks the ticket before anything changes, then closes the menus, switches the game mode, and
// sets up the third slot for the fight.
void BossDungeonInfoPanel::OnClickStart() {
    if (DungeonKind::Tickets(BossIndex) <= 0) {
        ShowNotice("You have no ticket");
        return;
    }
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
    if (state == PopupState::Show) Hide();
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(3);
    if (Player* party = Player::Instance()) {
        // Both are the third party slot: mateArray counts from slot 0, subCharacterArray from slot
        // 1.
        Mate* mate = party->mateArray[2].Get();
        Sub_Character* sub = party->subCharacterArray[1].Get();
        if (party->isWithFriend) {
            if (mate) mate->ChangeMate(party->convertedFriendMateIndex, false);
            // The mate's index is already converted in the party, while the puppy's is converted
            // here from the profile. BorrowedSlot is asked again because it also guarantees that
            // publicUserInfoData holds a value before it is dereferenced.
            const int k = BorrowedSlot();
            if (sub && k >= 0)
                sub->ChangeFriendPuppy(DBManager::Instance() ? DBManager::Instance()->GetConvertUnitIndex(
                                                                   At(publicUserInfoData->puppyIndexList, k, -1))
                                                             : -1);
        } else {
            // Without a loan, both units are set again to their own current index.
            if (mate) mate->ChangeMate(mate->UnitIndex(), false);
            if (sub) sub->ChangePuppy(sub->UnitIndex());
        }
    }
    // A leave action bound through DungeonBattleHud::BindExit runs only while the hub holds the
    // index it was bound with.
    if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->currentDungeonIndex = BossIndex;
    DungeonKind::LogTicketUse(BossIndex);
    AdvanceBossQuests();
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(BossStartMission, 1);
}

// Both refusals come before the first payment, so a refused sweep changes nothing. The record is
// tested first: a player with neither a record nor a ticket is told to play the dungeon first.
void BossDungeonInfoPanel::OnClickClear() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    const double best = user.dungeonBestRecordList.size() > 1 ? user.dungeonBestRecordList[1] : 0.0;
    if (best <= 0) {
        ShowNotice("You can clear it after playing yourself.");
        return;
    }
    if (DungeonKind::Tickets(BossIndex) <= 0) {
        ShowNotice("You have no ticket");
        return;
    }
    ItemWatch::PaidBy(ItemRouteName(ItemRoute::DungeonBoss), user.bossBestRewardGold);
    if (Player* party = Player::Instance()) {
        party->UserGetGold(user.bossBestRewardGold);
        party->UserGetExp(user.bossBestRewardExp);
    }
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    // This list only feeds the reward panel. Gold and experience were paid above, and each drop is
    // granted separately in the loop.
    std::vector<ItemObjectInfo> rewards{ItemObjectInfo(0, -1, 0, 0, user.bossBestRewardGold, false, std::nullopt),
                                        ItemObjectInfo(7, -1, 0, 0, user.bossBestRewardExp, false, std::nullopt)};
    std::vector<ItemLogData> logs;
    for (int i = 0; i < user.bossBestRewardCount; ++i) {
        const ItemObjectInfo drop = Boss_devil_dog::GetExternalRandomItem();
        // Looks for a row with the same item type, equipment type and index, so repeated drops
        // share one row. Draws A, B, A give the rows gold, experience, A and B, with A raised by
        // 1, yet GrantEquipment still runs three times with a count of 1.
        auto same = std::find_if(rewards.begin(), rewards.end(), [&drop](const ItemObjectInfo& r) {
            return r.itemType == drop.itemType && r.equipmentType == drop.equipmentType &&
                   r.itemIndex == drop.itemIndex;
        });
        if (same != rewards.end()) {
            same->AddValue(1);
        } else {
            rewards.push_back(drop);
        }
        BossDungeonBattlePanel::GrantEquipment(drop.equipmentType, drop.itemIndex, 1, logs);
    }
    // The logs gathered over all draws go out in one call.
    QuorServer::GetItemLog(logs);
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(rewards);
    // The ticket is taken before the save, so the stored state holds the rewards and their cost
    // together, and before the count is read again below.
    user.GetDungeonTicket(BossIndex, -1);
    DungeonKind::LogTicketUse(BossIndex);
    AdvanceBossQuests();
    Data::SaveLocal();
    AlarmRed::Check();
    if (DungeonKind::Tickets(BossIndex) > 0) {
        // The parameter is taken by value, so the stored profile is copied and the friend's loan
        // survives the refresh. Going from 2 tickets to 1 ends here; going from 1 to 0 closes the
        // screen and refreshes the hub instead.
        InitializePanel(publicUserInfoData);
    } else {
        SetVisiblePanel(0);
        if (Dungeon_panel* hub = Dungeon_panel::Instance()) hub->InitializePanel();
    }
}

void BossDungeonInfoPanel::OnClickHelp() {
    if (DungeonInfoPanel* help = DungeonInfoPanel::Get())
        help->SetDungeonInfoPanel(static_cast<int>(DungeonInfoPanel::DungeonType::Boss), true);
}
