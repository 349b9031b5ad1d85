/*
 * Gives the sheet tests a known start: global state reset, an own data folder, and log messages
 * collected in logs. A test describes its workbook with FixtureSheet and FixtureCell, writes it
 * with WriteWorkbook, or with WriteBytes when it needs a damaged file, and passes it to
 * ConvertAndWait. What the converter left can then be read from the ExcelReader statics and
 * through Logged. The state is shared by the whole process, so TearDown resets it for the next
 * test.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/ExcelReader.h"
#include "data/SheetProgress.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"

// A cell of a fixture workbook, written with the type a spreadsheet would give it.
struct FixtureCell {
    enum class Kind { Empty, Text, Number, Boolean } kind = Kind::Empty;
    std::string text;
    double number = 0;

    FixtureCell() = default;
    // This constructor and the next one are implicit so that rows can be written as plain lists
    // such as {"Index", 1.0}. The pointer must not be null.
    FixtureCell(const char* value) : kind(Kind::Text), text(value) {}
    FixtureCell(double value) : kind(Kind::Number), number(value) {}
    // A plain bool would convert to double and become a number cell, so booleans need this
    // function. The value is kept in number as 1 or 0.
    static FixtureCell Boolean(bool value) {
        FixtureCell cell;
        cell.kind = Kind::Boolean;
        cell.number = value;
        return cell;
    }
};

struct FixtureSheet {
    std::string name;
    std::vector<std::vector<FixtureCell>> rows;
    // Rows past the cells that the writer still records (a formatted empty row), as spreadsheets leave them.
    int emptyRowsAfter = 0;
};

// An empty sheet store, a fresh data folder and every log message kept. The store is emptied again afterwards,
// after any conversion still running has finished.
class SheetStoreFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        MainThreadQueue::Instance().Clear();
        // The test thread takes the part of the main thread, and ConvertAndWait drains the queue
        // on it.
        MainThreadQueue::Instance().SetMainThread(std::this_thread::get_id());
        // The handler holds a pointer to this fixture, so TearDown has to remove it before the
        // object is destroyed.
        logHandler =
            Debug::AddHandler([this](const std::string& text, const std::string&, LogType) { logs.push_back(text); });
        ExcelReader::ResetForTests();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders. A folder left by an earlier process with the same id is removed first.
        folder =
            std::filesystem::temp_directory_path() / ("puppy-sheets-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
    }

    void TearDown() override {
        // This comes first because a conversion that is still running uses the queue, the data
        // folder and the log that are reset below.
        ExcelReader::ResetForTests();
        Engine::Reset();
        MainThreadQueue::Instance().Clear();
        DataPath::ResetForTests();
        Settings::ResetForTests();
        Debug::RemoveHandler(logHandler);
        Debug::ResetForTests();
        std::error_code error;
        // With an error code remove_all does not throw for a file it cannot delete, so cleaning up
        // cannot fail the test.
        std::filesystem::remove_all(folder, error);
    }

    std::string File(const std::string& name) const { return (folder / name).string(); }

    // Writes the sheets with a real spreadsheet writer.
    static void WriteWorkbook(const std::string& path, const std::vector<FixtureSheet>& sheets) {
        lxw_workbook* workbook = workbook_new(path.c_str());
        ASSERT_NE(workbook, nullptr);
        lxw_format* shaded = workbook_add_format(workbook);
        format_set_bg_color(shaded, LXW_COLOR_YELLOW);
        for (const FixtureSheet& sheet : sheets) {
            lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
            // The writer returns null for a name it refuses, such as a duplicate or one longer
            // than 31 characters.
            ASSERT_NE(worksheet, nullptr) << sheet.name;
            for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
                for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                    // An Empty cell matches none of the kinds below and is not written, which
                    // leaves a gap in the row.
                    const FixtureCell& cell = sheet.rows[r][c];
                    const auto row = static_cast<lxw_row_t>(r);
                    const auto column = static_cast<lxw_col_t>(c);
                    if (cell.kind == FixtureCell::Kind::Text)
                        worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
                    if (cell.kind == FixtureCell::Kind::Number)
                        worksheet_write_number(worksheet, row, column, cell.number, nullptr);
                    if (cell.kind == FixtureCell::Kind::Boolean)
                        worksheet_write_boolean(worksheet, row, column, cell.number != 0, nullptr);
                }
            }
            // With three rows of cells and emptyRowsAfter = 2, the rows at index 3 and 4 get a
            // height and a fill but no cells.
            for (int extra = 0; extra < sheet.emptyRowsAfter; ++extra)
                worksheet_set_row(worksheet, static_cast<lxw_row_t>(sheet.rows.size() + extra), 30, shaded);
        }
        // The file is written only by this call, which also frees the workbook with its sheets and
        // formats.
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Converts the file as a download would and waits for the worker; its messages and actions then run.
    static void ConvertAndWait(const std::string& path, bool forservie = false, std::function<void()> failed = {}) {
        ExcelReader::MakeTSV(path, ExcelReader::Xl1, forservie, std::move(failed));
        // The wait must come before Drain. Otherwise the worker could still queue an action after
        // the queue was emptied, and the test would miss it.
        ExcelReader::WaitForConversions();
        MainThreadQueue::Instance().Drain();
    }

    bool Logged(const std::string& text) const {
        for (const std::string& message : logs)
            if (message.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    std::vector<std::string> logs;
    int logHandler = 0;
};
