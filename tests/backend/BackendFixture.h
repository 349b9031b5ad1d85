#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"
#include "engine/time/DateTime.h"
#include "tests/support/StepUntil.h"

// Whatever one callback was given, kept for the test to look at.
struct Outcome {
    std::vector<std::string> successes;
    std::vector<std::string> failures;

    QuorServer::Callback Success() {
        return [this](const std::string& text) { successes.push_back(text); };
    }
    QuorServer::Callback Fail() {
        return [this](const std::string& text) { failures.push_back(text); };
    }
    QuorServer::Action SuccessAction() {
        return [this] { successes.push_back(""); };
    }
    QuorServer::Action FailAction() {
        return [this] { failures.push_back(""); };
    }
    bool Done() const { return !successes.empty() || !failures.empty(); }
};

// A clean engine with the backend client and the server manager on the loading scene; the player's files go to
// a fresh folder. Every static the client keeps starts fresh and is undone afterwards. Derived fixtures set the
// backend addresses.
class BackendFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void SetUp() override {
        Debug::SetConsole(false);
        logHandler = Debug::AddHandler([this](const std::string& text, const std::string&, LogType type) {
            logs.push_back({type, text});
        });
        Engine::Reset();
        ResetStatics();
        // A parameterised test's name holds a slash, which would make a nested folder.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() / ("puppy-backend-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        GameObject& loading = GameObject::Create("ServerManager");
        manager = &loading.AddComponent<ServerManager>();
        // The backend tests drive the calls themselves, even in a scene named like the loading scene.
        manager->runsStartRoutine = false;
        server = &loading.AddComponent<QuorServer>();
    }

    void TearDown() override {
        Engine::Reset();
        ResetStatics();
        DataPath::ResetForTests();
        Debug::RemoveHandler(logHandler);
        Debug::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    static void ResetStatics() {
        Settings::ResetForTests();
        ENV::ResetForTests();
        QuorServer::ResetForTests();
        QuorSettings::ResetForTests();
        ServerManager::ResetForTests();
        Data::Reset();
        SystemClock::Reset();
    }

    // At least ten seconds of real time: a loaded machine can keep the local backend's reply that long.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        return ::StepUntil(done, maxFrames, FrameSeconds);
    }
    // Long enough for a stray request or reply to show.
    static void StepAWhile(int frames = 30) {
        StepUntil([] { return false; }, frames);
    }

    static bool InFlight(const std::string& path) {
        const auto& list = QuorServer::processingList;
        return std::find(list.begin(), list.end(), path) != list.end();
    }

    std::string TokenPath() const { return (folder / "quor.token").string(); }

    bool Logged(LogType type, const std::string& part) const {
        for (const auto& [kind, text] : logs)
            if (kind == type && text.find(part) != std::string::npos) return true;
        return false;
    }

    ServerManager* manager = nullptr;
    QuorServer* server = nullptr;
    std::filesystem::path folder;
    std::vector<std::pair<LogType, std::string>> logs;
    int logHandler = 0;
};
