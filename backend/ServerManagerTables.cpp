/*
 * Fills the game's tables, one sheet per method. Each method hands TableStep::Run a body that
 * loads its sheet and passes it to a reader, together with the caller's Success action. Most go
 * through the local Step helper, which suits readers that take just the sheet and the DBManager.
 * The summon rate tables for puppies, mates and equipment also need lists from ENV, and the
 * monster stats need no store, so those four build their own body. The methods keep no state of
 * their own, and nothing here sets the order in which they are called.
 */
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/ENV.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/QuestTables.h"
#include "data/tables/SheetTable.h"
#include "data/tables/ShopTables.h"
#include "data/tables/SummonTables.h"
#include "data/tables/TableStep.h"
#include "data/tables/UnitTables.h"

namespace {
// Turns a missing DBManager into a SheetError, so the readers can take a reference and need no
// null check. It is called inside the step's body, so the error arises while the step runs and not
// when the method is called.
DBManager& Store() {
    DBManager* store = DBManager::Instance();
    if (!store) throw SheetError("there is no table store to read the tables into");
    return *store;
}

using Reader = void (*)(const SheetTable&, DBManager&);

// The body captures the sheet name as a pointer, not a copy, so pass a constant that outlives the
// step. The loaded SheetTable is a temporary that ends with the read call, so a reader must copy
// what it wants to keep. C++ does not fix which argument is evaluated first, so with both the
// sheet and the store missing either error may come up.
void Step(const char* sheet, Reader read, const ServerManager::Action& Success) {
    TableStep::Run([sheet, read] { read(SheetTable::Load(sheet), Store()); }, Success);
}
}  // namespace

// ---- Summons and collections ----

void ServerManager::InitializeSummonData(Action Success) {
    Step(SummonTables::SummonKindSheet, SummonTables::ReadSummonKinds, Success);
}

// The reader takes a third argument, which the Reader pointer type cannot carry. ENV::now() is
// asked inside the body, so the puppy list is the one in force when the step runs.
void ServerManager::InitializePuppySummonProbabilityData(Action Success) {
    TableStep::Run(
        [] {
            SummonTables::ReadPuppySummonRates(SheetTable::Load(SummonTables::PuppySummonSheet), Store(),
                                               ENV::now().puppyList);
        },
        Success);
}

// Built like the puppy step, with the mate list as the third argument.
void ServerManager::InitializeMateSummonProbabilityData(Action Success) {
    TableStep::Run(
        [] {
            SummonTables::ReadMateSummonRates(SheetTable::Load(SummonTables::MateSummonSheet), Store(),
                                              ENV::now().mateList);
        },
        Success);
}

// One sheet serves all three kinds of equipment, so the reader gets the weapon, armor and
// accessory lists in that order. The reference to the ENV data is taken once, so all three come
// from the same object.
void ServerManager::InitializeEquipmentSummonProbabilityData(Action Success) {
    TableStep::Run(
        [] {
            const ENVData& flavor = ENV::now();
            SummonTables::ReadEquipmentSummonRates(SheetTable::Load(SummonTables::EquipmentSummonSheet), Store(),
                                                   flavor.weaponList, flavor.armorList, flavor.accessoryList);
        },
        Success);
}

void ServerManager::ParseSkillSummon(Action Success) {
    Step(SummonTables::SkillSummonSheet, SummonTables::ReadSkillSummonRates, Success);
}

void ServerManager::InitializePuppyCollectionData(Action Success) {
    Step(SummonTables::PuppyCollectionSheet, SummonTables::ReadPuppyCollections, Success);
}

void ServerManager::InitializeMateCollectionData(Action Success) {
    Step(SummonTables::MateCollectionSheet, SummonTables::ReadMateCollections, Success);
}

void ServerManager::InitializeEquipmentCollectionData(Action Success) {
    Step(SummonTables::EquipmentCollectionSheet, SummonTables::ReadEquipmentCollections, Success);
}

void ServerManager::InitializeSkillCollectionData(Action Success) {
    Step(SummonTables::SkillCollectionSheet, SummonTables::ReadSkillCollections, Success);
}

// ---- Units and equipment ----

void ServerManager::ParseSkillData(Action Success) {
    Step(UnitTables::SkillSheet, UnitTables::ReadSkills, Success);
}

void ServerManager::ParsePuppyInfo(Action Success) {
    Step(UnitTables::PuppySheet, UnitTables::ReadPuppies, Success);
}

void ServerManager::ParseMateData(Action Success) {
    Step(UnitTables::MateSheet, UnitTables::ReadMates, Success);
}

void ServerManager::ParseWeaponData(Action Success) {
    Step(UnitTables::WeaponSheet, UnitTables::ReadWeapons, Success);
}

void ServerManager::ParseArmorData(Action Success) {
    Step(UnitTables::ArmorSheet, UnitTables::ReadArmors, Success);
}

void ServerManager::ParseAccessoryData(Action Success) {
    Step(UnitTables::AccessorySheet, UnitTables::ReadAccessories, Success);
}

// ---- Growth, combat and modes ----

void ServerManager::InitializeUpgradeCostData(Action Success) {
    Step(GrowthTables::UpgradeCostSheet, GrowthTables::ReadUpgradeCosts, Success);
}

void ServerManager::InitializeSynergyData(Action Success) {
    Step(GrowthTables::SynergySheet, GrowthTables::ReadSynergies, Success);
}

// The reader takes only the sheet, so Store() is not called and this step does not fail for want
// of a DBManager.
void ServerManager::ParseMonsterStat(Action Success) {
    TableStep::Run([] { GrowthTables::ReadMonsterStats(SheetTable::Load(GrowthTables::MonsterStatSheet)); }, Success);
}

// Reads the mate dungeon sheet; buddy and mate name the same rewards here.
void ServerManager::ParseBuddyDungeonReward(Action Success) {
    Step(GrowthTables::MateDungeonRewardSheet, GrowthTables::ReadMateDungeonRewards, Success);
}

void ServerManager::ParseAlchemyProductInfo(Action Success) {
    Step(GrowthTables::AlchemySheet, GrowthTables::ReadAlchemy, Success);
}

void ServerManager::ParsePvpSeasonInfo(Action Success) {
    Step(GrowthTables::PvpSeasonSheet, GrowthTables::ReadPvpSeasons, Success);
}

// ---- Shop ----

void ServerManager::InitializeShopProductData(Action Success) {
    Step(ShopTables::ProductSheet, ShopTables::ReadProducts, Success);
}

void ServerManager::InitializeShopPackageData(Action Success) {
    Step(ShopTables::PackageSheet, ShopTables::ReadPackages, Success);
}

void ServerManager::ParseBoneshopProduct(Action Success) {
    Step(ShopTables::BoneShopSheet, ShopTables::ReadBoneShop, Success);
}

void ServerManager::ParseFriendshipshopProduct(Action Success) {
    Step(ShopTables::FriendshipShopSheet, ShopTables::ReadFriendshipShop, Success);
}

// ---- Quests, missions, tutorial and events ----

void ServerManager::ParseDailyQuestData(Action Success) {
    Step(QuestTables::DailyQuestSheet, QuestTables::ReadDailyQuests, Success);
}

void ServerManager::ParseRepeatQuestData(Action Success) {
    Step(QuestTables::RepeatQuestSheet, QuestTables::ReadRepeatQuests, Success);
}

void ServerManager::ParseWeeklyQuestData(Action Success) {
    Step(QuestTables::WeeklyQuestSheet, QuestTables::ReadWeeklyQuests, Success);
}

void ServerManager::ParseStartMission(Action Success) {
    Step(QuestTables::StartMissionSheet, QuestTables::ReadStartMissions, Success);
}

void ServerManager::ParseStartMissionTitle(Action Success) {
    Step(QuestTables::StartMissionTitleSheet, QuestTables::ReadStartMissionTitles, Success);
}

void ServerManager::ParseTutorial(Action Success) {
    Step(QuestTables::TutorialSheet, QuestTables::ReadTutorialQuests, Success);
}

void ServerManager::ParseTutorialMenu(Action Success) {
    Step(QuestTables::TutorialMenuSheet, QuestTables::ReadTutorialMenu, Success);
}

void ServerManager::ParseEventAttendace(Action Success) {
    Step(QuestTables::EventAttendanceSheet, QuestTables::ReadEventAttendance, Success);
}

void ServerManager::ParseEventTime(Action Success) {
    Step(QuestTables::EventTimeSheet, QuestTables::ReadEventTimes, Success);
}

void ServerManager::ParseOpenEvent(Action Success) {
    Step(QuestTables::OpenEventSheet, QuestTables::ReadOpenEvent, Success);
}

void ServerManager::ParseTipText(Action Success) {
    Step(QuestTables::TipSheet, QuestTables::ReadTips, Success);
}
