#pragma once
#include <functional>
#include <optional>
#include <string>

#include "data/ProductData.h"
#include "engine/platform/Store.h"

// The store purchase pipeline. Until the shop's pipeline is built this is a stand-in: it holds the pending product
// and grant action that the purchase sources set, counts the store reports handed to it and grants nothing; the
// tester purchase log that every purchase grant hands its product to is set by the developer tools.
class IAPFunctions {
public:
    static inline std::optional<ProductData> thisProductData;
    static inline std::function<void()> OnBuySuccessProccess = [] {};

    static inline int rewardGrants = 0;
    static inline int successReports = 0;
    static inline int failReports = 0;
    static inline std::function<void(const ProductData& product)> testerPurchaseLog;

    // The store reported a completed purchase: the real pipeline records it, then runs the grant action.
    static void _SuccessBuy(const StoreProduct& /*product*/, std::function<void()> /*Success*/ = {}) {
        ++successReports;
    }
    static void _FailBuy(const StoreProduct& /*product*/, const std::string& /*reason*/) {
        ++failReports;
        OnBuySuccessProccess = [] {};
    }

    // The first-purchase reward grant, without a purchase.
    static void GetReward() { ++rewardGrants; }
    // Called by the package and shop purchase grants once the purchase is granted.
    static void LogTesterPurchase(const ProductData& product) {
        if (testerPurchaseLog) testerPurchaseLog(product);
    }

    static void ResetForTests() {
        thisProductData.reset();
        OnBuySuccessProccess = [] {};
        rewardGrants = 0;
        successReports = 0;
        failReports = 0;
        testerPurchaseLog = nullptr;
    }
};
