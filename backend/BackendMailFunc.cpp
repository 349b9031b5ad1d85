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
void RaiseCounter(int32_t& counter, int32_t count) {
    const int64_t sum = static_cast<int64_t>(counter) + count;
    counter = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Log(ItemInfoType type, int64_t count) {
    QuorServer::GetItemLog(type, count, ItemRoute::Mail, std::nullopt);
}

// itemCount copies of one unit of this kind; the summon manager logs them.
void GrantUnits(const MailItem& item, int kind, int equipmentType, int64_t value) {
    SummonManager* summons = SummonManager::Instance();
    if (!summons) {
        Debug::LogError("mail: no summon manager to grant units of kind " + std::to_string(kind));
        return;
    }
    int32_t copies = std::max(item.itemCount, 0);
    if (copies > BackendMailFunc::MaxUnitCopies) {
        Debug::LogWarning("mail: " + std::to_string(copies) + " copies cut to " +
                          std::to_string(BackendMailFunc::MaxUnitCopies));
        copies = BackendMailFunc::MaxUnitCopies;
    }
    std::vector<Summon_item_info> entries(static_cast<std::size_t>(copies));
    for (Summon_item_info& entry : entries) {
        entry.summonIndex = kind;
        entry.equipmentType = equipmentType;
        entry.itemIndex = item.itemIndex;
        entry.value = value;
    }
    summons->Create_item(kind, entries, ItemRoute::Mail);
}
}  // namespace

void BackendMailFunc::GetRewardItem(const MailItem& item) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int32_t count = item.itemCount;
    switch (static_cast<MailItemType>(item.itemType)) {
        case MailItemType::Bone:
            ItemWatch::PaidBy(ItemRouteName(ItemRoute::Mail), count);
            user.GetGold(count);
            break;
        case MailItemType::Meat:
            user.GetDiamond(count);
            Log(ItemInfoType::Meat, count);
            break;
        case MailItemType::Puppy:
            GrantUnits(item, SummonManager::Puppy, -1, 1);
            break;
        case MailItemType::Weapon:
            GrantUnits(item, SummonManager::Equipment, 0, 1);
            break;
        case MailItemType::Armor:
            GrantUnits(item, SummonManager::Equipment, 1, 1);
            break;
        case MailItemType::Accessory:
            GrantUnits(item, SummonManager::Equipment, 2, 1);
            break;
        case MailItemType::SummonTicket:
            user.GetSummonTicket(item.itemIndex, count);
            Log(ShopTicketKinds::SummonTicketLogType(item.itemIndex), count);
            break;
        case MailItemType::Skill:
            GrantUnits(item, SummonManager::Skill, -1, 1);
            break;
        case MailItemType::Mate:
            GrantUnits(item, SummonManager::Mate, -1, 1);
            break;
        case MailItemType::DigCount:
            RaiseCounter(user.digCount, count);
            Log(ItemInfoType::DigCount, count);
            break;
        case MailItemType::ConcenCount:
            RaiseCounter(user.concenGameCount, count);
            Log(ItemInfoType::ConcenTicket, count);
            break;
        case MailItemType::RecruitCount:
            RaiseCounter(user.recruitGameCount, count);
            Log(ItemInfoType::RecruitTicket, count);
            break;
        case MailItemType::DrawCount:
            RaiseCounter(user.drawGameCount, count);
            Log(ItemInfoType::DrawTicket, count);
            break;
        case MailItemType::DungeonTicket:
            user.GetDungeonTicket(item.itemIndex, count);
            Log(ShopTicketKinds::DungeonTicketLogType(item.itemIndex), count);
            break;
        case MailItemType::LuckyBox:
            RaiseCounter(user.luckybox, count);
            Log(ItemInfoType::LuckyBox, count);
            break;
        case MailItemType::SPuppyBox:
            RaiseCounter(user.spuppybox, count);
            Log(ItemInfoType::SPuppyBox, count);
            break;
        case MailItemType::RoulletTicket:
            RaiseCounter(user.rulletcount, count);
            Log(ItemInfoType::RulletTicket, count);
            break;
        case MailItemType::RemoveAD:
            user.adRemove = 1;
            Log(ItemInfoType::RemoveAD, 1);
            break;
        case MailItemType::BuffUnlimited:
            user.autoBuff = 1;
            Log(ItemInfoType::BuffUnlimited, 1);
            break;
        default:
            break;
    }
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

void BackendMailFunc::CheckAlarm() {
    CheckExpiring();
    const std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        if (mail->isNew) {
            AlarmRed::alarmRedList.push_back(AlarmType::NewMail);
            return;
        }
    }
}

void BackendMailFunc::CheckExpiring() {
    std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    const DateTime now = ServerManager::ServerTime();
    for (auto i = mails.size(); i-- > 0;) {
        const std::optional<std::string>& expiry = mails[i].expirationDate;
        if (!expiry || expiry->empty()) continue;
        // An unreadable date would read as the device's time now and drop the mail unseen.
        const std::optional<DateTime> expires = MailDate::TryParse(*expiry);
        if (!expires) {
            Debug::LogWarning("mail: expiration date \"" + *expiry + "\" cannot be read; the mail is kept");
            continue;
        }
        if (*expires < now) mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
