/*
 * Gives the local save tests a folder of their own and points the data path, the user id and the
 * log at the test. SetUp and TearDown mirror each other, because these settings are shared by the
 * whole process. Saves may still be pending when SaveLocal returns, so the helpers that look at
 * the folder flush the writer first.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/CurrentUserId.h"
#include "data/Data.h"
#include "data/LocalSave.h"
#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/LocalSaveWriter.h"
#include "tests/data/DataFixture.h"

// The local files in a fresh data folder, the signed-in user "user-A", saving allowed, and every warning and
// error kept.
class LocalSaveFixture : public DataFixture {
protected:
    static inline const std::string UserA = "user-A";

    void SetUp() override {
        DataFixture::SetUp();
        Debug::SetConsole(false);
        // Process id and test name keep tests running side by side apart. The path is also the
        // save key, so each test encrypts with its own.
        folder =
            std::filesystem::temp_directory_path() / ("puppy-save-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run with the same process id may have left files behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        CurrentUserId::SetSource([] { return std::optional<std::string>(UserA); });
        Data::allowSave = true;
        // The handler captures this fixture, so TearDown must remove it before the object is gone.
        handler = Debug::AddHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning || type == LogType::Error) logged.emplace_back(type, text);
        });
    }

    void TearDown() override {
        Debug::RemoveHandler(handler);
        Debug::SetConsole(true);
        CurrentUserId::SetSource({});
        DataPath::ResetForTests();
        std::error_code error;
        // The error_code form does not throw, so a failed removal cannot stop the rest of the
        // teardown.
        std::filesystem::remove_all(folder, error);
        DataFixture::TearDown();
    }

    // Joins without a separator: fileName has to bring its own leading slash, as in "/" + name.
    std::string PathOf(std::string_view fileName) const { return folder.string() + std::string(fileName); }

    // The file as it stands once the pending save has landed.
    std::optional<std::string> FileText(std::string_view fileName) const {
        LocalSaveWriter::Flush();
        return AtomicFile::ReadAll(PathOf(fileName));
    }

    // The names in the folder that start with prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        LocalSaveWriter::Flush();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    std::filesystem::path folder;
    std::vector<std::pair<LogType, std::string>> logged;
    int handler = 0;
};
