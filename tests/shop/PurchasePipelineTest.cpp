/*
 * Plays whole purchases through the store, the purchase pipeline and a development server, and
 * checks what each leaves behind. A table of cases holds a scenario and its expected result; one
 * parameterised test body plays the scenario, waits until everything is quiet, then compares
 * package 2's grants, the backend's rows and the pipeline's reports. The pending product and the
 * grant action are static, so scenarios steer the pipeline by setting them before a purchase. A
 * simulated restart drops the state in memory and goes on from the local save.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "data/CurrentUserId.h"
#include "data/DBManager.h"
#include "data/PurchaseJournal.h"
#include "devserver/Database.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/platform/Store.h"
#include "shop/IAPFunctions.h"
#include "shop/PackageObject.h"
#include "tests/backend/DevServerFixture.h"

namespace {
constexpr const char* ReceiptKey = "pipeline-test-receipt-key";
constexpr const char* RecordPath = "/api/purchase/recordPurchase";

class PurchasePipelineTest;

// One way a purchase can go, and what it must leave: package 2's grants, the backend's rows, the run's reports.
struct Case {
    std::string name;
    // An ASSERT in here returns only from this function, so the test body checks for failures
    // after calling it.
    std::function<void(PurchasePipelineTest&)> play;
    int grants;
    int64_t rows;
    std::vector<std::string> reports;
};

// GoogleTest finds this by argument type and prints a case by its name instead of its raw bytes.
// It has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Members are public because the scenarios are lambdas outside the class.
class PurchasePipelineTest : public DevServerFixture, public testing::WithParamInterface<Case> {
public:
    PurchasePipelineTest() : DevServerFixture({"--receipt-key", ReceiptKey}) {}
    using BackendFixture::StepAWhile;
    using BackendFixture::StepUntil;
    using DevServerFixture::devserver;

    void SetUp() override {
        DevServerFixture::SetUp();
        // The same key the server was started with.
        Settings::Set("store.receiptKey", ReceiptKey);
        Store::ResetForTests();
        IAPFunctions::ResetForTests();
        PackageObject::ResetForTests();
        // Saves go through this writer so that a scenario can hold the disk shut; the write then
        // spins until savesHeld is cleared, while the test goes on stepping frames.
        LocalSaveWriter::SetFileWriterForTests([](const std::string& path, std::string_view bytes) {
            while (savesHeld) std::this_thread::yield();
            return AtomicFile::Write(path, bytes);
        });
        SignIn("buyer");
        Data::allowSave = true;
        // Leaves a local save for Restart to load.
        Data::SaveLocal();
        // Package 1 pays meat and tickets, package 2 bones.
        DBManager& tables = GameObject::Create("DBManager").AddComponent<DBManager>();
        // Index and position are the same, so a card number serves as list position, row index and
        // the end of the product id.
        tables.packageProductDataList.resize(3);
        for (int i = 0; i < 3; ++i) {
            ProductData& row = tables.packageProductDataList[i];
            row.index = i;
            row.type = 2;
            // Types and indexes are parallel lists, sent to the backend as pairs. Row 1, with
            // types 1, 6 and indexes 0, 3, becomes "1_0,6_3"; rows 0 and 2 become "0_0".
            row.rewardTypeList = i == 1 ? std::vector<int32_t>{1, 6} : std::vector<int32_t>{0};
            row.rewardIndexList = i == 1 ? std::vector<int32_t>{0, 3} : std::vector<int32_t>{0};
            row.rewardValueList = i == 1 ? std::vector<int64_t>{100, 2} : std::vector<int64_t>{1000};
        }
        // Comes last, since initialising the store can deliver purchases at once and these need
        // the user and the tables.
        StartGame();
    }
    void TearDown() override {
        // Opened first: a scenario that stopped at a failed ASSERT may have left it set, and a
        // write in progress would spin on.
        savesHeld = false;
        Store::ResetForTests();
        IAPFunctions::ResetForTests();
        PackageObject::ResetForTests();
        DevServerFixture::TearDown();
        LocalSaveWriter::SetFileWriterForTests({});
    }

    // The game scene's pipeline: it initialises the store, which re-delivers what is unfinished.
    void StartGame() {
        iap = &GameObject::Create("IAPFunctions").AddComponent<IAPFunctions>();
        ASSERT_TRUE(StepUntil([] { return Store::IsInitialized(); }));
    }

    // The game ends at once, without another frame, and starts again on its local save: what the save writer had
    // not started is lost with it, and no done of the write in flight runs.
    void Restart() {
        Object::Destroy(iap->gameObject());
        LocalSaveWriter::Discard();
        MainThreadQueue::Instance().Clear();
        Store::ResetForTests();
        IAPFunctions::ResetForTests();
        // From here the save on disk is the only source of the user's state; the line after
        // dereferences it, so a local save must exist.
        Data::LoadLocal();
        Data::pbData = *Data::pbDataLocal;
        // Cuts the journal back to the version just loaded. A purchase noted under a later version
        // lost its grant with that version and must not count as granted.
        PurchaseJournal::ForgetLaterThan(CurrentUserId::Get().value_or(""), Data::pbData.version);
        Data::SaveLocal();
        StartGame();
    }

    // A package card's purchase: the pending product and the card's grant, then the store.
    void BuyPackage(int card) {
        // Both statics are replaced, even while an earlier purchase is still being recorded;
        // CompletionDuringAnOpenRecord depends on that.
        IAPFunctions::thisProductData = Row(card);
        // The card is captured by value because the action runs after this method has returned.
        IAPFunctions::OnBuySuccessProccess = [card] { ++Data::pbData.newUserInfo.packagePurchaseList.at(card); };
        Buy("package." + std::to_string(card));
    }
    static void Buy(const std::string& product) {
        Store::InitiatePurchase(
            product, [](const Store::Purchase& purchase) { IAPFunctions::_SuccessBuy(purchase); },
            IAPFunctions::_FailBuy);
    }
    static const ProductData& Row(int card) { return DBManager::Instance()->packageProductDataList.at(card); }
    static int Granted(int card) { return Data::pbData.newUserInfo.packagePurchaseList.at(card); }

    // Until no record is open, no save is pending and nothing waits.
    void Settle() {
        // The store reports in a later frame. Right after a purchase the condition below could
        // already hold, so some frames must pass first.
        StepAWhile(5);
        ASSERT_TRUE(StepUntil([] {
            return !IAPFunctions::IsRecording() && LocalSaveWriter::Idle() &&
                   MainThreadQueue::Instance().Pending() == 0;
        }));
        StepAWhile(5);
    }

    // Reads the server's database file directly; -1 means it could not be opened or queried.
    int64_t Rows() const {
        std::string error;
        auto db = Database::Open(devserver.DbPath(), error);
        const auto rows = db ? db->Query("SELECT COUNT(*) FROM purchases") : std::nullopt;
        return rows && !rows->empty() ? Database::Integer(rows->front()[0]) : -1;
    }
    // One entry for a request that carries the field, in sending order. An empty value still
    // counts, which the pass purchase relies on.
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const auto& form : Sent(RecordPath))
            for (const auto& [name, value] : form)
                if (name == "type") types.push_back(value);
        return types;
    }

    // Holds the save writer's disk shut while set.
    static inline std::atomic<bool> savesHeld = false;

    IAPFunctions* iap = nullptr;
};

TEST_P(PurchasePipelineTest, EachTransactionIsGrantedOnceOrNotAtAll) {
    const Case& c = GetParam();
    c.play(*this);
    // Stops here when the scenario failed, so its first error isn't buried under wrong counts.
    if (HasFailure()) return;
    Settle();
    EXPECT_EQ(Granted(2), c.grants);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(IAPFunctions::TakeReports(), c.reports);
}

const Case cases[] = {
    {"Accepted",
     [](PurchasePipelineTest& t) {
         t.BuyPackage(2);
         t.Settle();
         const NewUserInfo& user = Data::pbData.newUserInfo;
         EXPECT_EQ(user.packagePopList[0], 2) << "the first purchase ends the first-purchase offer";
         EXPECT_TRUE(user.isShowFirstPurchase);
         EXPECT_EQ(user.firstPurchaseDay, user.loginDay);
         EXPECT_EQ(t.Types(), std::vector<std::string>{"0_0"});
         EXPECT_TRUE(Store::Unfinished().empty());
         // Both hand-overs must be empty again, or the next purchase would inherit this one's
         // product and action.
         EXPECT_FALSE(IAPFunctions::thisProductData);
         EXPECT_FALSE(IAPFunctions::OnBuySuccessProccess);
     },
     1,
     1,
     {"purchase package.2 granted"}},
    {"Refused",
     [](PurchasePipelineTest& t) {
         // The backend answers the record request with an error, so nothing may be granted or
         // finished.
         ASSERT_TRUE(t.devserver.SetStatus(RecordPath, 500));
         t.BuyPackage(2);
         t.Settle();
         EXPECT_EQ(Store::Unfinished().size(), 1u) << "a refused purchase stays with the store";
         EXPECT_FALSE(IAPFunctions::thisProductData);
         EXPECT_TRUE(IAPFunctions::OnBuySuccessProccess) << "the grant action waits for the next purchase";
         EXPECT_EQ(Data::pbData.newUserInfo.packagePopList[0], 0);
     },
     0,
     0,
     {"purchase package.2 refused"}},
    {"TimedOutThenReDelivered",
     [](PurchasePipelineTest& t) {
         // The client gives up after 0.3 s while the server holds the request for 1.0 s, so each
         // side sees a different outcome.
         Settings::Set("net.timeoutSec", "0.3");
         ASSERT_TRUE(t.devserver.SetDelay(RecordPath, 1.0));
         t.BuyPackage(2);
         // Waits for the record to open before waiting for it to end; the second condition alone
         // would be true at once.
         ASSERT_TRUE(t.StepUntil([] { return IAPFunctions::IsRecording(); }));
         ASSERT_TRUE(t.StepUntil([] { return !IAPFunctions::IsRecording(); }));
         // Checked and taken before the restart, so the case's expected reports name only the
         // later grant.
         EXPECT_EQ(IAPFunctions::TakeReports(), std::vector<std::string>{"purchase package.2 refused"});
         EXPECT_EQ(PurchasePipelineTest::Granted(2), 0);
         // The backend still recorded it after the client gave up; the next start records it again and grants.
         ASSERT_TRUE(t.StepUntil([&] { return t.Rows() == 1; }));
         ASSERT_TRUE(t.devserver.SetDelay(RecordPath, 0));
         // The transaction is recorded a second time after this, yet one row is expected: the
         // repeat must not add another.
         t.Restart();
     },
     1,
     1,
     {"purchase package.2 granted"}},
    {"ReportedTwice",
     [](PurchasePipelineTest& t) {
         // The store reports the same purchase twice; the second report may only be answered as
         // already granted.
         Settings::Set("platform.store.deliveries", "2");
         t.BuyPackage(2);
     },
     1,
     1,
     {"purchase package.2 granted", "purchase package.2 already granted"}},
    {"ReportedAgainWhileTheGrantIsBeingSaved",
     [](PurchasePipelineTest& t) {
         // Holds the grant between memory and disk, where a second report could be mistaken for a
         // finished one.
         PurchasePipelineTest::savesHeld = true;
         Settings::Set("platform.store.deliveries", "2");
         t.BuyPackage(2);
         // Granted reads the data in memory, so it turns 1 while the save is still held.
         ASSERT_TRUE(t.StepUntil([] { return PurchasePipelineTest::Granted(2) == 1; }));
         t.StepAWhile(30);
         EXPECT_TRUE(LocalSaveWriter::HasAwaitedWrite());
         EXPECT_EQ(Store::Unfinished().size(), 1u) << "neither report is finished before the grant is on disk";
         PurchasePipelineTest::savesHeld = false;
         t.Settle();
         EXPECT_TRUE(Store::Unfinished().empty());
     },
     1,
     1,
     {"purchase package.2 granted", "purchase package.2 already granted"}},
    {"ReDeliveredAfterRestart",
     [](PurchasePipelineTest& t) {
         // No frame is stepped between the purchase and the restart, so the report can only come
         // by re-delivery.
         t.BuyPackage(2);
         // Gone before the store's report: the card and its grant action with it.
         t.Restart();
         t.Settle();
         // The size is tested before the element, so a missing grant fails the check instead of
         // reading past the list.
         const auto& counts = Data::pbData.newUserInfo.packagePurchaseList;
         EXPECT_TRUE(counts.size() > 2 && counts[2] == 1) << "granted by the product id, as the package row's grant";
         EXPECT_EQ(t.Types(), std::vector<std::string>{"0_0"}) << "the record still names the row's rewards";
         EXPECT_EQ(IAPFunctions::TakeReports(), std::vector<std::string>{"purchase package.2 granted"});
         // The next start has nothing left to grant.
         t.Restart();
     },
     1,
     1,
     {}},
    {"CompletionDuringAnOpenRecord",
     [](PurchasePipelineTest& t) {
         // The delay keeps package 2's record open long enough for package 1 to complete
         // meanwhile.
         ASSERT_TRUE(t.devserver.SetDelay(RecordPath, 0.3));
         t.BuyPackage(2);
         ASSERT_TRUE(t.StepUntil([] { return IAPFunctions::IsRecording(); }));
         t.BuyPackage(1);
         t.Settle();
         EXPECT_EQ(PurchasePipelineTest::Granted(1), 1);
         // Package 1's pending product must not leak into the record already open, nor the other
         // way round.
         EXPECT_EQ(t.Types(), (std::vector<std::string>{"0_0", "1_0,6_3"})) << "each record its own product";
     },
     1,
     2,
     {"purchase package.2 granted", "purchase package.1 granted"}},
    {"FailureThenPassPurchase",
     [](PurchasePipelineTest& t) {
         Store::SetOutcome(Store::Outcome::Cancel);
         t.BuyPackage(2);
         t.Settle();
         // Puts the store back to its ordinary outcome for the purchase that follows.
         Store::SetOutcome(std::nullopt);
         // The pass sets only its grant action.
         IAPFunctions::OnBuySuccessProccess = [] { Data::pbData.newUserInfo.passSaveList[0].isPremium = true; };
         PurchasePipelineTest::Buy("pass.0");
         t.Settle();
         EXPECT_TRUE(Data::pbData.newUserInfo.passSaveList[0].isPremium);
         // Had the cancelled package left its product pending, this would read "0_0".
         EXPECT_EQ(t.Types(), std::vector<std::string>{""}) << "the cancelled package's rewards are not recorded";
     },
     0,
     1,
     {"purchase pass.0 granted"}},
};

// The case name becomes part of the test name, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Store, PurchasePipelineTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
}  // namespace
