#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
constexpr const char* BottomBar = "MainCanvas/safeAreaRect/uiParent/bottom_panel/";
constexpr const char* Shortcuts = "CanvasRef_Sort_5/game_panel/shortcuts/";
}  // namespace

// At chapter 5, with art nowhere, every button of the bottom menu and every shortcut of the HUD that is drawn shows
// a text of its own or a caption, so a player tells them apart. HUD_SHOT=FILE keeps the screenshot.
TEST(HudRun, AtChapterFiveEveryMenuAndShortcutButtonSaysWhatItIs) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-hud");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 30");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_TRUE(GameRun::EditSaves(folder.path, [](nlohmann::ordered_json& save) { GameRun::MoveTo(save, 5, 1); }));

    const std::string picture = folder.path + "/hud.png";
    const std::string json = folder.path + "/hud.json";
    const GameRun::Result run = GameRun::Run(args + " --seconds 26 --screenshot " + picture + " --layout-out " + json);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    if (const char* keep = getenv("HUD_SHOT"))
        std::filesystem::copy_file(picture, keep, std::filesystem::copy_options::overwrite_existing);

    std::ifstream in(json);
    const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(layout.is_discarded());
    // The buttons: the sprites right under the bar or the shortcut column, or under a shortcut's holder.
    auto isButton = [](const std::string& path) {
        for (const std::string holder : {BottomBar, Shortcuts}) {
            if (path.rfind(holder, 0) != 0) continue;
            const std::string rest = path.substr(holder.size());
            const size_t slash = rest.find('/');
            if (slash == std::string::npos) return !rest.ends_with("Holder");
            return rest.substr(0, slash).ends_with("Holder") && rest.find('/', slash + 1) == std::string::npos;
        }
        return false;
    };
    std::set<std::string> buttons, texts;
    for (const nlohmann::json& item : layout["items"]) {
        const std::string path = item.value("path", "");
        if (item.value("type", "") == "sprite" && isButton(path)) buttons.insert(path);
        if (item.value("type", "") == "text") texts.insert(path);
    }
    auto labelled = [&](const std::string& button) {
        for (const std::string& text : texts)
            if (text == button || text.rfind(button + "/", 0) == 0) return true;
        return false;
    };
    EXPECT_GE(buttons.size(), 15u) << "the bottom menu and the shortcuts are drawn";
    for (const std::string& button : buttons) EXPECT_TRUE(labelled(button)) << button << " shows no text";
}
