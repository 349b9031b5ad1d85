#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The private save record: version bookkeeping only.
struct PrivateData {
    std::optional<std::string> serverIndate;
    // Raised by each save.
    int32_t version = 0;
    int64_t bTime = 0;

    template <class V>
    void Visit(V& v) {
        v("serverIndate", serverIndate);
        v("version", version);
        v("bTime", bTime);
    }
};
