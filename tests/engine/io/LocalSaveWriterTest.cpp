#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/LocalSaveWriter.h"
#include "tests/engine/io/HeldDisk.h"
#include "tests/engine/io/TempFolder.h"

namespace {
using namespace std::chrono_literals;
constexpr const char* Key = "save-key";

class LocalSaveWriterTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetConsole(false);
        handler = Debug::AddHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
        LocalSaveWriter::SetClockForTests([this] { return now; });
        LocalSaveWriter::SetFileWriterForTests(
            [this](const std::string& path, std::string_view bytes) { return disk.Write(path, bytes); });
    }
    void TearDown() override {
        disk.Release();
        Engine::Reset();
        LocalSaveWriter::SetClockForTests({});
        LocalSaveWriter::SetFileWriterForTests({});
        LocalSaveWriter::SetLandedObserver({});
        Debug::RemoveHandler(handler);
        Debug::ResetForTests();
    }

    // The files of the current state, public first; each time it runs counts as one write's serialization.
    LocalSaveWriter::Source Source() {
        return [this] {
            ++serialized;
            const std::string text = std::to_string(state);
            return LocalSaveWriter::Write{{{folder.File("pbdata"), text}, {folder.File("prdata"), text}}, Key};
        };
    }
    // A change of state and its save.
    void Change(LocalSaveWriter::Done done = {}) {
        ++state;
        LocalSaveWriter::Save(Source(), std::move(done));
    }
    // The state a file on disk holds, or -1.
    int OnDisk(const std::string& name) const {
        const auto cipher = AtomicFile::ReadAll(folder.File(name));
        const auto text = cipher ? Crypt::Decrypt(*cipher, Key) : std::nullopt;
        return text ? std::stoi(*text) : -1;
    }
    // The writer posts to the main thread once it has handed back its write.
    static void WaitForLanding() {
        while (MainThreadQueue::Instance().Pending() == 0) std::this_thread::yield();
    }
    static void Frame() { Engine::Step(1.0 / 60.0); }

    TempFolder folder{"puppy-save-writer"};
    HeldDisk disk;
    LocalSaveWriter::Clock::time_point now{};
    int state = 0;
    int serialized = 0;
    std::vector<std::string> warnings;
    int handler = 0;
};

// Ten saves in one frame are one write of the newest state; each done runs after it, in call order, with the
// bytes already on disk; the frame loop is told that a done waits on the write in flight.
TEST_F(LocalSaveWriterTest, TenSavesFoldIntoOneWriteAndTheirDonesRunAfterIt) {
    std::vector<int> dones;
    for (int call = 0; call < 10; ++call) {
        Change([this, &dones, call] {
            EXPECT_EQ(OnDisk("pbdata"), 10);
            EXPECT_EQ(OnDisk("prdata"), 10);
            dones.push_back(call);
        });
    }
    EXPECT_EQ(serialized, 0) << "a save costs its frame no serialization";
    disk.Hold();
    Frame();
    disk.WaitForHeldWrite();
    EXPECT_EQ(serialized, 1);
    EXPECT_TRUE(LocalSaveWriter::HasAwaitedWrite());
    Frame();
    EXPECT_TRUE(dones.empty()) << "no done while the write is held";
    EXPECT_EQ(OnDisk("pbdata"), -1);

    disk.Release();
    WaitForLanding();
    Frame();
    EXPECT_EQ(dones, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(serialized, 1);
    EXPECT_FALSE(LocalSaveWriter::HasAwaitedWrite());
    EXPECT_TRUE(LocalSaveWriter::Idle());
}

// Saves every frame start a write at most once per 250 ms of the writer's clock, so the disk is never more than
// a gap behind; a write without a done waiting is not awaited.
TEST_F(LocalSaveWriterTest, SavesEveryFrameWriteOncePerGap) {
    const auto frame = std::chrono::microseconds(16667);
    std::vector<int> writtenStates;
    for (int k = 0; k <= 60; ++k, now += frame) {
        Change();
        const int before = serialized;
        Frame();
        if (serialized == before) continue;
        writtenStates.push_back(state);
        EXPECT_FALSE(LocalSaveWriter::HasAwaitedWrite());
        WaitForLanding();
        Frame();
    }
    EXPECT_EQ(writtenStates, (std::vector<int>{1, 16, 31, 46, 61}));
    EXPECT_EQ(OnDisk("pbdata"), 61);
}

// Saves made while a write is in flight fold into the next one, newest state: the disk goes 1 then 3, never back
// to 2. A write a done waits on starts as soon as the one in flight lands, inside the gap.
TEST_F(LocalSaveWriterTest, SavesDuringAWriteFoldIntoTheNextAndAnAwaitedOneStartsAtOnce) {
    disk.Hold();
    Change();
    Frame();
    disk.WaitForHeldWrite();
    EXPECT_FALSE(LocalSaveWriter::HasAwaitedWrite());
    Change();
    bool done = false;
    Change([&] { done = true; });
    EXPECT_TRUE(LocalSaveWriter::HasAwaitedWrite()) << "its write waits behind the one in flight";

    disk.Release();
    WaitForLanding();
    EXPECT_EQ(OnDisk("pbdata"), 1);
    disk.Hold();
    Frame();
    disk.WaitForHeldWrite();
    EXPECT_EQ(serialized, 2) << "started with no time passed";
    EXPECT_FALSE(done);
    disk.Release();
    WaitForLanding();
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(OnDisk("pbdata"), 3);
    EXPECT_EQ(serialized, 2);
}

// A failed write keeps its state and its done: logged once, retried after a second (not before), and with the
// newest state; the private file is not written after the public one failed; done runs once a retry landed.
TEST_F(LocalSaveWriterTest, AFailedWriteIsRetriedWithItsStateAndDoneRunsAfterIt) {
    bool done = false;
    disk.FailNext(2);
    Change([&] { done = true; });
    Frame();
    WaitForLanding();
    Frame();
    EXPECT_FALSE(done);
    EXPECT_EQ(OnDisk("prdata"), -1) << "nothing after the failed public file";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("pbdata"), std::string::npos) << warnings[0];

    now += 999ms;
    Frame();
    EXPECT_EQ(serialized, 1) << "no retry before the timer";
    now += 1ms;
    Frame();
    EXPECT_EQ(serialized, 2);
    WaitForLanding();
    Frame();
    EXPECT_FALSE(done);
    EXPECT_EQ(warnings.size(), 1u) << "the same failure is logged once";

    state = 7;
    now += 1s;
    Frame();
    WaitForLanding();
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(OnDisk("pbdata"), 7);
    EXPECT_EQ(OnDisk("prdata"), 7);
}

// The landed observer hears of each write once its bytes are on disk, before the write's dones, and never of a
// failed one.
TEST_F(LocalSaveWriterTest, TheLandedObserverHearsOfEachWriteOnDiskButNotOfAFailedOne) {
    std::vector<std::string> heard;
    LocalSaveWriter::SetLandedObserver([&] { heard.push_back("landed " + std::to_string(OnDisk("prdata"))); });
    disk.FailNext(1);
    Change([&] { heard.push_back("done"); });
    Frame();
    WaitForLanding();
    Frame();
    EXPECT_TRUE(heard.empty()) << heard.front();

    now += 1s;
    Frame();
    WaitForLanding();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"landed 1", "done"}));
}

// After a failure the next save retries as well, within the usual gap rather than the retry timer.
TEST_F(LocalSaveWriterTest, TheNextSaveRetriesAFailedWrite) {
    disk.FailNext(1);
    Change();
    Frame();
    WaitForLanding();
    Frame();
    now += 250ms;
    Change();
    Frame();
    WaitForLanding();
    Frame();
    EXPECT_EQ(OnDisk("pbdata"), 2);
}

// A pause, a quit, a scene change and a flush return only once the pending state is on disk, whatever the gap.
TEST_F(LocalSaveWriterTest, PauseQuitAndSceneChangeWaitForTheSave) {
    const std::vector<std::pair<const char*, std::function<void()>>> moments = {
        {"pause", [] { Application::RaisePause(true); }},
        {"quit", [] { Application::RaiseQuit(); }},
        {"scene change",
         [] {
             SceneManager::Register("Next", {});
             SceneManager::LoadScene("Next");
         }},
        {"flush", [] { EXPECT_TRUE(LocalSaveWriter::Flush()); }},
    };
    Change();
    Frame();
    WaitForLanding();
    Frame();
    for (const auto& [name, moment] : moments) {
        SCOPED_TRACE(name);
        Change();
        bool done = false;
        Change([&] { done = true; });
        moment();
        EXPECT_TRUE(done);
        EXPECT_EQ(OnDisk("pbdata"), state);
        EXPECT_TRUE(LocalSaveWriter::Idle());
    }
}

// A flush whose write fails says so and keeps the state for the retry.
TEST_F(LocalSaveWriterTest, AFailedFlushKeepsTheState) {
    disk.FailNext(1);
    bool done = false;
    Change([&] { done = true; });
    EXPECT_FALSE(LocalSaveWriter::Flush());
    EXPECT_FALSE(done);
    EXPECT_FALSE(LocalSaveWriter::Idle());
    EXPECT_TRUE(LocalSaveWriter::Flush());
    EXPECT_TRUE(done);
    EXPECT_EQ(OnDisk("pbdata"), 1);
}
}  // namespace
