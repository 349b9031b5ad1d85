#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Stand-in for the phone's store kit. The catalog (JSON "products": [{"id", "storeIDs": [{"store", "id"}],
// "priceText", "price", "currency"}]) comes from the built-in resources. A purchase's outcome comes from the setting
// "platform.store.outcome" (succeed, the default; cancel; fail; defer) or a test's choice. A paid transaction is kept
// in the data folder ("/store") before it is reported and is reported again at every initialisation until Finish;
// "platform.store.deliveries" reports each delivery that many times (default 1); "platform.store.unfinished"
// ([{"productId", "transactionId"}]) holds transactions from start until they are finished. Receipts are JSON
// {"store": "local", "transactionId", "productId", "signature"}: the signature is the hex HMAC-SHA256 of
// "transactionId:productId" (the store id) under the setting "store.receiptKey". Reports arrive on the main thread
// in a later frame. Main thread only.
class Store {
public:
    struct Product {
        // The game's product id and the id the store sells it under.
        std::string id;
        std::string storeId;
        std::string localizedPriceString;
        // The price as a decimal text ("0.99") and its ISO currency code.
        std::string localizedPrice;
        std::string isoCurrencyCode;
    };
    // A paid transaction.
    struct Purchase {
        std::string transactionId;
        // The game's product id (the product definition's id) and the store's.
        std::string definitionId;
        std::string storeSpecificId;
        std::string receipt;
        std::string localizedPrice;
        std::string isoCurrencyCode;
    };
    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };
    enum class Outcome { Succeed, Cancel, Fail, Defer };

    // Takes the reports of transactions that no purchase call waits for: those re-delivered at initialisation.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void ProcessPurchase(const Purchase& purchase) = 0;
    };
    using Completion = std::function<void(const Purchase&)>;
    using Failure = std::function<void(const std::string& productId, FailureReason reason)>;

    static const char* ReasonName(FailureReason reason);

    // Reads the catalog and the kept transactions, then reports every unfinished one to listener. False (and not
    // initialised) when the catalog does not read; the catalog error is in error.
    static bool Initialize(Listener& listener, std::string* error = nullptr);
    // The listener is going away: re-deliveries not yet reported wait for the next initialisation.
    static void RemoveListener(Listener& listener);
    static bool IsInitialized();
    // The catalog product of a game product id or a store id, or none.
    static std::optional<Product> GetProduct(const std::string& id);
    static const std::vector<Product>& Products();
    // The catalog as the store kit keeps it, JSON text; empty before Initialize.
    static const std::string& CatalogJson();

    // Buys productId (a game product id): done or failed runs in a later frame. "block.iap", ids the catalog
    // lacks and purchases before Initialize fail with ProductUnavailable or PurchasingUnavailable.
    static void InitiatePurchase(const std::string& productId, Completion done, Failure failed);
    // The game holds the transaction's goods: it is not reported again.
    static void Finish(const std::string& transactionId);
    // Transactions paid and not yet finished, oldest first.
    static std::vector<Purchase> Unfinished();

    // The receipt of a transaction, as a delivery carries it.
    // Signed with the key of the environment variable ReceiptKeyVariable, else of the setting "store.receiptKey".
    static std::string Receipt(const std::string& transactionId, const std::string& storeSpecificId);
    static constexpr const char* ReceiptKeyVariable = "PUPPY_STORE_RECEIPT_KEY";

    // Tests: the outcome of the next purchases (nullopt: the setting again).
    static void SetOutcome(std::optional<Outcome> outcome);
    // Tests: the catalog from a JSON text instead of the resources, the store initialised without a listener.
    static bool SetCatalogForTests(const std::string& json);
    static void ResetForTests();
};
