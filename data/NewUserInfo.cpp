/*
 * Changes the player's currencies, tickets and stat counters in the live record, where a negative
 * value lowers a counter. The methods end in Add or, for lists, in the range-checked AddAt. Gold
 * changes are also reported to the watcher and the start missions, and diamond spending to the
 * item log, each only when one is installed. No limit or balance is checked here, so that is up to
 * the caller.
 */
#include "data/NewUserInfo.h"

#include <limits>
#include <type_traits>

#include "data/Data.h"
#include "data/ItemInfoType.h"
#include "data/ItemLogSink.h"
#include "data/ItemWatch.h"
#include "data/StartMissionProgress.h"
#include "engine/core/Debug.h"

namespace {

constexpr int GoldSpentMissionKind = 19;

NewUserInfo& Live() {
    return Data::pbData.newUserInfo;
}

// Two's-complement wrap on overflow, as the counters always behaved, instead of undefined behaviour.
template <class T>
void Add(T& counter, T value) {
    using U = std::make_unsigned_t<T>;
    // The sum is formed in the unsigned type, where wrapping is defined: 2147483647 plus 1 becomes
    // -2147483648 for int32_t.
    counter = static_cast<T>(static_cast<U>(counter) + static_cast<U>(value));
}

// Negates through unsigned arithmetic because plain minus overflows on the lowest int64_t, which
// comes back unchanged here.
int64_t Negated(int64_t value) {
    return static_cast<int64_t>(0 - static_cast<uint64_t>(value));
}

void LogUse(ItemInfoType type, int64_t count, ItemRoute route) {
    if (ItemLogSink* sink = ItemLogSink::Installed()) sink->UseItemLog(type, count, route, std::nullopt, {}, {});
}

void AddAt(std::vector<int32_t>& list, int32_t index, int32_t value, const char* what) {
    // The sign is tested before the cast, which would turn -1 into a huge index. A bad index is
    // logged and leaves the list as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Debug::LogError(std::string(what) + ": no entry " + std::to_string(index) + " among " +
                        std::to_string(list.size()));
        return;
    }
    Add(list[static_cast<std::size_t>(index)], value);
}

}  // namespace

void NewUserInfo::GetGold(int64_t value) {
    Add(Live().gold, value);
    // The watcher gets the change, not the new total, and runs after the total is updated.
    if (ItemWatch* watch = ItemWatch::Installed()) watch->GoldChanged(value);
    // Only spending counts for the mission: GetGold(-500) adds 500 progress. A single spend beyond
    // the int32_t range changes the gold but adds no progress.
    if (value < 0 && value >= std::numeric_limits<int32_t>::min()) {
        if (StartMissionProgress* missions = StartMissionProgress::Installed()) {
            missions->AddMissionProgress(GoldSpentMissionKind, -value);
        }
    }
}

void NewUserInfo::GetPaidDiamond(int64_t value) {
    Add(Live().paidDiamond, value);
}

void NewUserInfo::GetDiamond(int64_t value) {
    Add(Live().diamond, value);
}

void NewUserInfo::UsePaidDiamond(int64_t value) {
    GetPaidDiamond(Negated(value));
}

// Spends paid diamonds first and the others for the rest, with one log entry per kind used. With
// 30 paid and a value of 100, 30 are logged as MeatPaid and 70 as Meat.
void NewUserInfo::UseDiamond(int64_t value, ItemRoute route) {
    // Copied up front, because GetPaidDiamond changes the counter while the split below still
    // needs the old amount.
    const int64_t paid = Live().paidDiamond;
    if (paid <= 0) {
        GetDiamond(Negated(value));
        LogUse(ItemInfoType::Meat, value, route);
    } else if (paid < value) {
        LogUse(ItemInfoType::MeatPaid, paid, route);
        GetPaidDiamond(Negated(paid));
        // Plain minus cannot overflow here, since paid is above zero and below value.
        GetDiamond(-(value - paid));
        LogUse(ItemInfoType::Meat, value - paid, route);
    } else {
        // An exact match lands here too, leaving zero paid diamonds and a single log entry.
        GetPaidDiamond(Negated(value));
        LogUse(ItemInfoType::MeatPaid, value, route);
    }
}

void NewUserInfo::GetMysteryPiece(int64_t value) {
    Add(Live().mysteryPiece, value);
}

void NewUserInfo::GetSummonTicket(int32_t index, int32_t value) {
    AddAt(Live().summonTicketList, index, value, "GetSummonTicket");
}

void NewUserInfo::GetDungeonTicket(int32_t index, int32_t value) {
    AddAt(Live().dungeonTicketList, index, value, "GetDungeonTicket");
}

void NewUserInfo::GetUserStatAttackDamage(int32_t value) {
    Add(Live().userStatAttackDamage, value);
}
void NewUserInfo::GetUserStatCriticalDamage(int32_t value) {
    Add(Live().userStatCriticalDamage, value);
}
void NewUserInfo::GetUserStatLife(int32_t value) {
    Add(Live().userStatLife, value);
}
void NewUserInfo::GetUserStatCooldown(int32_t value) {
    Add(Live().userStatCooldown, value);
}
void NewUserInfo::GetUserStatMoveSpeed(int32_t value) {
    Add(Live().userStatMoveSpeed, value);
}
void NewUserInfo::GetUpgradeAttackDamage(int32_t value) {
    Add(Live().upgradeAttackDamage, value);
}
void NewUserInfo::GetUpgradeAttackSpeed(int32_t value) {
    Add(Live().upgradeAttackSpeed, value);
}
void NewUserInfo::GetUpgradeCriticalDamage(int32_t value) {
    Add(Live().upgradeCriticalDamage, value);
}
void NewUserInfo::GetUpgradeCriticalPercent(int32_t value) {
    Add(Live().upgradeCriticalPercent, value);
}
void NewUserInfo::GetUpgradeLife(int32_t value) {
    Add(Live().upgradeLife, value);
}
void NewUserInfo::GetUpgradeAttackDamagePlus(int32_t value) {
    Add(Live().upgradeAttackDamagePlus, value);
}
void NewUserInfo::GetUpgradeLifePlus(int32_t value) {
    Add(Live().upgradeLifePlus, value);
}
