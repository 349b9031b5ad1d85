#pragma once

// The purchase buttons' shared availability check, run after the shop package list was reloaded. A stand-in
// until the shop's buttons exist: it counts its runs.
class IAPBlock {
public:
    static inline int refreshes = 0;

    static void Refresh() { ++refreshes; }
};
