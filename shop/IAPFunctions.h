#pragma once
#include <functional>

#include "data/ProductData.h"

// The store purchase pipeline. Until the shop builds it, it holds what others reach it for: the first-purchase
// tester grant, and the tester purchase log that every purchase grant hands its product to. Both do nothing
// until set (the developer tools set the log).
class IAPFunctions {
public:
    static inline std::function<void()> getReward;
    static inline std::function<void(const ProductData& product)> testerPurchaseLog;

    // The first-purchase reward grant, without a purchase.
    static void GetReward() {
        if (getReward) getReward();
    }
    // Called by the package and shop purchase grants once the purchase is granted.
    static void LogTesterPurchase(const ProductData& product) {
        if (testerPurchaseLog) testerPurchaseLog(product);
    }

    static void ResetForTests() {
        getReward = nullptr;
        testerPurchaseLog = nullptr;
    }
};
