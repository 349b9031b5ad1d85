/*
 * Feeds argument lists to RunOptions::Parse and checks what comes back: a filled options object
 * for a good list, or an empty result with the reason in the error string. The tests mostly pair
 * one accepted list with a table of refused ones. Nothing is launched or drawn; only the tap test
 * touches the disk, for its tap files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/RunOptions.h"
#include "engine/io/AtomicFile.h"
#include "tests/engine/io/TempFolder.h"

TEST(RunOptions, ReadsEachOptionAndRefusesBadOnes) {
    std::string error;
    auto options = RunOptions::Parse({"--fast", "--seconds", "12.5", "--data-dir", "/tmp/x", "--headless", "--backend",
                                      "http://127.0.0.1:9", "--seed", "7"},
                                     &error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->fast);
    EXPECT_TRUE(options->headless);
    // The field records only that --autoplay was given. Whether the scripted player runs is
    // decided by Autoplays(), which can be true while this is false.
    EXPECT_FALSE(options->autoplay);
    EXPECT_FALSE(options->Draws());
    EXPECT_DOUBLE_EQ(*options->seconds, 12.5);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->backendUrl, "http://127.0.0.1:9");
    EXPECT_EQ(options->seed, 7);
    EXPECT_FALSE(RunOptions::Parse({}, &error)->seed) << "unseeded unless asked";

    // Covers a missing value, an empty one, text where a number belongs, a negative time, an
    // unknown option close to a real one, and seeds that are negative or fractional.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"},  {"--seconds", "soon"}, {"--seconds", "-1"}, {"--data-dir"},   {"--data-dir", ""},
        {"--windowed"}, {"--backend"},         {"--seed"},          {"--seed", "-3"}, {"--seed", "1.5"}};
    for (const auto& args : bad) EXPECT_FALSE(RunOptions::Parse(args, &error)) << args[0];
}

// Headless runs have the scripted new player unless told otherwise; a window has it only when asked.
TEST(RunOptions, TheScriptedPlayerPlaysHeadlessUnlessNoAutoplay) {
    struct Case {
        std::vector<std::string> args;
        bool autoplays;
    };
    // The empty list counts as headless, so it autoplays; --window alone turns the default around.
    const Case cases[] = {
        {{}, true},
        {{"--no-autoplay"}, false},
        {{"--headless", "--no-autoplay", "--tap", "Login_panel/GuestButton@3"}, false},
        {{"--window"}, false},
        {{"--window", "--autoplay"}, true},
    };
    std::string error;
    for (const Case& each : cases) {
        const auto options = RunOptions::Parse(each.args, &error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->Autoplays(), each.autoplays) << testing::PrintToString(each.args);
    }
    // Neither flag wins over the other, whatever their order. The next case has just one of them,
    // so its refusal comes from the window.
    EXPECT_FALSE(RunOptions::Parse({"--no-autoplay", "--autoplay"}, &error));
    EXPECT_NE(error.find("exclude each other"), std::string::npos) << error;
    EXPECT_FALSE(RunOptions::Parse({"--window", "--no-autoplay"}, &error));
    EXPECT_NE(error.find("--no-autoplay is for headless runs"), std::string::npos) << error;
}

TEST(RunOptions, ReadsTheWindowOptions) {
    std::string error;
    // Repeated --click options add up in the order given, and a time of 0 is valid.
    auto options =
        RunOptions::Parse({"--window", "--autoplay", "--seconds", "20", "--screenshot", "/tmp/a.png", "--layout-out",
                           "/tmp/a.json", "--click", "510,85@12.5", "--click", "3,4@0", "--size", "540x960"},
                          &error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_TRUE(options->autoplay);
    EXPECT_TRUE(options->Draws());
    EXPECT_EQ(options->screenshot, "/tmp/a.png");
    EXPECT_EQ(options->layoutOut, "/tmp/a.json");
    EXPECT_EQ(options->clicks, (std::vector<RunOptions::Click>{{510, 85, 12.5}, {3, 4, 0.0}}));
    EXPECT_EQ(options->width, 540);
    EXPECT_EQ(options->height, 960);

    // Neither --headless nor --window is given here, so the screenshot alone makes the run draw.
    auto headless = RunOptions::Parse({"--seconds", "5", "--screenshot", "/tmp/b.png"}, &error);
    ASSERT_TRUE(headless) << error;
    EXPECT_TRUE(headless->Draws()) << "a headless screenshot draws off-screen";

    struct Case {
        std::vector<std::string> args;
        // Part of the expected error text, so a case can't pass by being refused for some other
        // reason.
        const char* problem;
    };
    // The first --click case is well formed and fails only for lack of --window; the others have
    // the window and fail on their format. A size needs both numbers, and a width of 0 is refused.
    const Case bad[] = {
        {{"--screenshot", "/tmp/a.png"}, "--screenshot needs --seconds"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--layout-out", ""}, "--layout-out needs a file"},
        {{"--click", "1,2@3"}, "--click needs --window"},
        {{"--window", "--click", "1,2"}, "--click needs X,Y@SECONDS"},
        {{"--window", "--click", "-1,2@3"}, "--click needs X,Y@SECONDS"},
        {{"--window", "--click", "1,2@later"}, "--click needs X,Y@SECONDS"},
        {{"--size", "540"}, "--size needs"},
        {{"--size", "0x960"}, "--size needs"},
        {{"--size", "wide x tall"}, "--size needs"},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(RunOptions::Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(RunOptions, ReadsTapsFromTheCommandLineAndFromAFile) {
    const TempFolder folder("puppyidle-taps");
    const std::string& dir = folder.path;
    // Returns the full path, so a file can be written right inside an argument list.
    auto write = [&](const std::string& name, const std::string& text) {
        const std::string file = dir + "/" + name;
        EXPECT_TRUE(AtomicFile::Write(file, text));
        return file;
    };
    // Holds a Windows line ending, an empty line and a line of spaces: the first must not spoil
    // the 2.5, and the other two must not count as taps. In the last line the path itself contains
    // an @.
    const std::string good = write("good.txt", "Top_panel/HBMenuButton@2.5\r\n\n  \nMail@Box/OkButton@3\n");
    std::string error;
    // The file's taps land where --taps stands among the options, between those at 12 and 0
    // seconds. The list isn't sorted by time.
    auto options = RunOptions::Parse({"--tap", "/Canvas/OkButton@12", "--taps", good, "--tap", "OkButton@0"}, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->taps, (std::vector<RunOptions::Tap>{{"/Canvas/OkButton", 12.0},
                                                           {"Top_panel/HBMenuButton", 2.5},
                                                           {"Mail@Box/OkButton", 3.0},
                                                           {"OkButton", 0.0}}))
        << "in the order given; the last @ ends the path";
    EXPECT_FALSE(options->Draws()) << "taps need no drawing";

    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case bad[] = {
        {{"--tap"}, "--tap needs PATH@SECONDS"},
        {{"--tap", "OkButton"}, "--tap needs PATH@SECONDS"},
        {{"--tap", "@3"}, "--tap needs PATH@SECONDS"},
        {{"--tap", "OkButton@"}, "--tap needs PATH@SECONDS"},
        {{"--tap", "OkButton@-1"}, "--tap needs PATH@SECONDS"},
        {{"--tap", "OkButton@soon"}, "--tap needs PATH@SECONDS"},
        {{"--tap", "OkButton@inf"}, "--tap needs PATH@SECONDS"},
        {{"--taps"}, "--taps needs a file"},
        {{"--taps", dir + "/missing.txt"}, "--taps cannot read"},
        {{"--taps", write("bad.txt", "OkButton@1\nOkButton 2\n")}, "line 2 needs PATH@SECONDS: OkButton 2"},
    };
    for (const Case& c : bad) {
        EXPECT_FALSE(RunOptions::Parse(c.args, &error)) << c.args.back();
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(RunOptions, ReadsKeyPressesAndHolds) {
    std::string error;
    // The number after + is how long the key is held: Right@10+2.5 goes down at 10 seconds and
    // stays down for 2.5. Without a + the hold is 0.
    auto options = RunOptions::Parse({"--key", "Down@4.5", "--key", "Right@10+2.5", "--key", "Escape@0"}, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->keys,
              (std::vector<RunOptions::Key>{
                  {KeyCode::DownArrow, 4.5, 0.0}, {KeyCode::RightArrow, 10.0, 2.5}, {KeyCode::Escape, 0.0, 0.0}}));
    EXPECT_FALSE(options->Draws()) << "keys need no drawing";
    // Names must match exactly, so down is refused while Down is accepted. A + must be followed by
    // a number that isn't negative.
    for (const char* bad :
         {"Down", "@3", "Space@3", "down@3", "Up@", "Up@-1", "Up@inf", "Up@3+", "Up@3+-1", "Up@3+soon", "Up@nan"}) {
        EXPECT_FALSE(RunOptions::Parse({"--key", bad}, &error)) << bad;
        EXPECT_NE(error.find("--key needs NAME@SECONDS"), std::string::npos) << bad << ": " << error;
    }
    EXPECT_FALSE(RunOptions::Parse({"--key"}, &error));
}

TEST(RunOptions, ReadsDragsAsPathOffsetAndTime) {
    std::string error;
    // The first value splits into the path drawingGame/pad, an offset of 120 and -40.5, and the
    // time 30. Offsets may be negative, unlike the coordinates of a click.
    auto options = RunOptions::Parse({"--drag", "drawingGame/pad:120,-40.5@30", "--drag", "/A:b/Pad:0,7@0"}, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->drags,
              (std::vector<RunOptions::Drag>{{"drawingGame/pad", 120.0f, -40.5f, 30.0}, {"/A:b/Pad", 0.0f, 7.0f, 0.0}}))
        << "in the order given; the last : ends the path";
    // Each leaves out or spoils one part: the offset, its second number, the path or the time.
    for (const char* bad : {"Pad@3", "Pad:1@3", "Pad:1,x@3", ":1,2@3", "Pad:1,2", "Pad:nan,2@3", "Pad:1,2@-1"}) {
        EXPECT_FALSE(RunOptions::Parse({"--drag", bad}, &error)) << bad;
        EXPECT_NE(error.find("--drag needs PATH:DX,DY@SECONDS"), std::string::npos) << error;
    }
}
