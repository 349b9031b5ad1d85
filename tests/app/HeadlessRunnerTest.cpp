/*
 * Drives HeadlessRunner inside the test process and has its frame hooks write down the frame count
 * at each call. Comparing the whole list checks order, number and timing together, so an extra or
 * missing frame shows up as a difference.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

// The count rises during the step, so a frame's before hook sees one less than its after hook: the
// first frame gives "before 0" and "after 1". The stop hook sees 3, the same count as the last
// after hook.
TEST(HeadlessRunner, FrameHooksRunAroundEachStepAndOnceAtTheStop) {
    Engine::Reset();
    RunOptions options;
    options.fast = true;
    options.seconds = 3 * HeadlessRunner::FrameSeconds;
    HeadlessRunner runner(options);
    std::vector<std::string> calls;
    runner.SetFrameHooks({[&] { calls.push_back("before " + std::to_string(Time::frameCount())); },
                          [&] { calls.push_back("after " + std::to_string(Time::frameCount())); },
                          [&] { calls.push_back("stop " + std::to_string(Time::frameCount())); }});
    EXPECT_EQ(runner.Run(), 0);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2", "before 2", "after 3", "stop 3"}))
        << "the stop sees the last frame, when the seconds are up";
    Engine::Reset();
}

// While a request is out the fast runner runs no frame and passes no game time: the reply, however late, is handed
// over between the frame that sent it and the next one. A scene load holds nothing: its frames run at once.
TEST(HeadlessRunner, AFastRunWaitsOutARequestBetweenFramesAndNotASceneLoad) {
    Engine::Reset();
    httplib::Server server;
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Long compared with a fast frame, so a runner that did not wait would record more
        // "before" entries ahead of the reply.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        res.set_content("ok", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    SceneManager::Register("Next", nullptr);

    RunOptions options;
    options.fast = true;
    options.seconds = 6 * HeadlessRunner::FrameSeconds;
    HeadlessRunner runner(options);
    std::vector<std::string> calls;
    {
        // The hook refers to this client, so the runner must not run again once the block has
        // ended.
        HttpClient client;
        runner.SetFrameHooks({[&] {
                                  calls.push_back("before " + std::to_string(Time::frameCount()));
                                  // The load and the request are started once, in the hook ahead
                                  // of the second step.
                                  if (Time::frameCount() != 1) return;
                                  SceneManager::LoadSceneAsync("Next");
                                  client.Get("http://127.0.0.1:" + std::to_string(port) + "/slow",
                                             [&](const HttpResponse& response) {
                                                 // Two frames have passed when the reply is due, so
                                                 // the clock must read two frame lengths. The
                                                 // tolerance allows for rounding, and any real
                                                 // difference adds a suffix that breaks the list
                                                 // comparison.
                                                 const bool timeStood = std::abs(Time::unscaledTime() -
                                                                                 2 * HeadlessRunner::FrameSeconds) < 1e-9;
                                                 calls.push_back("reply " + response.Text() + " after frame " +
                                                                 std::to_string(Time::frameCount()) +
                                                                 (timeStood ? "" : " with time passed"));
                                             });
                              },
                              nullptr, nullptr});
        EXPECT_EQ(runner.Run(), 0);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"before 0", "before 1", "reply ok after frame 2", "before 2", "before 3",
                                               "before 4", "before 5"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next") << "the load's frames ran without a wait";
    // The serving thread returns once the server stops, and it has to be joined, because
    // destroying a joinable std::thread ends the program.
    server.stop();
    serving.join();
    Engine::Reset();
}
