#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemLogData.h"

// Who watches the player's gold move and every item gain and spend the game logs for the backend, as they happen:
// the headless run's summary. Nothing is watched until one is installed. Main thread only.
class ItemWatch {
public:
    virtual ~ItemWatch() = default;

    // Every change of the gold held: a gain above 0, a spend below.
    virtual void GoldChanged(int64_t value) = 0;
    // One call of the item log (a claim, a mail, a summon: one or more entries), gains or spends, as it is sent.
    virtual void ItemsLogged(bool gained, const std::vector<ItemLogData>& logs) = 0;
    // Gold about to be paid by a source the item log leaves out: a kill, the idle reward, an event, a mail.
    virtual void GoldPaidBy(const std::string& source, int64_t value) = 0;

    // Tells the installed watch, if any, of GoldPaidBy.
    static void PaidBy(const std::string& source, int64_t value);

    static ItemWatch* Installed();
    // Null uninstalls. The installer keeps the watch alive while it is installed.
    static void Install(ItemWatch* watch);
};
