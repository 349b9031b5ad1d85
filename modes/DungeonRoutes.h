#pragma once
#include "engine/core/Routine.h"
#include "shop/ADTYPE.h"

// What the shared reward and failure pop-ups do for each dungeon type (0 gold, 1 boss, 2 mystery, 3 mate
// rescue): the way back from a finished run, a new start, and the entry pop-up opened again afterwards.
class DungeonRoutes {
public:
    static void Leave(int type);
    static void Start(int type);
    // Boss and mystery only: the entry pop-up again when a ticket is left.
    static void ReopenEntryWithTicket(int type);
    // The retry or next-level grant after a watched advertisement: the ticket with its log, one entry less, the
    // level up for the next level, the new run, the funnel and no cooldown.
    static void AdRetryGrant(int type, ADTYPE ad, const char* funnelName, bool levelUp);
    // The routine runs on the game manager, so it outlives the pop-up that started it; dropped without a manager.
    static void RunOnGameManager(Routine routine);
};
