#pragma once
#include <string>
#include <string_view>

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
    // Makes text show as written, tags and all: for texts that come from other players.
    static std::string Escape(std::string_view text);
};
