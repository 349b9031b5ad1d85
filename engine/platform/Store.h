#pragma once
#include <cstdint>
#include <map>
#include <string>

// One product as the platform store reports it: its ids, the localized price and, after a purchase, the receipt.
// The localized price is a decimal held in millionths, so prices add and divide without binary rounding.
struct StoreProduct {
    std::string definitionId;
    std::string storeSpecificId;
    std::string localizedPriceString;
    int64_t localizedPriceMicros = 0;
    std::string isoCurrencyCode;
    std::string receipt;
    std::string transactionID;
};

// Stand-in for the platform store until the purchase pipeline brings the real one: it holds the initialised flag
// and the products a test or the runner gives it, and counts the purchases asked for; it sells nothing.
class Store {
public:
    static bool IsInitialized() { return initialized; }
    // The product of a game product id or store id; null when the store does not know it.
    static const StoreProduct* FindProduct(const std::string& id) {
        auto found = products.find(id);
        return found == products.end() ? nullptr : &found->second;
    }
    static void RequestPurchase(const std::string& /*productId*/) { ++purchaseRequests; }
    // The default product catalog as JSON: "products" [{"id", "storeIDs" [{"store", "id"}]}].
    static const std::string& DefaultCatalogJson() { return catalogJson; }
    static void SetCatalogForTests(std::string json) { catalogJson = std::move(json); }

    static void SetProductForTests(const std::string& id, StoreProduct product) {
        products[id] = std::move(product);
        initialized = true;
    }
    static void ResetForTests() {
        products.clear();
        initialized = false;
        purchaseRequests = 0;
        catalogJson = R"({"products":[]})";
    }

    static inline int purchaseRequests = 0;

private:
    static inline bool initialized = false;
    static inline std::map<std::string, StoreProduct> products;
    static inline std::string catalogJson = R"({"products":[]})";
};
