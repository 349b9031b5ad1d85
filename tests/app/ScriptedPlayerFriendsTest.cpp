#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
}  // namespace

// The scripted new player looks at the friend pop-up once friends are open, prints its counts and closes it; before
// that it leaves the pop-up alone.
TEST(ScriptedPlayerFriends, OnceFriendsAreOpenThePopUpIsVisitedOnceAndClosed) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-friends");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 20");
    ASSERT_EQ(first.exitCode, 0) << first.out;

    const struct {
        int stage;
        std::size_t visits;
    } cases[] = {{7, 0}, {8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("best stage 2-" + std::to_string(c.stage));
        ASSERT_TRUE(GameRun::EditSaves(folder.path, [&](nlohmann::ordered_json& save) { GameRun::MoveTo(save, 2, c.stage); }));
        const GameRun::Result run = GameRun::Run(args + " --seconds 25");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(Count(run.out, "] friends: 0 / 30 friends, 0 friendship points"), c.visits) << run.out;
        EXPECT_EQ(Count(run.out, "] tapped friendPanelV2/panel/closeButton"), c.visits) << run.out;
    }
}
