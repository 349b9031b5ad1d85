/*
 * Gives data tests a repeatable world: a fixed clock, reset records and recorders that stand in
 * for the item log and the starting missions. Each recorder installs itself when built and
 * uninstalls when destroyed, so calls made in between land in its vectors for the test to compare.
 * DataFixture holds the recorders as members, which means they are in place before SetUp and still
 * there when TearDown resets the records.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemLogSink.h"
#include "data/StartMissionProgress.h"
#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"

// Keeps every item-use report while it lives.
class RecordingItemLog : public ItemLogSink {
public:
    struct Log {
        ItemInfoType type;
        int64_t count;
        // The default lets an expected entry leave the route out.
        ItemRoute route = ItemRoute::None;
        bool operator==(const Log&) const = default;
    };

    RecordingItemLog() { ItemLogSink::Install(this); }
    // Installs nothing in place of an earlier sink, so two of these should not overlap.
    ~RecordingItemLog() override { ItemLogSink::Install(nullptr); }

    void UseItemLog(ItemInfoType type, int64_t count, ItemRoute route, const std::optional<std::string>& itemindex,
                    Callback ok, Callback fail) override {
        // The three vectors grow together: entry i of each describes the same call. The callbacks
        // are noted but not run, so code waiting for one does not continue.
        taken.push_back({type, count, route});
        withIndex.push_back(itemindex.has_value());
        withCallbacks.push_back(ok || fail);
    }

    std::vector<Log> taken;
    std::vector<bool> withIndex;
    std::vector<bool> withCallbacks;
};

inline void PrintTo(const RecordingItemLog::Log& log, std::ostream* out) {
    *out << "{" << ItemInfoTypeName(log.type) << ", " << log.count << ", " << ItemRouteName(log.route) << "}";
}

// Keeps every starting-mission progress while it lives.
class RecordingMissions : public StartMissionProgress {
public:
    struct Progress {
        int kind;
        int64_t value;
        bool operator==(const Progress&) const = default;
    };

    RecordingMissions() { StartMissionProgress::Install(this); }
    ~RecordingMissions() override { StartMissionProgress::Install(nullptr); }

    void AddMissionProgress(int kind, int64_t value) override { added.push_back({kind, value}); }

    std::vector<Progress> added;
};

inline void PrintTo(const RecordingMissions::Progress& progress, std::ostream* out) {
    *out << "{" << progress.kind << ", " << progress.value << "}";
}

// Keeps the text of every error logged while it lives.
class LoggedErrors {
public:
    LoggedErrors() {
        // Keeps LogType::Error alone; warnings and exceptions pass by. The callback holds this, so
        // the object must stay where it was built.
        handler = Debug::AddHandler([this](const std::string& condition, const std::string&, LogType type) {
            if (type == LogType::Error) texts.push_back(condition);
        });
    }
    ~LoggedErrors() { Debug::RemoveHandler(handler); }

    std::vector<std::string> texts;

private:
    int handler = 0;
};

// A new player's live records under a fixed clock (UTC), an empty table store, and recorders for the item log
// and the starting missions; all undone afterwards.
class DataFixture : public ::testing::Test {
protected:
    static inline const DateTime FixedNow = DateTime(2024, 5, 1, 9, 30, 0);

    void SetUp() override {
        // The zone and clock come before the reset, so a time read during it is the fixed one. A
        // failed assertion here skips the test body.
        ASSERT_TRUE(SystemClock::SetTimeZone("UTC0"));
        SystemClock::SetFixedUtc(FixedNow);
        Data::Reset();
    }

    void TearDown() override {
        // Resets the records while the clock is still fixed.
        Data::Reset();
        SystemClock::Reset();
    }

    static std::string Golden(const std::string& name) {
        // Binary mode keeps line endings as stored, so the text can be compared byte for byte.
        std::ifstream file(std::string(DATA_GOLDEN_DIR) + "/" + name, std::ios::binary);
        // A missing file fails the test but does not stop it; the result is then an empty string.
        EXPECT_TRUE(file) << "missing golden file " << name;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    DBManager store;
    RecordingItemLog itemLog;
    RecordingMissions missions;
};
