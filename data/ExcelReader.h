#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/xlsx/XlsxSheet.h"

class XlsxWorkbook;

// The sheet store: the text of every game sheet under its sheet key, such as "XL1_036.Unlock". A sheet text holds
// the sheet's rows top to bottom; every cell of a row ends with a TAB, every row with a VT, and row 0 is the header.
//
// A downloaded workbook is converted on a worker thread (MakeTSV) while the main thread keeps running frames.
// While that worker runs, tsvData and completeList are touched only under dataLock: the main thread asks through
// IsComplete and GetText, which take it. Once isInitializeData is set the worker is done with the store, and the
// main thread may use the fields directly.
class ExcelReader {
public:
    static constexpr char CellEnd = '\t';
    static constexpr char RowEnd = '\v';
    // The one workbook of the game; its source address is the build setting "tables.xl1Url".
    static constexpr const char* Xl1 = "XL1";

    // Workbook key to source address. Filled from the build settings the first time it is needed (LoadUrls).
    static inline std::map<std::string, std::string> urls;
    static inline std::map<std::string, std::string> tsvData;
    // Sheet keys in the order their text became complete; a key may appear twice.
    static inline std::vector<std::string> completeList;
    // The converter has finished a whole workbook.
    static inline std::atomic<bool> isInitializeData{false};
    // The last download or conversion failed: an empty or failed download, a body that is not a workbook, a sheet
    // that cannot be written as sheet text. The store then holds nothing of that workbook and isInitializeData
    // stays false; the failure action passed to DownloadExcel or MakeTSV has run (or is queued for the main
    // thread), so the caller may show its message and try again.
    static inline std::atomic<bool> isConvertFailed{false};
    static inline std::mutex dataLock;
    static inline std::atomic<int> conversionsRunning{0};

    // Downloads every workbook of urls (dbUrl, when not empty, replaces the address) and starts its conversion
    // without waiting for it. action runs on the main thread when a download fails or comes back empty, or when
    // its conversion fails. With isForService the download panel is shown and its progress is driven.
    static Routine DownloadExcel(std::function<void()> action, std::string dbUrl, bool isForService);
    // Converts the workbook file at path into sheet texts on a worker thread, adding each sheet under
    // key + "_" + its name and deleting the file at the end. A workbook that cannot be read or written as sheet
    // text adds nothing: isConvertFailed is set and failed is queued for the main thread.
    static void MakeTSV(const std::string& path, const std::string& key, bool forservie,
                        std::function<void()> failed = {});

    // Thread-safe queries and updates of the store.
    static bool IsComplete(const std::string& sheetKey);
    // A workbook conversion is still running on its thread.
    static bool IsConverting() { return conversionsRunning.load() > 0; }
    static std::optional<std::string> GetText(const std::string& sheetKey);
    // Replaces tsvData with data and appends its keys to completeList, in key order.
    static void SetData(std::map<std::string, std::string> data);
    static std::map<std::string, std::string> Snapshot();

    // Fills urls from the build settings when it is empty.
    static void LoadUrls();
    // The source address of a workbook (also the key of the table cache and of the built-in set); empty when the
    // build names none.
    static std::string SourceAddress(const std::string& workbookKey = Xl1);

    // The sheet-text form, shared with the build tools.
    static std::string SheetKey(const std::string& workbookKey, const std::string& sheetName);
    static std::string SheetText(const XlsxSheet& sheet);
    // Why the sheet cannot be written as sheet text (a cell holding a TAB or a VT), or nothing when it can.
    static std::optional<std::string> CheckSheet(const XlsxSheet& sheet);
    // The converter's work on one workbook: (sheet key, sheet text) for every sheet in workbook order. Nothing,
    // with the reason in error, when the workbook did not open, has no sheets or holds a sheet that cannot be
    // written as sheet text.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ConvertWorkbook(
        const XlsxWorkbook& workbook, const std::string& workbookKey, std::string& error);

    // The store's stored form: a JSON object of sheet key to sheet text. Nothing when the text is not such an
    // object.
    static std::string StoreToJson(const std::map<std::string, std::string>& data);
    static std::optional<std::map<std::string, std::string>> StoreFromJson(std::string_view json);
    // The built-in set: the stored form encrypted with AES-128-CBC, key and IV both the source address's bytes.
    static std::vector<std::uint8_t> EncryptStore(const std::map<std::string, std::string>& data,
                                                  std::string_view address);
    static std::optional<std::map<std::string, std::string>> DecryptStore(std::span<const std::uint8_t> bytes,
                                                                          std::string_view address);

    // Waits for every conversion started so far. Tests and tools only: a game frame never blocks on it.
    static void WaitForConversions();
    // Waits for the conversions, then empties the store, the flags, urls, the progress and the HTTP client.
    static void ResetForTests();
};
