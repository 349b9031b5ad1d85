/*
 * Runs the player's own party on top of the shared stat maths of PlayerFrame: walking, level-ups,
 * party changes, healing and the borrowed third puppy. Update moves the party and scrolls the
 * world, then hands the third slot's unit to PassiveTick. Party changes write the live slots, save
 * through Data::SaveLocal and then, if asked, rebuild the totals with PlayerInit. A loan goes
 * through BorrowFriendPuppy and PlayerInitWithFriend, which reuses totals that an earlier
 * PlayerInit left behind; ReturnFriendPuppy undoes it. While isWithFriend is set, MaxHp, and with
 * it healing and the life bar, works on the friend party's life.
 */
#include "battle/Player.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/PlayerLifeBarObject.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "guide/TutorialManager.h"
#include "skills/SkillManager.h"
#include "ui/AlarmRed.h"
#include "ui/PowerUpdatePanel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"

namespace {
constexpr int kLevelCap = 300;
constexpr int kFirstStepTutorial = 63;
constexpr std::size_t PvpSkillSlots = 5;

// The pointer leads into the live save data, so a write through it changes the preset itself, and
// it must not be kept across a resize of presetInfoList. An index outside the list gives nullptr,
// which callers have to test.
PartySlotInfo* CurrentPreset() {
    auto& user = Data::pbData.newUserInfo;
    if (user.currentPresetIndex < 0 ||
        static_cast<std::size_t>(user.currentPresetIndex) >= user.presetInfoList.size()) {
        return nullptr;
    }
    return &user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)];
}

// Table ids and list positions are different numbers: the data and save lists are indexed by the
// converted value. Without a DBManager the id passes through unchanged.
int ConvertUnit(int id) {
    const DBManager* db = DBManager::Instance();
    return db ? db->GetConvertUnitIndex(id) : id;
}

// A list shorter than the slot count reads as the fallback instead of running past its end, so a
// missing entry looks like an empty slot, -1.
int Entry(const std::vector<int32_t>& list, std::size_t k, int fallback = -1) {
    return k < list.size() ? list[k] : fallback;
}

long TruncateHeal(double value) {
    // The negated test also catches NaN, which fails any ordering comparison, so the cast below is
    // never reached with it.
    if (!(value > 0.0)) return 0;
    // The long maximum can round up when converted to double, so equality has to saturate too; a
    // plain greater-than would let an out-of-range value reach the cast.
    if (value >= static_cast<double>(std::numeric_limits<long>::max())) return std::numeric_limits<long>::max();
    return static_cast<long>(value);
}
}  // namespace

void Player::OnAttach() {
    // The comparison with this keeps a repeated attach from destroying the party that is being
    // attached.
    if (Player* older = instance.Get(); older && older != this) Object::Destroy(older->gameObject());
    instance = this;
}

void Player::Start() {
    isWithFriend = false;
    IsAttackable = true;
    IsRunable = true;
    MoveLifeBarUnderParty();
    for (SkeletonAnimator* effect : {healEffectFront.Get(), healEffectBack.Get()}) {
        if (!effect) continue;
        // Both effects get the same handler, which reacts to the end of "heal_1" and then hides
        // front and back together.
        effect->onComplete.Add([this](TrackEntry& entry) { HealAnimationState_Complete(entry); });
        effect->gameObject().SetActive(false);
    }
    if (SkeletonAnimator* effect = upgradeEffect.Get()) {
        // PlayUpgradeEffect refuses to start while this object is active, so hiding it at the end
        // of the animation is what allows the next play.
        effect->onComplete.Add([effect](TrackEntry& entry) {
            if (entry.AnimationName() == "effect") effect->gameObject().SetActive(false);
        });
    }
}

void Player::MoveLifeBarUnderParty() {
    if (PlayerLifeBarObject* bar = playerLifeBarObject.Get()) bar->MoveLifeBar();
}

void Player::Update() {
    Main_Character* main = mainCharacter.Get();
    Sub_Character* second = subCharacterArray[1].Get();
    SyncSubCharacters();
    // Walking speed in units per second. In attack mode a party right of DEFAULT_POSITION_X drifts
    // back at 0.6; otherwise it catches up at 3.0 and then creeps at 0.5 until MAX_POSITION_X. In
    // the remaining cases it stays 0. At 3.0, a frame of 0.02 seconds moves the party 0.06 units.
    float a = 0.0f;
    if (main) {
        const float x = main->gameObject().position().x;
        // Attack mode is tested first, so IsRunable has no influence on the movement during a
        // fight.
        if (main->AttackMode()) {
            a = x > DEFAULT_POSITION_X ? -0.6f : 0.0f;
        } else if (IsRunable) {
            if (x < DEFAULT_POSITION_X) {
                a = 3.0f;
            } else if (x < MAX_POSITION_X) {
                StartTutorialCheck();
                a = 0.5f;
            }
        }
    }
    Vector3 here = gameObject().position();
    here.x += a * Time::deltaTime();
    gameObject().SetPosition(here);
    // The objects get the opposite speed, so they slide against the party's walk. The call is made
    // with zero too, when the party stands still.
    if (GameManager* manager = GameManager::Instance()) manager->MoveObjects(-a);
    int slot2 = -1;
    // A borrowed puppy stands in the third slot without replacing the sub character's own unit, so
    // its index has to be picked here for its passives to tick.
    if (second) slot2 = isWithFriend ? second->friendUnitIndex : second->UnitIndex();
    PassiveTick(slot2);
}

// Update calls this on each frame of the slow walk, so the tests must stop repeats: a cleared
// step, progress other than chapter 1 stage 1, an open overlay, or the step already being the
// current one.
void Player::StartTutorialCheck() {
    const auto& user = Data::pbData.newUserInfo;
    const auto& cleared = user.tutorialClearList;
    if (std::find(cleared.begin(), cleared.end(), kFirstStepTutorial) != cleared.end()) return;
    if (user.bestChapter != 1 || user.bestStage != 1) return;
    if (TutorialManager::IsOverlayActive()) return;
    if (UIManager::tutoIndex == kFirstStepTutorial) return;
    UIManager::SetTutorialIndex(kFirstStepTutorial);
}

void Player::UserGetExp(int64_t exp) {
    auto& user = Data::pbData.newUserInfo;
    const DBManager* db = DBManager::Instance();
    // Levels count from 1 while the table counts from 0. A level below 1 would turn into a huge
    // index once cast to size_t, so it is refused before any experience is added.
    if (!db || user.userLevel < 1 || user.userLevel >= static_cast<int>(db->exp.size())) return;
    user.exp += static_cast<double>(exp);
    // One gain can pay for several levels. With costs of 100 and 120, a level 1 player holding 250
    // goes to level 2 with 150 left, then to level 3 with 30 left. At kLevelCap the loop stops and
    // the surplus stays in user.exp.
    while (user.userLevel < kLevelCap && static_cast<std::size_t>(user.userLevel - 1) < db->exp.size() &&
           user.exp >= db->exp[static_cast<std::size_t>(user.userLevel - 1)]) {
        UserLevelUp();
        if (Top_panel* top = Top_panel::Instance()) top->ShoLevelupFX();
        GameManager::ShowLevelUp();
    }
    // Placed after the loop so that a gain too small for a level still refreshes the experience
    // display.
    if (Top_panel* top = Top_panel::Instance()) top->ExpValuSetting();
}

void Player::UserLevelUp() {
    auto& user = Data::pbData.newUserInfo;
    const DBManager* db = DBManager::Instance();
    if (db && user.userLevel >= 1 && static_cast<std::size_t>(user.userLevel - 1) < db->exp.size()) {
        // The cost has to be taken off before the level rises, because the index comes from the
        // level being left. UserGetExp then compares the remainder with the next level's cost.
        user.exp -= db->exp[static_cast<std::size_t>(user.userLevel - 1)];
    }
    user.userLevel += 1;
    user.userStatPoint += 1;
    Data::SaveLocal();
    AlarmRed::Check();
    // The side skill manager is reached through the main character, so a party without one skips
    // the slot refresh.
    if (SkillManager* skills = SideSkillManager()) skills->InitializeSlotUi(true);
}

void Player::UserGetGold(long gold) {
    Data::pbData.newUserInfo.GetGold(gold);
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

void Player::UserGetDiamond(long diamond) {
    Data::pbData.newUserInfo.GetDiamond(diamond);
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

void Player::PlayerInit(bool isVisiblePowerUpdate) {
    if (!isVisiblePowerUpdate) {
        PlayerFrame::PlayerInit();
        return;
    }
    // The base recalculation overwrites power, so the old value must be stored first for the panel
    // to show the change.
    previousPower = power;
    PlayerFrame::PlayerInit();
    if (PowerUpdatePanel* toast = PowerUpdatePanel::Instance()) toast->SetVisiblePanel(previousPower, power);
}

void Player::ChangePuppy(int puppyIndex, int slotIndex, bool isInit) {
    // The base is told not to recalculate, since that comes after the save below. For slots 1 and
    // 2 an index of -1 also empties mate and equipment there; those calls are virtual and land in
    // the overrides of this class, which save as well.
    PlayerFrame::ChangePuppy(puppyIndex, slotIndex, false);
    AlarmRed::Check();
    Data::SaveLocal();
    // With isInit false the change is saved but the totals stay as they were, so a caller making
    // several changes must finish with a PlayerInit.
    if (!isInit) return;
    PlayerInit(true);
    if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
}

void Player::ChangeMate(int mateIndex, int slotIndex, bool isInit) {
    if (slotIndex >= 0 && slotIndex < 3) {
        if (Mate* mate = mateArray[static_cast<std::size_t>(slotIndex)].Get()) mate->ChangeMate(mateIndex, true);
    }
    AlarmRed::Check();
    Data::SaveLocal();
    if (isInit) PlayerInit(true);
}

void Player::ChangeEquipment(int equipIndex, EQUIPMENT_TYPE typeIndex, int slotIndex, bool isInit) {
    if (slotIndex >= 0 && slotIndex < 3) {
        const auto s = static_cast<std::size_t>(slotIndex);
        equipmentArray[s] = equipIndex;
        equipmentTypeArray[s] = typeIndex;
        const DBManager* db = DBManager::Instance();
        // The live arrays hold converted list positions while the save holds table ids, hence the
        // reverse lookup. Without a DBManager the id becomes -1 and the slot is saved as empty.
        const int id = db ? db->GetReverseConvertEquipmentIndex(equipIndex, typeIndex) : -1;
        auto& user = Data::pbData.newUserInfo;
        // The selected and the support lists take the same id. Each is checked for its own size,
        // so a short list is left alone rather than grown.
        for (auto* list : {&user.selectEquipmentList, &user.supportEquipmentIndexList}) {
            if (s < list->size()) (*list)[s] = id;
        }
        for (auto* list : {&user.selectEquipmentTypeList, &user.supportEquipmentTypeList}) {
            if (s < list->size()) (*list)[s] = static_cast<int32_t>(typeIndex);
        }
        // The preset in use keeps its equipment too: the PvP snapshot reads it from there.
        if (PartySlotInfo* preset = CurrentPreset()) {
            if (s < preset->equipmentIndexList.size()) preset->equipmentIndexList[s] = id;
            // A negative id is stored with type NONE whatever type was passed in, and
            // SavePlayerStatusInfo then records level 0 for that slot.
            if (s < preset->equipmentTypeList.size())
                preset->equipmentTypeList[s] = id < 0 ? EQUIPMENT_TYPE::NONE : typeIndex;
        }
    }
    AlarmRed::Check();
    Data::SaveLocal();
    if (isInit) PlayerInit(true);
}

// Supplies the attack part of CurrentAdBuffRates, which asks this virtual method instead of
// reading timer 1 itself.
bool Player::AdBuffCheck() {
    return GameManager::AdBuffTimeLeft(1) > 0.0f;
}

void Player::RefreshLifeBar() {
    PlayerLifeBarObject* bar = playerLifeBarObject.Get();
    const double maximum = MaxHp();
    // Before the totals are worked out the maximum can be 0; the bar then shows empty instead of
    // dividing by zero.
    if (bar) bar->SetLifeGuage(maximum > 0.0 ? currentPlayerHp / maximum : 0.0);
}

void Player::RecoveryPlayerLifePerSecondByMate() {
    // With a friend, the own third mate's share is left out and the friend's mate takes its place;
    // the first two values still come from the last InitializeBuddyHpRecoveryTotalValue. The sum
    // is in percent: 0.5 of 1000 life heals 5.
    const float percent = isWithFriend
                              ? buddyHpRecoveryValueList[0] + buddyHpRecoveryValueList[1] + friendBuddyHpRecoveryValue
                              : buddyHpRecoveryTotalValue;
    const long amount = TruncateHeal(MaxHp() * static_cast<double>(percent) * 0.01);
    // Less than one whole point heals nothing and shows no effect.
    if (amount >= 1) RecoveryPlayerLife(amount);
}

// Despite its name, percent is a fraction: 0.25 of 400 life heals 100. TruncateHeal returns long,
// which selects the other overload; passing a float here would call this method again without end.
void Player::RecoveryPlayerLife(float percent) {
    RecoveryPlayerLife(TruncateHeal(MaxHp() * static_cast<double>(percent)));
}

void Player::RecoveryPlayerLife(long value) {
    const double before = currentPlayerHp;
    currentPlayerHp = std::min(currentPlayerHp + static_cast<double>(value), MaxHp());
    RefreshLifeBar();
    // Shows what was really gained: healing 50 at 480 of 500 life displays 20, and a party at full
    // life shows nothing.
    if (currentPlayerHp > before) ShowHealEffects(currentPlayerHp - before);
}

// Both sides use converted indices. The tests for -1 keep a missing mate and a missing puppy from
// counting as a matching pair.
bool Player::IsBuddyWithFriend() const {
    const Sub_Character* second = subCharacterArray[1].Get();
    return second && convertedFriendMateIndex != -1 && second->friendUnitIndex != -1 &&
           convertedFriendMateIndex == second->friendUnitIndex;
}

// Stores the loan without touching the own party's slots or totals. From here on MaxHp returns
// friendPlayerHp, so PlayerInitWithFriend has to follow before the party's life is used.
void Player::BorrowFriendPuppy(int puppyIndex, const std::vector<int32_t>& puppyStatusList, int mateIndex,
                               int mateLevel, int buddyRelationshipLevel) {
    Sub_Character* second = subCharacterArray[1].Get();
    if (second) second->friendUnitIndex = ConvertUnit(puppyIndex);
    friendPuppyStatusList = puppyStatusList;
    // Any negative mate id becomes exactly -1, the value that the later friend checks compare
    // with.
    convertedFriendMateIndex = mateIndex < 0 ? -1 : ConvertUnit(mateIndex);
    friendMateLevel = mateLevel;
    if (second) second->UpdateFriendUnitStatus(friendPuppyStatusList);
    friendBuddyRelationshipLevel = buddyRelationshipLevel;
    isWithFriend = true;
}

// Puts the third slot back from the active preset, but does not call PlayerInit. The changes go
// straight to the sub character and the mate rather than through ChangePuppy and ChangeMate of
// this class, so nothing is saved here.
void Player::ReturnFriendPuppy() {
    isWithFriend = false;
    Sub_Character* second = subCharacterArray[1].Get();
    if (second) second->friendUnitIndex = -1;
    friendPuppyStatusList = std::vector<int32_t>(3, 0);
    convertedFriendMateIndex = -1;
    friendMateLevel = -1;
    const PartySlotInfo* preset = CurrentPreset();
    // Without a valid preset the friend's data is already cleared, but puppy, mate and equipment
    // of the slot stay untouched.
    if (!preset) return;
    if (second) second->ChangePuppy(ConvertUnit(Entry(preset->puppyIndexList, 2)));
    if (Mate* mate = mateArray[2].Get()) mate->ChangeMate(ConvertUnit(Entry(preset->mateIndexList, 2)), false);
    const auto& user = Data::pbData.newUserInfo;
    const auto type = static_cast<EQUIPMENT_TYPE>(Entry(user.selectEquipmentTypeList, 2));
    // The saved type is a plain integer, so it is accepted only when it names one of the three
    // equipment kinds; otherwise the live slot keeps its content.
    if (type == EQUIPMENT_TYPE::WEAPON || type == EQUIPMENT_TYPE::ARMOR || type == EQUIPMENT_TYPE::ACCESSORY) {
        const DBManager* db = DBManager::Instance();
        const int id = Entry(user.selectEquipmentList, 2);
        equipmentTypeArray[2] = type;
        equipmentArray[2] = db ? db->GetConvertEquipmentIndex(type, id) : id;
    }
}

void Player::InitializePlayerMateStatusWithFriend() {
    friendMateTotalMountList = std::vector<float>(3, 0.0f);
    const DBManager* db = DBManager::Instance();
    if (convertedFriendMateIndex == -1 || !db || convertedFriendMateIndex < 0 ||
        static_cast<std::size_t>(convertedFriendMateIndex) >= db->mateDataList.size()) {
        return;
    }
    const MateData& row = db->mateDataList[static_cast<std::size_t>(convertedFriendMateIndex)];
    // Personality chooses the entry of the three-value list, so a row outside 0 to 2 contributes
    // nothing.
    if (row.personality < 0 || row.personality > 2) return;
    const float v =
        IsBuddyWithFriend() && friendBuddyRelationshipLevel > 9 ? row.buddyValue : static_cast<float>(row.mountValue);
    // The bonus grows by mountPerLevel percent of the base value per level. A value of 20 with 5
    // per level at level 10 gives 20 + 5 * 200 * 0.01 = 30.
    friendMateTotalMountList[static_cast<std::size_t>(row.personality)] =
        v + row.mountPerLevel * (v * static_cast<float>(friendMateLevel)) * 0.01f;
}

// Builds the totals for two own puppies plus the friend's. The mate mounts, buddy healing and unit
// totals of the first two slots are not recalculated here, so a PlayerInit must have filled them
// before.
void Player::PlayerInitWithFriend() {
    Main_Character* main = mainCharacter.Get();
    Sub_Character* first = subCharacterArray[0].Get();
    Sub_Character* second = subCharacterArray[1].Get();
    if (!main || !first || !second) return;
    if (mateTotalMountList.size() != 3 || equipmentTotalMountList.size() != 3) SetMountDefault();

    InitializePlayerUpgradeStatus();
    InitializePlayerMateStatusWithFriend();
    InitializePlayerEquipmentStatus();
    InitializeCollectionBuff();
    friendBuddyHpRecoveryValue = 0.0f;
    const DBManager* db = DBManager::Instance();
    // The friend's healing needs a matching pair at relationship level 5 or higher. It was reset
    // to 0 just above, so an earlier friend's value cannot remain.
    if (IsBuddyWithFriend() && friendBuddyRelationshipLevel >= 5 && db &&
        static_cast<std::size_t>(convertedFriendMateIndex) < db->mateDataList.size()) {
        friendBuddyHpRecoveryValue =
            db->mateDataList[static_cast<std::size_t>(convertedFriendMateIndex)].relationshipValue;
    }

    float attackSpeed = upgradeAttackSpeed + 1.0f;
    float critacalPercent = upgradeCriticalPercent;
    attackDamageRate = (GetTotalAttackRetentionValue() + collectionAttackPerValue) * 0.01f + 1.0f;
    criticalDamageRate = (upgradeCriticalDamage + collectionCriticalDamagePerValue) * 0.01f + 1.0f;
    // Mate slot 2 is replaced by the friend's mate, while the equipment of all three own slots
    // still counts.
    hpRate = (mateTotalMountList[1][0] + mateTotalMountList[1][1] + friendMateTotalMountList[1] +
              equipmentTotalMountList[1][0] + equipmentTotalMountList[1][1] + equipmentTotalMountList[1][2] +
              collectionHpPerValue) *
                 0.01f +
             1.0f;
    const AdBuffRates buffs = CurrentAdBuffRates();
    // The reward rates start from the buff values, so the friend's passives are not added twice.
    playerGoldIncrease = buffs.gold;
    playerExpIncrease = buffs.exp;
    playerMoveSpeed = 5.0f;
    playerCoolDown = 1.0f;
    passiveManager.StatusBonusType(second->friendUnitIndex, 2, attackDamageRate, attackSpeed, criticalDamageRate,
                                   critacalPercent, hpRate, playerMoveSpeed, playerCoolDown, playerGoldIncrease,
                                   playerExpIncrease);
    const StatPoints points = StatPoints::Of(Data::pbData.newUserInfo);
    second->UpdateFriendTotalStatus(
        attackDamageRate + buffs.attack * (friendMateTotalMountList[0] + equipmentTotalMountList[0][2]) * 0.01f,
        criticalDamageRate + friendMateTotalMountList[2] * 0.01f, BaseAttack(points), BaseCriticalDamage(points));
    SetAttackPace(attackSpeed, critacalPercent);
    passiveManager.IndividualStatusBonusType(second->friendUnitIndex, 2);

    const double baseLife = BaseLife(points);
    // The units' life is a percentage of the base, added on top of it. Units adding up to 50, a
    // base of 200 and a rate of 1.5 give 150 + 200 = 350.
    friendPlayerHp = (main->UnitLife + first->UnitLife + static_cast<double>(second->friendUnitLife)) * 0.01 *
                         baseLife * static_cast<double>(hpRate) +
                     baseLife;
    friendPlayerAttackDamage = std::nearbyint(main->TotalAttackDamage()) + std::nearbyint(first->TotalAttackDamage()) +
                               std::nearbyint(second->friendTotalAttackDamage);
    friendPlayerCriticalDamage =
        main->TotalCriticalDamage() + first->TotalCriticalDamage() + second->friendTotalCriticalDamage;
    ApplyPacePoints(points);
    // Starts the friend party at full life, overwriting whatever life the own party had left.
    currentPlayerHp = friendPlayerHp;
    rageBuffValue = RageBuffValue();
    friendPower = CombatPower(friendPlayerAttackDamage, friendPlayerCriticalDamage, friendPlayerHp);
}

// Collects saved values, the active preset and totals cached in this object. The cached retention
// and collection values are those of the last recalculation, so PlayerInit has to run first after
// a change.
PvpPlayerStatInfo Player::SavePlayerStatusInfo() const {
    const auto& u = Data::pbData.newUserInfo;
    const auto& save = Data::pbData;
    const DBManager* db = DBManager::Instance();
    PvpPlayerStatInfo info;
    info.upgradeAttackDamage = u.upgradeAttackDamage;
    info.upgradeAttackDamagePlus = u.upgradeAttackDamagePlus;
    info.userStatAttackDamage = u.userStatAttackDamage;
    info.upgradeAttackSpeed = u.upgradeAttackSpeed;
    info.upgradeCriticalDamage = u.upgradeCriticalDamage;
    info.userStatCriticalDamage = u.userStatCriticalDamage;
    info.upgradeCriticalPercent = u.upgradeCriticalPercent;
    info.upgradeLife = u.upgradeLife;
    info.upgradeLifePlus = u.upgradeLifePlus;
    info.userStatLife = u.userStatLife;
    info.userStatCooldown = u.userStatCooldown;
    info.userStatMoveSpeed = u.userStatMoveSpeed;
    // A copy, with an empty preset standing in when the index is invalid, so the loops below need
    // no null test and read -1 for the missing slots.
    const PartySlotInfo preset = CurrentPreset() ? *CurrentPreset() : PartySlotInfo{};
    std::vector<int32_t> puppies, status, mates, relations, equipLevels, skillLevels;
    for (std::size_t s = 0; s < 3; ++s) {
        const int id = Entry(preset.puppyIndexList, s);
        puppies.push_back(id);
        const int at = id == -1 ? -1 : ConvertUnit(id);
        for (std::size_t k = 0; k < 3; ++k) {
            int point = 0;
            if (at >= 0 && static_cast<std::size_t>(at) < save.userPuppyInfoList.size()) {
                point = Entry(save.userPuppyInfoList[static_cast<std::size_t>(at)].statValueList, k, 0);
            }
            // Three values per puppy go into one flat list, zeros included, so slot s and stat k
            // sit at s * 3 + k: stat 2 of slot 1 is entry 5. Skipping an empty slot would shift
            // the ones after it.
            status.push_back(point);
        }
    }
    for (std::size_t s = 0; s < 3; ++s) {
        const int id = Entry(preset.mateIndexList, s);
        mates.push_back(id);
        const int at = id == -1 ? -1 : ConvertUnit(id);
        relations.push_back(at >= 0 && static_cast<std::size_t>(at) < save.userMateList.size()
                                ? save.userMateList[static_cast<std::size_t>(at)].relationShipLevel
                                : 0);
    }
    // Follows the length of the preset's type list instead of a fixed three, because the levels
    // must line up with the equipmentTypeList copied into the record.
    for (std::size_t s = 0; s < preset.equipmentTypeList.size(); ++s) {
        const EQUIPMENT_TYPE type = preset.equipmentTypeList[s];
        const int id = Entry(preset.equipmentIndexList, s);
        const int at = db ? db->GetConvertEquipmentIndex(type, id) : id;
        // A generic lambda, since the weapon, armor and accessory records are separate lists. An
        // item without a record counts as level 0.
        auto levelOf = [at](const auto& records) {
            return at >= 0 && static_cast<std::size_t>(at) < records.size()
                       ? records[static_cast<std::size_t>(at)].level
                       : 0;
        };
        switch (type) {
            case EQUIPMENT_TYPE::WEAPON:
                equipLevels.push_back(levelOf(save.userWeaponList));
                break;
            case EQUIPMENT_TYPE::ARMOR:
                equipLevels.push_back(levelOf(save.userArmorList));
                break;
            case EQUIPMENT_TYPE::ACCESSORY:
                equipLevels.push_back(levelOf(save.userAccessoryList));
                break;
            case EQUIPMENT_TYPE::NONE:
                equipLevels.push_back(0);
                break;
        }
    }
    // The record carries the first five skill slots of the preset.
    std::vector<int32_t> skills;
    for (std::size_t s = 0; s < PvpSkillSlots; ++s) {
        const int id = Entry(preset.skillIndexList, s);
        skills.push_back(id);
        // The record keeps the table id, while the converted position serves just to find the
        // level. An empty slot adds -1 and level 0, so both lists keep the same length.
        const int at = id == -1 || !db ? -1 : db->GetConvertSkillIndex(id);
        skillLevels.push_back(at >= 0 && static_cast<std::size_t>(at) < save.userSkillDataList.size()
                                  ? save.userSkillDataList[static_cast<std::size_t>(at)].level
                                  : 0);
    }
    info.puppyIndexList = puppies;
    info.puppyStatusList = status;
    info.mateIndexList = mates;
    info.mateRelationLevelList = relations;
    info.mateRetentionTotalAttackPerValue = mateRetentionTotalAttackPerValue;
    info.equipmentIndexList = preset.equipmentIndexList;
    info.equipmentTypeList = preset.equipmentTypeList;
    info.equipmentLevelList = equipLevels;
    info.equipmentRetentionTotalAttackPerValue = equipmentRetentionTotalAttackPerValue;
    info.skillIndexList = skills;
    info.skillLevelList = skillLevels;
    info.skillRetentionTotalAttackPerValue = skillRetentionTotalAttackPerValue;
    info.collectionAttackPerValue = collectionAttackPerValue;
    info.collectionHpPerValue = collectionHpPerValue;
    info.collectionAttackSpeedPerValue = collectionAttackSpeedPerValue;
    info.collectionCriticalPercentPerValue = collectionCriticalPercentPerValue;
    info.collectionCriticalDamagePerValue = collectionCriticalDamagePerValue;
    info.buffUpgrade = u.buffUpgrade;
    return info;
}

void Player::PlayUpgradeEffect() {
    SkeletonAnimator* effect = upgradeEffect.Get();
    if (!effect || effect->gameObject().activeSelf()) return;
    effect->gameObject().SetActive(true);
    effect->SetAnimation(0, "effect", false);
}

void Player::New_Player_die() {
    if (GameManager* manager = GameManager::Instance()) manager->PlayerDead();
}
