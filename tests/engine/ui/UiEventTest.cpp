/*
 * Checks that an event runs its listeners in the order they were added, and that adding or
 * removing one during a run does not touch that run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

TEST(UiEvent, RunsHandlersInOrderAndChangesDuringARunCountFromTheNext) {
    UiEvent<int> event;
    std::vector<std::string> ran;
    int second = 0;
    event.AddListener([&](int value) {
        ran.push_back("first " + std::to_string(value));
        // Captured by reference, second is still 0 here but holds the listener's id by the first
        // Invoke.
        event.RemoveListener(second);
        event.AddListener([&](int) { ran.push_back("added"); });
    });
    second = event.AddListener([&](int) { ran.push_back("second"); });
    EXPECT_EQ(event.AddListener(nullptr), 0);

    event.Invoke(7);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 7", "second"}));
    ran.clear();
    event.Invoke(8);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 8", "added"})) << "the second one added waits its turn";

    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0);
    ran.clear();
    event.Invoke(9);
    EXPECT_TRUE(ran.empty());
}
