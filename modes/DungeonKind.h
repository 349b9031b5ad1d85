#pragma once
#include <string>

#include "data/ItemInfoType.h"
#include "data/ItemRoute.h"
#include "guide/UnlockContentType.h"
#include "shop/ADTYPE.h"

// What tells the four dungeons apart, by dungeon index (0 gold, 1 boss, 2 mystery, 3 mate rescue): the row order
// of the hub, the position in the ticket and advertisement-entry lists and the pop-ups' dungeon type.
struct DungeonKind {
    static constexpr int Count = 4;
    // Dungeon pop-ups count tickets and advertisement entries against this, whatever the daily cap.
    static constexpr int ShownCap = 2;

    int index = -1;
    UnlockContentType unlock = UnlockContentType::None;
    ADTYPE entryAd = ADTYPE::NONE;
    ItemInfoType ticketItem = ItemInfoType::None;
    ItemRoute route = ItemRoute::None;
    const char* adNameEnding = "None";
    ADTYPE retryAd = ADTYPE::NONE;
    const char* retryFunnel = "";

    // nullptr outside 0 to 3.
    static const DungeonKind* Of(int index);

    // The player's tickets and advertisement entries left today; 0 for a missing list entry.
    static int Tickets(int index);
    static int AdEntries(int index);
    // One ticket logged as gained or as used on the dungeon's route.
    static void LogTicketGain(int index);
    static void LogTicketUse(int index);
};
