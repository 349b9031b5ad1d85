#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Store.h"
#include "engine/ui/UiEvent.h"

// One product as a store button shows and reports it: its ids and localized price, and after a purchase the
// store's report of the transaction (or of its failure). The price is a decimal held in millionths, so prices add
// and divide without binary rounding.
struct StoreProduct {
    std::string definitionId;
    std::string storeSpecificId;
    std::string localizedPriceString;
    int64_t localizedPriceMicros = 0;
    std::string isoCurrencyCode;
    std::string receipt;
    std::string transactionID;
    // What the store reported, as the purchase pipeline takes it.
    Store::Purchase purchase;
    Store::FailureReason failure = Store::FailureReason::Unknown;
};

// The store purchase button: it carries the store product id and asks the store to buy it when tapped; the store's
// completion and failure reach its two events.
class IAPButton final : public Behaviour {
public:
    std::string productId;
    UiEvent<const StoreProduct&> onPurchaseComplete;
    UiEvent<const StoreProduct&, const std::string&> onPurchaseFailed;

    void Purchase();
    // The catalog product of a game product id or store id, or none.
    static std::optional<StoreProduct> FindProduct(const std::string& id);
    // "0.99" as 990000; 0 for a text that is no decimal.
    static int64_t Micros(const std::string& decimal);
};
