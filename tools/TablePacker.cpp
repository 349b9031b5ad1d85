/*
 * Packs a content folder into the files of an output folder. Pack runs the steps in order and
 * stops at the first failure, with the reason in error. ReadSheets parses the sheet files and
 * passes each through CheckSheet, and the same checked grids then feed both the encrypted store
 * and the workbook. The language text is checked before it is written, and the settings file is
 * copied as it is.
 */
#include "tools/TablePacker.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "data/ExcelReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Invariant.h"
#include "tools/ContentSheet.h"
#include "tools/SheetSchema.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* SheetExtension = ".tsv";
// Searched for as plain letters anywhere in the text, not as a word or at a line's end, so a
// translation that contains them splits its own row.
constexpr std::string_view LanguageRowEnd = "End";

// A number cell only when the workbook reader gives back exactly this text ("007" or "1.50" stay strings).
std::optional<double> AsNumber(const std::string& cell) {
    const std::optional<double> value = Invariant::ParseDouble(cell);
    if (!value || Invariant::ToInvariantString(*value) != cell) return std::nullopt;
    return value;
}

// Picks the cell type from the text: exactly "True" or "False" becomes a boolean, text that
// survives the trip through a number becomes a number, and the rest, "true" included, stays a
// string. An empty cell is not written and counts as success.
bool WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& cell) {
    if (cell.empty()) return true;
    lxw_error result = LXW_NO_ERROR;
    if (cell == "True" || cell == "False") {
        result = worksheet_write_boolean(sheet, row, column, cell == "True", nullptr);
    } else if (std::optional<double> number = AsNumber(cell)) {
        result = worksheet_write_number(sheet, row, column, *number, nullptr);
    } else {
        result = worksheet_write_string(sheet, row, column, cell.c_str(), nullptr);
    }
    // The library can refuse a cell, for example a string over 32,767 characters or a position
    // outside the sheet's limits.
    return result == LXW_NO_ERROR;
}

// Returns at least one part, so callers may read the first without a check. A separator at the end
// yields a last empty part: "aEndbEnd" split at "End" gives "a", "b" and "". The parts are views
// into text and are valid only while it lives.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + separator.size());
    }
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Cells up to the last non-empty one: the review form pads every row to the widest.
std::size_t UsedWidth(const std::vector<std::string>& row) {
    std::size_t used = row.size();
    while (used > 0 && row[used - 1].empty()) --used;
    return used;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Reads the source completely before the target is touched, so an unreadable source leaves an
// existing target as it was.
bool CopyFile(const std::string& from, const std::string& to, std::string& error) {
    const std::optional<std::string> bytes = AtomicFile::ReadAll(from);
    if (!bytes) {
        error = "cannot read " + from;
        return false;
    }
    if (!AtomicFile::Write(to, *bytes)) {
        error = "cannot write " + to;
        return false;
    }
    return true;
}
}  // namespace

std::optional<std::vector<XlsxSheet>> TablePacker::ReadSheets(const std::string& sheetsFolder, std::string& error) {
    std::error_code failure;
    // Sorted by path, because directory iteration has no promised order. The sheets are checked
    // and put into the workbook in this order.
    std::set<fs::path> files;
    // With an error_code, a folder that cannot be opened gives an empty range instead of an
    // exception. The check after the loop tells that from a folder without sheets. Subfolders are
    // not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(sheetsFolder, failure)) {
        if (entry.is_regular_file() && entry.path().extension() == SheetExtension) files.insert(entry.path());
    }
    if (failure) {
        error = "cannot list " + sheetsFolder + ": " + failure.message();
        return std::nullopt;
    }
    std::vector<XlsxSheet> sheets;
    for (const fs::path& file : files) {
        const std::optional<std::string> text = AtomicFile::ReadAll(file.string());
        if (!text) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        // stem() removes only the last extension, so "036.Unlock.tsv" becomes the sheet name
        // "036.Unlock" that the schema is asked for.
        std::optional<XlsxSheet> sheet = ContentSheet::Parse(file.stem().string(), *text, error);
        // The order matters: CheckSheet reads the first row, and a grid that Parse accepted has
        // one. Whichever of the two fails has filled in error.
        if (!sheet || !CheckSheet(*sheet, error)) return std::nullopt;
        sheets.push_back(std::move(*sheet));
    }
    return sheets;
}

// Compares the header with the schema cell by cell and then looks for rows that reach past it. The
// sheet must have at least one row.
bool TablePacker::CheckSheet(const XlsxSheet& sheet, std::string& error) {
    const std::string file = sheet.name + SheetExtension;
    const std::vector<std::string>* expected = SheetSchema::Header(sheet.name);
    if (!expected) {
        error = file + ": not a sheet the game reads";
        return false;
    }
    const auto where = [&](std::size_t row, std::size_t column) {
        return file + " line " + std::to_string(row + 1) + " cell " + std::to_string(column + 1) + ": ";
    };
    const std::vector<std::string>& header = sheet.rows.front();
    const std::size_t headerWidth = UsedWidth(header);
    // Runs to the wider of the two headers so that both differences are found. With 3 expected
    // columns, a header of 4 fails at c = 3 as an unknown column, and a header of 2 fails at c = 2
    // as a missing one.
    for (std::size_t c = 0; c < std::max(headerWidth, expected->size()); ++c) {
        if (c >= expected->size()) {
            error = where(0, c) + "the header " + Quoted(header[c]) + " is no column the game reads";
            return false;
        }
        // An empty cell between filled ones counts as a missing column too, and is reported before
        // the names are compared.
        if (c >= headerWidth || header[c].empty()) {
            error = where(0, c) + "the header lacks the column " + Quoted((*expected)[c]);
            return false;
        }
        if (header[c] != (*expected)[c]) {
            error =
                where(0, c) + "the header " + Quoted(header[c]) + " where the game expects " + Quoted((*expected)[c]);
            return false;
        }
    }
    // Rows may be shorter than the header or blank. With 4 expected columns, a row whose last
    // filled cell is the fifth has width 5, and the message points to cell 5.
    for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
        const std::size_t width = UsedWidth(sheet.rows[r]);
        if (width <= expected->size()) continue;
        error = where(r, width - 1) + "a cell past the last column " + Quoted(expected->back()) + " (the row has " +
                std::to_string(width) + " cells, the header " + std::to_string(expected->size()) + ")";
        return false;
    }
    return true;
}

// Renders each sheet to text under the key ExcelReader derives from its name. The map is ordered
// by key, not by the order of the sheets.
std::map<std::string, std::string> TablePacker::SheetTexts(const std::vector<XlsxSheet>& sheets) {
    std::map<std::string, std::string> texts;
    for (const XlsxSheet& sheet : sheets)
        texts[ExcelReader::SheetKey(ExcelReader::Xl1, sheet.name)] = ExcelReader::SheetText(sheet);
    return texts;
}

bool TablePacker::WriteWorkbook(const std::vector<XlsxSheet>& sheets, const std::string& path, std::string& error) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) {
        error = "cannot create " + path;
        return false;
    }
    for (const XlsxSheet& sheet : sheets) {
        // libxlsxwriter returns null for a name it cannot use, such as one over 31 characters, one
        // with a character like "/" or "?", or one already taken in this workbook.
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        if (!worksheet) {
            error = "\"" + sheet.name + "\" cannot be a sheet name";
            // Closing is also what frees the workbook, so the failure paths after its creation
            // call it too. It can leave a file at path, which Pack removes.
            workbook_close(workbook);
            return false;
        }
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                if (WriteCell(worksheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), sheet.rows[r][c]))
                    continue;
                error = sheet.name + " line " + std::to_string(r + 1) + " cell " + std::to_string(c + 1) +
                        " cannot be written to a workbook";
                workbook_close(workbook);
                return false;
            }
        }
    }
    // Closing assembles and writes the file, so a full disk or a path that cannot be written shows
    // up here and not in the cell calls.
    if (const lxw_error result = workbook_close(workbook); result != LXW_NO_ERROR) {
        error = "cannot write " + path + ": " + lxw_strerror(result);
        return false;
    }
    return true;
}

// Checks that the text falls into rows of an index and four texts, ended by "End", with no index
// used twice. The text itself is not changed.
bool TablePacker::CheckLanguage(std::string_view text, std::string& error) {
    const std::vector<std::string_view> rows = Split(text, LanguageRowEnd);
    // One part means the marker was not found; two is the least, the header and whatever follows
    // its "End".
    if (rows.size() < 2) {
        error = "language: no row ends with \"End\"";
        return false;
    }
    std::set<int> indexes;
    // Row 0 is the header; what follows the last "End" is no row.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string_view> cells = Split(rows[r], "\t");
        const bool last = r + 1 == rows.size();
        // Only the last piece may be blank, as the line break after the final "End" is. A blank
        // piece between two markers goes on and fails the cell count below.
        if (last && IsBlank(rows[r])) break;
        const std::string where = "language row " + std::to_string(r) + ": ";
        const std::optional<int> index = Invariant::ParseInt(cells[0]);
        // A text with the marker's letters shows up here: a row with the index 3 and the first
        // text "The End" is cut after "The ", which leaves 2 cells instead of 5. That is why the
        // message asks about it.
        if (cells[0].empty() || !index || cells.size() < 5) {
            error = where + "not an index and four texts; does a text hold the letters \"End\"?";
            return false;
        }
        for (std::size_t c = 1; c < 5; ++c) {
            if (IsBlank(cells[c])) {
                error = where + "an empty text (the English one stands in for a missing translation)";
                return false;
            }
        }
        // insert reports false when the number is already in the set. Indexes need not be in order
        // or without gaps.
        if (!indexes.insert(*index).second) {
            error = where + "the index " + std::to_string(*index) + " is used twice";
            return false;
        }
    }
    return true;
}

// The outputs are written one after another, not as a unit: when a later step fails, the files of
// the earlier steps stay in outFolder.
bool TablePacker::Pack(const std::string& contentFolder, const std::string& settingsPath, const std::string& address,
                       const std::string& outFolder, std::string& error) {
    std::error_code failure;
    // A folder that already exists is not an error.
    fs::create_directories(outFolder, failure);
    if (failure) {
        error = "cannot create " + outFolder + ": " + failure.message();
        return false;
    }
    const std::optional<std::vector<XlsxSheet>> sheets = ReadSheets(contentFolder + "/sheets", error);
    if (!sheets) return false;
    if (sheets->empty()) {
        error = contentFolder + "/sheets holds no sheet";
        return false;
    }

    // An empty result is treated as a failed encryption and is not written.
    const std::vector<std::uint8_t> store = ExcelReader::EncryptStore(SheetTexts(*sheets), address);
    if (store.empty() || !AtomicFile::Write(outFolder + "/dt_crbin", std::span<const std::uint8_t>(store))) {
        error = "cannot write " + outFolder + "/dt_crbin";
        return false;
    }

    // The writer fills its file as it goes, so a failed run must not leave a half workbook under the real name.
    const std::string workbook = outFolder + "/tables.xlsx";
    // The temporary file sits next to its target, so the rename stays within one folder and need
    // not copy data across file systems.
    const std::string partial = workbook + ".part";
    if (!WriteWorkbook(*sheets, partial, error)) {
        // The outcome of the removal goes into failure and is not looked at, so error keeps the
        // reason from WriteWorkbook.
        fs::remove(partial, failure);
        return false;
    }
    fs::rename(partial, workbook, failure);
    if (failure) {
        error = "cannot write " + workbook + ": " + failure.message();
        return false;
    }

    const std::optional<std::string> language = AtomicFile::ReadAll(contentFolder + "/language");
    if (!language) {
        error = "cannot read " + contentFolder + "/language";
        return false;
    }
    // Checked before the write, so a language text that is refused does not replace one from an
    // earlier run.
    if (!CheckLanguage(*language, error)) return false;
    if (!AtomicFile::Write(outFolder + "/language", *language)) {
        error = "cannot write " + outFolder + "/language";
        return false;
    }
    return CopyFile(settingsPath, outFolder + "/settings.json", error);
}
