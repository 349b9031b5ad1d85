#pragma once
#include "data/ItemLogSink.h"

// Sends the spends that data/ reports (UseDiamond and the other adders) as backend item logs.
class QuorItemLogSink final : public ItemLogSink {
public:
    void UseItemLog(ItemInfoType type, int64_t count, ItemRoute route, const std::optional<std::string>& itemindex,
                    Callback ok, Callback fail) override;
};
