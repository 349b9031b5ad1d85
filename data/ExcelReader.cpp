/*
 * Downloads workbooks, converts them to sheet texts on worker threads and holds the texts in a
 * store shared with the main thread. DownloadExcel is a routine that saves a good reply to a file
 * and hands it to MakeTSV, whose thread runs Convert and raises isInitializeData once the sheets
 * are in. dataLock guards the texts and the list of complete sheets, while progress travels
 * through separate counters. The store can also be turned as a whole into JSON or encrypted bytes
 * and back, which the cache and the built-in set rely on.
 */
#include "data/ExcelReader.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <utility>

#include "data/ExcelLoadForService.h"
#include "data/SheetProgress.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineWait.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/xlsx/XlsxWorkbook.h"

namespace {
// A workbook is larger than a backend reply, and a phone on a slow line must still get it whole.
constexpr double DownloadTimeoutSeconds = 120.0;

// The conversion threads; joined before the store they write is destroyed at exit.
struct Workers {
    std::mutex mutex;
    std::vector<std::thread> threads;

    ~Workers() { JoinAll(); }
    void Add(std::thread thread) {
        std::lock_guard lock(mutex);
        threads.push_back(std::move(thread));
    }
    void JoinAll() {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(mutex);
            // Taken out under the lock and joined outside it, so Add is not blocked while a long
            // conversion finishes.
            running.swap(threads);
        }
        for (std::thread& thread : running) thread.join();
    }
};

Workers& ConversionThreads() {
    static Workers workers;
    return workers;
}

std::unique_ptr<HttpClient>& Client() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

// The data folder's path is the key of the save files: messages name the file only.
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Debug::LogWarning("ExcelReader: could not delete " + FileName(path) + ": " + error.message());
}

// Runs on the conversion thread, so the failure callback is posted to the main thread instead of
// being called here.
void Fail(const std::string& path, const std::string& key, const std::string& why, std::function<void()> failed) {
    RemoveFile(path);
    ExcelReader::isConvertFailed = true;
    Debug::LogError("ExcelReader: workbook " + key + " was not converted: " + why);
    if (failed) MainThreadQueue::Instance().Post(std::move(failed));
}

void Convert(const std::string& path, const std::string& key, bool forservie, std::function<void()> failed) {
    // Lowers the count raised in MakeTSV on every way out, the early failure returns included.
    struct Running {
        ~Running() { ExcelReader::conversionsRunning.fetch_sub(1); }
    } running;
    // Every sheet is converted before the first is added, so a failure leaves no part of the workbook behind.
    const std::optional<std::string> bytes = AtomicFile::ReadAll(path);
    if (!bytes) return Fail(path, key, "the file " + FileName(path) + " cannot be read", std::move(failed));
    std::string why;
    const std::optional<std::vector<std::pair<std::string, std::string>>> texts =
        ExcelReader::ConvertWorkbook(XlsxWorkbook::FromBytes(*bytes), key, why);
    if (!texts) return Fail(path, key, why, std::move(failed));

    if (forservie) {
        // now first, so a panel that sees the new max never pairs it with a count left from before.
        SheetProgress::now = 0;
        // The position of the last sheet, not the count: 12 sheets give 11, which now reaches with
        // the final one.
        SheetProgress::max = static_cast<int>(texts->size()) - 1;
    }
    for (std::size_t i = 0; i < texts->size(); ++i) {
        const auto& [sheetKey, text] = (*texts)[i];
        {
            std::lock_guard lock(ExcelReader::dataLock);
            // Appended, so text already held under this key stays in front: "a" followed by "b" is
            // stored as "ab".
            ExcelReader::tsvData[sheetKey] += text;
            ExcelReader::completeList.push_back(sheetKey);
        }
        if (forservie) SheetProgress::now = static_cast<int>(i);
    }
    RemoveFile(path);
    // Raised last, because it releases the routine that takes a snapshot of the store; raised
    // earlier, the cache could miss sheets.
    ExcelReader::isInitializeData = true;
}
}  // namespace

// The parameters are values because a routine outlives the expression that starts it, and
// references could dangle across a wait.
Routine ExcelReader::DownloadExcel(std::function<void()> action, std::string dbUrl, bool isForService) {
    LoadUrls();
    isConvertFailed = false;
    // A copy, since the loop is suspended during each download and a change to urls must not
    // disturb its iterator.
    const std::map<std::string, std::string> workbooks = urls;
    for (const auto& [key, address] : workbooks) {
        if (!Client()) Client() = std::make_unique<HttpClient>();
        // Shared with the callback so that a reply arriving after the routine was stopped still
        // has a place to be written.
        auto reply = std::make_shared<std::optional<HttpResponse>>();
        Client()->Get(
            dbUrl.empty() ? address : dbUrl, [reply](const HttpResponse& response) { *reply = response; },
            DownloadTimeoutSeconds);
        Debug::Log("파일다운시작");
        if (isForService) {
            if (ExcelLoadForService* service = ExcelLoadForService::inst()) service->ShowPanel();
            SheetProgress::showprogress = true;
            // Until the workbook is open its sheet count is unknown; 0 of 1 keeps the panel
            // unfinished, with just its time half moving.
            SheetProgress::max = 1;
            SheetProgress::now = 0;
        }
        // Named, and capturing no owner: GCC 12 mishandles temporaries with owning captures in a co_await.
        RoutineWait answered = WaitUntil([answer = reply.get()] { return answer->has_value(); });
        co_await answered;
        Debug::Log("파일다운완료");

        // An error page would only fail later as a workbook. The address is a setting and stays out of the log,
        // and a transport error's text may name it.
        const HttpResponse& response = **reply;
        if (!response.IsSuccess()) {
            const std::string why = response.status > 0 ? response.error : "no answer";
            Debug::LogError("ExcelReader: the download of workbook " + key + " failed: " + why);
            isConvertFailed = true;
            if (action) action();
            co_return;
        }
        const std::string path = DataPath::Get() + "/" + key;
        if (!AtomicFile::Write(path, std::span<const std::uint8_t>(response.body))) {
            Debug::LogError("ExcelReader: could not write the download of workbook " + key + " to " + FileName(path));
            isConvertFailed = true;
            if (action) action();
            co_return;
        }
        // The file has already been written at this point; no conversion starts, and removing it
        // is left to the caller's action.
        if (response.body.empty()) {
            Debug::Log("ddd");
            isConvertFailed = true;
            if (action) action();
            co_return;
        }
        // Returns at once while the conversion goes on, so the end of this routine does not mean
        // the tables are ready.
        MakeTSV(path, key, isForService, action);
    }
}

void ExcelReader::MakeTSV(const std::string& path, const std::string& key, bool forservie,
                          std::function<void()> failed) {
    isConvertFailed = false;
    // Counted before the thread starts, so a conversion that has not begun yet is already
    // included.
    conversionsRunning.fetch_add(1);
    ConversionThreads().Add(std::thread(Convert, path, key, forservie, std::move(failed)));
}

bool ExcelReader::IsComplete(const std::string& sheetKey) {
    std::lock_guard lock(dataLock);
    return std::find(completeList.begin(), completeList.end(), sheetKey) != completeList.end();
}

std::optional<std::string> ExcelReader::GetText(const std::string& sheetKey) {
    std::lock_guard lock(dataLock);
    const auto found = tsvData.find(sheetKey);
    if (found == tsvData.end()) return std::nullopt;
    return found->second;
}

void ExcelReader::SetData(std::map<std::string, std::string> data) {
    std::lock_guard lock(dataLock);
    tsvData = std::move(data);
    for (const auto& entry : tsvData) completeList.push_back(entry.first);
}

std::map<std::string, std::string> ExcelReader::Snapshot() {
    std::lock_guard lock(dataLock);
    return tsvData;
}

void ExcelReader::LoadUrls() {
    if (urls.empty()) urls[Xl1] = Settings::GetString("tables.xl1Url");
}

// Answers from the setting, not from the address a download used, so a new file name in the
// version reply leaves the cache readable. An unknown workbook key gives an empty string.
std::string ExcelReader::SourceAddress(const std::string& workbookKey) {
    LoadUrls();
    const auto found = urls.find(workbookKey);
    return found == urls.end() ? std::string() : found->second;
}

std::string ExcelReader::StoreToJson(const std::map<std::string, std::string>& data) {
    // Invalid UTF-8 in a sheet becomes a replacement character here; the default handler would
    // throw.
    return nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::map<std::string, std::string>> ExcelReader::StoreFromJson(std::string_view json) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    std::map<std::string, std::string> data;
    for (const auto& [key, value] : root.items()) {
        // One value that is not a string rejects the whole store: {"A":"x","B":1} gives none,
        // while {} gives an empty store.
        if (!value.is_string()) return std::nullopt;
        data.emplace(key, value.get<std::string>());
    }
    return data;
}

std::vector<std::uint8_t> ExcelReader::EncryptStore(const std::map<std::string, std::string>& data,
                                                    std::string_view address) {
    const std::string json = StoreToJson(data);
    // DecryptStore must derive key and IV from the address in the same way, or sets encrypted
    // earlier stop reading.
    const Aes128Cbc::Key key = Crypt::KeyBytes(address);
    return Aes128Cbc::Encrypt(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()), key, key);
}

std::optional<std::map<std::string, std::string>> ExcelReader::DecryptStore(std::span<const std::uint8_t> bytes,
                                                                            std::string_view address) {
    const Aes128Cbc::Key key = Crypt::KeyBytes(address);
    const std::optional<std::vector<std::uint8_t>> plain = Aes128Cbc::Decrypt(bytes, key, key);
    if (!plain) return std::nullopt;
    // Bytes that happen to decrypt under a wrong address must still parse as an object of strings
    // to be accepted.
    return StoreFromJson(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
}

void ExcelReader::WaitForConversions() {
    ConversionThreads().JoinAll();
}

void ExcelReader::ResetForTests() {
    // Joined first, as a conversion still running would write into the store after it was cleared.
    WaitForConversions();
    Client().reset();
    {
        std::lock_guard lock(dataLock);
        tsvData.clear();
        completeList.clear();
    }
    urls.clear();
    isInitializeData = false;
    isConvertFailed = false;
    SheetProgress::ResetForTests();
}
