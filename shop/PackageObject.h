#pragma once
#include <functional>
#include <vector>

#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"
#include "data/ProductData.h"

// The package grant. A stand-in until the package cards are built: it counts the grants it is asked for and
// changes nothing of the save, then runs the caller's after-action as the grant does once its rewards are paid.
class PackageObject {
public:
    static inline int getRewardCalls = 0;

    static void GetReward(const ProductData& productdata, int _index, std::vector<ItemObjectInfo>& getinfos,
                          std::vector<ItemLogData>& logs, const std::function<void()>& AfterAction) {
        (void)productdata, (void)_index, (void)getinfos, (void)logs;
        ++getRewardCalls;
        if (AfterAction) AfterAction();
    }

    static void ResetForTests() { getRewardCalls = 0; }
};
