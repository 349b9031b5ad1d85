#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/TranslateData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"

class TermsPanel;

// The loading scene's server component: the fields that the backend calls read and write, the translation load
// and the table readers of the start routine.
class ServerManager : public Behaviour {
public:
    static constexpr const char* TranslateSheet = "XL1_003.Translate";
    static constexpr const char* LevelSheet = "XL1_033.Exp";

    // Tester custom-login mode: logins go to the custom-login path.
    static inline bool isCustomLoginMode = false;
    // A tutorial summon or lesson was reached this run.
    static inline bool user_new_tuto = false;

    // The game clock; 0 ticks until the first server-time reply.
    DateTime servertime = DateTime::MinValue();
    // The account is new; set from the login reply.
    bool user_new = false;

    // The live instance, or nullptr.
    static ServerManager* Instance();
    // The instance's servertime, 0 ticks without an instance.
    static DateTime ServerTime();

    // Fills the table store's translation dictionaries: at once from the built-in text, each key kept by its first
    // row; then, once the sheet store holds the translation sheet, from the sheet, whose rows replace those under
    // the same key. Then the scene texts are translated again and the loading manager learns it is done. A table
    // set without the sheet leaves the built-in texts (logged).
    Routine GetTranslateData();
    // The entries of a translation source's rows, row 0 being the header: "%&" becomes a line break, cells split on
    // TAB; a row with an empty first cell ends the source, and one with fewer than four cells or a first cell
    // that is no integer is passed over. Cells: index, English, Korean, Traditional Chinese, Indonesian (optional).
    static std::vector<TranslateData> ReadTranslateRows(const std::vector<std::string>& rows);
    // The built-in text's rows: every "End" ends one.
    static std::vector<std::string> SplitBuiltInRows(const std::string& text);

    // The level table of the table store from the level sheet, whose rows may end with CR and VT or with VT alone.
    // False (logged) without a store or the sheet, or when a row holds no number.
    static bool ParseLevelData();

    // ---- Table readers of the start routine ----
    // Each fills the table store from its sheet and runs Success; a sheet it cannot read ends the step with the
    // network message instead (TableStep).
    using Action = std::function<void()>;
    using TableReader = std::function<void(Action)>;
    // The readers of steps 13 to 52 and of steps 69 to 83 in start order; a reader of a subsystem not built yet
    // is a stand-in that completes at once.
    std::vector<TableReader> FirstTableSteps();
    std::vector<TableReader> LateTableSteps();
    void InitializeSummonData(Action Success);
    void InitializePuppySummonProbabilityData(Action Success);
    void InitializeMateSummonProbabilityData(Action Success);
    void InitializeEquipmentSummonProbabilityData(Action Success);
    void InitializePuppyCollectionData(Action Success);
    void InitializeMateCollectionData(Action Success);
    void InitializeEquipmentCollectionData(Action Success);
    void InitializeSkillCollectionData(Action Success);
    void InitializeUpgradeCostData(Action Success);
    void InitializeSynergyData(Action Success);
    void InitializeShopProductData(Action Success);
    void InitializeShopPackageData(Action Success);
    void ParseDailyQuestData(Action Success);
    void ParseRepeatQuestData(Action Success);
    void ParseWeeklyQuestData(Action Success);
    void ParseSkillData(Action Success);
    void ParseEventAttendace(Action Success);
    void ParsePuppyInfo(Action Success);
    void ParseMateData(Action Success);
    void ParseWeaponData(Action Success);
    void ParseArmorData(Action Success);
    void ParseAccessoryData(Action Success);
    void ParseSkillSummon(Action Success);
    void ParseBoneshopProduct(Action Success);
    void ParseFriendshipshopProduct(Action Success);
    void ParseTutorial(Action Success);
    void ParseMonsterStat(Action Success);
    void ParseBuddyDungeonReward(Action Success);
    void ParseEventTime(Action Success);
    void ParseOpenEvent(Action Success);
    void ParseTutorialMenu(Action Success);
    void ParseAlchemyProductInfo(Action Success);
    void ParsePvpSeasonInfo(Action Success);
    void ParseTipText(Action Success);
    void ParseStartMission(Action Success);
    void ParseStartMissionTitle(Action Success);

    // ---- Start routine ----
    static constexpr const char* LoadNumKey = "loadnumkey";
    static constexpr const char* NetworkMessage =
        "The network connection is unstable. Please check the network connection.";
    static constexpr double ServerTimeRefreshSeconds = 300.0;
    static constexpr double AttendanceCheckSeconds = 60.0;

    // Gated steps completed, and the gated step the routine waits for next.
    static inline int check = 0;
    static inline int isOk = 1;
    // Set by every successful login path; step 5 waits for it.
    bool isSuccess = false;
    bool allDataInitialized = false;
    std::string login_type = "null";
    std::string guest_id;
    bool network_check = true;
    // Starting runs the start routine (in the loading scene); a test that drives the calls itself turns it off.
    bool runsStartRoutine = true;
    // A backend request is pending, and the seconds it has waited (the loading cover's).
    bool server_loading = false;
    float server_loading_time = 0.0f;
    // The scene the loading controller switched to.
    std::string currentSceneName;
    // Activated by the last step; loads the next scene. Wired with the loading scene.
    ObjectRef<GameObject> loadSceneController;
    // The balance-test save selector of step 55. Wired with the loading scene.
    ObjectRef<GameObject> saveFileSelector;
    // Fills and shows that selector, whose entries run Success; set by the developer tools. Without it the start
    // goes on at once.
    static inline std::function<void(GameObject& selector, Action Success)> buildSaveFileSelector;
    // Runs before each server-time request, which goes out when proceed runs (the fast runner moves the local
    // backend's clock to the game's first). Empty: the request goes out at once.
    static inline std::function<void(Action proceed)> beforeServerTimeRequest;
    // The step the routine is at, -1 before it starts and 88 once it has ended.
    int currentStep = -1;

    void Start() override;
    // The 88 steps from the remote settings to the scene hand-over; started once.
    Routine StartRoutine();
    // The completion action of every gated step.
    void CheckUp();
    Routine DelayCheckUp();
    Routine WaitNext();
    // The save choice of step 54, then the step's completion.
    void SetUserData();
    void ShowSaveFileSelector(Action Success);
    void Get_level_exp(Action Success);
    // Shows the loading scene's network message; its button runs retry. what names the failed step in the log.
    void ShowNetworkRetry(const std::string& what, Action retry);
    void OnApplicationQuit() override;

    // ---- Server clock and calendar resets ----
    static constexpr float MinutelySeconds = 60.0f;
    // Countdown to the next minutely pass, in unscaled seconds.
    float initTime = 0.0f;

    // Sets servertime from the backend, then Success; a failure is only logged.
    void Server_time_update(Action Success = {});
    void CallCheckAttendance();
    void CheckAttendance();
    // The calendar: first set-up, daily, weekly and monthly resets, and the minutely pass.
    void CheckTime();
    // True while servertime lies strictly inside the named event's window.
    bool EventTimeCheck(const std::string& eventName) const;
    static void SetPackagePurchaseZero(const std::vector<int>& indexs);
    void InitFirstTime();
    void InitDaily();
    void InitWeek();
    void InitMonth();
    void InitMinutely();
    // Runs the clock by the frame's unscaled time, then the calendar check.
    void Update() override;

    // ---- Login, accounts and server state ----
    // The guest password is a build setting (its value here is the default); the store page has no default.
    static constexpr const char* GuestPasswordKey = "login.guestPassword";
    static constexpr const char* DefaultGuestPassword = "570381942";
    static constexpr const char* StorePageKey = "store.pageUrl";
    static constexpr int64_t NicknameChangePrice = 5000;
    static constexpr int NicknameErrorEntry = 106;
    static constexpr const char* MaintenanceMessage =
        "Server maintenance in progress. For more details, please check the official website.";
    static constexpr const char* UpdateMessage = "The version is low and needs an update.";
    static constexpr const char* DuplicateNickname = "Duplicate nickname";
    static constexpr const char* BanMessage = "This account has been suspended.";
    static constexpr const char* BanTitle = "System Message";

    // The terms panel of step 84. Wired with the loading scene.
    ObjectRef<TermsPanel> termsPanel;

    // Step 5, first match wins: the custom-login panel, the automatic login, a guest login (AUTOGOOGLE flavors),
    // the login panel.
    void LoginProcess();
    // Logs in from the token file. A missing or expired token, or a login the backend refused, shows the login
    // panel; a call without a usable reply shows the network message, whose button tries again, so no second
    // account is made by mistake.
    void Auto_login();
    void On_guest_login_button();
    // Success stores the login type and releases step 5; a refusal shows the login panel, and a call without a
    // usable reply the network message with a retry.
    void Guest_signup(const std::string& id, const std::string& pw);
    // Empty fields show the failure panel without a call.
    void CustomLogin(const std::string& id, const std::string& pw);
    void On_google_login_button();
    void Apple_login(const std::string& token, const std::string& id);
    void Apple_connect(const std::string& token, const std::string& id);
    void On_apple_login_button() {}
    void On_apple_connect_button() {}
    void Google_login(const std::string&, const std::string&) {}
    void Google_connect(const std::string&, const std::string&) {}
    void Re_login() {}
    // Forgets the login (token file and preference) and quits.
    void Log_out();
    // The flavor's version nickname, the local date's year, month and day without leading zeros, 7 digits 0 to 8.
    static std::string Create_guest_id();
    static std::string GuestPassword();

    // "_" and 16 letters and digits, or "_Tester" and 10 when the funnel is off: 17 characters either way.
    static std::string MakeRandomNickname();
    // At least 2 characters and no space.
    static bool IsNicknameShapeValid(const std::string& nickname);
    // Step 10: an existing nickname completes at once; otherwise a random one is made and the account is new.
    void CheckNick(Action Success);
    void UpdateRandomNIckname(Action Success);
    void User_nickname_insert(const std::string& nickname);
    // The profile pop-up's create (isFree) or change (5000 diamonds, spent only once the backend took the name).
    void UserNicknameChangeCheck(const std::string& nickname, bool isFree);
    void UserNicknameCreate(const std::string& nickname);
    void UserNicknameChange(const std::string& nickname);

    // Step 4: Success runs after the reply or the failure alike, with QuorServer::serverState set.
    void ServeStatus(Action Success);
    // Step 7: white-listed or "open" goes on; "maintenance" stops with its message; anything else shows the
    // network message, whose button asks for the state again.
    void ActionByServerstate(Action Success);
    // Step 8: white-listed accounts skip it; an outdated app (or a failed call) stops with the update message,
    // whose button opens the store page.
    void VersionCheck(Action Success);
    // Step 9: Success when the backend says "False" (not banned). "True" shows the suspension message and the
    // start stays; any other reply, or none, shows the network message, whose button asks again.
    void CheckBan(Action Success);
    // The loading scene shows the network message (with retry, when given, on its button); the game scene shows
    // the network pop-up when the network counts as lost.
    void Server_connect_check(Action retry = {});
    bool Is_backend_connect_status() const { return true; }
    void Network_check() { network_check = true; }
    // Step 84: both required consents stored let the start go on; otherwise the terms panel is shown.
    void CheckTerms();

    void Awake() override;

    static void ResetForTests();

private:
    // Starts op with CheckUp as its success and, as its failure, the network message whose button runs it again.
    void RunGated(const std::string& what, std::function<void(Action done, Action failed)> op);
    // The server-time request of Server_time_update, with a failure action for the start step.
    void RequestServerTime(Action Success, Action Fail);
    Routine RepeatEvery(double seconds, Action action);
    TableReader Member(void (ServerManager::*reader)(Action));
    bool timersStarted = false;
};
