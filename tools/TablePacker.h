#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xlsx/XlsxSheet.h"

// Packs the game's data under content/ into the built-in resources: "dt_crbin" (the sheet store, encrypted),
// "tables.xlsx" (the same sheets as a workbook, for the download path), "language" (the built-in translation
// text) and "settings.json" (the build settings).
class TablePacker {
public:
    // Every content/sheets/<name>.tsv as a grid named <name>, in name order; each must pass CheckSheet.
    static std::optional<std::vector<XlsxSheet>> ReadSheets(const std::string& sheetsFolder, std::string& error);
    // A sheet the game reads (SheetSchema), whose header row is the expected one cell for cell and whose rows
    // hold no cell past the header's last column. The error names the file, the line and the cell.
    static bool CheckSheet(const XlsxSheet& sheet, std::string& error);
    // Sheet key ("XL1_036.Unlock") to sheet text, as the game's converter writes it.
    static std::map<std::string, std::string> SheetTexts(const std::vector<XlsxSheet>& sheets);
    // A workbook with one sheet per grid: whole-number and decimal texts that read back the same become numbers,
    // "True" and "False" booleans, anything else a string.
    static bool WriteWorkbook(const std::vector<XlsxSheet>& sheets, const std::string& path, std::string& error);
    // The built-in translation text must read as its rows: every "End" ends a row, so a text that holds those
    // letters would break its row.
    static bool CheckLanguage(std::string_view text, std::string& error);

    // Reads contentFolder/sheets and contentFolder/language, writes the four resources into outFolder. address is
    // the workbook source address, the cipher key of dt_crbin.
    static bool Pack(const std::string& contentFolder, const std::string& settingsPath, const std::string& address,
                     const std::string& outFolder, std::string& error);
};
