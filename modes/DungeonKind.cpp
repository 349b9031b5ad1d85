/*
 * Keeps one constant row per dungeon and answers questions by dungeon index. Of gives a pointer
 * into the table or null, and both log calls go through it, so an unknown index logs nothing.
 * Ticket and entry counts are read from the player data at each call.
 */
#include "modes/DungeonKind.h"

#include <array>

#include "backend/QuorServer.h"
#include "data/Data.h"

namespace {
// The entry advertisement is 10 plus the index and the route 27 plus the index; the ticket kinds are not in order.
const std::array<DungeonKind, DungeonKind::Count> kinds{{
    {0, UnlockContentType::Dungeon_Gold, ADTYPE::DungeonGold, ItemInfoType::MineTicket, ItemRoute::DungeonMine, "Gold",
     ADTYPE::DungeonGoldRetry, "RetryGoldDungeon"},
    {1, UnlockContentType::Dungeon_Boss, ADTYPE::DungeonBoss, ItemInfoType::BossTicket, ItemRoute::DungeonBoss, "Boss",
     ADTYPE::DungeonBossRetry, "RetryBossDungeon"},
    {2, UnlockContentType::Dungeon_Mystery, ADTYPE::DungeonMystery, ItemInfoType::MysteryTicket,
     ItemRoute::DungeonMystery, "Mystery", ADTYPE::DungeonMysteryRetry, "RetryMysteryDungeon"},
    {3, UnlockContentType::Dungeon_Mate, ADTYPE::DungeonMate, ItemInfoType::JailTicket, ItemRoute::DungeonJail, "Mate",
     ADTYPE::DungeonMateRetry, "RetryBuddyDungeon"},
}};

// A list shorter than the number of dungeons reads as zero at the end: with three entries, index 3
// gives 0.
int At(const std::vector<int32_t>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}
}  // namespace

// The row lives in static storage, so callers may hold the pointer across an advertisement.
const DungeonKind* DungeonKind::Of(int index) {
    return index >= 0 && index < Count ? &kinds[static_cast<std::size_t>(index)] : nullptr;
}

int DungeonKind::Tickets(int index) {
    return At(Data::pbData.newUserInfo.dungeonTicketList, index);
}

int DungeonKind::AdEntries(int index) {
    return At(Data::pbData.newUserInfo.adDungeonCountList, index);
}

// Writes the log only; callers add the ticket themselves through GetDungeonTicket.
void DungeonKind::LogTicketGain(int index) {
    if (const DungeonKind* kind = Of(index)) QuorServer::GetItemLog(kind->ticketItem, 1, kind->route, std::nullopt);
}

void DungeonKind::LogTicketUse(int index) {
    if (const DungeonKind* kind = Of(index)) QuorServer::UseItemLog(kind->ticketItem, 1, kind->route, std::nullopt);
}
