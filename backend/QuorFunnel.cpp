/*
 * Turns game progress into analytics events and play-time marks. Functions that report an event
 * build its parameters with Param and hand them to Send, the one place that calls LogEvent. Events
 * meant to go out once first pass MarkOnce, whose keys live in the preferences and so last over
 * restarts. Awake calls Begin, which settles noFunnel before it asks for the analytics service;
 * OnDependencies then sends the first new-user step. The frame, focus, pause and quit callbacks
 * only feed QuorPlayTimer.
 */
#include "backend/QuorFunnel.h"

#include "backend/QuorPlayTimer.h"
#include "backend/QuorPush.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "engine/text/Invariant.h"

namespace {
constexpr const char* DevelopNick = "dev";
// LogRetention reads dates written in this format back through Data::DateParse, so the two have to
// agree.
constexpr const char* DateFormat = "yyyy-MM-dd";

PlayerPrefs& Prefs() {
    return PlayerPrefs::Instance();
}

// Stage code: chapter 3, stage 7 gives 307.
int StageCode() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return user.userChapter * 100 + user.userStage;
}

// Global stage number: chapter 3, stage 7 gives 27.
int GlobalStage() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return (user.userChapter - 1) * 10 + user.userStage;
}

// Marks a once-only key; false when it was marked already.
bool MarkOnce(const std::string& key) {
    // Callers mark before they send, so an event whose sending fails is not tried again.
    if (Prefs().HasKey(key)) return false;
    Prefs().SetInt(key, 1);
    return true;
}

std::string Today() {
    return Formatter::FormatDateTime(ServerManager::ServerTime(), DateFormat);
}
}  // namespace

const std::map<NewUserStage, std::string> QuorFunnel::newUserLogs = {
    {NewUserStage::Start, "NewUser001v2"},           {NewUserStage::CiComplete, "NewUser002v2"},
    {NewUserStage::StartTitle, "NewUser003v2"},      {NewUserStage::LoginComplete, "NewUser004v2"},
    {NewUserStage::LoadingComplete, "NewUser005v2"}, {NewUserStage::CartoonMove, "NewUser006v2"},
    {NewUserStage::PrologueEnd, "NewUser008v2"},     {NewUserStage::GameScene, "NewUser009v2"},
};

// The names double as preference keys in NewUserLog: under a changed name, a step already sent on
// an install would count as not yet sent.
const char* NewUserStageName(NewUserStage stage) {
    switch (stage) {
        case NewUserStage::Start:
            return "Start";
        case NewUserStage::CiComplete:
            return "CiComplete";
        case NewUserStage::StartTitle:
            return "StartTitle";
        case NewUserStage::LoginComplete:
            return "LoginComplete";
        case NewUserStage::LoadingComplete:
            return "LoadingComplete";
        case NewUserStage::CartoonMove:
            return "CartoonMove";
        case NewUserStage::PrologueEnd:
            return "PrologueEnd";
        case NewUserStage::GameScene:
            return "GameScene";
    }
    return "None";
}

bool QuorFunnel::isNewUser() {
    // The answer is stored at the first call and stays until SetIsNewUser changes it, so a
    // "login_type" written later does not turn a new user into an old one.
    if (!Prefs().HasKey(KEY_IS_NEW_USER)) Prefs().SetInt(KEY_IS_NEW_USER, Prefs().HasKey("login_type") ? 0 : 1);
    return Prefs().GetInt(KEY_IS_NEW_USER) == 1;
}

void QuorFunnel::SetIsNewUser(bool value) {
    Prefs().SetInt(KEY_IS_NEW_USER, value ? 1 : 0);
}

QuorFunnel::Parameter QuorFunnel::Param(const std::string& key, const std::string& value) {
    return {key, value};
}

// A plain int fits this overload and the double one equally well, so callers holding an int have
// to cast.
QuorFunnel::Parameter QuorFunnel::Param(const std::string& key, int64_t value) {
    return {key, value};
}

QuorFunnel::Parameter QuorFunnel::Param(const std::string& key, double value) {
    return {key, value};
}

std::string QuorFunnel::FiveDigits(int64_t value) {
    return Formatter::FormatNumber(value, "D5");
}

void QuorFunnel::Send(const std::string& name, const std::vector<Parameter>& parameters) {
    if (noFunnel) return;
    std::string error;
    if (AnalyticsService::LogEvent(name, parameters, &error)) return;
    Debug::LogWarning("QuorFunnel: " + error);
    Data::ErrorReportData::Send(error, "QuorFunnel::Send " + name, LogType::Exception);
}

void QuorFunnel::NewUserLog(NewUserStage logStage) {
    // Tested before MarkOnce, so a silenced run or an old user leaves no mark for the step.
    if (noFunnel || !isNewUser()) return;
    const std::string stepName = NewUserStageName(logStage);
    if (!MarkOnce(stepName)) return;
    Debug::Log("firstlog : " + stepName);
    const std::string& eventName = newUserLogs.at(logStage);
    Send(eventName, {Param("logContent", eventName)});
}

void QuorFunnel::LogPlayStart() {
    const int code = StageCode();
    // The player's id is part of the key, so a second account on the device counts its own stages.
    // Chapter 3, stage 7 uses the key "307stagestart" plus the id and sends the event STAGE00307.
    if (!MarkOnce(std::to_string(code) + "stagestart" + QuorServer::userUUID)) return;
    Prefs().SetInt(KEY_STAGE, code);
    Send("STAGE" + FiveDigits(code), {Param("stage", FiveDigits(code))});
    QuorPlayTimer::SetLastPlayStartTime(QuorPlayTimer::PlayTime);
}

void QuorFunnel::LogPlayEnd() {
    const int global = GlobalStage();
    if (!MarkOnce(std::to_string(global) + "stageend" + QuorServer::userUUID)) return;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Here "stage" is the running number and "chapter" the stage code: chapter 3, stage 7 sends
    // 00027 and 00307. play_time counts from the previous handled stage end, not from the stage
    // start; with no earlier end it is the whole PlayTime.
    Send("StageEnd",
         {Param("stage", FiveDigits(global)), Param("chapter", FiveDigits(StageCode())),
          Param("level", FiveDigits(user.userLevel)),
          Param("play_time", static_cast<double>(QuorPlayTimer::PlayTime - QuorPlayTimer::LastPlayEndTime())),
          Param("play_time_total", static_cast<double>(user.playTimeTotal)),
          Param("loginday", static_cast<int64_t>(user.loginDay))});
    // Moved only after the event has used the old value; set earlier, play_time would be 0.
    QuorPlayTimer::SetLastPlayEndTime(QuorPlayTimer::PlayTime);
}

void QuorFunnel::LogDungeon(const std::string& dungeonName, bool isWin, int level, const std::string& moreinfo) {
    Send(dungeonName, {Param("stage", FiveDigits(GlobalStage())), Param("level", FiveDigits(level)),
                       Param("result", std::string(isWin ? "win" : "lose")), Param("moreinfo", moreinfo)});
}

void QuorFunnel::LogTutorialEnd(int tutorialStage) {
    Prefs().SetInt(KEY_TUTORIAL_STAGE, tutorialStage);
    // Has to be taken before the tutorial mark moves below. It is sent as text, unlike the number
    // in StageEnd.
    const float playTime = QuorPlayTimer::PlayTime - QuorPlayTimer::LastTutorialEndTime();
    Send("TutorialEnd",
         {Param("play_time", Invariant::ToInvariantString(playTime)), Param("stage", FiveDigits(tutorialStage))});
    QuorPlayTimer::SetLastTutorialEndTime(QuorPlayTimer::PlayTime);
}

void QuorFunnel::LogAD(const std::string& adName) {
    Send("WatchAD", {Param("ADposition", adName), Param("loginDay", FiveDigits(Data::pbData.newUserInfo.loginDay))});
}

void QuorFunnel::LoadComplete(int stage) {
    if (!MarkOnce("loadcomplete" + std::to_string(stage) + QuorServer::userUUID)) return;
    Send("LoadComplete" + FiveDigits(stage), {Param("stage", FiveDigits(stage))});
}

void QuorFunnel::LogLoginday() {
    if (noFunnel) return;
    const int64_t loginDay = Data::pbData.newUserInfo.loginDay;
    if (Prefs().GetInt(KEY_LOGINDAY, 0) < loginDay) Prefs().SetInt(KEY_LOGINDAY, static_cast<int>(loginDay));
}

void QuorFunnel::LogRetention() {
    if (noFunnel) return;
    const std::string today = Today();
    // The first call stores today under both keys; later calls leave r_Key alone and only move
    // r_dayKey on.
    if (!Prefs().HasKey(r_Key)) {
        Prefs().SetString(r_Key, today);
        Prefs().SetString(r_dayKey, today);
    } else if (Prefs().HasKey(r_dayKey)) {
        // Strictly later dates only: a second call on the same day, or a server time that went
        // back, leaves the stored day.
        if (ServerManager::ServerTime().Date() > Data::DateParse(Prefs().GetString(r_dayKey)))
            Prefs().SetString(r_dayKey, today);
    } else {
        Prefs().SetString(r_dayKey, today);
    }
}

void QuorFunnel::TimeErrReport(const std::string&) {}

void QuorFunnel::OnDependencies(AnalyticsService::DependencyStatus status) {
    if (status != AnalyticsService::DependencyStatus::Available) {
        Debug::LogWarning("QuorFunnel: the analytics service cannot run (status " +
                          std::to_string(static_cast<int>(status)) + ")");
        return;
    }
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    NewUserLog(NewUserStage::Start);
    AnalyticsService::SetReportUncaughtExceptionsAsFatal(true);
    QuorPush::InitializeFCM();
}

void QuorFunnel::Begin(const ENVData& flavor) {
    QuorPlayTimer::Initialize();
    Debug::Log("versionNick : " + flavor.versionNick);
    // isNewUser also stores its answer if there is none yet, so this log line settles it when the
    // funnel starts.
    Debug::Log(std::string("isNewUser : ") + (isNewUser() ? "True" : "False"));
    if (flavor.versionNick == DevelopNick) {
        // Set before the service is asked, since its answer sends the first step through
        // NewUserLog.
        noFunnel = true;
        Data::isTester = true;
    }
    // Does not depend on the service's answer, so an analytics service that cannot run does not
    // hold up the start routine.
    checkFunnel = true;
    // The service may answer on another thread; the answer only sets options and sends the first event.
    AnalyticsService::CheckAndFixDependencies(OnDependencies);
}

void QuorFunnel::Awake() {
    // Moving an object into the scene it is already in would lose it.
    GameObject& object = gameObject();
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
    Begin(ENV::now());
}

void QuorFunnel::Update() {
    QuorPlayTimer::Tick(Time::unscaledDeltaTime());
}

void QuorFunnel::OnApplicationFocus(bool focused) {
    // Losing focus and pausing can both occur on one trip to the background; the save is then
    // repeated and the skip flag simply set again.
    if (focused) {
        QuorPlayTimer::OnReturn();
    } else {
        QuorPlayTimer::OnLeave();
    }
}

void QuorFunnel::OnApplicationPause(bool paused) {
    if (paused) {
        QuorPlayTimer::OnLeave();
    } else {
        QuorPlayTimer::OnReturn();
    }
}

void QuorFunnel::OnApplicationQuit() {
    QuorPlayTimer::OnLeave();
}

// Leaves the preferences alone, so once-only marks and stored times outlast it.
void QuorFunnel::ResetForTests() {
    noFunnel = false;
    checkFunnel = false;
    QuorPlayTimer::ResetForTests();
}
