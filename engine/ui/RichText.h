#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"

// Text with rich-text tags such as "<color=#EA3E3C>" and "</color>", kept exactly as written; the renderer reads
// the tags. The outline fields draw a border around the glyphs.
class RichText final : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;
    Color outlineColor = Color::black();
    float outlineWidth = 0.0f;

    // What a reader sees: text without its tags.
    std::string PlainText() const { return StripTags(text); }

    // Removes known tags (color, size, b, i, u, s, alpha, sprite, br as a line break and the like); text inside
    // <noparse>...</noparse> stays as written, and anything else between '<' and '>' is text.
    static std::string StripTags(std::string_view text);
    // A piece of the plain text drawn in one colour.
    struct Run {
        std::string text;
        Color color;
        bool operator==(const Run&) const = default;
    };
    // The plain text (as StripTags gives it) in pieces of one colour, for drawing. <color=...> gives the colour
    // until its </color> (nested ones stack), <alpha=#AA> the alpha until </alpha>; both multiply with the base
    // colour's alpha. Neighbouring pieces of the same colour are joined; empty ones are left out.
    static std::vector<Run> ColorRuns(std::string_view text, Color base);
    // Makes text show as written, tags and all: for texts that come from other players.
    static std::string Escape(std::string_view text);
};
