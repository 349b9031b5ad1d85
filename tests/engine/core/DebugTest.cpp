/*
 * Tests the debug log by registering a handler that copies each message into a vector which the
 * tests then inspect. Setup resets the debug state, turns console output off, empties the
 * main-thread queue and names the current thread as the main one, so that messages from a worker
 * have a known place to arrive. Teardown resets the debug state again, because the handler
 * captures a fixture that is about to be destroyed.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace {
struct Seen {
    std::string condition, stackTrace;
    LogType type;
};

struct DebugTest : testing::Test {
    std::vector<Seen> seen;
    int handler = 0;
    void SetUp() override {
        Debug::ResetForTests();
        Debug::SetConsole(false);
        MainThreadQueue::Instance().Clear();
        MainThreadQueue::Instance().SetMainThread(std::this_thread::get_id());
        handler = Debug::AddHandler([this](const std::string& c, const std::string& s, LogType t) {
            seen.push_back({c, s, t});
        });
    }
    void TearDown() override { Debug::ResetForTests(); }
};

}  // namespace

// Kept out of line so that the stack trace has a frame with this name to show; inlined into the
// test body, the name could drop out of the trace.
__attribute__((noinline)) void LogFromHere() { Debug::LogError("boom"); }

TEST_F(DebugTest, HandlersSeeEveryKindWithItsName) {
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::LogAssertion("d");
    Debug::LogException("e");
    ASSERT_EQ(seen.size(), 5u);
    const char* names[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_STREQ(LogTypeName(seen[i].type), names[i]);
    EXPECT_EQ(seen[2].condition, "c");
}

TEST_F(DebugTest, SameCallSiteGivesSameStackTrace) {
    LogFromHere();
    LogFromHere();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].stackTrace.empty());
    EXPECT_EQ(seen[0].stackTrace, seen[1].stackTrace);
    EXPECT_NE(seen[0].stackTrace.find("LogFromHere"), std::string::npos) << seen[0].stackTrace;
}

TEST_F(DebugTest, WorkerMessagesArriveOnTheMainThreadAtTheDrain) {
    std::thread worker([] { Debug::LogWarning("from worker"); });
    worker.join();
    // The join comes first, so the worker has surely logged by now and an empty vector means the
    // message is waiting in the queue.
    EXPECT_TRUE(seen.empty());
    MainThreadQueue::Instance().Drain();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].condition, "from worker");
}

TEST_F(DebugTest, RemovedHandlerSeesNothing) {
    Debug::RemoveHandler(handler);
    Debug::LogError("x");
    EXPECT_TRUE(seen.empty());
}
