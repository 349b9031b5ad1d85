#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool Overlaps(const Box& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    // Both boxes in one.
    Box Union(const Box& other) const {
        const double l = std::min(left, other.left), t = std::min(top, other.top);
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }
};

// Where a headless run drew each object (--layout-out), window pixels from the top left.
class DrawnLayout {
public:
    explicit DrawnLayout(const std::string& file) {
        if (const auto text = AtomicFile::ReadAll(file)) layout = nlohmann::json::parse(*text, nullptr, false);
    }
    bool Loaded() const { return layout.is_object() && layout["items"].is_array(); }
    Box Screen() const { return {0, 0, layout["width"].get<double>(), layout["height"].get<double>()}; }
    bool OnScreen(const Box& box) const {
        const Box screen = Screen();
        return box.left >= 0 && box.top >= 0 && box.right() <= screen.right() && box.bottom() <= screen.bottom();
    }

    // The rects of the items whose path starts with prefix.
    std::vector<Box> Under(const std::string& prefix) const {
        std::vector<Box> boxes;
        for (const nlohmann::json& item : layout["items"]) {
            if (item.value("path", "").rfind(prefix, 0) != 0) continue;
            const auto& r = item["rect"];
            boxes.push_back({r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()});
        }
        return boxes;
    }
    // The item drawn for exactly path.
    std::optional<Box> Item(const std::string& path) const {
        for (const nlohmann::json& item : layout["items"]) {
            if (item.value("path", "") != path) continue;
            const auto& r = item["rect"];
            return Box{r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
        }
        return std::nullopt;
    }
    // All items under prefix in one rect; nullopt when none is drawn.
    std::optional<Box> Whole(const std::string& prefix) const {
        std::optional<Box> whole;
        for (const Box& box : Under(prefix)) whole = whole ? whole->Union(box) : box;
        return whole;
    }

private:
    nlohmann::json layout;
};

constexpr const char* UpgradeRows = "MainCanvas/safeAreaRect/uiParent/upgrade_panel/scrollbar/content/";
constexpr const char* BottomBar = "MainCanvas/safeAreaRect/uiParent/bottom_panel";
constexpr const char* SkillRow = "MainCanvas/safeAreaRect/skillPanel/";
constexpr const char* TopBar = "CanvasRef_Sort_5/Top_panel";

struct Mode {
    const char* name;
    std::vector<std::pair<std::string, double>> taps;
    double shotAt;
    // The path start of the mode's targets, of which one at least must be fully on the screen.
    const char* target;
    // The path start of the mode's screen, none of whose items may lie on the top bar.
    const char* hud;
};
}  // namespace

// From a save past every unlock with every puppy owned, each dungeon and the PvP race tapped into from its screen
// shows its fight in the field between the top bar and the skill row, the upgrade rows hidden: the party and at
// least one target fully on the screen, the PvP name tags apart, each over its own party. The PvP race hides the top
// bar, the upgrade screen and the bottom bar for its own HUD. MODE_FIELD_SHOTS=FOLDER keeps the screenshots.
TEST(ModeFieldRun, EachModeShowsItsPartyAndTargetsInTheField) {
    DevServerProcess devserver;
    ASSERT_TRUE(devserver.Running()) << devserver.StartError();
    const TempFolder folder("puppyidle-modes");
    const std::string args = "--headless --fast --data-dir " + folder.path + " --backend " + devserver.BaseUrl();
    const GameRun::Result first = GameRun::Run(args + " --seconds 30");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_TRUE(GameRun::EditSaves(folder.path, [](nlohmann::ordered_json& save) {
        GameRun::MoveTo(save, 6, 2);
        // The party plays an easy stage meanwhile, so no stage defeat's cover takes a tap.
        save["newUserInfo"]["userChapter"] = 1;
        save["newUserInfo"]["userStage"] = 5;
        for (nlohmann::ordered_json& puppy : save["userPuppyInfoList"])
            puppy["level"] = std::max(puppy.value("level", 0), 1);
    }));

    const Mode modes[] = {
        {"gold",
         {{"bottom_panel/dungeonButton", 20},
          {"dungeon_object_0/buttonImage", 22},
          {"goldDungeonInfoPanel/panel/startButton", 24}},
         34,
         "GoldDungeonObject/",
         "PopupRef/showCanvas/showRect/goldDungeonBattlePanel/"},
        {"boss",
         {{"bottom_panel/dungeonButton", 23},
          {"dungeon_object_1/buttonImage", 25},
          {"bossDungeonInfoPanel/panel/startButton", 27}},
         33,
         "Boss_devil_dog/",
         "PopupRef/showCanvas/showRect/bossDungeonBattlePanel/"},
        {"mystery",
         {{"bottom_panel/dungeonButton", 20},
          {"dungeon_object_2/buttonImage", 22},
          {"mysteryDungeonInfo/panel/startButton", 24}},
         29,
         "Monster[",
         "PopupRef/showCanvas/showRect/mysteryDungeonBattlePanel/"},
        {"mate-rescue",
         {{"bottom_panel/dungeonButton", 20},
          {"dungeon_object_3/buttonImage", 21},
          {"DungeonBuddyList0/btn", 22},
          {"detailRect/startBtn", 23}},
         28,
         "MateRescueDungeonObject/",
         "PopupRef/showCanvas/showRect/mateRescueBattlePanel/"},
        {"pvp",
         {{"bottom_panel/pvpButton", 20}, {"pvpPop/panelBG/opponentSlot0", 22}, {"pvpPop/panelBG/startButton", 23}},
         36,
         "PvpPinata",
         "CanvasRef_Sort_5/PvpHud/"},
    };
    const char* keep = getenv("MODE_FIELD_SHOTS");
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        const std::string picture = folder.File(std::string(mode.name) + ".png");
        const std::string json = folder.File(std::string(mode.name) + ".json");
        // Seeded, so the race's draws put its targets where they were when the moment was chosen.
        const GameRun::Result run =
            GameRun::Run(args + " --seed 3 --seconds " + std::to_string(mode.shotAt) + GameRun::Taps(mode.taps) +
                         " --screenshot " + picture + " --layout-out " + json);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        for (const auto& [path, at] : mode.taps)
            EXPECT_NE(run.out.find("] tapped " + path), std::string::npos) << run.out;
        if (keep)
            std::filesystem::copy_file(picture, std::string(keep) + "/mode-" + mode.name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        const DrawnLayout layout(json);
        ASSERT_TRUE(layout.Loaded()) << run.out;

        const std::optional<Box> party = layout.Whole("Player/main/");
        ASSERT_TRUE(party) << "the party is drawn";
        EXPECT_TRUE(layout.OnScreen(*party));
        const std::vector<Box> targets = layout.Under(mode.target);
        EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const Box& box) { return layout.OnScreen(box); }))
            << targets.size() << " targets drawn, none fully on the screen\n" << run.out;
        const std::vector<Box> hud = layout.Under(mode.hud);
        EXPECT_FALSE(hud.empty()) << "the mode's screen is drawn";
        const std::optional<Box> upgrades = layout.Whole(UpgradeRows);
        const std::optional<Box> topBar = layout.Item(TopBar);

        if (std::string(mode.name) != "pvp") {
            // The upgrade rows hide for the fight, which stands above the skill row.
            EXPECT_FALSE(upgrades) << "the upgrade rows are drawn under the fight";
            const std::optional<Box> skills = layout.Whole(SkillRow);
            ASSERT_TRUE(skills);
            EXPECT_LE(party->bottom(), skills->top);
            // The screen's rows, such as the gold screen's total damage, lie clear of the top bar's power figure.
            ASSERT_TRUE(topBar);
            EXPECT_TRUE(std::none_of(hud.begin(), hud.end(), [&](const Box& box) { return box.Overlaps(*topBar); }))
                << "an item of the mode's screen lies on the top bar";
            continue;
        }
        // The race HUD stands in place of the top bar, the upgrade screen and the bottom bar.
        EXPECT_FALSE(topBar) << "the top bar is drawn in the race";
        EXPECT_FALSE(upgrades) << "the upgrade rows are drawn in the race";
        EXPECT_TRUE(layout.Under(BottomBar).empty()) << "the bottom bar is drawn in the race";
        const std::optional<Box> rival = layout.Whole("PvpRivalPlayer/main/");
        ASSERT_TRUE(rival) << "the rival is drawn";
        EXPECT_TRUE(layout.OnScreen(*rival));
        const std::optional<Box> mine = layout.Whole("CanvasRef_Sort_5/PvpHud/PvpPlayerInfoObject0/");
        const std::optional<Box> theirs = layout.Whole("CanvasRef_Sort_5/PvpHud/PvpPlayerInfoObject1/");
        ASSERT_TRUE(mine && theirs) << "both name tags are drawn";
        EXPECT_FALSE(mine->Overlaps(*theirs)) << "the name tags lie apart";
        for (const auto& [tag, owner] : {std::pair{*mine, *party}, std::pair{*theirs, *rival}}) {
            EXPECT_TRUE(layout.OnScreen(tag));
            EXPECT_LE(tag.bottom(), owner.top) << "a tag stands over its party";
            EXPECT_LT(tag.left, owner.right());
            EXPECT_GT(tag.right(), owner.left);
        }
    }
}
