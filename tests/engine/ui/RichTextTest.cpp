#include <gtest/gtest.h>

#include <string_view>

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
    for (std::string_view text : {"<color=#FF0000>boss</color>", "</noparse><b>x", "plain", "a<b"}) {
        EXPECT_EQ(RichText::StripTags(RichText::Escape(text)), text);
    }
    RichText widget;
    widget.text = "<color=#EA3E3C>kept as written</color>";
    EXPECT_EQ(widget.PlainText(), "kept as written");
}
