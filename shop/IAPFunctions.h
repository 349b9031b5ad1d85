#pragma once
#include <functional>

#include "data/ProductData.h"

// The store purchase pipeline. Until the shop builds it, it holds what others reach it for: the first-purchase
// reward grant, which only counts so far, and the tester purchase log that every purchase grant hands its product
// to, which the developer tools set.
class IAPFunctions {
public:
    static inline int rewardGrants = 0;
    // The grant of the purchase in progress, set by the store button's owner before the store dialog. Stand-in: the
    // pipeline that runs it once the purchase is recorded comes with the shop's purchases.
    static inline std::function<void()> OnBuySuccessProccess;
    static inline std::function<void(const ProductData& product)> testerPurchaseLog;

    // The first-purchase reward grant, without a purchase.
    static void GetReward() { ++rewardGrants; }
    // Called by the package and shop purchase grants once the purchase is granted.
    static void LogTesterPurchase(const ProductData& product) {
        if (testerPurchaseLog) testerPurchaseLog(product);
    }

    static void ResetForTests() {
        rewardGrants = 0;
        testerPurchaseLog = nullptr;
        OnBuySuccessProccess = nullptr;
    }
};
