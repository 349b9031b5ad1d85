#include "shop/IAPFunctions.h"

#include <algorithm>
#include <charconv>

#include "backend/QuorServer.h"
#include "data/CurrentUserId.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/PurchaseJournal.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "shop/PackageObject.h"
#include "shop/PuppyClubPopup.h"
#include "shop/ShopObject.h"
#include "ui/AlarmRed.h"
#include "ui/PendingPOp.h"
#include "ui/PopupRef.h"
#include "ui/Top_panel.h"

namespace {
constexpr int PendingSortOrder = 32000;
constexpr const char* SubscriptionModel = "subscriptionpuppyclub";
// Pickup packages count per banner, which a closed screen does not know.
constexpr int FirstPickupCard = 62;
constexpr int LastPickupCard = 64;
// The tester's first-purchase reward: the package reward code of a puppy of grade 2, ten of them.
constexpr int32_t GradeTwoPuppyCode = 19;
constexpr int64_t TesterPuppies = 10;

bool IsDevelopmentBuild() {
    return ENV::now().versionNick == "dev";
}

// The number after prefix in id ("package.12" -> 12), or none.
std::optional<std::size_t> RowNumber(const std::string& id, std::string_view prefix) {
    if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::size_t number = 0;
    const char* begin = id.data() + prefix.size();
    const char* end = id.data() + id.size();
    const auto [last, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || last != end) return std::nullopt;
    return number;
}

const ProductData* Row(const std::vector<ProductData> DBManager::*list, const std::string& id,
                       std::string_view prefix) {
    const std::optional<std::size_t> number = RowNumber(id, prefix);
    DBManager* tables = DBManager::Instance();
    if (!number || !tables || *number >= (tables->*list).size()) return nullptr;
    return &(tables->*list)[*number];
}

// The row a product id sells, for the record's reward lists; none for passes and the subscription.
const ProductData* SoldRow(const std::string& id) {
    if (const ProductData* row = Row(&DBManager::packageProductDataList, id, "package.")) return row;
    return Row(&DBManager::meatProductDataList, id, "meat.");
}

// The package card's after-purchase count.
void CountPackagePurchase(int card) {
    if (card >= FirstPickupCard && card <= LastPickupCard) {
        Debug::LogWarning("IAPFunctions: pickup package " + std::to_string(card) +
                          " granted with the shop closed is not counted under a banner");
        return;
    }
    std::vector<int32_t>& counts = Data::pbData.newUserInfo.packagePurchaseList;
    if (card < 0) return;
    if (counts.size() <= static_cast<std::size_t>(card)) counts.resize(card + 1, 0);
    ++counts[card];
}

// The first purchase ever completes the first-purchase offer.
void FirstPurchaseBookkeeping() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.packagePopList.empty()) user.packagePopList.resize(4, 0);
    if (user.packagePopList[0] > 1) return;
    user.packagePopList[0] = 2;
    user.isShowFirstPurchase = true;
    user.firstPurchaseDay = static_cast<int32_t>(user.loginDay);
}

// The version the next local save gives the public record: the first save of a user id keeps it.
int64_t NextLocalSaveVersion() {
    const bool saved = Data::pbDic.contains(CurrentUserId::Get().value_or(""));
    return Data::pbData.version + (saved ? 1 : 0);
}
}  // namespace

void IAPFunctions::_SuccessBuy(const Store::Purchase& product, Action Success) {
    Record record{product, "", "", OnBuySuccessProccess, std::move(Success)};
    if (thisProductData) {
        record.type = thisProductData->GetRewardTypeList();
        record.value = thisProductData->GetRewardValueList();
    }
    Begin(std::move(record));
}

void IAPFunctions::_FailBuy(const std::string& productId, Store::FailureReason reason) {
    if (IsDevelopmentBuild()) {
        if (OnBuySuccessProccess) OnBuySuccessProccess();
        FirstPurchaseBookkeeping();
    }
    OnBuySuccessProccess = nullptr;
    // The next record must not carry the reward lists of a purchase that never happened.
    thisProductData.reset();
    Debug::Log("Purchase Fail : " + productId + " / " + Store::ReasonName(reason));
}

void IAPFunctions::Start() {
    std::string error;
    if (!Store::Initialize(*this, &error)) Debug::LogError("IAPFunctions: the store did not initialise: " + error);
}

void IAPFunctions::OnDestroy() {
    Store::RemoveListener(*this);
}

void IAPFunctions::ProcessPurchase(const Store::Purchase& purchase) {
    Record record{purchase, "", "", std::nullopt, {}};
    if (const ProductData* row = SoldRow(purchase.definitionId)) {
        record.type = row->GetRewardTypeList();
        record.value = row->GetRewardValueList();
    }
    Begin(std::move(record));
}

bool IAPFunctions::GrantProduct(const Store::Purchase& purchase) {
    const std::string& id = purchase.definitionId;
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (const ProductData* row = Row(&DBManager::packageProductDataList, id, "package.")) {
        if (row->type == 0) user.adRemove = 1;
        if (row->type == 1) user.autoBuff = 1;
        std::vector<ItemObjectInfo> infos;
        std::vector<ItemLogData> logs;
        PackageObject::GetReward(*row, row->index, infos, logs, [card = row->index] { CountPackagePurchase(card); });
    } else if (const ProductData* meat = Row(&DBManager::meatProductDataList, id, "meat.")) {
        ShopObject::GetRewardItem(*meat);
    } else if (const std::optional<std::size_t> pass = RowNumber(id, "pass.");
               pass && *pass < user.passSaveList.size()) {
        user.passSaveList[*pass].isPremium = true;
    } else if (id == "subscription") {
        QuorServer::RecordSubscription(purchase.receipt, purchase.storeSpecificId, purchase.localizedPrice,
                                       purchase.isoCurrencyCode, "", "", SubscriptionModel, {}, {});
        PuppyClubPopup::GetReward();
    } else {
        return false;
    }
    AlarmRed::Check();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    return true;
}

void IAPFunctions::GetReward() {
    ProductData reward;
    reward.rewardTypeList = {GradeTwoPuppyCode};
    reward.rewardIndexList = {0};
    reward.rewardValueList = {TesterPuppies};
    std::vector<ItemObjectInfo> infos;
    std::vector<ItemLogData> logs;
    PackageObject::GetReward(reward, -1, infos, logs, [] {
        Data::SaveLocal();
        if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    });
}

std::vector<std::string> IAPFunctions::TakeReports() {
    return std::exchange(reports, {});
}

void IAPFunctions::ResetForTests() {
    thisProductData.reset();
    OnBuySuccessProccess = nullptr;
    testerPurchaseLog = nullptr;
    open.reset();
    waiting.clear();
    reports.clear();
}

bool IAPFunctions::AlreadyGranted(const Store::Purchase& purchase) {
    const std::optional<PurchaseJournal::Entry> entry = PurchaseJournal::Find(purchase.transactionId);
    if (!entry) return false;
    if (entry->userId != CurrentUserId::Get().value_or("")) {
        Debug::LogWarning("IAPFunctions: transaction " + purchase.transactionId +
                          " was granted to another account of this device");
        return true;
    }
    // A journaled grant whose save never reached the disk is granted again.
    return Data::pbData.version >= entry->version;
}

void IAPFunctions::Begin(Record record) {
    const std::string transaction = record.purchase.transactionId;
    if (AlreadyGranted(record.purchase)) {
        Report(record.purchase, "already granted");
        // The version in memory may be ahead of the disk: finished once a save at or above it has landed.
        Data::SaveLocalAtOnce([transaction] { Store::Finish(transaction); });
        return Next();
    }
    // A second report of the open transaction waits too, and then finds it granted.
    if (open) {
        waiting.push_back(std::move(record));
        return;
    }
    // Before start-up allows saving, no grant could be kept: the store delivers it again at the next start.
    if (!Data::allowSave) {
        Debug::LogWarning("IAPFunctions: a purchase arrived before the save was loaded; it stays unfinished");
        return Next();
    }
    open = std::move(record);
    ShowPending();
    if (IsDevelopmentBuild()) return Accept(std::move(*open));
    Post(*open);
}

void IAPFunctions::Post(const Record& record) {
    const Store::Purchase& purchase = record.purchase;
    QuorServer::RecordPurchase(
        purchase.receipt, purchase.storeSpecificId, purchase.localizedPrice, purchase.isoCurrencyCode, record.type,
        record.value,
        [](const std::string&) {
            if (open) Accept(std::move(*open));
        },
        [](const std::string& error) {
            if (open) Refuse(*open, error);
        });
    Data::SaveServer();
}

void IAPFunctions::Accept(Record record) {
    open = std::move(record);
    const Store::Purchase purchase = open->purchase;
    // A grant that could not be kept waits for the store's next delivery.
    if (!Data::allowSave) return Refuse(*open, "saving is not allowed now");
    const int64_t version = NextLocalSaveVersion();
    if (!PurchaseJournal::Write(purchase.transactionId,
                                {CurrentUserId::Get().value_or(""), purchase.definitionId, version}))
        return Refuse(*open, "the purchase journal could not be written");
    // The grant's own saves are held, so that all of it reaches the disk in the one save the journal names.
    Data::allowSave = false;
    if (open->grant) {
        if (*open->grant) (*open->grant)();
        OnBuySuccessProccess = nullptr;
    } else if (!GrantProduct(purchase)) {
        Debug::LogError("IAPFunctions: product " + purchase.definitionId + " names nothing the game sells");
    }
    thisProductData.reset();
    FirstPurchaseBookkeeping();
    if (open->success) open->success();
    Data::allowSave = true;
    // The store forgets a finished transaction: it is told once the save holding the grant is on disk.
    Data::SaveLocalAtOnce([transaction = purchase.transactionId] { Store::Finish(transaction); });
    if (Data::pbData.version != version)
        Debug::LogError("IAPFunctions: the grant of " + purchase.transactionId + " was saved in version " +
                        std::to_string(Data::pbData.version) + ", not " + std::to_string(version));
    Report(purchase, "granted");
    HidePending();
    open.reset();
    NextLater();
}

void IAPFunctions::Refuse(const Record& record, const std::string& error) {
    Debug::LogWarning("IAPFunctions: the purchase record failed: " + error);
    thisProductData.reset();
    HidePending();
    Report(record.purchase, "refused");
    open.reset();
    NextLater();
}

// The backend client drops a call on a path whose request has not ended, and the record's request ends only after
// its callback returns: the next record goes out in the next frame.
void IAPFunctions::NextLater() {
    MainThreadQueue::Instance().Post(Next);
}

void IAPFunctions::Next() {
    if (open || waiting.empty()) return;
    Record record = std::move(waiting.front());
    waiting.pop_front();
    Begin(std::move(record));
}

void IAPFunctions::Report(const Store::Purchase& purchase, const char* outcome) {
    reports.push_back("purchase " + purchase.definitionId + " " + outcome);
}

void IAPFunctions::ShowPending() {
    PopupRef* registry = PopupRef::inst();
    if (PendingPOp* pending = registry ? registry->pendingPOp() : nullptr) pending->Show(PendingSortOrder);
}

void IAPFunctions::HidePending() {
    PopupRef* registry = PopupRef::inst();
    if (PendingPOp* pending = registry ? registry->pendingPOp() : nullptr) pending->Hide();
}
