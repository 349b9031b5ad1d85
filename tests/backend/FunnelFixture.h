#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/QuorFunnel.h"
#include "backend/QuorPlayTimer.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/PushTokenService.h"
#include "tests/backend/BackendFixture.h"

// The funnel with the analytics stand-in writing to the test's folder; no backend runs.
class FunnelFixture : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        ResetFunnel();
    }

    void TearDown() override {
        ResetFunnel();
        BackendFixture::TearDown();
    }

    static void ResetFunnel() {
        PlayerPrefs::ResetInstanceForTests();
        AnalyticsService::ResetForTests();
        PushTokenService::ResetForTests();
        QuorFunnel::ResetForTests();
    }

    // The funnel object as the loading scene makes it.
    QuorFunnel& StartFunnel() { return GameObject::Create("QuorFunnel").AddComponent<QuorFunnel>(); }

    // A later launch: the preferences are read again from their file, the statics start fresh.
    void Relaunch() {
        PlayerPrefs::Instance().Save();
        Engine::Reset();
        ResetFunnel();
    }

    // The events the analytics stand-in recorded, oldest first.
    static std::vector<nlohmann::ordered_json> Events() {
        std::vector<nlohmann::ordered_json> events;
        std::ifstream file(AnalyticsService::FilePath());
        for (std::string line; std::getline(file, line);) events.push_back(nlohmann::ordered_json::parse(line));
        return events;
    }

    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Events()) names.push_back(event["event"].get<std::string>());
        return names;
    }
};
