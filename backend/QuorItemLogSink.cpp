/*
 * Passes each item log on to QuorServer unchanged, moving the callbacks along and keeping nothing
 * itself.
 */
#include "backend/QuorItemLogSink.h"

#include <utility>

#include "backend/QuorServer.h"

void QuorItemLogSink::UseItemLog(ItemInfoType type, int64_t count, ItemRoute route,
                                 const std::optional<std::string>& itemindex, Callback ok, Callback fail) {
    QuorServer::UseItemLog(type, count, route, itemindex, std::move(ok), std::move(fail));
}
