/*
 * Runs a package card of the shop, from its objects and price label to the purchase, and grants
 * the rewards of a bought product. A reward is a set of parallel list entries: its type code picks
 * a function from a table, which changes the user's save and adds entries to a shared display list
 * and log list. Those lists are shown and sent once, after the whole product has been granted. On
 * the card, a click first stores the product and a success callback in IAPFunctions and then
 * starts the store purchase; the callback grants the rewards, counts the purchase, redraws the
 * card and saves. The purchase counts in the user's save decide whether a card is sold out or
 * visible.
 */
#include "shop/PackageObject.h"

#include <algorithm>
#include <array>

#include "backend/EventSettings.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Store.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "growth/Library_panel.h"
#include "shop/IAPButton.h"
#include "shop/IAPFunctions.h"
#include "shop/New_shop_panel.h"
#include "shop/PackageInfoPop.h"
#include "shop/QuorShopPackage.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
using Infos = PackageObject::Infos;
using Logs = PackageObject::Logs;

// Every log entry written here carries this route.
constexpr ItemRoute Route = ItemRoute::Shop_Package;
// Compared with the stored "Language" preference to choose the second sold-out stamp instead of
// the first.
constexpr int TraditionalChinese = 41;
// This and the next two constants are values of productData.type. A product of another type is
// granted nothing by PurchaseReward, and its sold-out state is left untouched.
constexpr int AdRemoval = 0;
constexpr int AutomaticBuff = 1;
constexpr int Ordinary = 2;
// A card index, not a type: this card is of the ordinary type but has its own sold-out rule, which
// depends on a running time and not on a purchase count.
constexpr int MonthlyBuffCard = 14;
// Cards 62 to 64 keep their purchase counts per additionalIndex, in slots 0 to 2, apart from the
// list that the other cards use.
constexpr int FirstPickupCard = 62;
constexpr int LastPickupCard = 64;
constexpr const char* RouletteEvent = "rullet_s_puppy";

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// A short list yields 0, so a reward without a value adds no currency and its grant loops run zero
// times. The cast turns a negative position into a huge one, which fails the same test.
int64_t Value(const ProductData& product, int p) {
    return static_cast<std::size_t>(p) < product.rewardValueList.size() ? product.rewardValueList[p] : 0;
}
int IndexOf(const ProductData& product, int p) {
    return static_cast<std::size_t>(p) < product.rewardIndexList.size() ? product.rewardIndexList[p] : 0;
}

// Reports a reward that points at no table row. It only logs; the caller has to leave or skip the
// copy itself.
void Missing(const char* what, int p, int id) {
    Debug::LogError(std::string("PackageObject.GetReward: ") + what + " " + std::to_string(id) + " of reward " +
                    std::to_string(p) + " names no row; nothing granted");
}

bool IsPickupCard(int card) {
    return card >= FirstPickupCard && card <= LastPickupCard;
}

// The owned record at a table position, or null when the save has none there.
template <typename T>
T* OwnedAt(std::vector<T>& list, int position) {
    // The sign is tested before the cast. The returned pointer goes stale if the list is resized.
    return position >= 0 && static_cast<std::size_t>(position) < list.size() ? &list[position] : nullptr;
}

// One puppy at its table position: new on first ownership (the library spends its stat point), one copy more.
void GrantPuppy(int position, Infos& getinfos, Logs& logs, int p) {
    const DBManager* db = DBManager::Instance();
    NewUserPuppyInfo* owned = OwnedAt(Data::pbData.userPuppyInfoList, position);
    if (!db || !owned || static_cast<std::size_t>(position) >= db->puppyInfoList.size()) {
        Missing("puppy position", p, position);
        return;
    }
    // Level 0 marks a puppy not yet owned. This must be read before the level is raised below, or
    // the reward panel would never be told that it is new.
    const bool isNew = owned->level == 0;
    if (isNew) {
        owned->level = 1;
        // The point has to be there before the library call, which spends it.
        owned->statPoint = 1;
        Library_panel::AutoStatUpgradePuppy(position);
    }
    // Counts every copy, the first one included, so a new puppy ends with one more than it had, at
    // level 1.
    owned->exp += 1;
    getinfos.emplace_back(2, -1, db->puppyInfoList[position].gradeIndex, position, 1, isNew, std::nullopt);
    logs.emplace_back(ItemInfoType::Puppy, 1, Route, std::to_string(position));
}

// One piece of kind 0, 1 or 2 at its table position; never new.
void GrantEquipment(int kind, int position, int grade, Infos& getinfos, Logs& logs, int p) {
    // The three owned lists hold different record types, so the lambda reduces whichever list
    // applies to pointers to its level and experience. The code after it then works the same for
    // all kinds.
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    int32_t* level = nullptr;
    int32_t* exp = nullptr;
    ItemInfoType type = ItemInfoType::None;
    const auto Take = [&](auto& list, std::size_t rows, ItemInfoType logged) {
        // Both the table and the save must have this position. On failure level stays null, which
        // is also the result for a kind outside 0 to 2, and the test below reports it.
        if (static_cast<std::size_t>(position) >= rows || !OwnedAt(list, position)) return;
        level = &list[position].level;
        exp = &list[position].exp;
        type = logged;
    };
    if (kind == 0) Take(Data::pbData.userWeaponList, db->weaponList.size(), ItemInfoType::Weapon);
    if (kind == 1) Take(Data::pbData.userArmorList, db->armorList.size(), ItemInfoType::Armor);
    if (kind == 2) Take(Data::pbData.userAccessoryList, db->accessoryList.size(), ItemInfoType::Accessory);
    if (!level) {
        Missing("equipment position", p, position);
        return;
    }
    if (*level == 0) *level = 1;
    *exp += 1;
    // The display entry takes the item's id, while the log entry takes the table position, so the
    // position is converted back here.
    const int id = db->GetReverseConvertEquipmentIndex(position, static_cast<EQUIPMENT_TYPE>(kind));
    getinfos.emplace_back(4, kind, grade, id, 1, false, std::nullopt);
    logs.emplace_back(type, 1, Route, std::to_string(position));
}

// One skill at its table position; never new.
bool GrantSkill(int position, int p) {
    // Returns false when nothing was granted, so that callers add no display or log entry for that
    // copy.
    const DBManager* db = DBManager::Instance();
    UserSkillData* owned = OwnedAt(Data::pbData.userSkillDataList, position);
    if (!db || !owned || static_cast<std::size_t>(position) >= db->skillDataList.size()) {
        Missing("skill position", p, position);
        return false;
    }
    if (owned->level == 0) {
        // The first copy unlocks the skill and activates it; later copies only raise the stock.
        owned->level = 1;
        owned->isActivated = 1;
    }
    owned->stock += 1;
    return true;
}

// The positions of the rows of a grade, in table order.
template <typename T>
std::vector<int> RowsOfGrade(const std::vector<T>& rows, int grade) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].gradeIndex == grade) positions.push_back(static_cast<int>(i));
    return positions;
}

// The list must not be empty, as there would be no position to return. Each caller tests its rows
// first. The upper bound is exclusive: 5 rows draw from 0 to 4.
int Draw(const std::vector<int>& positions) {
    return positions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(positions.size())))];
}

// Null for a kind outside 0 to 2, which GetEquip takes as a reason to grant nothing.
const DBManager::GradeCounts* EquipmentCounts(const DBManager& db, int kind) {
    if (kind == 0) return &db.weaponCountArr;
    if (kind == 1) return &db.armorCountArr;
    if (kind == 2) return &db.accessoryCountArr;
    return nullptr;
}

// Adds the display entry of a countable item: no equipment kind (-1), grade 0 and never new. The
// item type is the display's own number, which can differ from the reward code: code 22 is shown
// as 16, 26 as 17 and 27 as 18.
void Currency(Infos& getinfos, int itemType, int itemIndex, int64_t v) {
    getinfos.emplace_back(itemType, -1, 0, itemIndex, v, false, std::nullopt);
}

std::string TwoDigits(int64_t value) {
    return Formatter::FormatNumber(value, "00");
}
// A span of 2 days, 3 hours, 4 minutes and 5 seconds reads "2D, 03:04:05"; the days are not
// padded.
std::string DaysClock(TimeSpan span) {
    return Formatter::Format("{0}D, {1}:{2}:{3}", {span.Days(), TwoDigits(span.Hours()), TwoDigits(span.Minutes()),
                                                   TwoDigits(span.Seconds())});
}

// The position in this table is the reward type code, so the order must not change, and a new code
// needs its entry at its own number. A null entry is a code that grants nothing.
const std::array<PackageObject::Grant, PackageObject::CodeCount> Grants = {
    &PackageObject::GetBones,          // 0
    &PackageObject::GetMeats,          // 1
    &PackageObject::GetPuppy,          // 2
    nullptr,                           // 3
    &PackageObject::GetEquip,          // 4
    &PackageObject::GetSkill,          // 5
    &PackageObject::GetSummonTicket,   // 6
    nullptr,                           // 7
    &PackageObject::GetDungeonTicket,  // 8
    nullptr,                           // 9
    &PackageObject::GetShovel,         // 10
    &PackageObject::GetAutoDig,        // 11
    &PackageObject::GetBuffEnhanced,   // 12
    &PackageObject::GetShortStage,     // 13
    &PackageObject::GetRemoveAD7Day,   // 14
    &PackageObject::GetAutoBuffMonth,  // 15
    &PackageObject::GetRemoveAD,       // 16
    &PackageObject::GetAutoBuff,       // 17
    &PackageObject::GetPuppyByGrade,   // 18: grade 3
    &PackageObject::GetPuppyByGrade,   // 19: grade 2
    &PackageObject::GetPuppyByGrade,   // 20: grade 1
    &PackageObject::GetPuppyByGrade,   // 21: grade 0
    &PackageObject::GetLuckyBox,       // 22
    &PackageObject::GetRambleTicket,   // 23
    &PackageObject::GetSkillByGrade,   // 24
    &PackageObject::GetEquipByGrade,   // 25
    &PackageObject::GetSPuppyBox,      // 26
    &PackageObject::GetRulletTicket,   // 27
};
}  // namespace

// Unknown codes and empty table slots both give null, so the caller needs a single test and skips
// them without an error.
PackageObject::Grant PackageObject::GrantOf(int code) {
    return code >= 0 && code < CodeCount ? Grants[static_cast<std::size_t>(code)] : nullptr;
}

// Grants all rewards of a product in list order. Passing the lists by reference lets every grant
// add to the same display and the same log batch. The parameter p ties the parallel lists
// together: type, value, index and equipment kind of one reward share it, except where a grant
// reads otherwise.
void PackageObject::GetReward(const ProductData& productdata, int _index, Infos& getinfos, Logs& logs,
                              const std::function<void()>& AfterAction) {
    for (std::size_t p = 0; p < productdata.rewardTypeList.size(); ++p)
        if (Grant grant = GrantOf(productdata.rewardTypeList[p]))
            grant(productdata, static_cast<int>(p), _index, getinfos, logs);
    // The panel opens once for the whole product, and not at all when no reward left a display
    // entry, as with timed bonuses alone.
    if (!getinfos.empty())
        if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(getinfos);
    if (!logs.empty()) QuorServer::GetItemLog(logs);
    // Runs even if nothing was granted. It comes last, so a purchase is counted and saved after
    // the rewards are already in the user's data.
    if (AfterAction) AfterAction();
}

void PackageObject::GetBones(const ProductData& product, int p, int, Infos& getinfos, Logs&) {
    User().GetGold(Value(product, p));
    Currency(getinfos, 0, 0, Value(product, p));
}

// Adds to the paid diamonds and not to some general total, and the log type says so too.
void PackageObject::GetMeats(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    User().GetPaidDiamond(Value(product, p));
    Currency(getinfos, 1, 0, Value(product, p));
    logs.emplace_back(ItemInfoType::MeatPaid, Value(product, p), Route, std::nullopt);
}

void PackageObject::GetPuppy(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    const int id = IndexOf(product, p);
    // The converted position is trusted only if the row found there really has the wanted id;
    // otherwise an unknown id could grant an unrelated puppy.
    const int first = db->GetConvertUnitIndex(id);
    if (first < 0 || static_cast<std::size_t>(first) >= db->puppyInfoList.size() ||
        db->puppyInfoList[first].index != id) {
        Missing("puppy", p, id);
        return;
    }
    for (int64_t n = 0; n < Value(product, p); ++n) {
        // Each copy is drawn anew from a run of rows. The run starts at the row's orderIndex,
        // which counts from 1, hence the -1: with orderIndex 13 and a draw of 2 the position is
        // 14.
        const int r = Random::Range(0, db->puppyCountArr[3]);
        GrantPuppy(r + db->puppyInfoList[first].orderIndex - 1, getinfos, logs, p);
    }
}

void PackageObject::GetEquip(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // A run takes the kind of the entry before its own; the first reward has none.
    if (p == 0 || static_cast<std::size_t>(p - 1) >= product.rewardEquipmentTypeList.size()) {
        Debug::LogError("PackageObject.GetReward: equipment reward " + std::to_string(p) +
                        " has no kind entry before it; nothing granted");
        return;
    }
    const int kind = product.rewardEquipmentTypeList[p - 1];
    const DBManager::GradeCounts* counts = EquipmentCounts(*db, kind);
    // A kind outside 0 to 2 ends the reward here, without a log line.
    if (!counts) return;
    const int first = IndexOf(product, p);
    for (int64_t n = 0; n < Value(product, p); ++n) {
        // The reward's index is the first id of a run, and entry 3 of the kind's counts is its
        // length: a first id of 301 and a count of 4 give ids 301 to 304.
        const int id = first + Random::Range(0, (*counts)[3]);
        const int position = db->GetConvertEquipmentIndex(static_cast<EQUIPMENT_TYPE>(kind), id);
        // Converting back must give the same id, which shows that the position belongs to it. The
        // table reads below rely on this check. A failed copy is skipped and the remaining ones
        // are still drawn.
        if (db->GetReverseConvertEquipmentIndex(position, static_cast<EQUIPMENT_TYPE>(kind)) != id) {
            Missing("equipment", p, id);
            continue;
        }
        int grade = 0;
        if (kind == 0) grade = db->weaponList[position].gradeIndex;
        if (kind == 1) grade = db->armorList[position].gradeIndex;
        if (kind == 2) grade = db->accessoryList[position].gradeIndex;
        GrantEquipment(kind, position, grade, getinfos, logs, p);
    }
}

void PackageObject::GetSkill(const ProductData& product, int p, int, Infos& getinfos, Logs&) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    const int first = IndexOf(product, p);
    for (int64_t n = 0; n < Value(product, p); ++n) {
        const int id = first + Random::Range(0, db->skillCountArr[3]);
        const int position = db->GetConvertSkillIndex(id);
        // The id is checked against the row for the same reason as in GetPuppy, but here each
        // drawn id is checked, not just the first of the run.
        if (position < 0 || static_cast<std::size_t>(position) >= db->skillDataList.size() ||
            db->skillDataList[position].index != id) {
            Missing("skill", p, id);
            continue;
        }
        if (GrantSkill(position, p))
            getinfos.emplace_back(5, -1, first / 100, Data::pbData.userSkillDataList[position].index, 1, false,
                                  std::nullopt);
    }
}

void PackageObject::GetSummonTicket(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const int i = IndexOf(product, p);
    const auto v = static_cast<int32_t>(Value(product, p));
    User().GetSummonTicket(i, v);
    Currency(getinfos, 6, i, v);
    // Slot i names the log type of ticket i. Slot 1 has none, and an index outside 0 to 3 is
    // logged as None as well; the ticket call above runs in either case.
    static constexpr std::array<ItemInfoType, 4> Types = {ItemInfoType::PuppySummon, ItemInfoType::None,
                                                          ItemInfoType::EquipSummon, ItemInfoType::SkillSummon};
    logs.emplace_back(i >= 0 && i < 4 ? Types[static_cast<std::size_t>(i)] : ItemInfoType::None, v, Route,
                      std::nullopt);
}

void PackageObject::GetDungeonTicket(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs) {
    const int i = IndexOf(product, p);
    const auto v = static_cast<int32_t>(Value(product, p));
    User().GetDungeonTicket(i, v);
    // Unlike the other tickets, the display entry carries the ticket's index in the second field
    // and the index of the bought package in the fourth.
    getinfos.emplace_back(8, i, 0, _index, v, false, std::nullopt);
    static constexpr std::array<ItemInfoType, 4> Types = {ItemInfoType::MineTicket, ItemInfoType::BossTicket,
                                                          ItemInfoType::MysteryTicket, ItemInfoType::JailTicket};
    logs.emplace_back(i >= 0 && i < 4 ? Types[static_cast<std::size_t>(i)] : ItemInfoType::None, v, Route,
                      std::nullopt);
}

void PackageObject::GetShovel(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const auto v = static_cast<int32_t>(Value(product, p));
    User().digCount += v;
    Currency(getinfos, 10, 0, v);
    logs.emplace_back(ItemInfoType::DigCount, v, Route, std::nullopt);
}

void PackageObject::GetAutoDig(const ProductData& product, int p, int, Infos&, Logs&) {
    // The value replaces the old one and the end time is counted from now, so a repeated grant
    // restarts the month and does not add to the time left. The buff and seven-day grants below
    // work the same way.
    User().autoDig = static_cast<int32_t>(Value(product, p));
    User().autodigTime = DateTime::Now().AddMonths(1).Ticks();
}

void PackageObject::GetBuffEnhanced(const ProductData& product, int p, int, Infos&, Logs&) {
    User().buffUpgrade = static_cast<int32_t>(Value(product, p));
    User().buffEnchantTime = DateTime::Now().AddMonths(1).Ticks();
}

void PackageObject::GetShortStage(const ProductData& product, int p, int, Infos&, Logs&) {
    User().stageSkip = static_cast<int32_t>(Value(product, p));
    // stageSkip decides whether cards 18 to 20 are visible, so an open shop has to lay out its
    // packages again after the change.
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->InitializePackagePanel();
}

void PackageObject::GetRemoveAD7Day(const ProductData& product, int p, int, Infos&, Logs&) {
    User().monthAdRemove = static_cast<int32_t>(Value(product, p));
    User().monthAdTime = DateTime::Now().AddDays(7).Ticks();
}

void PackageObject::GetAutoBuffMonth(const ProductData&, int, int, Infos&, Logs&) {
    // Stored as an end time in server ticks, because SetPurchaseButton compares it with the
    // server's time to decide whether the monthly card is sold out.
    User().autobuffmonth = ServerManager::ServerTime().AddMonths(1).Ticks();
    AlarmRed::Check();
}

void PackageObject::GetRemoveAD(const ProductData&, int, int, Infos&, Logs&) {
    // The same flag marks the ad-removal card as sold out in SetPurchaseButton.
    User().adRemove = 1;
}

void PackageObject::GetAutoBuff(const ProductData&, int, int, Infos&, Logs&) {
    User().autoBuff = 1;
}

void PackageObject::GetPuppyByGrade(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // Four codes share this function and run against the grades: code 19 gives grade 21 - 19 = 2.
    const int grade = 21 - product.rewardTypeList[p];
    const std::vector<int> rows = RowsOfGrade(db->puppyInfoList, grade);
    if (rows.empty()) {
        Missing("puppy grade", p, grade);
        return;
    }
    for (int64_t n = 0; n < Value(product, p); ++n)
        GrantPuppy(db->GetConvertUnitIndex(db->puppyInfoList[Draw(rows)].index), getinfos, logs, p);
}

void PackageObject::GetLuckyBox(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const auto v = static_cast<int32_t>(Value(product, p));
    // Only the number of boxes goes up; nothing is opened or drawn here.
    User().luckybox += v;
    Currency(getinfos, 16, 0, v);
    logs.emplace_back(ItemInfoType::LuckyBox, v, Route, std::nullopt);
}

void PackageObject::GetRambleTicket(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const int i = IndexOf(product, p);
    const auto v = static_cast<int32_t>(Value(product, p));
    static constexpr std::array<ItemInfoType, 3> Types = {ItemInfoType::ConcenTicket, ItemInfoType::RecruitTicket,
                                                          ItemInfoType::DrawTicket};
    NewUserInfo& user = User();
    const std::array<int32_t*, 3> counts = {&user.concenGameCount, &user.recruitGameCount, &user.drawGameCount};
    // Must come before the two table reads below, which have exactly three slots. Other indices
    // leave no trace, not even a log line.
    if (i < 0 || i > 2) return;
    *counts[static_cast<std::size_t>(i)] += v;
    // Shares display type 10 with the shovel, which uses item index 0. The shift by one gives the
    // three tickets 1 to 3.
    Currency(getinfos, 10, i + 1, v);
    logs.emplace_back(Types[static_cast<std::size_t>(i)], v, Route, std::nullopt);
}

void PackageObject::GetSkillByGrade(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // For this reward the index entry holds a grade, not an item id.
    const int grade = IndexOf(product, p);
    const std::vector<int> rows = RowsOfGrade(db->skillDataList, grade);
    if (rows.empty()) {
        Missing("skill grade", p, grade);
        return;
    }
    for (int64_t n = 0; n < Value(product, p); ++n) {
        const int position = Draw(rows);
        // A failed copy is skipped, since the display entry below reads the save at the same
        // position.
        if (!GrantSkill(position, p)) continue;
        getinfos.emplace_back(5, -1, grade, Data::pbData.userSkillDataList[position].index, 1, false, std::nullopt);
        logs.emplace_back(ItemInfoType::Skill, 1, Route, std::to_string(position));
    }
}

void PackageObject::GetEquipByGrade(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    const int grade = IndexOf(product, p);
    // The kind comes from this reward's own entry, whereas GetEquip reads the one before it. A
    // missing entry counts as -1, the mark for a random kind.
    int kind =
        static_cast<std::size_t>(p) < product.rewardEquipmentTypeList.size() ? product.rewardEquipmentTypeList[p] : -1;
    // One kind for the whole reward, drawn once.
    if (kind == -1) kind = Random::Range(0, 3);
    // Stays empty for a grade without rows and also for a kind outside 0 to 2, so the one test
    // below covers both.
    std::vector<int> rows;
    if (kind == 0) rows = RowsOfGrade(db->weaponList, grade);
    if (kind == 1) rows = RowsOfGrade(db->armorList, grade);
    if (kind == 2) rows = RowsOfGrade(db->accessoryList, grade);
    if (rows.empty()) {
        Missing("equipment grade", p, grade);
        return;
    }
    for (int64_t n = 0; n < Value(product, p); ++n) GrantEquipment(kind, Draw(rows), grade, getinfos, logs, p);
}

void PackageObject::GetSPuppyBox(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const auto v = static_cast<int32_t>(Value(product, p));
    User().spuppybox += v;
    Currency(getinfos, 17, 0, v);
    logs.emplace_back(ItemInfoType::SPuppyBox, v, Route, std::nullopt);
}

void PackageObject::GetRulletTicket(const ProductData& product, int p, int, Infos& getinfos, Logs& logs) {
    const auto v = static_cast<int32_t>(Value(product, p));
    User().rulletcount += v;
    Currency(getinfos, 18, 0, v);
    logs.emplace_back(ItemInfoType::RulletTicket, v, Route, std::nullopt);
}

// The card.

PackageObject& PackageObject::Create(GameObject& parent, int index, int additionalIndex) {
    GameObject& root = GameObject::Create("package_" + std::to_string(index), &parent);
    UiLayout::Place(RectTransform::Of(root), "PackageObject.card");
    root.AddComponent<Image>().sprite = "package_card_" + std::to_string(index);
    PackageObject& card = root.AddComponent<PackageObject>();
    card.index = index;
    card.additionalIndex = additionalIndex;
    // The listeners below capture this reference and resolve it when they run, so a store answer
    // that arrives after the card is gone does not touch it.
    const ObjectRef<PackageObject> self(&card);

    GameObject& buy = GameObject::Create("purchaseButton", &root);
    UiLayout::Place(RectTransform::Of(buy), "PackageObject.purchaseButton");
    card.purchaseButton = &buy.AddComponent<Image>();
    Button& button = buy.AddComponent<Button>();
    IAPButton& store = buy.AddComponent<IAPButton>();
    store.productId = "package." + std::to_string(index);
    card.iapButton = &store;
    button.onClick.AddListener([self] {
        PackageObject* live = self.Get();
        if (!live) return;
        // The order matters: the product and the success callback have to be in IAPFunctions
        // before the store is started, or its answer could meet those of an earlier click.
        live->OnClickPurchase();
        if (IAPButton* iap = live->iapButton.Get()) iap->Purchase();
    });
    store.onPurchaseComplete.AddListener([self](const StoreProduct& product) {
        if (PackageObject* live = self.Get()) live->_SuccessBuy(product);
    });
    store.onPurchaseFailed.AddListener([self](const StoreProduct& product, const std::string& reason) {
        if (PackageObject* live = self.Get()) live->_FailBuy(product, reason);
    });
    card.purchaseText = &TextMeshPro_OutlineObject::Create("purchaseText", buy);
    card.beforePurchaseText = &TextMeshPro_OutlineObject::Create("beforePurchaseText", root);
    UiLayout::Place(card.beforePurchaseText->rectTransform(), "PackageObject.beforePurchaseText");

    GameObject& limit = GameObject::Create("limitText", &root);
    UiLayout::Place(RectTransform::Of(limit), "PackageObject.limitText");
    card.limitText = &limit.AddComponent<RichText>();

    GameObject& timer = GameObject::Create("LimitTimeObject", &root);
    UiLayout::Place(RectTransform::Of(timer), "PackageObject.LimitTimeObject");
    timer.AddComponent<Image>().sprite = "package_timer_box";
    card.LimitTimeText = &GameObject::Create("LimitTimeText", &timer).AddComponent<RichText>();
    card.LimitTimeObject = &timer;
    // Must cover the same cards as SetTimeText: 30 to 41 daily, 42 to 51 weekly, 55 to 57 for the
    // event. An inactive box also makes Update return at once, so a card left out here never shows
    // a countdown.
    const bool timed = (index >= 30 && index <= 51) || (index >= 55 && index <= 57);
    timer.SetActive(timed);

    GameObject& info = GameObject::Create("infoButton", &root);
    UiLayout::Place(RectTransform::Of(info), "PackageObject.infoButton");
    info.AddComponent<Image>().sprite = "info_button";
    info.AddComponent<Button>().onClick.AddListener([self] {
        if (PackageObject* live = self.Get()) live->_OnClickPackageInfo();
    });

    GameObject& eventBadge = GameObject::Create("eventImage", &root);
    eventBadge.AddComponent<Image>().sprite = "package_event_badge";
    card.eventImage = &eventBadge;

    GameObject& soldOut = GameObject::Create("soldOutObject", &root);
    UiLayout::Stretch(RectTransform::Of(soldOut));
    soldOut.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    card.soldoutImage = &GameObject::Create("soldoutImage", &soldOut).AddComponent<Image>();
    card.soldOutObject = &soldOut;
    // The cover starts hidden; SetPurchaseButton decides on it once the product data is known.
    soldOut.SetActive(false);

    GameObject& reward = GameObject::Create("rewardImage", &root);
    UiLayout::Place(RectTransform::Of(reward), "PackageObject.rewardImage");
    Image& picture = reward.AddComponent<Image>();
    picture.sprite = "package_reward_" + std::to_string(index);
    card.rewardImageList.emplace_back(&picture);

    // The event is shared by all cards, so one purchase makes each card check its own visibility.
    // A hidden card is called too, which is how the next step of a chain can appear.
    SetActiveConditionAction.AddListener([self] {
        if (PackageObject* live = self.Get()) live->SetActiveCondition();
    });
    return card;
}

// With null the card keeps the product it has and is only redrawn.
void PackageObject::InitializeObject(const ProductData* product) {
    if (product) productData = *product;
    SetPurchaseButton();
    SetPurchaseButtonUI();
}

bool PackageObject::IsBestStageInUser(int wantStage) {
    // Progress is one number, ten per chapter plus the stage. For a wanted 60, chapter 6 stage 1
    // gives 61 and passes, while chapter 6 stage 0 gives 60 and does not, as the comparison is
    // strict.
    return wantStage < User().bestStage + User().bestChapter * 10;
}

// Returns a reference into the save, so AfterPurchase can raise the count in place. A list that is
// too short is first filled up with zeros. The reference must not be kept across another call that
// may grow the same list.
int& PackageObject::Count() {
    NewUserInfo& user = User();
    if (IsPickupCard(index)) {
        std::vector<int32_t>& counts = user.pickupPackageCountdic[std::to_string(additionalIndex)];
        if (static_cast<int>(counts.size()) <= index) counts.resize(static_cast<std::size_t>(index) + 1, 0);
        // Card 63 with additionalIndex 5 uses slot 1 of the entry "5".
        return counts[static_cast<std::size_t>(index - FirstPickupCard)];
    }
    if (static_cast<int>(user.packagePurchaseList.size()) <= index)
        user.packagePurchaseList.resize(static_cast<std::size_t>(index) + 1, 0);
    return user.packagePurchaseList[static_cast<std::size_t>(index)];
}

void PackageObject::SetLimit() {
    NewUserInfo& user = User();
    if (static_cast<int>(user.packagePurchaseList.size()) <= index)
        user.packagePurchaseList.resize(static_cast<std::size_t>(index) + 1, 0);
    const int limit = productData.limit;
    // A limit of 0 means no limit. With a limit of 3 and a count of 3 the flag is set, and
    // SetPurchaseButton reads it for cards without a rule of their own.
    isLimit = limit != 0 && user.packagePurchaseList[static_cast<std::size_t>(index)] >= limit;
    const int count = Count();
    // The count is capped for display: 5 purchases against a limit of 3 read "( 3 / 3 )".
    if (RichText* text = limitText.Get())
        text->text = Formatter::Format("( {0} / {1} )", {std::min(count, limit), limit});
}

// Switches button and cover as opposites, so exactly one of them is active when both exist. The
// event badge goes off in either case.
void PackageObject::SetSoldOut(bool soldOut) {
    if (Image* button = purchaseButton.Get()) {
        button->sprite = buttonSpriteList[soldOut ? 1 : 0];
        if (Button* tap = button->gameObject().GetComponent<Button>()) tap->interactable = !soldOut;
        button->gameObject().SetActive(!soldOut);
    }
    if (GameObject* cover = soldOutObject.Get()) cover->SetActive(soldOut);
    if (GameObject* badge = eventImage.Get()) badge->SetActive(false);
}

// Lets the entry in QuorShopPackage::dic show or hide the card. Without a store id or an entry the
// card's visibility stays as it was.
void PackageObject::ShopListCheck() {
    IAPButton* store = iapButton.Get();
    if (!store || store->productId.empty()) return;
    const auto entry = QuorShopPackage::dic.find(QuorShopPackage::GetStoreName(store->productId));
    if (entry != QuorShopPackage::dic.end()) gameObject().SetActive(entry->second.show);
}

void PackageObject::SetPurchaseButton() {
    // Has to run first, since the last rule below reads the isLimit flag it sets.
    SetLimit();
    if (Image* stamp = soldoutImage.Get())
        stamp->sprite = soldoutSpriteList[PlayerPrefs::Instance().GetInt("Language") == TraditionalChinese ? 1 : 0];
    const NewUserInfo& user = User();
    if (productData.type == AdRemoval) {
        SetSoldOut(user.adRemove != 0);
        return;
    }
    if (productData.type == AutomaticBuff) {
        SetSoldOut(user.autoBuff != 0);
        return;
    }
    if (productData.type != Ordinary) return;
    if (productData.index == MonthlyBuffCard) {
        // Sold out while the permanent buff is owned or the paid month is still running; the card
        // opens again by itself once the server's time reaches the stored end.
        SetSoldOut(user.autoBuff != 0 || ServerManager::ServerTime().Ticks() < user.autobuffmonth);
        return;
    }
    if (productData.index >= 55 && productData.index <= 57) {
        // These cards depend on the event alone: while it is on they stay on sale whatever their
        // count.
        const bool onSale = EventSettings::GetBool(RouletteEvent);
        SetSoldOut(!onSale);
        if (!onSale) ShopListCheck();
        return;
    }
    if (IsPickupCard(productData.index)) {
        const auto banner = user.pickupPackageCountdic.find(std::to_string(additionalIndex));
        // The slot is counted from the first pickup card, as in Count, and the two must stay in
        // step. A missing entry or a short list means nothing has been bought.
        const std::size_t slot = static_cast<std::size_t>(index - FirstPickupCard);
        const bool soldOut = banner != user.pickupPackageCountdic.end() && slot < banner->second.size() &&
                             banner->second[slot] >= productData.limit;
        SetSoldOut(soldOut);
        if (soldOut) ShopListCheck();
        return;
    }
    if (isLimit) {
        SetSoldOut(true);
        // Once sold out, these three cards move behind their siblings, so cards that can still be
        // bought come before them.
        if (productData.index >= 18 && productData.index <= 20) gameObject().SetAsLastSibling();
        ShopListCheck();
        return;
    }
    SetSoldOut(false);
}

// The percentage for each card index that BeforePriceText divides by. 0 means the card shows no
// earlier price.
int PackageObject::SalePercent(int card) {
    switch (card) {
        case 0:
        case 21:
            return 25;
        case 1:
        case 2:
        case 6:
        case 13:
        case 17:
        case 18:
        case 30:
            return 30;
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
        case 12:
        case 15:
        case 16:
        case 20:
            return 40;
        case 7:
        case 8:
        case 14:
        case 19:
            return 50;
        default:
            return 0;
    }
}

// Treats the current price as the given percentage of the earlier one. A price of 9,900,000
// millionths at 50 gives 19,800,000, shown as "20". The product is formed before the division to
// keep the precision, and a percentage of 0 or less returns an empty text, which also avoids
// dividing by zero.
std::string PackageObject::BeforePriceText(int wantSalePresent, int64_t priceMicros) {
    if (wantSalePresent <= 0) return {};
    // Millionths ÷ percent × 100, rounded half away from zero as the decimal "F0" does.
    const int64_t before = priceMicros * 100 / wantSalePresent;
    return std::to_string((before + 500'000) / 1'000'000);
}

void PackageObject::SetPurchaseButtonUI() {
    if (!Store::IsInitialized()) {
        // Until the store is ready the price from the product data stands in for it. If the store
        // is ready but does not know the product, the label keeps its present text.
        if (purchaseText) purchaseText->SetText(Formatter::Format(" $ {0}", {productData.price}));
        return;
    }
    const IAPButton* store = iapButton.Get();
    const std::optional<StoreProduct> product = store ? IAPButton::FindProduct(store->productId) : std::nullopt;
    if (!product) return;
    // _OnClickPackageInfo copies this label into the pop-up, so both show the same price.
    if (purchaseText) purchaseText->SetText(product->localizedPriceString);
    if (TextMeshPro_OutlineObject* before = beforePurchaseText.Get()) {
        before->SetColor(Color(0.27f, 0.52f, 0.1f, 1));
        if (const int percent = SalePercent(index); percent > 0)
            before->SetText(BeforePriceText(percent, product->localizedPriceMicros));
    }
}

// Shows a step of a chain only when the step before it has been bought up to its limit and this
// one has not.
void PackageObject::CompareBeforePack(int beforeidx) {
    New_shop_panel* shop = New_shop_panel::Instance();
    PackageObject* before = nullptr;
    if (shop)
        for (const ObjectRef<PackageObject>& card : shop->packageShopObjectList)
            if (card && card->index == beforeidx) before = card.Get();
    // The limit to compare with is held by the earlier card, so without that card the step cannot
    // be judged and stays hidden.
    if (!before) {
        gameObject().SetActive(false);
        return;
    }
    std::vector<int32_t>& counts = User().packagePurchaseList;
    // The list must cover both cards before either count is read: for card 31 after card 30 it
    // needs 32 entries.
    const std::size_t needed = static_cast<std::size_t>(std::max(beforeidx, index)) + 1;
    if (counts.size() < needed) counts.resize(needed, 0);
    if (counts[static_cast<std::size_t>(beforeidx)] < before->productData.limit) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(counts[static_cast<std::size_t>(index)] < productData.limit);
}

// Visibility rules by card index. Cards 18 to 20 follow the player's progress and stageSkip, and
// four chains of four follow the purchase counts. Other cards are left as they are.
void PackageObject::SetActiveCondition() {
    const NewUserInfo& user = User();
    switch (index) {
        case 18:
            if (user.stageSkip >= 0) gameObject().SetActive(IsBestStageInUser(60));
            return;
        case 19:
            gameObject().SetActive(user.stageSkip >= 1);
            return;
        case 20:
            gameObject().SetActive(user.stageSkip >= 2);
            return;
        case 30:
        case 36:
        case 42:
        case 48:
            // The first step of each chain has no predecessor, so only its own limit hides it.
            // When that is reached, CompareBeforePack opens the step after it.
            gameObject().SetActive(Count() < productData.limit);
            return;
        default:
            break;
    }
    const bool chainStep = (index >= 31 && index <= 33) || (index >= 37 && index <= 39) ||
                           (index >= 43 && index <= 45) || (index >= 49 && index <= 51);
    if (chainStep) CompareBeforePack(index - 1);
}

void PackageObject::SetTimeText() {
    RichText* text = LimitTimeText.Get();
    if (!text) return;
    if (index >= 30 && index <= 41) {
        // The daily countdown leaves out the days, as it runs for one day at most from init_Time;
        // the weekly and event countdowns include them.
        text->text =
            TwoDigits(dailytime.Hours()) + ":" + TwoDigits(dailytime.Minutes()) + ":" + TwoDigits(dailytime.Seconds());
    } else if (index >= 42 && index <= 51) {
        text->text = DaysClock(weektime);
    } else if (index >= 55 && index <= 57) {
        text->text = DaysClock(EventSettings::GetRemainingTime(RouletteEvent));
    } else {
        text->text.clear();
    }
}

void PackageObject::Update() {
    GameObject* box = LimitTimeObject.Get();
    if (!box || !box->activeSelf()) return;
    const DateTime now = ServerManager::ServerTime();
    // init_Time is the start of the daily period, so a day is added to get its end, while
    // packageWeekTime is used as the end itself. Both are set against the server's time, not the
    // device's clock.
    dailytime = DateTime(User().init_Time).AddDays(1) - now;
    weektime = DateTime(User().packageWeekTime) - now;
    SetTimeText();
}

void PackageObject::OnClickPurchase() {
    // IAPFunctions holds one product and one callback, so the latest click replaces those of an
    // earlier one. Nothing is granted here; that waits for the callback.
    IAPFunctions::thisProductData = productData;
    const ObjectRef<PackageObject> self(this);
    IAPFunctions::OnBuySuccessProccess = [self] {
        if (PackageObject* live = self.Get()) live->PurchaseReward();
        // Runs after the rewards and the new count are in place, because the cards' conditions
        // read both.
        SetActiveConditionAction.Invoke();
    };
}

void PackageObject::_SuccessBuy(const StoreProduct& product) {
    // Set again because a click on another card may have replaced the product between the start of
    // this purchase and the store's answer.
    IAPFunctions::thisProductData = productData;
    IAPFunctions::_SuccessBuy(product.purchase);
}

void PackageObject::_FailBuy(const StoreProduct& product, const std::string&) {
    IAPFunctions::_FailBuy(product.definitionId, product.failure);
}

void PackageObject::PurchaseReward() {
    switch (productData.type) {
        case AdRemoval:
            // The flag is set directly, so it does not depend on the reward list containing the
            // matching code. The automatic buff below does the same.
            User().adRemove = 1;
            GetReward();
            break;
        case AutomaticBuff:
            User().autoBuff = 1;
            AlarmRed::Check();
            GetReward();
            break;
        case Ordinary:
            GetReward();
            break;
        default:
            break;
    }
}

void PackageObject::GetReward() {
    Infos getinfos;
    Logs logs;
    const ObjectRef<PackageObject> self(this);
    // Passes the work that follows a purchase as a callback, which the static overload runs after
    // the rewards, the panel and the log.
    GetReward(productData, index, getinfos, logs, [self] {
        if (PackageObject* live = self.Get()) live->AfterPurchase();
    });
}

void PackageObject::AfterPurchase() {
    // The count goes up first, so that the redraw below can already show the card as sold out and
    // the save includes this purchase.
    Count() += 1;
    SetPurchaseButton();
    SetPurchaseButtonUI();
    AlarmRed::Check();
    // One save covers the rewards, the flags and the count together. It must stay after all of
    // them, or part of the purchase would be left out of the stored data.
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

void PackageObject::_OnClickPackageInfo() {
    std::vector<std::string> sprites;
    for (const ObjectRef<Image>& image : rewardImageList)
        if (image && !image->sprite.empty() && image->gameObject().activeInHierarchy())
            sprites.push_back(image->sprite);
    PopupRef* registry = PopupRef::inst();
    PackageInfoPop* pop = registry ? registry->Get<PackageInfoPop>("packageInfoPop") : nullptr;
    if (!pop) return;
    // The contents are set before Show, so the pop-up does not appear with the texts of the
    // package it showed last.
    pop->Initialize(productData, "package_" + std::to_string(index), purchaseText ? purchaseText->text->text : "",
                    sprites);
    pop->Show(50);
}
