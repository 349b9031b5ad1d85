/*
 * Runs a table of texts through Color::Parse, covering both colours it accepts and texts it must
 * refuse with an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/ui/Color.h"

TEST(Color, ParsesHexAndNamedColours) {
    struct Case {
        std::string_view text;
        std::optional<Color> color;
    };
    // Short forms double each digit, so the 8 in #0F08 is hex 88, or 136. Alpha is 1 when left
    // out, and case does not matter. A wrong digit count, a non-hex digit, a missing # or an
    // unknown name is refused.
    const Case cases[] = {
        {"#EA3E3C", Color(234 / 255.0f, 62 / 255.0f, 60 / 255.0f)},
        {"#34be8a", Color(52 / 255.0f, 190 / 255.0f, 138 / 255.0f)},
        {"#FF000080", Color(1, 0, 0, 128 / 255.0f)},
        {"#F00", Color(1, 0, 0)},
        {"#0F08", Color(0, 1, 0, 136 / 255.0f)},
        {"white", Color::white()},
        {"Black", Color::black()},
        {"#EA3E3", std::nullopt},
        {"#GG0000", std::nullopt},
        {"EA3E3C", std::nullopt},
        {"", std::nullopt},
        {"pink", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::Parse(c.text);
        // ASSERT, not EXPECT: the lines below read both optionals, so the test must stop if just
        // one holds a colour.
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (!parsed) continue;
        EXPECT_FLOAT_EQ(parsed->r, c.color->r) << c.text;
        EXPECT_FLOAT_EQ(parsed->g, c.color->g) << c.text;
        EXPECT_FLOAT_EQ(parsed->b, c.color->b) << c.text;
        EXPECT_FLOAT_EQ(parsed->a, c.color->a) << c.text;
    }
}
