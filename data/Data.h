#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

#include "data/ErrorReportData.h"
#include "data/PrivateData.h"
#include "data/PublicData.h"
#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"

// The live player data and the only code that stores and restores it: the encrypted local files after nearly
// every change, the backend records at a few moments, and at start-up both copies so the newer one wins.
// Also reports run-time errors to the backend. Main thread only.
class Data {
public:
    using Action = std::function<void()>;
    using ErrorReportData = ::ErrorReportData;

    // The backend's names of the two save records.
    static inline const std::string pbtable = "data_user_public";
    static inline const std::string prtable = "data_user_private";

    static PublicData pbData;
    static PrivateData prData;
    // User id -> JSON text of that user's record: the content of the local files, so one device keeps the
    // records of several accounts.
    static std::map<std::string, std::string> pbDic;
    static std::map<std::string, std::string> prDic;
    // The copies read at start-up from the device and from the backend.
    static std::optional<PublicData> pbDataLocal;
    static std::optional<PrivateData> prDataLocal;
    static std::optional<PublicData> pbDataServer;
    static std::optional<PrivateData> prDataServer;
    // Nothing is saved before start-up allows it.
    static bool allowSave;
    static bool isTester;
    // Stack traces already reported or seen, and the repeat count of each reported error.
    static std::unordered_set<std::string> alredayReportList;
    static std::map<std::string, int32_t> errorCountDic;
    // The record versions of the local write started last: once it has landed, the files hold at least these.
    struct SaveVersions {
        int32_t publicVersion = 0;
        int32_t privateVersion = 0;
    };
    static SaveVersions localWriteVersions;
    // Restarts the current stage; set while the game manager exists.
    static Action restartStageHook;

    // Writes both local files (public first); the first save of a user id keeps the versions, later ones raise
    // both by one, here at the call. The write itself runs off the frame (LocalSaveWriter): calls close together
    // fold into one write of the newest records, and done runs on the main thread once a write holding this
    // call's state is on disk; never when the write failed (it is retried). Nothing happens before allowSave,
    // and done is then not called.
    static void SaveLocal(Action done = {});
    // SaveLocal for a state that cannot be had again (a grant, fetched mail, a coupon's items): its write starts
    // as soon as the one in flight has landed.
    static void SaveLocalAtOnce(Action done = {});
    // Waits for the pending local save, then reads both local files into pbDic/prDic and sets pbDataLocal/prDataLocal
    // from the signed-in user's entries, or to new records when there are none. A file that does not decrypt or read is
    // set aside under another name and logged, and its side starts from a new record, so the backend copy wins.
    static void LoadLocal(Action done = {});
    // Raises both versions and posts both records, then saves locally and posts the user level; next runs after
    // that full success. A failure is only logged: the versions stay raised and nothing is retried.
    static void SaveServer(Action next = {});
    // Reads both backend records into pbDataServer/prDataServer, then success. fail runs at the first failed
    // call, and also when a record cannot be read (the public one even after its repair): the start routine
    // then shows its network message and lets the player retry.
    static void LoadServer(Action success, Action fail);
    // The start routine's choice once both copies are loaded: each record from the side with the higher
    // version, a tie to the backend, public and private apart; then the older single pass state moves into
    // passSaveList[0]. False, and nothing changes, when a copy is missing.
    static bool ChooseLoadedRecords();
    // Copies the backend's nickname into the live record and saves locally.
    static void NickChecker();
    // Installs the log hook that reports each distinct error once; called again, it still leaves one hook.
    static void ErrorReport();
    // See DateText::Parse and DateText::ToText.
    static DateTime DateParse(const std::string& text);
    static std::string DateString(DateTime value);

    // Back to a new player's records and empty maps, saving not allowed, the log hook removed (for tests); what
    // was saved lands first.
    static void Reset();

private:
    static void OnLog(const std::string& condition, const std::string& stackTrace, LogType type);
};
