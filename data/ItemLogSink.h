#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/ItemInfoType.h"
#include "data/ItemRoute.h"

// Where the game reports an item spend for the backend's item log. The backend client installs itself; until
// one is installed the reports are dropped. Main thread only.
class ItemLogSink {
public:
    // Gets the reply text on success or the error text on failure; an empty callback means nobody waits.
    using Callback = std::function<void(const std::string&)>;

    virtual ~ItemLogSink() = default;

    // One spend: the item kind, the amount, the route and the item's table index as text (none for currencies).
    virtual void UseItemLog(ItemInfoType type, int64_t count, ItemRoute route,
                            const std::optional<std::string>& itemindex, Callback ok, Callback fail) = 0;

    static ItemLogSink* Installed();
    // Null uninstalls. The installer keeps the sink alive while it is installed.
    static void Install(ItemLogSink* sink);
};
