/*
 * Brings the game tables into the sheet store at start-up and keeps the encrypted cache in step
 * with the announced version. LoadFile takes the built-in set or asks the backend for a version;
 * OnGameData then chooses between the cache and DownloadMethod. A download runs as two routines
 * that meet through flags: DownloadAndSave fetches, waits for the conversion thread and writes the
 * cache, while ReadWhenSaved waits for the outcome and reads that cache back. Failures that leave
 * no usable tables lead to the network message, whose retry enters LoadFile again. Update draws
 * the counters that the conversion publishes.
 */
#include "data/ExcelLoadForService.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "backend/MessageBoxes.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "data/ENV.h"
#include "data/ExcelLoadScene.h"
#include "data/ExcelReader.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "engine/text/Invariant.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
using Action = ExcelLoadForService::Action;

constexpr double PanelHideDelaySeconds = 1.0;

// Success may be empty, and calling an empty std::function would throw.
void Run(const Action& action) {
    if (action) action();
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    // The folder's path is the key of the save files: the log names the file only.
    if (error) {
        Debug::LogWarning("ExcelLoadForService: could not delete " + std::filesystem::path(path).filename().string() +
                          ": " + error.message());
    }
}

// The version reply: "no" as a number or its text, read as a 32-bit integer, and the workbook's file name.
bool ReadGameData(const std::string& reply, int32_t& no, std::string& filename) {
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the next check.
    const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object() || !json.contains("no") || !json.contains("filename1")) return false;
    const nlohmann::json& number = json["no"];
    // A JSON number 7 is dumped to the text 7 and a JSON string "7" is taken without its quotes,
    // so both reach the same parse.
    const std::string text = number.is_string() ? number.get<std::string>() : number.dump();
    const std::optional<int> parsed = Invariant::ParseInt(text);
    if (!parsed || !json["filename1"].is_string()) return false;
    no = *parsed;
    filename = json["filename1"].get<std::string>();
    return !filename.empty();
}
}  // namespace

std::string ExcelLoadForService::CachePath() {
    return DataPath::Get() + CacheName;
}

RoutineHandle ExcelLoadForService::SC(Routine routine) {
    return StartCoroutine(std::move(routine));
}

// ---- Source choice ----

void ExcelLoadForService::LoadFile(Action Success) {
    const Action done = [Success] {
        isStoreReady = true;
        Run(Success);
    };
    // The reply can come after this component is destroyed, so the callbacks hold a reference they
    // can test.
    const ObjectRef<ExcelLoadForService> self(this);
    const Action retry = RetryLoad(Success);
    if (!QuorSettings::GetBool(QuorSettings::CDN)) {
        if (!ExcelLoadScene::LoadFile(done)) ShowNetworkMessage(retry);
        return;
    }
    QuorServer::GetGameData(
        [self, done](const std::string& reply) {
            if (ExcelLoadForService* service = self.Get()) service->OnGameData(reply, done);
        },
        [self, retry](const std::string&) {
            // The client has logged the error without the address.
            Debug::LogError("ExcelLoadForService: the table version request failed");
            if (ExcelLoadForService* service = self.Get()) service->ShowNetworkMessage(retry);
        });
}

void ExcelLoadForService::OnGameData(const std::string& reply, const Action& Success) {
    int32_t no = 0;
    std::string filename;
    if (!ReadGameData(reply, no, filename)) {
        Debug::LogError("ExcelLoadForService: the table version reply has no version number or file name");
        ShowNetworkMessage(RetryLoad(Success));
        return;
    }
    serverDtNo = no;
    Debug::Log("serverDtNo : " + std::to_string(serverDtNo));
    // Set before the cache is tried, because ReadCache falls back to a download from this address.
    url = ENV::now().cdnUrl + filename;

    std::error_code error;
    const bool cached = std::filesystem::exists(CachePath(), error);
    // With 7 announced, a stored 7 or 8 reads the cache and a stored 6 downloads; a missing
    // preference counts as 0.
    if (cached && PlayerPrefs::Instance().GetInt(VersionKey, 0) >= serverDtNo) {
        Debug::Log("It is the latest file");
        ReadFile(Success);
        return;
    }
    Debug::Log(cached ? "Redoawnload because it is not the latest file" : "Redoawnload because there is no file");
    DownloadMethod(Success);
}

// ---- Cache ----

void ExcelLoadForService::ReadFile(Action Success) {
    ReadCache(Success, false);
}

// Each step passes on an empty result from the one before, so a missing file, a failed decryption
// and bad JSON all end in the same branch. justDownloaded tells that branch whether a download is
// still worth trying or would loop.
void ExcelLoadForService::ReadCache(const Action& Success, bool justDownloaded) {
    const std::optional<std::string> text = AtomicFile::ReadAll(CachePath());
    const std::optional<std::string> json = text ? Crypt::Decrypt(*text, ExcelReader::SourceAddress()) : std::nullopt;
    std::optional<std::map<std::string, std::string>> data = json ? ExcelReader::StoreFromJson(*json) : std::nullopt;
    if (!data) {
        RemoveFile(CachePath());
        if (!justDownloaded) {
            Debug::LogWarning(
                "ExcelLoadForService: the table cache does not decrypt; it is removed and the tables "
                "are downloaded again");
            DownloadMethod(Success);
            return;
        }
        // Downloading again at once would only write the same unreadable cache.
        Debug::LogError("ExcelLoadForService: the table cache just written does not read back");
        ShowNetworkMessage(RetryLoad(Success));
        return;
    }
    ExcelReader::SetData(std::move(*data));
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // The version is recorded only after the cache has been read successfully; if the app stops
    // before this, a lower number left in the preference makes the next start download again.
    prefs.SetInt(VersionKey, serverDtNo);
    prefs.Save();
    Run(Success);
}

bool ExcelLoadForService::SaveFile(const std::string& data) {
    if (!AtomicFile::Write(CachePath(), data)) {
        Debug::LogError("ExcelLoadForService: could not write the table cache");
        return false;
    }
    isComplete = true;
    return true;
}

Routine ExcelLoadForService::MakeCryptSheetData() {
    const std::string json = ExcelReader::StoreToJson(ExcelReader::Snapshot());
    SaveFile(Crypt::Encrypt(json, ExcelReader::SourceAddress()));
    co_return;
}

// ---- Download ----

void ExcelLoadForService::DownloadMethod(Action Success) {
    gameObject().SetActive(true);
    // A retry replaces the attempt before it, whose routines may still wait.
    StopCoroutine(downloadRoutine);
    StopCoroutine(readRoutine);
    // Cleared before the routines start, since a failure left from the previous attempt would end
    // both of them at their first check.
    downloadFailed = false;
    saveFailed = false;
    fake = 0.0f;
    downloadRoutine = SC(DownloadAndSave(Success));
    readRoutine = SC(ReadWhenSaved(Success));
}

void ExcelLoadForService::LoadFileForce(Action Success) {
    url = Settings::GetString("tables.exportUrl");
    if (url.empty()) {
        Debug::LogError("ExcelLoadForService: the build names no workbook export address (tables.exportUrl)");
        return;
    }
    DownloadMethod(std::move(Success));
}

void ExcelLoadForService::StartDownload() {
    downloadFailed = false;
    saveFailed = false;
    downloadRoutine = SC(DownloadAndSave({}));
}

Routine ExcelLoadForService::DownloadAndSave(Action Success) {
    co_await NextFrame();
    const ObjectRef<ExcelLoadForService> self(this);
    // Named before it is awaited: GCC 12 destroys a co_await operand's temporaries twice.
    Routine download = ExcelReader::DownloadExcel(
        [self, Success] {
            if (ExcelLoadForService* service = self.Get()) service->OnDownloadFailed(Success);
        },
        url, true);
    co_await download;
    // The two flags arrive by different ways: the conversion thread sets isInitializeData itself,
    // while its failure is posted to the main thread and sets downloadFailed through the callback.
    // Waiting on the first alone would hang after a failed conversion.
    RoutineWait converted = WaitUntil([this] { return ExcelReader::isInitializeData.load() || downloadFailed; });
    co_await converted;
    if (downloadFailed) co_return;
    Routine encrypt = MakeCryptSheetData();
    co_await encrypt;
    // The converted store is whole; without a cache the next start downloads again.
    if (!isComplete) saveFailed = true;
}

Routine ExcelLoadForService::ReadWhenSaved(Action Success) {
    RoutineWait saved = WaitUntil([this] { return isComplete || downloadFailed || saveFailed; });
    co_await saved;
    if (downloadFailed) co_return;
    // The store in memory is complete, so start-up goes on with it; the version preference keeps
    // its old value.
    if (saveFailed) {
        Run(Success);
        co_return;
    }
    // The file just written is decrypted before its version is recorded, so a cache that cannot be
    // read is found now, not at the next start.
    ReadCache(Success, true);
}

void ExcelLoadForService::OnDownloadFailed(const Action& Success) {
    Debug::Log("다운로드실패");
    // Both download routines wait on this flag too; without it they would wait for a conversion
    // that never finishes.
    downloadFailed = true;
    showprogress = false;
    if (GameObject* panel = cdnPanel.Get()) panel->SetActive(false);
    // An empty body is still written to the download file; it is no workbook to keep.
    RemoveFile(DataPath::Get() + "/" + ExcelReader::Xl1);
    ShowNetworkMessage(RetryLoad(Success));
}

// ---- Network message ----

Action ExcelLoadForService::RetryLoad(const Action& Success) {
    // From the start: the version or the file name may have changed since.
    return [self = ObjectRef<ExcelLoadForService>(this), Success] {
        if (ExcelLoadForService* service = self.Get()) service->LoadFile(Success);
    };
}

void ExcelLoadForService::ShowNetworkMessage(Action retry) {
    // The retry offer is a routine of this component.
    gameObject().SetActive(true);
    MessageBoxes::ShowWithRetry(public_popup_panel.Get(), NetworkMessage, "Error", std::move(retry), *this);
}

// ---- Download panel ----

void ExcelLoadForService::ShowPanel() {
    if (GameObject* panel = cdnPanel.Get()) panel->SetActive(true);
}

void ExcelLoadForService::Start() {
    Text* title = gaugetitletext.Get();
    if (!title) return;
    switch (PlayerPrefs::Instance().GetInt("Language")) {
        case 41:
            title->text = "數據初始化";
            break;
        case 23:
            title->text = "데이터 초기화";
            break;
        default:
            title->text = "Data Initializing";
            break;
    }
}

void ExcelLoadForService::Update() {
    if (!showprogress) return;
    // Each counter is copied once, as the conversion thread may change it between the checks and
    // the division below.
    const int converted = now;
    const int last = max;
    if (converted <= last) fake = std::min(fake + Time::deltaTime(), fakeMax);
    // A one-sheet workbook has last 0 and ends here, which also keeps the division below from a
    // zero divisor. Clearing showprogress stops later frames from entering this branch again, so
    // they start no further hide routines.
    if (converted >= last) {
        showprogress = false;
        progress = 1.0f;
        SetGauge(1.0f, "100%");
        SC(HidePanelLater());
        return;
    }
    // After 6 of 30 seconds, with converted at 3 and last at 12, the bar stands at 0.1 + 0.125 =
    // 0.225, shown as 22%. The time half keeps the bar moving while no sheet has been converted
    // yet.
    progress = (fake / fakeMax) * 0.5f + (static_cast<float>(converted) / static_cast<float>(last)) * 0.5f;
    SetGauge(progress, std::to_string(static_cast<int>(progress * 100.0f)) + "%");
}

void ExcelLoadForService::SetGauge(float fill, const std::string& text) {
    if (Image* fillImage = gauge.Get()) fillImage->SetFillAmount(fill);
    if (Text* percent = gaugetext.Get()) percent->text = text;
}

Routine ExcelLoadForService::HidePanelLater() {
    co_await WaitForSeconds(PanelHideDelaySeconds);
    if (GameObject* panel = cdnPanel.Get()) panel->SetActive(false);
}

// Only static state is reset here; the flags and routines of a component stay as they are.
void ExcelLoadForService::ResetForTests() {
    url.clear();
    isComplete = false;
    progress = 0.0f;
    serverDtNo = std::numeric_limits<int32_t>::max();
    isStoreReady = false;
}
