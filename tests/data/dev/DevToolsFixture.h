/*
 * Sets up the shared ground for the developer tool tests: a signed-in user, a recording backend,
 * captured log lines and helpers for keys and files. SetUp builds on ManagerFixture, resets the
 * tools' static state and only then installs the user, backend and log handler; TearDown undoes
 * this before the base is torn down. Tests steer the backend's answer through failing and reply
 * and read what was sent from uploads.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/DataBackend.h"
#include "data/ENV.h"
#include "data/ExcelReader.h"
#include "data/MonsterStatInfo.h"
#include "data/ServerSetting.h"
#include "data/dev/DevTools.h"
#include "data/dev/FileSave.h"
#include "data/dev/GameCheat.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"
#include "shop/IAPFunctions.h"
#include "social/ConfigPop.h"
#include "tests/battle/ManagerFixture.h"
#include "tests/engine/io/ScopedEnv.h"
#include "ui/Menu_Hamberg.h"

// Keeps what the developer panel uploads, and answers with reply (or fails with it when failing is set).
class RecordingBackend final : public DataBackend {
public:
    struct Upload {
        std::string collectName, data;
    };
    std::vector<Upload> uploads;
    bool failing = false;
    std::string reply = "{}";

    void LoadUserData(const std::string&, Callback, Callback fail) override { fail("offline"); }
    void SaveUserData(const std::string& collectName, const std::string& data, Callback ok, Callback fail) override {
        // Recorded before the answer, so a refused upload is listed as well. The callback then
        // runs inside this call, with no frame in between.
        uploads.push_back({collectName, data});
        if (failing) {
            if (fail) fail(reply);
        } else if (ok) {
            ok(reply);
        }
    }
    // Neither callback is run here, so code that waits for an answer to a level or an error report
    // gets none.
    void SetUserLevel(Callback, Callback) override {}
    void SaveErrorReport(const std::string&, Callback, Callback) override {}
    std::string UserNickname() const override { return ""; }
};

// The game scene's UI and manager (with a recording stage loop) over a temporary data folder, no settings file,
// user "user-a" signed in, and a backend that records uploads. The log's plain lines are kept in logs.
class DevToolsFixture : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // Static state outlives a test, so it is reset both here and in TearDown. It has to come
        // before the lines below, which set up this test's own state.
        ResetDevState();
        QuorServer::userUUID = "user-a";
        DataBackend::Install(&uploads);
        logHandler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type != LogType::Error) logs.push_back(message);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        Debug::RemoveHandler(logHandler);
        DevTools::Uninstall();
        ResetDevState();
        QuorServer::userUUID.clear();
        ManagerFixture::TearDown();
    }

    static void ResetDevState() {
        GameCheat::ResetForTests();
        FileSave::ResetForTests();
        ServerSetting::ResetForTests();
        ExcelReader::ResetForTests();
        Settings::ResetForTests();
        ENV::ResetForTests();
        MonsterStatInfo::ResetForTests();
        IAPFunctions::ResetForTests();
        ConfigPop::ResetForTests();
        Menu_Hamberg::ResetStatics();
        ServerManager::ResetForTests();
    }

    // The build's access key and the server settings' "cheatKey" (nullopt: the sheet has no such row).
    static void SetKeys(const std::string& buildKey, const std::optional<std::string>& setting) {
        Settings::Set("env.cheatKey", buildKey);
        // Reset after the new value is set, so that a key read earlier from the settings is not
        // kept.
        ENV::ResetForTests();
        // A row is a name, a tab, a value and then a tab with a vertical tab as its end. The
        // shopLock row keeps the sheet from being empty when there is no cheatKey.
        std::string sheet = "Name\tValue\t\vshopLock\tno\t\v";
        if (setting) sheet += "cheatKey\t" + *setting + "\t\v";
        ExcelReader::SetData({{ServerSetting::ServerSettingSheet, sheet}});
        // Dropping the loaded settings makes the next lookup read the new sheet.
        ServerSetting::ResetForTests();
    }
    static void BecomeTester() { SetKeys("qwerty", "qwerty"); }

    static std::string PathOf(const std::string& name) { return DataPath::Get() + "/" + name; }
    // nullopt means the file could not be opened, while an empty file gives an empty string.
    static std::optional<std::string> ReadFile(const std::string& name) {
        std::ifstream in(PathOf(name), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk when the
        // function returns.
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    RecordingBackend uploads;
    std::vector<std::string> logs;
    // Built with the fixture, so it is in place before SetUp runs and lasts until after TearDown.
    ScopedEnv noSettingsFile{"PUPPY_SETTINGS", "/nonexistent/settings.json"};

private:
    int logHandler = 0;
};
