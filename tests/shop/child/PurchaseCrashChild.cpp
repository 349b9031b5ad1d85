// A small buyer for the purchase crash test: signs in to the local backend, loads the local save, lets the store
// re-deliver what an earlier run left unfinished, prints "settled G" (G: the grants in the save), waits for a line
// on its input, then buys package 2 the given number of times and quits as the game does, waiting for its save. The
// test kills it at random moments (also inside that wait) and checks what each restart settles.
//   purchase_crash_child DATA_DIR BACKEND_URL RECEIPT_KEY GUEST_ID BUYS
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/CurrentUserId.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "data/PurchaseJournal.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"
#include "engine/platform/Store.h"
#include "shop/IAPFunctions.h"

namespace {
constexpr int Card = 2;
constexpr const char* Product = "package.2";

// Steps frames until done holds; false after about 20 s.
bool StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 20000; ++frame) {
        if (done()) return true;
        Engine::Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

int32_t Granted() {
    const auto& counts = Data::pbData.newUserInfo.packagePurchaseList;
    return counts.size() > Card ? counts[Card] : 0;
}

int Fail(const char* what) {
    std::fprintf(stderr, "purchase_crash_child: %s\n", what);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return Fail("usage: DATA_DIR BACKEND_URL RECEIPT_KEY GUEST_ID BUYS");
    const int buys = std::stoi(argv[5]);
    Debug::SetConsole(false);
    DataPath::Set(argv[1]);
    AtomicFile::RemoveLeftovers(DataPath::Get());
    for (const char* key : {"env.serverUrl", "env.serverUrldev"}) Settings::Set(key, argv[2]);
    Settings::Set("store.receiptKey", argv[3]);

    GameObject& backend = GameObject::Create("ServerManager");
    ServerManager& manager = backend.AddComponent<ServerManager>();
    manager.runsStartRoutine = false;
    backend.AddComponent<QuorServer>();
    bool stateDone = false;
    QuorServer::GetServerState([&] { stateDone = true; });
    if (!StepUntil([&] { return stateDone; })) return Fail("no server state");
    std::string login;
    bool loginDone = false;
    QuorServer::LoginToServer(
        argv[4], "570381942", FederationType::Guest, [&](const std::string&) { loginDone = true; },
        [&](const std::string& error) { login = error.empty() ? "failed" : error; });
    if (!StepUntil([&] { return loginDone || !login.empty(); }) || !loginDone) return Fail("no login");

    // The start routine's load: the local save, saving allowed, a first local save.
    Data::LoadLocal();
    Data::pbData = Data::pbDataLocal.value_or(PublicData{});
    Data::prData = Data::prDataLocal.value_or(PrivateData{});
    PurchaseJournal::ForgetLaterThan(CurrentUserId::Get().value_or(""), Data::pbData.version);
    Data::allowSave = true;
    Data::SaveLocal();

    // The package row this buyer buys: bones only.
    DBManager& tables = GameObject::Create("DBManager").AddComponent<DBManager>();
    tables.packageProductDataList.resize(Card + 1);
    for (int i = 0; i <= Card; ++i) {
        ProductData& row = tables.packageProductDataList[i];
        row.index = i;
        row.type = 2;
        row.rewardTypeList = {0};
        row.rewardIndexList = {0};
        row.rewardValueList = {1000};
    }
    const ProductData row = tables.packageProductDataList[Card];

    GameObject::Create("IAPFunctions").AddComponent<IAPFunctions>();
    if (!StepUntil(
            [] { return Store::IsInitialized() && Store::Unfinished().empty() && !IAPFunctions::IsRecording(); }))
        return Fail("the re-delivered transactions did not settle");
    std::printf("settled %d\n", Granted());
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);

    for (int i = 0; i < buys; ++i) {
        const int32_t before = Granted();
        // What a package card sets up before the store dialog.
        IAPFunctions::thisProductData = row;
        IAPFunctions::OnBuySuccessProccess = [] {
            auto& counts = Data::pbData.newUserInfo.packagePurchaseList;
            if (counts.size() <= Card) counts.resize(Card + 1, 0);
            ++counts[Card];
        };
        Store::InitiatePurchase(
            Product, [&](const Store::Purchase& purchase) { IAPFunctions::_SuccessBuy(purchase); },
            IAPFunctions::_FailBuy);
        if (!StepUntil([&] { return Granted() > before && !IAPFunctions::IsRecording(); }))
            return Fail("a purchase was not granted");
    }
    // The game's quit: it waits until the last grant's save is on disk, and that save's done finishes it.
    Application::RaiseQuit();
    std::printf("bought %d\n", buys);
    return 0;
}
