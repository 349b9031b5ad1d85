/*
 * Checks how the tab-separated table of animation clips is parsed and loaded, and that the shipped
 * table holds the clips and events listed here. Parse works on text and puts one message per
 * refused row into the caller's vector, while Load and LoadBuiltIn return an empty optional for a
 * missing file and report through Debug, whose warnings the fixture collects in `warnings`.
 * LoadBuiltIn reads below the Resources root, so a test that moves the root must put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipTable.h"
#include "engine/io/Resources.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {
using AnimationClipTableTest = AnimFixture;

TEST_F(AnimationClipTableTest, ParsesOwnersClipsLoopFlagsAndEventsInTimeOrder) {
    std::vector<std::string> errors;
    // Mixes a blank line, a comment and both line endings. The monster rows are split around the
    // puppy row, and the death row has four cells because the events cell may be left off.
    const AnimationClipTable table = AnimationClipTable::Parse(
        "\n# comment\r\nmonster\trun\t0.8\t1\t\r\nmonster\tattack\t0.7\t0\tattack@0.35\npuppy\tattack\t0.6\t0\t"
        "effect@0.3\nmonster\tdeath\t0.8\t0\n",
        errors);
    EXPECT_TRUE(errors.empty());
    // The late death row joins the monster owner that already exists, giving two owners and four
    // clips.
    EXPECT_EQ(table.Owners(), (std::vector<std::string>{"monster", "puppy"}));
    EXPECT_EQ(table.ClipCount(), 4);
    EXPECT_EQ(table.Find("dragon"), nullptr);

    const auto monster = table.Find("monster");
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->owner(), "monster");
    ASSERT_EQ(monster->clips().size(), 3u);
    // Clips keep the order of their rows; sorted by name, attack would come first.
    EXPECT_EQ(monster->clips()[0].name, "run");
    const AnimationClip* attack = monster->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 0.7f);
    EXPECT_FALSE(attack->loop);
    EXPECT_EQ(attack->events, (std::vector<AnimationEvent>{{"attack", 0.35f}}));
    EXPECT_TRUE(monster->FindAnimation("run")->loop);
    EXPECT_TRUE(monster->FindAnimation("death")->events.empty());
    // Names are matched with their case.
    EXPECT_EQ(monster->FindAnimation("Run"), nullptr);

    const AnimationClip* burst = skeleton->FindAnimation("burst");
    EXPECT_EQ(burst->events, (std::vector<AnimationEvent>{{"a", 0.1f}, {"b", 0.2f}, {"c", 0.3f}}));
}

TEST_F(AnimationClipTableTest, RefusesBadRowsWithTheirLineAndReasonAndKeepsTheRest) {
    struct Case {
        const char* row;
        // A fragment the message must contain, so rows that fail for the same reason can check
        // just the part that differs.
        const char* reason;
    };
    // Numbers are read strictly: a decimal comma or a leading space is refused. A trailing
    // semicolon counts as one more, empty event, and an event must lie within its clip, so 0.8
    // fails in a clip of 0.7 seconds.
    const Case cases[] = {
        {"monster\trun\t0.8", "has 3 cells, expected 5"},
        {"monster\trun\t0.8\t1\t\textra", "has 6 cells"},
        {"\trun\t0.8\t1\t", "no owner kind or no animation name"},
        {"monster\t\t0.8\t1\t", "no owner kind or no animation name"},
        {"monster\trun\tfast\t1\t", "length \"fast\", expected seconds above 0"},
        {"monster\trun\t0\t1\t", "length \"0\""},
        {"monster\trun\t-1\t1\t", "length \"-1\""},
        {"monster\trun\t0,8\t1\t", "length \"0,8\""},
        {"monster\trun\t 0.8\t1\t", "length \" 0.8\""},
        {"monster\trun\t0.8\tyes\t", "loop \"yes\", expected 0 or 1"},
        {"monster\tattack\t0.7\t0\tattack", "event \"attack\", expected name@seconds"},
        {"monster\tattack\t0.7\t0\t@0.3", "event \"@0.3\""},
        {"monster\tattack\t0.7\t0\tattack@soon", "event \"attack@soon\""},
        {"monster\tattack\t0.7\t0\tattack@0.3;", "event \"\""},
        {"monster\tattack\t0.7\t0\tattack@0.8", "event \"attack@0.8\" outside the clip's 0 to 0.7 seconds"},
        {"monster\tattack\t0.7\t0\tattack@-0.1", "outside the clip"},
        {"puppy\tidle\t2\t1\t", "repeats animation \"idle\" of this owner"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The bad row is always the third line, after a good row and a comment, which shows that
        // comment lines count in the reported number. A good row follows to show that parsing goes
        // on.
        const std::string text = std::string("puppy\tidle\t1\t1\t\n# note\n") + c.row + "\nmonster\tdeath\t0.8\t0\t\n";
        const AnimationClipTable table = AnimationClipTable::Parse(text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.row;
        // rfind from position 0 matches only at the start, so this is a test for the prefix.
        EXPECT_EQ(errors[0].rfind("line 3: row ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(table.ClipCount(), 2) << c.row;
        // For the repeated idle row this shows that the first one wins: the length stays 1 and
        // does not become 2.
        EXPECT_FLOAT_EQ(table.Find("puppy")->FindAnimation("idle")->duration, 1.0f);
        EXPECT_NE(table.Find("monster")->FindAnimation("death"), nullptr);
    }
}

TEST_F(AnimationClipTableTest, LoadingLogsEachRefusedRowAndAMissingFile) {
    EXPECT_EQ(AnimationClipTable::Load("/nonexistent/clips.tsv"), std::nullopt);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("/nonexistent/clips.tsv"), std::string::npos);

    Resources::SetRoot("/nonexistent");
    EXPECT_EQ(AnimationClipTable::LoadBuiltIn(), std::nullopt);
    // The warning from the Load call above is still in the list, so the newest one is checked.
    EXPECT_NE(warnings.back().find("anim/clips.tsv"), std::string::npos);
    // The root is shared by the whole process and the fixture's TearDown makes no Resources call,
    // so it is put back here.
    Resources::ResetForTests();
}

// What the battle and skill code plays and waits for must be in the shipped table, or a hit never lands.
TEST_F(AnimationClipTableTest, TheShippedTableParsesCleanlyAndHoldsWhatTheGamePlays) {
    Resources::SetRoot(GAME_CONTENT_DIR);
    const std::optional<AnimationClipTable> table = AnimationClipTable::LoadBuiltIn();
    // Put back before the assertion, which would leave the test early if the table failed to load.
    Resources::ResetForTests();
    ASSERT_TRUE(table);
    // A refused row would appear as a warning. The message after << is evaluated only on failure,
    // so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    struct Expected {
        const char* owner;
        const char* animation;
        bool loop;
        const char* event;  // a name the game code listens for, or "" for none
    };
    // Spelling must match the table exactly, including capitals and spaces as in "Dead" and "ice
    // spear_object".
    const Expected expected[] = {
        {"puppy", "idle", true, ""},
        {"puppy", "run", true, ""},
        {"puppy", "attack", false, "effect"},
        {"puppy", "damage", false, ""},
        {"puppy", "death", false, ""},
        {"mate", "run", true, ""},
        {"buddy_effect", "buddy_1", true, ""},
        {"monster", "run", true, ""},
        {"monster", "attack", false, "attack"},
        {"monster", "damage", false, ""},
        {"monster", "death", false, ""},
        {"stage_boss", "attack", false, "attack"},
        {"stage_boss", "death", false, ""},
        {"boss_devil_dog", "attack", false, "effect"},
        {"boss_devil_dog", "skill_1", false, "skill_1_start"},
        {"boss_devil_dog_attack", "attack", false, "attack_damage"},
        {"boss_devil_dog_skill_2", "skill_2", false, "skill_2_damage_1"},
        {"boss_skill", "attack", false, "damage"},
        {"hit_effect", "02", false, ""},
        {"monster_dead_effect", "Dead", false, ""},
        {"skill_puppy_press", "press", false, "damage"},
        {"skill_puppy_turret", "attack", true, "effect"},
        {"skill_hail_start", "IceSphear_start", false, "ice spear_object"},
        {"skill_ice_spear", "IceSphear_object", true, ""},
        {"skill_firework_trap", "active", false, "damage_6"},
        {"skill_lava", "idle", false, "damage_3"},
        {"skill_thunder", "thunder", false, "damage"},
        {"skill_time_lapse", "TimeLapse", false, "active"},
        {"skill_meteor_explosion", "meteo_crash", false, ""},
    };
    for (const Expected& e : expected) {
        const auto data = table->Find(e.owner);
        // Asserted rather than expected, because the next lines dereference the pointer; the same
        // holds for the clip.
        ASSERT_NE(data, nullptr) << e.owner;
        const AnimationClip* clip = data->FindAnimation(e.animation);
        ASSERT_NE(clip, nullptr) << e.owner << " " << e.animation;
        EXPECT_EQ(clip->loop, e.loop) << e.owner << " " << e.animation;
        // Looks at the first character, which is the terminator for "", so rows without an event
        // skip these checks.
        if (*e.event) {
            // The event may stand anywhere in the clip. Events are sorted by time, so front()
            // below is the earliest one, not necessarily the one named: for "damage_6" an earlier
            // event may be what is measured.
            const bool has = std::any_of(clip->events.begin(), clip->events.end(),
                                         [&e](const AnimationEvent& event) { return event.name == e.event; });
            EXPECT_TRUE(has) << e.owner << " " << e.animation << " " << e.event;
            // Blows land a fraction of a second into the swing.
            EXPECT_LE(clip->events.front().time, 0.8f) << e.owner << " " << e.animation;
        }
    }
    // Pooled effects wait for these to end: the death puff lives as long as its effect object.
    EXPECT_FLOAT_EQ(table->Find("monster_dead_effect")->FindAnimation("Dead")->duration, 0.433f);
}
}  // namespace
