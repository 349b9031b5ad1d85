/*
 * Adds a currency to the player record, then posts one item log for it. The switch both pays and
 * picks the log type, so an unknown type leaves before either happens.
 */
#include "events/EventCurrencyGrant.h"

#include <optional>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/ItemInfoType.h"
#include "data/ItemWatch.h"
#include "shop/ShopTicketKinds.h"

bool EventCurrencyGrant::Pay(int32_t itemType, int32_t index, int64_t value, ItemRoute route) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Tickets and shovels are counted in 32 bits; gold and diamonds use the full 64-bit value.
    const auto count = static_cast<int32_t>(value);
    // Stays empty for gold, which is how that case skips the log below.
    std::optional<ItemInfoType> logged;
    switch (itemType) {
        case 0:
            // The watch is told the route before the gold is added.
            ItemWatch::PaidBy(ItemRouteName(route), value);
            user.GetGold(value);
            break;
        case 1:
            user.GetDiamond(value);
            logged = ItemInfoType::Meat;
            break;
        case 6:
            user.GetSummonTicket(index, count);
            logged = ShopTicketKinds::SummonTicketLogType(index);
            break;
        case 8:
            user.GetDungeonTicket(index, count);
            logged = ShopTicketKinds::DungeonTicketLogType(index);
            break;
        case 10:
            user.digCount += count;
            logged = ItemInfoType::DigCount;
            break;
        default:
            return false;
    }
    if (logged) QuorServer::GetItemLog(*logged, value, route, std::nullopt);
    return true;
}
