#include "data/Data.h"

#include <type_traits>
#include <utility>

#include "data/CurrentUserId.h"
#include "data/DataBackend.h"
#include "data/DateText.h"
#include "data/LocalSave.h"
#include "data/ServerSave.h"
#include "engine/io/DataPath.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/json/Json.h"

PublicData Data::pbData;
PrivateData Data::prData;
std::map<std::string, std::string> Data::pbDic;
std::map<std::string, std::string> Data::prDic;
std::optional<PublicData> Data::pbDataLocal;
std::optional<PrivateData> Data::prDataLocal;
std::optional<PublicData> Data::pbDataServer;
std::optional<PrivateData> Data::prDataServer;
bool Data::allowSave = false;
bool Data::isTester = false;
std::unordered_set<std::string> Data::alredayReportList;
std::map<std::string, int32_t> Data::errorCountDic;
Data::Action Data::restartStageHook;
Data::SaveVersions Data::localWriteVersions;

namespace {
// Repeats of a reported error beyond this restart the stage.
constexpr int32_t RepeatsBeforeRestart = 20;
constexpr const char* NoBackend = "no backend";

int logHandler = 0;

std::string UserId() {
    return CurrentUserId::Get().value_or("");
}

void Call(const Data::Action& action) {
    if (action) action();
}

// The first save of a user id keeps the record's version; every later one raises it. The version is fixed here, at
// the call; the record's text is taken when the write starts.
template <class Record>
void RaiseVersion(std::map<std::string, std::string>& dic, const std::string& uid, Record& record) {
    if (dic.contains(uid)) {
        ++record.version;
        return;
    }
    dic.emplace(uid, ToJson(record));
}

// The user whose records the pending write holds: the one signed in at the last call.
std::string savingUser;

// Runs when the write starts: the live records become the two files' text, public first.
LocalSaveWriter::Write LocalWrite() {
    Data::pbDic[savingUser] = ToJson(Data::pbData);
    Data::prDic[savingUser] = ToJson(Data::prData);
    Data::localWriteVersions = {Data::pbData.version, Data::prData.version};
    LocalSaveWriter::Write write;
    write.key = DataPath::Get();
    write.files.push_back({LocalSave::PathOf(LocalSave::publicFile), ToJson(Data::pbDic)});
    write.files.push_back({LocalSave::PathOf(LocalSave::privateFile), ToJson(Data::prDic)});
    return write;
}

void QueueLocalSave(Data::Action done, bool atOnce) {
    if (!Data::allowSave) return;
    const std::string uid = UserId();
    RaiseVersion(Data::pbDic, uid, Data::pbData);
    RaiseVersion(Data::prDic, uid, Data::prData);
    savingUser = uid;
    LocalSaveWriter::Save(LocalWrite, std::move(done), atOnce);
}

// The user's record from one local file; a new record when the file or the entry is missing or unreadable.
template <class Record>
Record Restore(std::string_view fileName, std::map<std::string, std::string>& dic, const std::string& uid) {
    if (LocalSave::Read(fileName, dic) == LocalSave::Outcome::Unreadable) return Record{};
    const auto found = dic.find(uid);
    if (found == dic.end()) return Record{};
    Record record;
    std::string error;
    if (FromJson(found->second, record, &error)) return record;
    // The other accounts' entries still read: they stay in the file and in the next one written.
    LocalSave::CopyAside(fileName, "this user's record does not read (" + error + ")");
    dic.erase(found);
    return Record{};
}

// A record the backend holds but that does not read would not read on a retry either: the reply is kept beside
// the local files and the record counts as missing, so the choice takes the local copy or a new one and the next
// SaveServer replaces it. False for a reply that holds no record at all.
template <class Record>
bool ReadServerRecord(const std::string& reply, const std::string& collectName, std::optional<Record>& out) {
    std::string error;
    bool noRecord = false;
    std::optional<Record> record;
    if constexpr (std::is_same_v<Record, PublicData>) {
        record = ServerSave::ReadPublic(reply, &error, &noRecord);
    } else {
        record = ServerSave::ReadPrivate(reply, &error, &noRecord);
    }
    if (!record && noRecord) {
        Debug::LogError("LoadServer: the backend's reply for " + collectName + " holds no record: " + error);
        return false;
    }
    if (!record) {
        const std::optional<std::string> kept = LocalSave::Keep("/" + collectName, reply);
        Debug::LogWarning("LoadServer: the backend's " + collectName + " does not read (" + error + "); " +
                          (kept ? "it is kept as " + *kept : std::string("it could not be kept")) +
                          " and counts as missing");
        record.emplace();
    }
    out = std::move(record);
    return true;
}

void LogSaveFailure(const std::string& error) {
    Debug::LogWarning("SaveServer: " + error);
}

void FailLoad(const std::string& what, const Data::Action& fail) {
    Debug::LogWarning("LoadServer: " + what);
    Call(fail);
}
}  // namespace

void Data::SaveLocal(Action done) {
    QueueLocalSave(std::move(done), false);
}

void Data::SaveLocalAtOnce(Action done) {
    QueueLocalSave(std::move(done), true);
}

void Data::LoadLocal(Action done) {
    // The files read back what was saved last.
    LocalSaveWriter::Flush();
    const std::string uid = UserId();
    pbDataLocal = Restore<PublicData>(LocalSave::publicFile, pbDic, uid);
    prDataLocal = Restore<PrivateData>(LocalSave::privateFile, prDic, uid);
    Call(done);
}

void Data::SaveServer(Action next) {
    if (!allowSave) return;
    ++pbData.version;
    ++prData.version;
    // Changes made while the posts are in flight go into the next save.
    std::string publicJson = ToJson(pbData);
    std::string privateJson = ToJson(prData);
    DataBackend* backend = DataBackend::Installed();
    if (!backend) return LogSaveFailure(NoBackend);
    backend->SaveUserData(
        pbtable, publicJson,
        [privateJson = std::move(privateJson), next = std::move(next)](const std::string&) {
            DataBackend* backend = DataBackend::Installed();
            if (!backend) return LogSaveFailure(NoBackend);
            backend->SaveUserData(
                prtable, privateJson,
                [next](const std::string&) {
                    SaveLocal();
                    if (DataBackend* backend = DataBackend::Installed()) backend->SetUserLevel({}, {});
                    Call(next);
                },
                LogSaveFailure);
        },
        LogSaveFailure);
}

void Data::LoadServer(Action success, Action fail) {
    DataBackend* backend = DataBackend::Installed();
    if (!backend) return FailLoad(NoBackend, fail);
    backend->LoadUserData(
        pbtable,
        [success = std::move(success), fail](const std::string& reply) {
            if (!ReadServerRecord(reply, pbtable, pbDataServer)) return Call(fail);
            DataBackend* backend = DataBackend::Installed();
            if (!backend) return FailLoad(NoBackend, fail);
            backend->LoadUserData(
                prtable,
                [success, fail](const std::string& reply) {
                    if (!ReadServerRecord(reply, prtable, prDataServer)) return Call(fail);
                    Call(success);
                },
                [fail](const std::string& error) { FailLoad(error, fail); });
        },
        [fail](const std::string& error) { FailLoad(error, fail); });
}

bool Data::ChooseLoadedRecords() {
    if (!pbDataLocal || !prDataLocal || !pbDataServer || !prDataServer) return false;
    pbData = pbDataLocal->version > pbDataServer->version ? *pbDataLocal : *pbDataServer;
    prData = prDataLocal->version > prDataServer->version ? *prDataLocal : *prDataServer;
    NewUserInfo& user = pbData.newUserInfo;
    if (user.passSave) {
        if (user.passSaveList.empty()) user.passSaveList.emplace_back();
        user.passSaveList[0] = std::move(*user.passSave);
        user.passSave.reset();
    }
    return true;
}

void Data::NickChecker() {
    if (DataBackend* backend = DataBackend::Installed()) pbData.newUserInfo.nickname = backend->UserNickname();
    SaveLocal();
}

void Data::ErrorReport() {
    // Removing first keeps one hook even when called again, or after the log dropped its handlers.
    if (logHandler != 0) Debug::RemoveHandler(logHandler);
    logHandler = Debug::AddHandler(OnLog);
}

void Data::OnLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    switch (type) {
        case LogType::Warning:
        case LogType::Log:
            alredayReportList.insert(stackTrace);
            return;
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            break;
        default:
            return;
    }
    if (const auto counted = errorCountDic.find(stackTrace); counted != errorCountDic.end()) {
        if (++counted->second > RepeatsBeforeRestart) {
            counted->second = 0;
            Call(restartStageHook);
        }
        return;
    }
    if (alredayReportList.contains(stackTrace)) {
        errorCountDic.emplace(stackTrace, 1);
        return;
    }
    alredayReportList.insert(stackTrace);
    ErrorReportData::Send(condition, stackTrace, type);
}

DateTime Data::DateParse(const std::string& text) {
    return DateText::Parse(text);
}

std::string Data::DateString(DateTime value) {
    return DateText::ToText(value);
}

void Data::Reset() {
    LocalSaveWriter::Flush();
    LocalSaveWriter::Discard();
    pbData = PublicData();
    prData = PrivateData();
    pbDic.clear();
    prDic.clear();
    pbDataLocal.reset();
    prDataLocal.reset();
    pbDataServer.reset();
    prDataServer.reset();
    allowSave = false;
    isTester = false;
    if (logHandler != 0) Debug::RemoveHandler(logHandler);
    logHandler = 0;
    alredayReportList.clear();
    errorCountDic.clear();
    restartStageHook = nullptr;
}
