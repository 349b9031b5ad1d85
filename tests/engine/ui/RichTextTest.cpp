/*
 * Checks how tagged text turns into what a reader sees, first as one plain string and then as runs
 * of a single colour each. The tests feed tables of markup through static calls and print the
 * input that failed; one also reads the text through a widget, whose own text member keeps the
 * markup.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

TEST(RichText, StripTagsLeavesWhatAReaderSees) {
    struct Case {
        std::string_view text, plain;
    };
    const Case cases[] = {
        {"<color=#EA3E3C>-120</color> gold", "-120 gold"},
        {"{0}    <color=#34BE8A>   {1}</color>", "{0}       {1}"},
        {"<b>Big</b><size=40>ger</size><sprite=3>", "Bigger"},
        {"line<br>next", "line\nnext"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"<noparse><b>kept</b></noparse>!", "<b>kept</b>!"},
        {"open <color=red", "open <color=red"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.text), c.plain) << c.text;
}

TEST(RichText, EscapedTextShowsAsWrittenWhateverItHolds) {
    // The second sample closes a noparse block itself, so an Escape that only wrapped the text in
    // noparse would end early and lose the <b>.
    for (std::string_view text : {"<color=#FF0000>boss</color>", "</noparse><b>x", "plain", "a<b"}) {
        EXPECT_EQ(RichText::StripTags(RichText::Escape(text)), text);
    }
    RichText widget;
    widget.text = "<color=#EA3E3C>kept as written</color>";
    EXPECT_EQ(widget.PlainText(), "kept as written");
}

TEST(RichText, ColorRunsSplitThePlainTextByColour) {
    using Runs = std::vector<RichText::Run>;
    // Base is half transparent, and red and green share its alpha, so the cases also show that a
    // colour tag replaces the colour but keeps the alpha.
    const Color base(1.0f, 1.0f, 1.0f, 0.5f);
    const Color red(1.0f, 0.0f, 0.0f, 0.5f);
    const Color green(0.0f, 1.0f, 0.0f, 0.5f);
    struct Case {
        std::string_view text;
        Runs runs;
    };
    // Closing a nested colour returns to the one around it, hence red, green, red, base in the
    // third case. Neighbouring pieces of equal colour come out as one run, and a tag pair around
    // nothing gives no run.
    const Case cases[] = {
        {"plain", {{"plain", base}}},
        {"Gold <color=#FF0000>-120</color> left", {{"Gold ", base}, {"-120", red}, {" left", base}}},
        {"<color=red>a<color=#00FF00>b</color>c</color>d", {{"a", red}, {"b", green}, {"c", red}, {"d", base}}},
        {"<color=\"red\">quoted</color>", {{"quoted", red}}},
        {"<alpha=#00>gone</alpha>back", {{"gone", base.WithAlpha(0.0f)}, {"back", base}}},
        {"<b>bold</b><size=40> big</size><br>next", {{"bold big\nnext", base}}},
        {"<noparse><color=red></noparse>x", {{"<color=red>x", base}}},
        {"<color=nonsense>same</color> colour", {{"same colour", base}}},
        {"<color=red></color>", {}},
        {"1 < 2", {{"1 < 2", base}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::ColorRuns(c.text, base), c.runs) << c.text;
}
