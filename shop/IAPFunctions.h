#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ProductData.h"
#include "engine/core/Singletone.h"
#include "engine/platform/Store.h"

// Between the store and the game: a purchase source sets the pending product and its grant action before the store
// dialog; a store completion is recorded on the backend and granted only once the record is accepted. Each
// transaction is granted once: the grant and its one local save are journaled (PurchaseJournal), and the store is
// told to finish it only once that save is on disk, so a transaction reported twice, re-delivered after a restart or
// cut off by a crash is granted exactly once. A completion that arrives while a record is open waits its turn. Main
// thread only.
class IAPFunctions : public Singletone<IAPFunctions>, public Store::Listener {
public:
    using Action = std::function<void()>;

    // The pending product, whose reward lists go into the record; none when nothing is pending.
    static inline std::optional<ProductData> thisProductData;
    // The grant action, run once when the purchase is accepted; empty when none is set.
    static inline Action OnBuySuccessProccess;

    // Tester hook: the developer tools set the purchase log.
    static inline std::function<void(const ProductData& product)> testerPurchaseLog;

    // The store's completion: records, then grants with the grant action and runs Success.
    static void _SuccessBuy(const Store::Purchase& product, Action Success = {});
    // The store's failure: empties the grant action and the pending product, and logs the reason.
    static void _FailBuy(const std::string& productId, Store::FailureReason reason);
    // The developer panel's first-purchase reward, without a purchase: ten puppies of grade 2 drawn as the
    // packages draw them, shown, logged and saved.
    static void GetReward();
    // Called by the package and shop purchase grants once the purchase is granted.
    static void LogTesterPurchase(const ProductData& product) {
        if (testerPurchaseLog) testerPurchaseLog(product);
    }

    // The grant of a product with its screen closed, named by its game product id: "package.N" (the package
    // row), "meat.N" (the meat row), "pass.N" (the premium track of pass N), "subscription". False for an id
    // that names nothing the game sells.
    static bool GrantProduct(const Store::Purchase& purchase);

    // Initialises the store, which then re-delivers what is unfinished.
    void Start() override;
    void OnDestroy() override;
    // A transaction the store re-delivers without a purchase in progress: granted by its product id.
    void ProcessPurchase(const Store::Purchase& purchase) override;

    // What became of each store transaction since the last call, one line each ("purchase package.2 granted",
    // "purchase package.2 refused", "purchase package.2 already granted").
    static std::vector<std::string> TakeReports();
    // A record is posted and not yet answered.
    static bool IsRecording() { return open.has_value(); }

    static void ResetForTests();

private:
    struct Record {
        Store::Purchase purchase;
        std::string type;
        std::string value;
        // The grant action of the purchase source, or none: then the product id names the grant.
        std::optional<Action> grant;
        Action success;
    };

    static inline std::optional<Record> open;
    static inline std::deque<Record> waiting;
    static inline std::vector<std::string> reports;

    static void Begin(Record record);
    static void Post(const Record& record);
    static void Accept(Record record);
    static void Refuse(const Record& record, const std::string& error);
    static void Next();
    static void NextLater();
    static bool AlreadyGranted(const Store::Purchase& purchase);
    static void Report(const Store::Purchase& purchase, const char* outcome);
    static void ShowPending();
    static void HidePending();
};
