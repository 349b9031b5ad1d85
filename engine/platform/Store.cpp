/*
 * Runs a local store: it reads products from a catalog resource, keeps transactions in a JSON file
 * in the data folder and reports purchases through the main-thread queue. A purchase is saved as
 * unfinished before it is reported, and stays so until Finish moves its id to the finished list.
 * Initialize reads the catalog, loads the file and reports again whatever is unfinished. All of it
 * shares one unlocked state, so calls belong on one thread.
 */
#include "engine/platform/Store.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* CatalogResource = "store/StoreCatalog.json";
constexpr const char* BlockedId = "block.iap";
// The phone build sells through this store; the catalog's other ids are the other platform's.
constexpr const char* ThisStore = "GooglePlay";

// Holds just the ids; prices and the store's own id are looked up in the catalog at each delivery.
struct Kept {
    std::string productId;
    std::string transactionId;
};

struct State {
    bool initialized = false;
    std::vector<Store::Product> products;
    std::string catalogJson;
    // The kept transactions, as in the data folder's file; loaded from the folder named.
    bool loaded = false;
    // Compared with the present path, so a changed data folder makes Load read again.
    std::string loadedFrom;
    std::string device;
    // Number of the next transaction. It is saved with the rest, so a restart does not hand out
    // the same id twice.
    int64_t next = 1;
    std::vector<Kept> unfinished;
    // Kept so that a transaction listed in the settings is not taken up again once it has been
    // finished.
    std::vector<std::string> finished;
    std::optional<Store::Outcome> outcome;
    // Not owned: a listener must be removed with RemoveListener before it is destroyed, as queued
    // reports call through this pointer.
    Store::Listener* listener = nullptr;
};

State& Current() {
    static State state;
    return state;
}

// A member of the kept file of the wanted kind, else the fallback; the file may have been edited by hand.
std::string TextOf(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}
// Gives an empty array for a missing or wrong member, so callers can loop over it without a check.
Json ListOf(const Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return found != object.end() && found->is_array() ? *found : Json::array();
}

std::string FilePath() {
    return DataPath::Get() + "/store";
}

std::string NewDeviceId() {
    std::random_device device;
    std::uniform_int_distribution<uint32_t> digits;
    // Eight hex digits and the closing zero: 255 becomes "000000ff".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", digits(device));
    return text;
}

bool IsFinished(const State& state, const std::string& transactionId) {
    return std::find(state.finished.begin(), state.finished.end(), transactionId) != state.finished.end();
}

bool IsUnfinished(const State& state, const std::string& transactionId) {
    return std::any_of(state.unfinished.begin(), state.unfinished.end(),
                       [&](const Kept& kept) { return kept.transactionId == transactionId; });
}

// The kept transactions; a file that does not read starts empty, with a warning.
void Load() {
    State& state = Current();
    // For the same folder the state in memory wins over the file, which makes repeated calls cheap
    // and keeps unsaved changes.
    if (state.loaded && state.loadedFrom == FilePath()) return;
    state.loaded = true;
    state.loadedFrom = FilePath();
    state.device.clear();
    state.next = 1;
    state.unfinished.clear();
    state.finished.clear();
    const std::optional<std::string> text = AtomicFile::ReadAll(FilePath());
    // A missing file counts as an empty object and gives no warning. Text that does not parse
    // gives a discarded value, which is no object, so the warning below appears.
    const Json file = text ? Json::parse(*text, nullptr, false) : Json::object();
    if (!file.is_object()) Debug::LogWarning("Store: the kept transactions do not read; starting without them");
    state.device = TextOf(file, "device");
    const auto next = file.is_object() ? file.find("next") : file.end();
    // A number below 1 is raised to 1; anything but an integer leaves the starting value.
    if (next != file.end() && next->is_number_integer()) state.next = std::max<int64_t>(1, next->get<int64_t>());
    for (const Json& entry : ListOf(file, "unfinished")) {
        Kept kept{TextOf(entry, "productId"), TextOf(entry, "transactionId")};
        // Entries without a transaction id are skipped, and of two with the same id the first
        // stays.
        if (!kept.transactionId.empty() && !IsUnfinished(state, kept.transactionId))
            state.unfinished.push_back(std::move(kept));
    }
    for (const Json& id : ListOf(file, "finished"))
        if (id.is_string()) state.finished.push_back(id.get<std::string>());
    // The new id reaches the file with the next Save.
    if (state.device.empty()) state.device = NewDeviceId();
}

// Rewrites the whole file from memory. InitiatePurchase depends on the result to take back a
// purchase that could not be kept.
bool Save() {
    const State& state = Current();
    Json file = {{"device", state.device}, {"next", state.next}};
    Json unfinished = Json::array();
    for (const Kept& kept : state.unfinished)
        unfinished.push_back({{"productId", kept.productId}, {"transactionId", kept.transactionId}});
    file["unfinished"] = std::move(unfinished);
    file["finished"] = state.finished;
    const bool written = AtomicFile::Write(FilePath(), file.dump());
    if (!written) Debug::LogError("Store: the kept transactions could not be written");
    return written;
}

// Accepts the catalog's id or the store's own; the first match in catalog order wins. The pointer
// holds until the next catalog is parsed, which replaces the vector.
const Store::Product* Find(const std::string& id) {
    for (const Store::Product& product : Current().products)
        if (product.id == id || product.storeId == id) return &product;
    return nullptr;
}

bool ParseCatalog(const std::string& text, std::string* error) {
    const Json catalog = Json::parse(text, nullptr, false);
    if (!catalog.is_object() || !catalog.contains("products") || !catalog["products"].is_array()) {
        if (error) *error = "the catalog holds no product list";
        return false;
    }
    // Filled aside and moved in at the end, so a rejected catalog leaves the former products in
    // place.
    std::vector<Store::Product> products;
    for (const Json& entry : catalog["products"]) {
        if (!entry.is_object() || !entry.value("id", Json()).is_string()) continue;
        Store::Product product{entry["id"].get<std::string>(), "", TextOf(entry, "priceText"), TextOf(entry, "price"),
                               TextOf(entry, "currency")};
        for (const Json& storeId : ListOf(entry, "storeIDs")) {
            // The first id serves as a fallback until this store's entry replaces it. With "a" for
            // another store and then "b" for this one the result is "b"; in the reverse order "b"
            // stays, because it is not empty and the other store does not match.
            if (product.storeId.empty() || TextOf(storeId, "store") == ThisStore)
                product.storeId = TextOf(storeId, "id");
        }
        if (product.storeId.empty()) product.storeId = product.id;
        products.push_back(std::move(product));
    }
    Current().products = std::move(products);
    Current().catalogJson = catalog.dump();
    return true;
}

bool ReadCatalog(std::string* error) {
    const auto bytes = Resources::Load(CatalogResource);
    if (!bytes) {
        if (error) *error = std::string("no ") + CatalogResource + " in the resources";
        return false;
    }
    return ParseCatalog(std::string(bytes->begin(), bytes->end()), error);
}

// A kept transaction whose product has left the catalog is still delivered, with the kept id as
// store id and no price, so it can still be finished.
Store::Purchase Delivery(const Kept& kept) {
    const Store::Product* product = Find(kept.productId);
    Store::Purchase purchase;
    purchase.transactionId = kept.transactionId;
    purchase.definitionId = kept.productId;
    purchase.storeSpecificId = product ? product->storeId : kept.productId;
    purchase.receipt = Store::Receipt(kept.transactionId, purchase.storeSpecificId);
    if (product) {
        purchase.localizedPrice = product->localizedPrice;
        purchase.isoCurrencyCode = product->isoCurrencyCode;
    }
    return purchase;
}

int Deliveries() {
    // At least one report: 0 or a negative setting gives 1, and 2.7 gives 2.
    return std::max(1, static_cast<int>(Settings::GetDouble("platform.store.deliveries", 1)));
}

Store::Outcome ChosenOutcome() {
    // A choice made through SetOutcome goes before the setting; a setting with any other text
    // counts as success.
    if (Current().outcome) return *Current().outcome;
    const std::string text = Settings::GetString("platform.store.outcome", "succeed");
    if (text == "cancel") return Store::Outcome::Cancel;
    if (text == "fail") return Store::Outcome::Fail;
    if (text == "defer") return Store::Outcome::Defer;
    return Store::Outcome::Succeed;
}

// The setting's transactions join the kept ones unless they were finished before.
void HoldSettingTransactions() {
    const std::string text = Settings::GetString("platform.store.unfinished");
    if (text.empty()) return;
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array()) return Debug::LogWarning("Store: platform.store.unfinished is not a list");
    State& state = Current();
    bool added = false;
    for (const Json& entry : list) {
        const std::string productId = TextOf(entry, "productId");
        const std::string transactionId = TextOf(entry, "transactionId");
        // Looks in the catalog, so the products must be read before this runs.
        if (productId.empty() || transactionId.empty() || !Find(productId)) {
            Debug::LogWarning("Store: an unfinished transaction of the settings names no catalog product");
            continue;
        }
        // The same setting is met again at each start; this check keeps a transaction from being
        // held twice or coming back after it was finished.
        if (IsFinished(state, transactionId) || IsUnfinished(state, transactionId)) continue;
        state.unfinished.push_back({productId, transactionId});
        added = true;
    }
    if (added) Save();
}
}  // namespace

const char* Store::ReasonName(FailureReason reason) {
    switch (reason) {
        case FailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case FailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case FailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case FailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case FailureReason::UserCancelled:
            return "UserCancelled";
        case FailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case FailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        // Shares the final return with values outside the enumeration. Without a default label, a
        // compiler can warn when a new reason has no case.
        case FailureReason::Unknown:
            break;
    }
    return "Unknown";
}

bool Store::Initialize(Listener& listener, std::string* error) {
    State& state = Current();
    // Comes first because the setting's transactions are checked against the products. On failure
    // the listener and the kept transactions stay untouched.
    if (!ReadCatalog(error)) return false;
    Load();
    HoldSettingTransactions();
    state.initialized = true;
    state.listener = &listener;
    const int reports = Deliveries();
    for (const Kept& kept : state.unfinished) {
        const Purchase purchase = Delivery(kept);
        // With 2 reports and 3 unfinished transactions the listener is called 6 times, so it must
        // cope with the same transaction id more than once.
        for (int i = 0; i < reports; ++i)
            MainThreadQueue::Instance().Post([purchase] {
                // The listener is looked up when the task runs. If it was removed meanwhile the
                // report is dropped, but the transaction stays unfinished for the next Initialize.
                if (Listener* current = Current().listener) current->ProcessPurchase(purchase);
            });
    }
    return true;
}

bool Store::SetCatalogForTests(const std::string& json) {
    if (!ParseCatalog(json, nullptr)) return false;
    Current().initialized = true;
    return true;
}

void Store::RemoveListener(Listener& listener) {
    // Compares first, so an old listener that leaves late does not detach its successor.
    if (Current().listener == &listener) Current().listener = nullptr;
}

bool Store::IsInitialized() {
    return Current().initialized;
}

// Returns a copy, which stays valid when another catalog is read.
std::optional<Store::Product> Store::GetProduct(const std::string& id) {
    const Product* product = Find(id);
    if (!product) return std::nullopt;
    return *product;
}

const std::vector<Store::Product>& Store::Products() {
    return Current().products;
}

const std::string& Store::CatalogJson() {
    return Current().catalogJson;
}

void Store::InitiatePurchase(const std::string& productId, Completion done, Failure failed) {
    State& state = Current();
    const auto fail = [&](FailureReason reason) {
        // The task runs after this call has returned, so it copies what it needs. Failures thus
        // arrive through the queue, just as successes do.
        MainThreadQueue::Instance().Post([failed, productId, reason] {
            if (failed) failed(productId, reason);
        });
    };
    if (!state.initialized) return fail(FailureReason::PurchasingUnavailable);
    if (productId == BlockedId || !Find(productId)) return fail(FailureReason::ProductUnavailable);
    switch (ChosenOutcome()) {
        case Outcome::Cancel:
            return fail(FailureReason::UserCancelled);
        case Outcome::Fail:
            return fail(FailureReason::PaymentDeclined);
        case Outcome::Succeed:
        case Outcome::Defer:
            break;
    }
    // The transaction is kept before anyone hears of it, so a crash from here on leaves it to be re-delivered.
    const Kept kept{Find(productId)->id, state.device + "." + std::to_string(state.next)};
    // With device "0000002a" and number 7 the id is "0000002a.7" and 8 comes next. A failed save
    // does not give the number back.
    ++state.next;
    state.unfinished.push_back(kept);
    if (!Save()) {
        // Removes the entry just added, so a purchase reported as failed is not delivered later.
        state.unfinished.pop_back();
        return fail(FailureReason::Unknown);
    }
    // A deferred payment is only reported at a later initialisation.
    if (ChosenOutcome() == Outcome::Defer) return;
    const Purchase purchase = Delivery(kept);
    // Each report carries the same transaction id and goes to done, not to the listener.
    for (int i = 0, reports = Deliveries(); i < reports; ++i)
        MainThreadQueue::Instance().Post([done, purchase] {
            if (done) done(purchase);
        });
}

void Store::Finish(const std::string& transactionId) {
    State& state = Current();
    // Loads if needed, so a transaction can be finished before Initialize has run.
    Load();
    // Ids that are unknown or already finished are ignored, so finishing twice adds no second
    // entry.
    if (!IsUnfinished(state, transactionId)) return;
    std::erase_if(state.unfinished, [&](const Kept& kept) { return kept.transactionId == transactionId; });
    state.finished.push_back(transactionId);
    // One write covers both lists. If it fails, the file still holds the transaction as
    // unfinished, and it is reported again after a restart.
    Save();
}

std::vector<Store::Purchase> Store::Unfinished() {
    Load();
    std::vector<Purchase> purchases;
    for (const Kept& kept : Current().unfinished) purchases.push_back(Delivery(kept));
    return purchases;
}

std::string Store::Receipt(const std::string& transactionId, const std::string& storeSpecificId) {
    // The environment's key, when set, keeps it out of settings files and command lines.
    const char* fromEnvironment = std::getenv(ReceiptKeyVariable);
    // A variable that is set but empty counts as unset, and the setting is used.
    const std::string key =
        fromEnvironment && *fromEnvironment ? std::string(fromEnvironment) : Settings::GetString("store.receiptKey");
    // The signature covers both ids joined by a colon, such as "0000002a.7:gems", so whoever
    // checks it must join them in this order and use the same key.
    return Json{{"store", "local"},
                {"transactionId", transactionId},
                {"productId", storeSpecificId},
                {"signature", HmacSha256::Hex(key, transactionId + ":" + storeSpecificId)}}
        .dump();
}

void Store::SetOutcome(std::optional<Outcome> outcome) {
    // An empty value hands the choice back to the setting.
    Current().outcome = outcome;
}

void Store::ResetForTests() {
    // The file on disk stays. As loaded is false again, the next Load reads it back.
    Current() = State{};
}
