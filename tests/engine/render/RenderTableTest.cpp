/*
 * Feeds tab-separated text to RenderTable::Parse and checks what the resulting table answers.
 * Problems come back as a list of texts beside the table: the valid tables go through one helper
 * that expects that list to stay empty, while the bad rows are parsed directly and their messages
 * read. Later tests ask the table which kind fits an object's facts, try the pattern matching
 * alone, and put the same questions to the table in the game's content folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/render/RenderTable.h"

namespace {
// Returns the table even when there were errors, so the calling test goes on and shows its own
// failures too. The message is built only when the expectation fails, and then the list has a
// first entry for front() to read.
RenderTable ParseClean(std::string_view text) {
    std::vector<std::string> errors;
    RenderTable table = RenderTable::Parse(text, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return table;
}
}  // namespace

TEST(RenderTable, ReadsEachRowKind) {
    // The puppy row ends in \r\n right after its pivot cell, so the carriage return must not
    // become part of that number.
    const RenderTable table = ParseClean(
        "# comment\n"
        "\n"
        "kind\tpuppy\thead\t#F2B950\t0.6\t0.5\t0\r\n"
        "kind\timage\tbox\twhite\t1\t1\t0.5\n"
        "match\towner\tpuppy\tpuppy\n"
        "image\timage\n"
        "camera\t4\t0.3\t2.2\t-10\t0.5625\t#5E8C61\n"
        "clear\t#0B0E13\n"
        "font\t/fonts/Sans.ttf\n"
        "worldtext\t0.005\n");
    const PlaceholderKind* puppy = table.FindKind("puppy");
    ASSERT_NE(puppy, nullptr);
    EXPECT_EQ(puppy->shape, PlaceholderShape::Head);
    EXPECT_EQ(puppy->color, *Color::Parse("#F2B950"));
    EXPECT_EQ(puppy->worldSize, Vector2(0.6f, 0.5f));
    EXPECT_EQ(puppy->pivotY, 0.0f);
    ASSERT_NE(table.ImageKind(), nullptr);
    EXPECT_EQ(table.ImageKind()->name, "image");
    EXPECT_EQ(table.camera().orthographicSize, 4.0f);
    EXPECT_EQ(table.camera().eye, Vector3(0.3f, 2.2f, -10.0f));
    EXPECT_EQ(table.camera().aspect, 0.5625f);
    EXPECT_EQ(table.camera().background, *Color::Parse("#5E8C61"));
    EXPECT_EQ(table.clearColor(), *Color::Parse("#0B0E13"));
    EXPECT_EQ(table.fontPath(), "/fonts/Sans.ttf");
    EXPECT_EQ(table.worldTextUnit(), 0.005f);
}

TEST(RenderTable, RefusesBadRowsByLineAndKeepsTheRest) {
    struct Case {
        std::string_view row, problem;
    };
    // Each row should raise one error that contains the text beside it. Cell counts include the
    // first cell: kind, puppy, head, #FFFFFF, 1, 1 makes 6 where 7 are wanted. The box row is well
    // formed and fails only because the text around it has already declared that kind.
    const Case cases[] = {
        {"kind\tpuppy\tstar\t#FFFFFF\t1\t1\t0", "shape \"star\""},
        {"kind\tpuppy\thead\t#GGGGGG\t1\t1\t0", "colour \"#GGGGGG\""},
        {"kind\tpuppy\thead\t#FFFFFF\twide\t1\t0", "width \"wide\""},
        {"kind\tbox\tbox\t#FFFFFF\t1\t1\t0", "repeats kind \"box\""},
        {"kind\tpuppy\thead\t#FFFFFF\t1\t1", "has 6 cells, expected 7"},
        {"match\tcolour\tred\tbox", "field \"colour\""},
        {"match\tname\tUnit\tghost", "kind \"ghost\""},
        {"match\tname\t\tbox", "empty pattern"},
        {"image\tghost", "kind \"ghost\""},
        {"camera\t0\t0\t0\t-10\t1\t#000000", "size of 0"},
        {"camera\t5\t0\t0\t-10\t1", "has 6 cells, expected 7"},
        {"font\t", "no font path"},
        {"worldtext\t0", "world text unit of 0"},
        {"worldtext\tbig", "world text unit \"big\""},
        {"caption\t\tShop", "empty pattern"},
        {"caption\tshopButton\t", "empty caption"},
        {"caption\tshopButton", "has 2 cells, expected 3"},
        {"captionstyle\t1.5\t#FFFFFF\t#000000\t0.1", "caption size outside 0 to 1"},
        {"captionstyle\tbig\t#FFFFFF\t#000000\t0.1", "caption size \"big\""},
        {"captionstyle\t0.2\t#FFFFFF\t#000000\t-1", "negative outline width"},
        {"light\t1", "starts with \"light\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const RenderTable table = RenderTable::Parse(
            "kind\tbox\tbox\t#FFFFFF\t1\t1\t0\n" + std::string(c.row) + "\nclear\t#102030\n", errors);
        ASSERT_EQ(errors.size(), 1u) << c.row;
        // Searching from position 0 backwards can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(errors[0].rfind("line 2: row ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
        EXPECT_NE(table.FindKind("box"), nullptr) << c.row;
        EXPECT_EQ(table.clearColor(), *Color::Parse("#102030")) << "the row after a bad one still counts";
    }
}

TEST(RenderTable, TheFirstFittingMatchGivesTheKind) {
    // The order of the match rows matters, because an object that fits several of them takes the
    // kind of the earliest. Moving the boss row below the monster row would change the first case.
    const RenderTable table = ParseClean(
        "kind\tboss\tcrown\t#FF0000\t1\t1\t0\n"
        "kind\tmonster\tspiky\t#800080\t1\t1\t0\n"
        "kind\tbutton\trounded\t#0000FF\t1\t1\t0\n"
        "kind\tpanel\tframe\t#808080\t1\t1\t0\n"
        "match\towner\tstage_boss\tboss\n"
        "match\ttag\tMonster\tmonster\n"
        "match\tcomponent\tButton\tbutton\n"
        "match\tname\t*panel*\tpanel\n"
        "match\tsprite\t*_bg\tpanel\n");
    struct Case {
        // The braces below fill it in the order name, tag, owner, sprite, component list.
        ObjectFacts facts;
        const char* kind;
    };
    // The first object has both the Monster tag and the stage_boss owner and becomes a boss by the
    // earlier row. Top_panel fits *panel*, yet the row for its Button component comes first. The
    // last backdrop fits no row, so KindOf must give null.
    const Case cases[] = {
        {{"skeleton", "Monster", "stage_boss", "", {}}, "boss"},
        {{"skeleton", "Monster", "monster", "", {}}, "monster"},
        {{"Top_panel", "Untagged", "", "", {"Image", "Button"}}, "button"},
        {{"Bottom_PANEL_root", "Untagged", "", "", {"Image"}}, "panel"},
        {{"backdrop", "Untagged", "", "top_bg", {"Image"}}, "panel"},
        {{"backdrop", "Untagged", "", "", {"Image"}}, nullptr},
    };
    for (const Case& c : cases) {
        const PlaceholderKind* kind = table.KindOf(c.facts);
        if (!c.kind) {
            EXPECT_EQ(kind, nullptr) << c.facts.name;
        } else {
            ASSERT_NE(kind, nullptr) << c.facts.name;
            EXPECT_EQ(kind->name, c.kind) << c.facts.name;
        }
    }
    EXPECT_EQ(table.ImageKind(), nullptr) << "no image row";
}

TEST(RenderTable, PatternsTakeStarsAndIgnoreCase) {
    struct Case {
        std::string_view pattern, text;
        bool fits;
    };
    // A star stands for any run of characters, even none: *panel* fits panelist with nothing
    // before it. The other characters must follow in order, so *_bg refuses bg for want of the
    // underscore, and in aXXcYYb no c comes after the b.
    const Case cases[] = {
        {"Gold_piece", "gold_PIECE", true},
        {"Gold_piece", "Gold_pieces", false},
        {"*panel*", "Top_panel", true},
        {"*panel*", "panelist", true},
        {"*_bg", "side_menu_bg", true},
        {"*_bg", "bg", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXcYYb", false},
        {"*", "", true},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RenderTable::Fits(c.pattern, c.text), c.fits) << c.pattern << " " << c.text;
}

TEST(RenderTable, TheShippedTableGivesEveryKindItsOwnShape) {
    const std::optional<std::string> text = AtomicFile::ReadAll(std::string(GAME_CONTENT_DIR) + "/render/Render.tsv");
    ASSERT_TRUE(text);
    const RenderTable table = ParseClean(*text);
    // insert() tells in its second value whether the shape was new, so a shared shape fails at the
    // later kind. The image kind is not in the list and may share one.
    std::set<PlaceholderShape> shapes;
    for (const char* name : {"puppy", "mate", "monster", "boss", "missile", "drop", "button", "panel"}) {
        const PlaceholderKind* kind = table.FindKind(name);
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_TRUE(shapes.insert(kind->shape).second) << name << " shares its shape";
        EXPECT_GT(kind->color.a, 0.0f) << name;
        EXPECT_GT(kind->worldSize.x * kind->worldSize.y, 0.0f) << name;
    }
    ASSERT_NE(table.ImageKind(), nullptr);
    EXPECT_GT(table.camera().aspect, 0.0f);
    EXPECT_FALSE(table.fontPath().empty());
    // The party and the enemies find their kinds by their skeletons; buttons by their component.
    const std::vector<std::pair<ObjectFacts, const char*>> units = {
        {{"skeleton", "Untagged", "puppy", "", {"SkeletonAnimator"}}, "puppy"},
        {{"mate", "Untagged", "mate", "", {"SkeletonAnimator"}}, "mate"},
        {{"skeleton", "Untagged", "monster", "", {"SkeletonAnimator"}}, "monster"},
        {{"skeleton", "Untagged", "stage_boss", "", {"SkeletonAnimator"}}, "boss"},
        {{"skeleton", "Untagged", "player_missile", "", {"SkeletonAnimator"}}, "missile"},
        {{"Gold_piece", "Untagged", "", "", {}}, "drop"},
        {{"HBMenuButton", "Untagged", "", "", {"Image", "Button"}}, "button"},
        {{"menuPanel", "Untagged", "", "side_menu_bg", {"Image"}}, "panel"},
    };
    for (const auto& [facts, name] : units) {
        const PlaceholderKind* kind = table.KindOf(facts);
        ASSERT_NE(kind, nullptr) << facts.name;
        EXPECT_EQ(kind->name, name) << facts.name;
    }
    // Without art the bottom menu's buttons tell what they open, each by a caption of its own.
    std::set<std::string> captions;
    for (const char* name : {"upgradeButton", "libraryButton", "skillButton", "mateButton", "dungeonButton",
                             "shopButton", "rambleButton", "alchemyButton", "pvpButton"}) {
        // The second argument is part of the question: shopButton has a caption with bottom_panel
        // here and none with panelBG below.
        const std::string* caption = table.CaptionOf(name, "bottom_panel");
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_TRUE(captions.insert(*caption).second) << name << " shares its caption";
    }
    EXPECT_EQ(table.CaptionOf("slot"), nullptr);
    // The PvP lobby's shop button has a label of its own beside it.
    EXPECT_EQ(table.CaptionOf("shopButton", "panelBG"), nullptr);
}
