/*
 * Sets up and clears the state that the translation tests share, much of it static and so able to
 * leak from one test into the next. SetUp catches log messages, resets the statics and then points
 * the data path at a new folder; TearDown resets again before it lets go of folder and handler. A
 * derived fixture must call this SetUp before it creates objects, because the reset would remove
 * them. The text helpers write rows in the two forms that the loader reads, sheet and built-in.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/LoadingManager.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/platform/SystemLanguage.h"

// A clean world with an empty sheet store, a table store that never woke (so the built-in text is what the test
// gives), the player's preferences in a fresh folder and every log message kept.
class TranslationFixture : public testing::Test {
protected:
    static constexpr const char* Translate = "XL1_003.Translate";

    void SetUp() override {
        Debug::SetConsole(false);
        handler = Debug::AddHandler(
            [this](const std::string& text, const std::string&, LogType type) { logs.emplace_back(type, text); });
        ResetAll();
        // The process id and the test's name keep test programs that run side by side out of each
        // other's folders.
        folder =
            std::filesystem::temp_directory_path() / ("puppy-translate-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so an older run may have left a folder of this name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
    }

    void TearDown() override {
        ResetAll();
        DataPath::ResetForTests();
        // The handler captures this fixture, so it must be gone before the fixture is.
        Debug::RemoveHandler(handler);
        Debug::ResetForTests();
        std::error_code error;
        // With an error code the call does not throw, so a folder that cannot be deleted does not
        // fail the test.
        std::filesystem::remove_all(folder, error);
    }

    static void ResetAll() {
        // The objects go first, while the singletons that their components may use still stand.
        Engine::Reset();
        ExcelReader::ResetForTests();
        MainThreadQueue::Instance().Clear();
        ExcelLoadForService::ResetForTests();
        ServerManager::ResetForTests();
        LanguageManager::ResetForTests();
        DBManager::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        SystemLanguage::ResetForTests();
        Resources::ResetForTests();
    }

    // A translation row as the sheets write it: cells end with TAB.
    static std::string Row(const std::vector<std::string>& cells) {
        std::string row;
        for (const std::string& cell : cells) row += cell + "\t";
        return row;
    }
    static std::string SheetText(const std::vector<std::string>& rows) {
        std::string text;
        // The end mark follows the last row too, so it closes rows rather than separating them.
        for (const std::string& row : rows) text += row + ExcelReader::RowEnd;
        return text;
    }
    // The built-in text's form: the header, then every row after an "End".
    static std::string BuiltInText(const std::vector<std::string>& rows) {
        std::string text = Row({"Index", "English", "Korean", "TraditionalChinese", "Indonesian"}) + "\n";
        // A row of \"1\" and \"Hello\" becomes \"End1\", TAB, \"Hello\", TAB and a line break.
        for (const std::string& row : rows) text += "End" + row + "\n";
        return text + "End\n";
    }

    static void SetLanguage(int language) { PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, language); }

    bool Logged(LogType type, const std::string& part) const {
        // Searches everything caught since SetUp; the kind must match exactly, the text only in
        // part.
        for (const auto& [kind, text] : logs)
            if (kind == type && text.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    std::vector<std::pair<LogType, std::string>> logs;
    int handler = 0;
};
