#pragma once
#include <cstdint>

#include "data/ItemInfoType.h"
#include "data/ItemRoute.h"
#include "data/NewUserInfo.h"
#include "guide/UnlockContentType.h"
#include "shop/ADTYPE.h"

// The three ticketed games of the ramble menu, by their position there.
enum class MinigameKind { Concen = 0, Recruit = 1, Drawing = 2 };

// What differs between the three games: their save fields, pay, logs, mode, unlock, advertisements and ranking.
struct MinigameInfo {
    MinigameKind kind;
    int32_t NewUserInfo::*count;
    int64_t NewUserInfo::*stamp;
    int32_t NewUserInfo::*high;
    // Position in summonTicketList of the tickets a result pays.
    int rewardType;
    // A result pays score / divisor summon tickets.
    int divisor;
    ItemInfoType ticketItem;
    ItemInfoType rewardItem;
    ItemRoute route;
    const char* rewardLabel;
    // GameManager::GAMEMODE while the game's panel shows.
    int gameMode;
    UnlockContentType unlock;
    ADTYPE ticketAd;
    ADTYPE sweepAd;
    const char* ticketFunnel;
    const char* sweepFunnel;
    int rankType;
    // The game's panel in MenuPanelRegistry.
    const char* panelName;
};

// Tickets of the three games: a count below MAXCOUNT refills one ticket per whole REFILLTIME seconds of server time
// since the game's stamp, tested once REFILLTIME seconds of game time have passed since the last test.
class MinigameTickets {
public:
    static constexpr int MAXCOUNT = 3;
    static constexpr float REFILLTIME = 7200.0f;
    static constexpr int Count = 3;

    static const MinigameInfo& Info(MinigameKind kind);
    // nullptr for a reward type no game pays.
    static const MinigameInfo* ByRewardType(int rewardType);

    // The refill test behind each game's static CheckTime; refillTimer is that game's own clock, which starts at
    // REFILLTIME so the first test runs in the first frame the count is below the cap.
    static void CheckTime(MinigameKind kind, float& refillTimer);

    static int32_t& TicketCount(MinigameKind kind);
};
