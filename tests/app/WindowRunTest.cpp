#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/ui/Color.h"
#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
using RunResult = GameRun::Result;

// The game in a window on a virtual display of its own, without sound.
RunResult RunWindow(const std::string& args) {
    return GameRun::RunCommand("SDL_AUDIODRIVER=dummy " + std::string(XVFB_RUN) + " -a " + std::string(GAME_BINARY) +
                               " " + args);
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool Near(const Rgb& other, int tolerance) const {
        return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
               std::abs(b - other.b) <= tolerance;
    }
};

Rgb FromHex(const std::string& hex) {
    const Color color = Color::Parse(hex).value_or(Color::black());
    return {static_cast<int>(color.r * 255.0f + 0.5f), static_cast<int>(color.g * 255.0f + 0.5f),
            static_cast<int>(color.b * 255.0f + 0.5f)};
}

// A screenshot and the layout written with it.
class Frame {
public:
    Frame(const std::string& png, const std::string& json) {
        if (const auto text = AtomicFile::ReadAll(json)) layout = nlohmann::json::parse(*text, nullptr, false);
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Frame() { SDL_FreeSurface(picture); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    bool Loaded() const { return picture && layout.is_object() && layout["items"].is_array(); }
    int width() const { return picture->w; }
    int height() const { return picture->h; }

    // The last drawn item whose path ends with pathEnd: its rect (left, top, width, height) and colour.
    std::optional<nlohmann::json> Item(std::string_view pathEnd) const {
        std::optional<nlohmann::json> found;
        for (const nlohmann::json& item : layout["items"]) {
            const std::string path = item.value("path", "");
            if (path.size() >= pathEnd.size() &&
                path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
                found = item;
        }
        return found;
    }

    // The colours of the screen where nothing else is drawn: around and behind the world.
    std::vector<Rgb> Backgrounds() const {
        std::vector<Rgb> colours{FromHex(layout["clear"])};
        for (const nlohmann::json& item : layout["items"]) {
            if (item["type"] == "fill") colours.push_back(FromHex(item["color"]));
        }
        return colours;
    }

    // Pixels inside the item's rect that pass the test.
    template <typename Test>
    int Count(const nlohmann::json& item, Test test) const {
        const auto& r = item["rect"];
        const int left = std::max(0, static_cast<int>(r[0].get<double>()));
        const int top = std::max(0, static_cast<int>(r[1].get<double>()));
        const int right = std::min(width(), static_cast<int>(r[0].get<double>() + r[2].get<double>()));
        const int bottom = std::min(height(), static_cast<int>(r[1].get<double>() + r[3].get<double>()));
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
            for (int x = left; x < right; ++x) count += test(Rgb{row[3 * x], row[3 * x + 1], row[3 * x + 2]}) ? 1 : 0;
        }
        return count;
    }

    // Drawn: none of the background colours.
    int Drawn(const nlohmann::json& item) const {
        const std::vector<Rgb> backgrounds = Backgrounds();
        return Count(item, [&](const Rgb& c) {
            for (const Rgb& background : backgrounds) {
                if (c.Near(background, 2)) return false;
            }
            return true;
        });
    }
    int InColour(const nlohmann::json& item, const Rgb& colour) const {
        return Count(item, [&](const Rgb& c) { return c.Near(colour, 8); });
    }

    static int Area(const nlohmann::json& item) {
        return static_cast<int>(item["rect"][2].get<double>() * item["rect"][3].get<double>());
    }

private:
    nlohmann::json layout;
    SDL_Surface* picture = nullptr;
};
}  // namespace

TEST(WindowRun, AutoplayDrawsTheHudAndALessonsHintOnItsControlAndTheMenuButtonOpensTheSideMenu) {
    if (std::string_view(XVFB_RUN).empty()) {
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth): no virtual display for "
                        "the window";
    }
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-window");
    const std::string& dir = folder.path;
    const std::string common = "--window --fast --data-dir " + dir + " --backend " + devserver.BaseUrl();

    // A new player taps through the start and plays into the first lesson, to the moment its second step points
    // at the attack row's upgrade button (shown for half a second). The seed makes the run's moments the same
    // every time.
    const RunResult first = RunWindow(common + " --autoplay --seed 1 --seconds 92.3 --screenshot " + dir +
                                      "/first.png --layout-out " + dir + "/first.json");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_NE(first.out.find("scene GameScene"), std::string::npos) << first.out;
    ASSERT_NE(first.out.find("[92.30] screenshot"), std::string::npos) << first.out;
    const std::size_t last = first.out.rfind("tutorial step ");
    ASSERT_NE(last, std::string::npos) << first.out;
    const std::string step = first.out.substr(last, first.out.find('\n', last) - last);
    ASSERT_EQ(step, "tutorial step 2") << first.out;
    const Frame hud(dir + "/first.png", dir + "/first.json");
    ASSERT_TRUE(hud.Loaded());
    EXPECT_EQ(hud.width(), 540);
    EXPECT_EQ(hud.height(), 960);

    const std::optional<nlohmann::json> stage = hud.Item("game_panel/stageText/text");
    ASSERT_TRUE(stage);
    EXPECT_GT(hud.Drawn(*stage), Frame::Area(*stage) / 20) << *stage;
    // A new player's lessons and the screen-break display dim the screen, so the text's own colour is checked on
    // the returning player's side menu below.
    const std::optional<nlohmann::json> button = hud.Item("bottom_panel/upgradeButton");
    ASSERT_TRUE(button);
    EXPECT_GT(hud.Drawn(*button), Frame::Area(*button) / 2) << *button;
    EXPECT_FALSE(hud.Item("Menu_Hamberg/menuPanel")) << "the side menu is not open yet";

    // The step's touch hint is drawn on the control it names, and the quest chain's panel on the HUD.
    const std::optional<nlohmann::json> hint = hud.Item("tutorialPanel/stage0TouchAnimation");
    const std::optional<nlohmann::json> target = hud.Item("upgradeObject0/upgradeButton");
    ASSERT_TRUE(hint && target);
    EXPECT_GT(hud.Drawn(*hint), Frame::Area(*hint) / 4) << *hint;
    const auto& h = (*hint)["rect"];
    const auto& t = (*target)["rect"];
    const double x = h[0].get<double>() + h[2].get<double>() / 2, y = h[1].get<double>() + h[3].get<double>() / 2;
    EXPECT_TRUE(x >= t[0].get<double>() && x <= t[0].get<double>() + t[2].get<double>() &&
                y >= t[1].get<double>() && y <= t[1].get<double>() + t[3].get<double>())
        << "the hint's centre " << x << "," << y << " lies on the attack row's button " << *target;
    const std::optional<nlohmann::json> quests = hud.Item("CanvasRef_Sort_5/tutorialQuestPanel");
    ASSERT_TRUE(quests);
    EXPECT_GT(hud.Drawn(*quests), Frame::Area(*quests) / 2) << *quests;

    // The returning player, past the tutorial, clicks the middle of the top bar's menu button.
    ASSERT_TRUE(GameRun::EditSaves(dir, GameRun::LearnTutorial));
    const std::optional<nlohmann::json> menuButton = hud.Item("Top_panel/HBMenuButton");
    ASSERT_TRUE(menuButton);
    const auto& r = (*menuButton)["rect"];
    const std::string click = std::to_string(static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2)) + "," +
                              std::to_string(static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2));
    const RunResult second = RunWindow(common + " --seconds 24 --click " + click + "@22 --screenshot " + dir +
                                       "/second.png --layout-out " + dir + "/second.json");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("[22.00] click at " + click), std::string::npos) << second.out;
    const Frame menu(dir + "/second.png", dir + "/second.json");
    ASSERT_TRUE(menu.Loaded());
    const std::optional<nlohmann::json> panel = menu.Item("Menu_Hamberg/menuPanel");
    ASSERT_TRUE(panel) << second.out;
    const auto& p = (*panel)["rect"];
    EXPECT_GE(p[0].get<double>(), 0.0);
    EXPECT_LE(p[0].get<double>() + p[2].get<double>(), menu.width() + 0.5) << "slid fully into view";
    EXPECT_GT(menu.InColour(*panel, FromHex((*panel)["color"])), Frame::Area(*panel) / 4) << *panel;
}
