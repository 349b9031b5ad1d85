/*
 * Turns mail attachments into player goods and keeps the mail list up to date. GetRewardItem
 * checks the count and passes the item to Grant, which picks the goods by kind: currencies,
 * tickets and counters are first cut to what their type can still hold, while units are handed to
 * the summon manager as a batch. CheckAlarm removes expired mails through CheckExpiring before it
 * looks for new ones. Both halves work directly on the shared user record in Data::pbData.
 */
#include "backend/BackendMailFunc.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "data/ItemWatch.h"
#include "engine/core/Debug.h"
#include "growth/SummonManager.h"
#include "shop/ShopTicketKinds.h"
#include "social/MailDate.h"
#include "ui/AlarmRed.h"
#include "ui/Top_panel.h"

namespace {
// How much of count fits on top of held before held's type reaches its maximum; a cut is logged.
template <class T>
int32_t Fitting(T held, int32_t count, const std::string& source) {
    // A held amount of 0 or less leaves room for any count, and testing it first keeps the
    // subtraction from overflowing on a negative value.
    if (held <= 0 || std::numeric_limits<T>::max() - held >= count) return count;
    // The room is smaller than count here, so the cast loses nothing even when T is wider than 32
    // bits. For a 32-bit counter at 2147483600 and a count of 100, the room is 47.
    const auto room = static_cast<int32_t>(std::numeric_limits<T>::max() - held);
    Debug::LogWarning(source + ": a reward of " + std::to_string(count) + " stops at the maximum, " +
                      std::to_string(room) + " granted");
    return room;
}

// The ticket count at index, 0 outside the list (the adder reports that).
int32_t Held(const std::vector<int32_t>& list, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

// Raises counter by what fits of count; the amount added.
int32_t RaiseCounter(int32_t& counter, int32_t count, const std::string& source) {
    // The cut comes before the addition, as signed overflow would be undefined. The returned
    // amount is what the callers log, so the log shows what was really added and not what the mail
    // promised.
    const int32_t added = Fitting(counter, count, source);
    counter += added;
    return added;
}

// Every entry written here carries the Mail route and no further detail.
void Log(ItemInfoType type, int64_t count) {
    QuorServer::GetItemLog(type, count, ItemRoute::Mail, std::nullopt);
}

// itemCount copies of one unit of this kind; the summon manager logs them.
void GrantUnits(const MailItem& item, int kind, int equipmentType, int64_t value, const std::string& source) {
    // The summon manager may be absent, in which case no unit is created and the error line is the
    // only trace.
    SummonManager* summons = SummonManager::Instance();
    if (!summons) {
        Debug::LogError(source + ": no summon manager to grant units of kind " + std::to_string(kind));
        return;
    }
    int32_t copies = item.itemCount;
    // Each copy becomes an entry of its own, so the limit bounds the size of the list built below.
    // The copies above it are dropped, not kept for later.
    if (copies > BackendMailFunc::MaxUnitCopies) {
        Debug::LogWarning(source + ": " + std::to_string(copies) + " copies cut to " +
                          std::to_string(BackendMailFunc::MaxUnitCopies));
        copies = BackendMailFunc::MaxUnitCopies;
    }
    // copies is at least 1 because GetRewardItem turns lower counts away; a negative number would
    // become a huge size in this cast.
    std::vector<Summon_item_info> entries(static_cast<std::size_t>(copies));
    // All entries are identical: the item's count is expressed by the number of entries, not by a
    // field in them.
    for (Summon_item_info& entry : entries) {
        entry.summonIndex = kind;
        entry.equipmentType = equipmentType;
        entry.itemIndex = item.itemIndex;
        entry.value = value;
    }
    summons->Create_item(kind, entries, ItemRoute::Mail);
}

// One attachment of a positive count; false for a kind that grants nothing.
bool Grant(const MailItem& item, const std::string& source) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int32_t count = item.itemCount;
    // The kind arrives as a plain number, so a value without a case of its own is possible and
    // ends in default.
    switch (static_cast<MailItemType>(item.itemType)) {
        case MailItemType::Bone: {
            const int32_t gold = Fitting(user.gold, count, source);
            // Gold is reported to ItemWatch with its route, ahead of the GetGold call, instead of
            // going through Log.
            ItemWatch::PaidBy(ItemRouteName(ItemRoute::Mail), gold);
            user.GetGold(gold);
            return true;
        }
        case MailItemType::Meat: {
            const int32_t meat = Fitting(user.diamond, count, source);
            user.GetDiamond(meat);
            Log(ItemInfoType::Meat, meat);
            return true;
        }
        case MailItemType::Puppy:
            // The -1 stands in for the equipment type on units that are not equipment; weapon,
            // armor and accessory share the Equipment kind and differ only by 0, 1 and 2.
            GrantUnits(item, SummonManager::Puppy, -1, 1, source);
            return true;
        case MailItemType::Weapon:
            GrantUnits(item, SummonManager::Equipment, 0, 1, source);
            return true;
        case MailItemType::Armor:
            GrantUnits(item, SummonManager::Equipment, 1, 1, source);
            return true;
        case MailItemType::Accessory:
            GrantUnits(item, SummonManager::Equipment, 2, 1, source);
            return true;
        case MailItemType::SummonTicket: {
            // itemIndex selects the ticket kind. For an index outside the list Held gives 0, so
            // the count passes uncut and the index goes on to GetSummonTicket as it is.
            const int32_t tickets = Fitting(Held(user.summonTicketList, item.itemIndex), count, source);
            user.GetSummonTicket(item.itemIndex, tickets);
            Log(ShopTicketKinds::SummonTicketLogType(item.itemIndex), tickets);
            return true;
        }
        case MailItemType::Skill:
            GrantUnits(item, SummonManager::Skill, -1, 1, source);
            return true;
        case MailItemType::Mate:
            GrantUnits(item, SummonManager::Mate, -1, 1, source);
            return true;
        case MailItemType::DigCount:
            // RaiseCounter runs first as the argument, so the log entry follows the change and
            // carries the amount added.
            Log(ItemInfoType::DigCount, RaiseCounter(user.digCount, count, source));
            return true;
        case MailItemType::ConcenCount:
            Log(ItemInfoType::ConcenTicket, RaiseCounter(user.concenGameCount, count, source));
            return true;
        case MailItemType::RecruitCount:
            Log(ItemInfoType::RecruitTicket, RaiseCounter(user.recruitGameCount, count, source));
            return true;
        case MailItemType::DrawCount:
            Log(ItemInfoType::DrawTicket, RaiseCounter(user.drawGameCount, count, source));
            return true;
        case MailItemType::DungeonTicket: {
            const int32_t tickets = Fitting(Held(user.dungeonTicketList, item.itemIndex), count, source);
            user.GetDungeonTicket(item.itemIndex, tickets);
            Log(ShopTicketKinds::DungeonTicketLogType(item.itemIndex), tickets);
            return true;
        }
        case MailItemType::LuckyBox:
            Log(ItemInfoType::LuckyBox, RaiseCounter(user.luckybox, count, source));
            return true;
        case MailItemType::SPuppyBox:
            Log(ItemInfoType::SPuppyBox, RaiseCounter(user.spuppybox, count, source));
            return true;
        case MailItemType::RoulletTicket:
            Log(ItemInfoType::RulletTicket, RaiseCounter(user.rulletcount, count, source));
            return true;
        case MailItemType::RemoveAD:
            // A permanent switch and not a counter: any positive count sets it to 1 and logs 1,
            // and receiving it again changes nothing in the flag.
            user.adRemove = 1;
            Log(ItemInfoType::RemoveAD, 1);
            return true;
        case MailItemType::BuffUnlimited:
            user.autoBuff = 1;
            Log(ItemInfoType::BuffUnlimited, 1);
            return true;
        default:
            // Tells GetRewardItem that nothing was given, which then logs the kind and count.
            return false;
    }
}
}  // namespace

bool BackendMailFunc::GetRewardItem(const MailItem& item, const std::string& source) {
    // A count below 1 would take the item away instead.
    const bool granted = item.itemCount > 0 && Grant(item, source);
    if (!granted)
        Debug::LogWarning(source + ": a reward of kind " + std::to_string(item.itemType) + " and count " +
                          std::to_string(item.itemCount) + " is not granted");
    // The goods display is refreshed whether or not the item was granted, provided the panel
    // exists.
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    return granted;
}

void BackendMailFunc::CheckAlarm() {
    // Must come first, so that a new mail that has already expired does not raise the alarm.
    CheckExpiring();
    const std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    // Searches from the end of the list and stops at the first new mail, so one call adds at most
    // one NewMail entry however many are unread.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        if (mail->isNew) {
            AlarmRed::alarmRedList.push_back(AlarmType::NewMail);
            return;
        }
    }
}

void BackendMailFunc::CheckExpiring() {
    std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    // Read once, so all mails are measured against the same server time.
    const DateTime now = ServerManager::ServerTime();
    // Goes from the back because an erase shifts only the mails behind it, which have been checked
    // already. With four mails, erasing index 2 moves the last one to 2, and the loop goes on at
    // 1. Testing before the decrement also ends the unsigned index cleanly at 0 and skips an empty
    // list.
    for (auto i = mails.size(); i-- > 0;) {
        const std::optional<std::string>& expiry = mails[i].expirationDate;
        // A mail with no date or an empty one never expires.
        if (!expiry || expiry->empty()) continue;
        // An unreadable date would read as the device's time now and drop the mail unseen.
        const std::optional<DateTime> expires = MailDate::TryParse(*expiry);
        if (!expires) {
            Debug::LogWarning("mail: expiration date \"" + *expiry + "\" cannot be read; the mail is kept");
            continue;
        }
        // A mail whose time equals now is still kept. The expiry reference points into the erased
        // element, so it must not be used after this.
        if (*expires < now) mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
