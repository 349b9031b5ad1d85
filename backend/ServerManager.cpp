/*
 * Runs the game's start as one long coroutine of numbered steps. Most steps get a completion
 * action; calling it makes CheckUp raise check two frames later, and WaitNext lets the routine go
 * on once check equals isOk, then raises isOk. The two counters must stay in lockstep, so each
 * WaitNext needs exactly one completion. Network steps go through RunGated, which turns a failure
 * into a retry of the same step. Table readers come as lists and run one by one, a first group
 * before the save is loaded and a second after it.
 */
#include "backend/ServerManager.h"

#include <optional>
#include <utility>

#include "app/LoadingManager.h"
#include "backend/MessageBoxes.h"
#include "backend/NewUserStage.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "data/CurrentUserId.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/ItemInfoData.h"
#include "data/LanguageManager.h"
#include "data/NewUserPuppyInfo.h"
#include "data/PurchaseJournal.h"
#include "data/RelicAdditionalOptionRate.h"
#include "data/RelicAddtionalData.h"
#include "data/RelicData.h"
#include "data/RelicEnchantData.h"
#include "data/RelicStatData.h"
#include "data/UpgradeCostData.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserCollectionData.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Invariant.h"
#include "events/LuckyBoxData.h"
#include "events/PlayTimeProductData.h"
#include "events/RulletChanceData.h"
#include "events/MonthAttendData.h"
#include "guide/UnlockData.h"
#include "minigames/WalkUpgradeData.h"
#include "modes/PvpItem.h"
#include "modes/PvpShopGoods.h"
#include "shop/ADManager.h"
#include "shop/PassQuestFunction.h"
#include "social/BadWord.h"
#include "social/Friend.h"
#include "social/ManualData.h"
#include "ui/TermsPanel.h"

namespace {
// A function-local static is built at first use, so it exists whenever another static's
// initialiser asks for it.
ObjectRef<ServerManager>& Current() {
    static ObjectRef<ServerManager> instance;
    return instance;
}

// Keeps empty parts and returns at least one: "a;;b" split at ';' gives "a", an empty part and
// "b", and an empty text gives one empty part. ReadTranslateRows relies on this when it reads
// cells[0] without a size check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

ServerManager* ServerManager::Instance() {
    return Current().Get();
}

DateTime ServerManager::ServerTime() {
    const ServerManager* manager = Instance();
    return manager ? manager->servertime : DateTime::MinValue();
}

void ServerManager::Awake() {
    ServerManager* earlier = Instance();
    // The newest manager wins. Objects are compared, not components, because destroying an object
    // shared by both would take this manager along.
    if (earlier && &earlier->gameObject() != &gameObject()) Object::Destroy(earlier->gameObject());
    Current() = ObjectRef<ServerManager>(this);
    // Moving an object into the scene it is already in would lose it, and the loading object may carry both.
    GameObject& object = gameObject();
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
}

// ---- Translation table ----

std::vector<std::string> ServerManager::SplitBuiltInRows(const std::string& text) {
    // The match is case-sensitive and ignores word boundaries, so a built-in text must not hold
    // "End" inside a cell.
    return Split(ReplaceAll(text, "End", std::string(1, ExcelReader::RowEnd)), ExcelReader::RowEnd);
}

// Row 0 is skipped as the heading. An empty first cell ends the table, whereas a row with fewer
// than 4 cells or an index that is no number is passed over and reading goes on. The fifth cell is
// optional.
std::vector<TranslateData> ServerManager::ReadTranslateRows(const std::vector<std::string>& rows) {
    std::vector<TranslateData> entries;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> cells = Split(ReplaceAll(rows[r], "%&", "\n"), ExcelReader::CellEnd);
        if (cells[0].empty()) break;
        const std::optional<int> index = Invariant::ParseInt(cells[0]);
        if (cells.size() < 4 || !index) continue;
        TranslateData entry;
        entry.index = *index;
        entry.english = cells[1];
        entry.korean = cells[2];
        entry.taiwan = cells[3];
        if (cells.size() >= 5) entry.indonesia = cells[4];
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Loads in two passes: the built-in texts at once, so there is something to show during the start,
// and then the downloaded sheet over them.
Routine ServerManager::GetTranslateData() {
    DBManager* store = DBManager::Instance();
    if (!store) {
        Debug::LogError("ServerManager: there is no table store to load the translations into");
        co_return;
    }
    for (TranslateData& entry : ReadTranslateRows(SplitBuiltInRows(DBManager::textdata))) {
        // try_emplace keeps an entry that is already there, so among equal keys the first built-in
        // row wins; the sheet pass uses insert_or_assign, where the last one wins. The copy into
        // this map must precede the move into the next, which may empty the strings.
        store->translateEngDic.try_emplace(entry.english, entry);
        store->translateIndexDic.try_emplace(entry.index, std::move(entry));
    }

    // The second condition ends the wait when the table set is ready but holds no such sheet.
    RoutineWait sheetDone =
        WaitUntil([] { return ExcelReader::IsComplete(TranslateSheet) || ExcelLoadForService::isStoreReady; });
    co_await sheetDone;
    Debug::Log("번역덮어쓰기");
    // Fetched again, since the store may have gone during the wait.
    store = DBManager::Instance();
    const std::optional<std::string> sheet = ExcelReader::GetText(TranslateSheet);
    if (!sheet) {
        Debug::LogError(std::string("ServerManager: the table set has no translation sheet ") + TranslateSheet +
                        "; the built-in texts stay");
    } else if (store) {
        for (TranslateData& entry : ReadTranslateRows(Split(*sheet, ExcelReader::RowEnd))) {
            store->translateEngDic.insert_or_assign(entry.english, entry);
            store->translateIndexDic.insert_or_assign(entry.index, std::move(entry));
        }
    }
    // Runs with or without a sheet, so the built-in texts get applied and the flag is set in both
    // cases.
    if (LanguageManager* language = LanguageManager::Instance()) language->Translate();
    if (LoadingManager* loading = LoadingManager::Instance()) loading->isTranlateComplete = true;
}

// ---- Level table ----

bool ServerManager::ParseLevelData() {
    DBManager* store = DBManager::Instance();
    const std::optional<std::string> sheet = ExcelReader::GetText(LevelSheet);
    if (!store || !sheet) {
        Debug::LogError(std::string("ServerManager: no ") +
                        (store ? "level sheet " : "table store for the level sheet ") + LevelSheet);
        return false;
    }
    std::vector<std::string> rows = Split(*sheet, ExcelReader::RowEnd);
    // A carriage return left at the end of a row would otherwise become part of its last cell.
    for (std::string& row : rows)
        if (!row.empty() && row.back() == '\r') row.pop_back();
    return store->DB_Insert_level_info(rows);
}

void ServerManager::ResetForTests() {
    isCustomLoginMode = false;
    user_new_tuto = false;
    // Together with isOk this is the starting pair: nothing completed, and the first completion
    // awaited.
    check = 0;
    isOk = 1;
    beforeServerTimeRequest = nullptr;
    buildSaveFileSelector = nullptr;
    Current() = nullptr;
}

// ---- Start routine ----

namespace {
// Fits an action to the backend's callback form by dropping the reply text. The action is captured
// by copy, as the reply may come after the caller has returned.
QuorServer::Callback Then(const ServerManager::Action& action) {
    return [action](const std::string&) {
        if (action) action();
    };
}

// The funnel marks of the start, sent only when the funnel component exists.
void FunnelLoadComplete() {
    if (QuorFunnel::inst()) QuorFunnel::LoadComplete(ServerManager::check);
}
void FunnelNewUser(NewUserStage stage) {
    if (QuorFunnel::inst()) QuorFunnel::NewUserLog(stage);
}
}  // namespace

void ServerManager::Start() {
    // Only the loading scene's manager runs the start; one added elsewhere (a tool, a test) only keeps the clock.
    if (!runsStartRoutine || SceneManager::GetActiveScene().name() != "LoadingScene") return;
    FunnelNewUser(NewUserStage::StartTitle);
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    login_type = prefs.GetString("login_type", "null");
    guest_id = prefs.HasKey("guest_id") ? prefs.GetString("guest_id") : Create_guest_id();
    FunnelLoadComplete();
    StartCoroutine(StartRoutine());
    network_check = true;
}

// Must run once per completed step. A second call either lets the next step pass early or carries
// check beyond isOk, where the equality in WaitNext is missed.
void ServerManager::CheckUp() {
    StartCoroutine(DelayCheckUp());
}

Routine ServerManager::DelayCheckUp() {
    // The delay also applies to a step that finishes inside its own call, so the start gives
    // frames back between steps instead of running them all in one.
    co_await Frames(2);
    ++check;
    LoadingManager::loading_bar_setting(1);
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetInt(LoadNumKey, check);
    // Kept at once: a start that stops here is reported at the next launch.
    prefs.Save();
}

// Waits for the current target, then sets the next one: the first completion takes check from 0 to
// 1, which equals isOk, and isOk moves on to 2.
Routine ServerManager::WaitNext() {
    RoutineWait reached = WaitUntil([] { return check == isOk; });
    co_await reached;
    ++isOk;
}

// The op must call exactly one of its two actions, once. The first counts the step; the second
// leaves check alone and offers a retry of the same op, so the routine stays in its WaitNext until
// a try succeeds. Both reach the manager through an ObjectRef, so a reply that outlives it does
// nothing.
void ServerManager::RunGated(const std::string& what, std::function<void(Action done, Action failed)> op) {
    const ObjectRef<ServerManager> self(this);
    Action done = [self] {
        if (ServerManager* manager = self.Get()) manager->CheckUp();
    };
    Action failed = [self, what, op] {
        ServerManager* manager = self.Get();
        if (!manager) return;
        manager->ShowNetworkRetry(what, [self, what, op] {
            if (ServerManager* again = self.Get()) again->RunGated(what, op);
        });
    };
    op(std::move(done), std::move(failed));
}

void ServerManager::ShowNetworkRetry(const std::string& what, Action retry) {
    Debug::LogError("ServerManager: " + what + " failed at start-up step " + std::to_string(currentStep) +
                    "; the network message offers a retry");
    MessageBoxes::ShowWithRetry(MessageBoxes::Loading(), NetworkMessage, "Error", std::move(retry), *this);
}

void ServerManager::SetUserData() {
    // The choice comes before the journal call, which needs the version of the record that was
    // chosen. A missing copy is logged and the start goes on.
    if (!Data::ChooseLoadedRecords()) Debug::LogError("ServerManager: a save copy is missing at the save choice");
    // Before anything is saved again: save versions that a crash lost are given out anew from here.
    PurchaseJournal::ForgetLaterThan(CurrentUserId::Get().value_or(""), Data::pbData.version);
    // This is the completion of step 54, whose load gets no checkUp of its own.
    StartCoroutine(DelayCheckUp());
}

// Success has to be called on either path, or step 55 would never end: the hook takes it over, and
// without a selector or a hook it is called here at once.
void ServerManager::ShowSaveFileSelector(Action Success) {
    GameObject* selector = saveFileSelector.Get();
    if (selector && buildSaveFileSelector) {
        buildSaveFileSelector(*selector, std::move(Success));
        return;
    }
    if (selector) selector->SetActive(false);
    if (Success) Success();
}

// The parse reports failure by its return value, so the retry is offered directly and not through
// RunGated. It carries the same Success, which therefore runs only after a parse that worked.
void ServerManager::Get_level_exp(Action Success) {
    if (!ParseLevelData()) {
        ShowNetworkRetry("the level table", [this, Success] { Get_level_exp(Success); });
        return;
    }
    if (Success) Success();
}

void ServerManager::OnApplicationQuit() {
    Data::SaveLocal();
}

// Binds a member reader to this manager, so that it fits the same list as the static readers. The
// result holds a raw pointer and must not outlive the manager.
ServerManager::TableReader ServerManager::Member(void (ServerManager::*reader)(Action)) {
    return [this, reader](Action done) { (this->*reader)(std::move(done)); };
}

// The position in the list decides the step number: 40 entries take steps 13 to 52. Adding one
// would make the last reader share number 53 with the local save load. Each reader must call its
// action once, or the loop in StartRoutine stays at that reader.
std::vector<ServerManager::TableReader> ServerManager::FirstTableSteps() {
    return {
        Member(&ServerManager::InitializeSummonData),
        Member(&ServerManager::InitializePuppySummonProbabilityData),
        Member(&ServerManager::InitializeMateSummonProbabilityData),
        Member(&ServerManager::InitializeEquipmentSummonProbabilityData),
        Member(&ServerManager::InitializePuppyCollectionData),
        Member(&ServerManager::InitializeMateCollectionData),
        Member(&ServerManager::InitializeEquipmentCollectionData),
        Member(&ServerManager::InitializeSkillCollectionData),
        Member(&ServerManager::InitializeUpgradeCostData),
        Member(&ServerManager::InitializeSynergyData),
        Member(&ServerManager::InitializeShopProductData),
        Member(&ServerManager::InitializeShopPackageData),
        UnlockData::ParseData,
        PlayTimeProductData::ParseData,
        Member(&ServerManager::ParseDailyQuestData),
        Member(&ServerManager::ParseRepeatQuestData),
        Member(&ServerManager::ParseSkillData),
        Member(&ServerManager::ParseEventAttendace),
        Member(&ServerManager::ParsePuppyInfo),
        Member(&ServerManager::ParseMateData),
        Member(&ServerManager::ParseWeaponData),
        Member(&ServerManager::ParseArmorData),
        Member(&ServerManager::ParseAccessoryData),
        [](Action done) {
            // The sprites share the step of the enchant table; only the reader receives the
            // completion action, so the step counts once.
            if (DBManager* store = DBManager::Instance()) store->LoadRelicSprite();
            RelicEnchantData::ParseRelicEnchant(std::move(done));
        },
        RelicStatData::ParseRelicStatData,
        RelicAddtionalData::ParseRelicAddtionalData,
        RelicAdditionalOptionRate::ParseRelicAdditionalOptionRate,
        RelicData::ParseRelicData,
        Member(&ServerManager::ParseSkillSummon),
        Member(&ServerManager::ParseBoneshopProduct),
        Member(&ServerManager::ParseFriendshipshopProduct),
        Member(&ServerManager::ParseTutorial),
        Member(&ServerManager::ParseMonsterStat),
        Member(&ServerManager::ParseBuddyDungeonReward),
        WalkUpgradeData::LoadData,
        Member(&ServerManager::ParseEventTime),
        Member(&ServerManager::ParseOpenEvent),
        MonthAttendData::SetData,
        ItemInfoData::Setup,
        PassQuestFunction::LoadPassQuestInfo,
    };
}

// These 15 entries run after the save is loaded. The second one sets up userWeeklyQuest in that
// save, right after the weekly quest table has been read.
std::vector<ServerManager::TableReader> ServerManager::LateTableSteps() {
    return {
        Member(&ServerManager::ParseWeeklyQuestData),
        [](Action done) { Data::pbData.userWeeklyQuest.SetDefault(done); },
        UpgradeCostData::Parse,
        BadWord::Parse,
        Member(&ServerManager::ParseTutorialMenu),
        Member(&ServerManager::ParseAlchemyProductInfo),
        Member(&ServerManager::ParsePvpSeasonInfo),
        PvpShopGoods::SetData,
        LuckyBoxData::SetData,
        RulletChanceData::SetData,
        PvpItem::SetData,
        ManualData::SetData,
        Member(&ServerManager::ParseTipText),
        Member(&ServerManager::ParseStartMission),
        Member(&ServerManager::ParseStartMissionTitle),
    };
}

Routine ServerManager::StartRoutine() {
    const ObjectRef<ServerManager> self(this);
    // Holds an ObjectRef instead of this, because a step may call it long after it was handed
    // over.
    const Action checkUp = [self] {
        if (ServerManager* manager = self.Get()) manager->CheckUp();
    };
    currentStep = 0;
    check = 0;
    RunGated("the remote settings",
             [](Action done, Action failed) { QuorServer::GetSetting(Then(done), Then(failed)); });
    co_await WaitNext();

    // The base address now follows the first reply's "connect_server".
    currentStep = 1;
    RunGated("the remote settings",
             [](Action done, Action failed) { QuorServer::GetSetting(Then(done), Then(failed)); });
    co_await WaitNext();

    currentStep = 2;
    RunGated("the event schedule",
             [](Action done, Action failed) { QuorServer::GetEventSetting(Then(done), Then(failed)); });
    co_await WaitNext();

    currentStep = 3;
    // Rewarded advertisements may load from here on.
    ADManager::canLoad = true;
    FunnelLoadComplete();
    RunGated("the server time", [this](Action done, Action failed) { RequestServerTime(done, failed); });
    co_await WaitNext();

    currentStep = 4;
    FunnelLoadComplete();
    ServeStatus(checkUp);
    co_await WaitNext();

    currentStep = 5;
    LoginProcess();
    {
        // Login reports through isSuccess and not through checkUp, so neither counter moves here
        // and check falls behind the step number: it is 5 after step 4 and 6 after step 6. A
        // destroyed manager ends the wait too.
        RoutineWait loggedIn = WaitUntil([self] { return !self.Get() || self.Get()->isSuccess; });
        co_await loggedIn;
    }

    currentStep = 6;
    if (LoadingManager* loading = LoadingManager::Instance()) loading->Login_panel_close();
    FunnelNewUser(NewUserStage::LoginComplete);
    RunGated("the white-list check", [](Action done, Action failed) { QuorServer::ValidWhite(done, failed); });
    co_await WaitNext();

    currentStep = 7;
    ActionByServerstate(checkUp);
    co_await WaitNext();

    currentStep = 8;
    FunnelLoadComplete();
    VersionCheck(checkUp);
    co_await WaitNext();

    currentStep = 9;
    FunnelLoadComplete();
    {
        // Placed after the login, so the identity it publishes is that of the signed-in player. It
        // returns at once, and a slow chat server does not hold up the start.
        QuorServerSocket::ConnectChat();
        // Shared by the callback and the wait, so it lives until both are done with it. Only
        // CheckBan's callback sets it; until then the start stays at this step.
        auto checkban = std::make_shared<bool>(false);
        CheckBan([checkban] { *checkban = true; });
        RoutineWait notBanned = WaitUntil([checkban] { return *checkban; });
        co_await notBanned;
    }

    currentStep = 10;
    CheckNick(checkUp);
    co_await WaitNext();

    currentStep = 11;
    QuorServer::SaveCustomReport("LoadCheck", "BeforeExcelLoad", {}, {});
    if (ExcelLoadForService* tables = ExcelLoadForService::inst()) {
        tables->LoadFile(checkUp);
    } else {
        // With no loader nothing calls checkUp, so the start goes no further than the wait below.
        Debug::LogError("ServerManager: there is no table loader in the loading scene");
    }
    co_await WaitNext();

    currentStep = 12;
    QuorServer::SaveCustomReport("LoadCheck", "AfterExcelLoad", {}, {});
    Get_level_exp(checkUp);
    co_await WaitNext();

    // Steps 13 to 52: the table readers, one step each.
    for (const TableReader& step : FirstTableSteps()) {
        // Raised before the reader runs, so the first one, entered with 12, is logged as step 13.
        ++currentStep;
        step(checkUp);
        co_await WaitNext();
    }

    currentStep = 53;
    Data::LoadLocal(checkUp);
    co_await WaitNext();

    currentStep = 54;
    {
        // A failed load runs the connection check, whose message tries the load again.
        auto load = std::make_shared<Action>();
        // The closure refers to itself only weakly, since a strong copy would be a cycle that is
        // never freed. The coroutine keeps the strong pointer until WaitNext returns, so a retry
        // can still lock it while the step is open.
        const std::weak_ptr<Action> again = load;
        *load = [self, again] {
            Data::LoadServer(
                [self] {
                    if (ServerManager* manager = self.Get()) manager->SetUserData();
                },
                [self, again] {
                    Debug::LogError("ServerManager: the backend save load failed at start-up step 54");
                    if (ServerManager* manager = self.Get())
                        manager->Server_connect_check([again] {
                            if (const auto retry = again.lock()) (*retry)();
                        });
                });
        };
        (*load)();
        co_await WaitNext();
    }

    currentStep = 55;
    // The wait sits inside the branch along with its completion; outside it, a start that skips
    // the selector would wait for a call that never comes.
    if (Data::pbData.version >= 1 && ENV::now().isBalancetest) {
        ShowSaveFileSelector(checkUp);
        co_await WaitNext();
    }

    for (const auto& complete : {&UserCollectionData::SetDefault, &UserAccessoryData::SetDefault,
                                 &UserArmorData::SetDefault, &UserWeaponData::SetDefault, &UserMateData::SetDefault,
                                 &UserSkillData::SetDefault, &NewUserPuppyInfo::SetDefault}) {
        // The first pass lifts 55 to 56, and the other six count on to 62.
        currentStep = currentStep < 56 ? 56 : currentStep + 1;
        complete(checkUp);
        co_await WaitNext();
    }

    currentStep = 63;
    Data::pbData.userDailyQuest.SetDefault(checkUp);
    co_await WaitNext();

    currentStep = 64;
    Data::pbData.userTutorialData.SetDefault(checkUp);
    co_await WaitNext();

    currentStep = 65;
    RunGated("the subscription check", [](Action done, Action failed) {
        // The success callback takes no reply text, so only the failure one needs Then.
        QuorServer::CheckSubscription("subscriptionpuppyclub", done, Then(failed));
    });
    co_await WaitNext();

    currentStep = 66;
    // A sign-in time of 0 means not yet set. It is filled in before the save below, so that save
    // already contains it.
    if (Data::pbData.newUserInfo.signintime == 0) Data::pbData.newUserInfo.signintime = servertime.Ticks();
    // Saving is allowed only now that the save has been chosen and the defaults of steps 56 to 64
    // are in place; an earlier save could store a half-prepared record.
    Data::allowSave = true;
    Data::SaveLocal(checkUp);
    co_await WaitNext();

    currentStep = 67;
    // A white-listed player sends no login log and has one completion fewer. The counters still
    // agree, because each CheckUp has its own WaitNext. The log gets empty callbacks, so its
    // outcome does not hold up the start.
    if (QuorServer::isWhite) {
        CheckUp();
        co_await WaitNext();
    } else {
        QuorServer::LoginLog({}, {});
        CheckUp();
        co_await WaitNext();
        currentStep = 68;
        CheckUp();
        co_await WaitNext();
    }

    // Steps 69 to 83, one each.
    currentStep = 68;
    for (const TableReader& step : LateTableSteps()) {
        ++currentStep;
        step(checkUp);
        co_await WaitNext();
    }

    currentStep = 84;
    CheckTerms();
    {
        // Waits on a flag, as do the next two steps, so check and isOk stand still from here to
        // the end.
        RoutineWait accepted = WaitUntil([] { return TermsPanel::termsOk; });
        co_await accepted;
    }

    currentStep = 85;
    Data::NickChecker();
    Friend::UpdateMyPublicData();
    allDataInitialized = true;
    {
        RoutineWait initialized = WaitUntil([self] { return !self.Get() || self.Get()->allDataInitialized; });
        co_await initialized;
    }

    currentStep = 86;
    {
        RoutineWait funnel = WaitUntil([] { return QuorFunnel::checkFunnel; });
        co_await funnel;
    }

    currentStep = 87;
    FunnelNewUser(NewUserStage::LoadingComplete);
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // Back to 0 for a completed start; a value left above 0 is the count at which a start stopped.
    prefs.SetInt(LoadNumKey, 0);
    prefs.Save();
    // Keeps a repeated run of the routine from adding a second pair of endless timers.
    if (!timersStarted) {
        timersStarted = true;
        StartCoroutine(RepeatEvery(ServerTimeRefreshSeconds, [self] {
            if (ServerManager* manager = self.Get()) manager->Server_time_update();
        }));
        StartCoroutine(RepeatEvery(AttendanceCheckSeconds, [self] {
            if (ServerManager* manager = self.Get()) manager->CallCheckAttendance();
        }));
    }
    // Activated last, when the data is complete and the timers run.
    if (GameObject* controller = loadSceneController.Get()) controller->SetActive(true);
    currentStep = 88;
}

// Waits before the first call as well, so an action given 60 seconds first runs after 60. The loop
// has no end, so nothing should await it, and the action itself must check that its target still
// exists.
Routine ServerManager::RepeatEvery(double seconds, Action action) {
    for (;;) {
        co_await WaitForSeconds(seconds);
        action();
    }
}
