#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "data/SheetProgress.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameObject;
class Pubilc_popup_panel;

// The table step of start-up: fills the sheet store from the built-in set, from the encrypted cache of an earlier
// download, or from a fresh download of the workbook, and drives the download panel while a download converts.
// The remote setting "cdn" chooses the download path; the backend's table version then decides between the cache
// and a download. The cache "/dt_cr.txt" in the data folder holds the whole store as JSON, encrypted with the
// "XL1" source address; the preference "quor.dt.key" holds its table version.
//
// Every failure of the step (no version reply, a bad download, a built-in set that does not read) logs what failed
// and shows the network message in the loading scene's message box, whose button then tries again instead of
// closing. A cache that does not decrypt is removed and the tables are downloaded again. Main thread only.
class ExcelLoadForService final : public Singletone<ExcelLoadForService> {
public:
    using Action = std::function<void()>;

    static constexpr const char* CacheName = "/dt_cr.txt";
    static constexpr const char* VersionKey = "quor.dt.key";
    static constexpr const char* NetworkMessage =
        "The network connection is unstable. Please check the network connection.";

    // Address of the workbook to download: the flavor's cdnUrl and the file name of the version reply.
    static inline std::string url;
    // The download has been converted, encrypted and written to the cache file.
    static inline bool isComplete = false;
    // Sheets converted so far and the last sheet position of the workbook being converted (the converter's).
    static inline std::atomic<int>& now = SheetProgress::now;
    static inline std::atomic<int>& max = SheetProgress::max;
    // The shown progress, 0 to 1.
    static inline float progress = 0.0f;
    // The progress bar is being driven.
    static inline bool& showprogress = SheetProgress::showprogress;
    // The table version the backend announced.
    static inline int32_t serverDtNo = std::numeric_limits<int32_t>::max();
    // The step has filled the sheet store with a whole table set; set just before its Success runs.
    static inline bool isStoreReady = false;

    // The download panel, its fill, its percentage and its title; wired with the scene.
    ObjectRef<GameObject> cdnPanel;
    ObjectRef<Image> gauge;
    ObjectRef<Text> gaugetext;
    ObjectRef<Text> gaugetitletext;
    // Seconds the bar has shown a download; its time half is full after fakeMax.
    float fake = 0.0f;
    float fakeMax = 30.0f;
    // The loading scene's message box, for the network message; wired with the scene.
    ObjectRef<Pubilc_popup_panel> public_popup_panel;

    // Chooses the source and runs Success once the sheet store is complete.
    void LoadFile(Action Success);
    // Fills the sheet store from the cache file, stores the announced version and runs Success.
    void ReadFile(Action Success);
    // Downloads url, converts it, writes the cache and reads it back.
    void DownloadMethod(Action Success);
    // Downloads the development team's export of the workbook (the setting "tables.exportUrl"). Nothing calls it.
    void LoadFileForce(Action Success);
    // Downloads and writes the cache without reading it back. Nothing calls it.
    void StartDownload();
    // Writes the cache file, replacing any earlier one, and sets isComplete; false (logged) when the write fails.
    static bool SaveFile(const std::string& data);
    // Encrypts the sheet store into the cache file.
    static Routine MakeCryptSheetData();
    RoutineHandle SC(Routine routine);

    static std::string CachePath();

    // Shows the download panel; the workbook download calls it when its request goes out.
    void ShowPanel();
    // Sets the panel title in the player's language.
    void Start() override;
    // The download panel: half the bar follows the time shown, half the sheets converted.
    void Update() override;

    // Shows the network message in the loading scene's message box; its button runs retry.
    void ShowNetworkMessage(Action retry);

    static void ResetForTests();

private:
    void OnGameData(const std::string& reply, const Action& Success);
    void ReadCache(const Action& Success, bool justDownloaded);
    void OnDownloadFailed(const Action& Success);
    Action RetryLoad(const Action& Success);
    Routine DownloadAndSave(Action Success);
    Routine ReadWhenSaved(Action Success);
    Routine HidePanelLater();
    void SetGauge(float fill, const std::string& text);

    RoutineHandle downloadRoutine;
    RoutineHandle readRoutine;
    // The running download attempt failed, or its cache could not be written.
    bool downloadFailed = false;
    bool saveFailed = false;
};
