#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTable.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Vector2.h"

class GameObject;

// A rect in window pixels as windows and image files count them: x to the right and y down from the top left
// corner.
struct PixelRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    // The common part; zero size when they do not overlap.
    PixelRect Intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// One thing to draw.
struct DrawCommand {
    enum class Type {
        // A plain rect in color: the area a camera draws on.
        Fill,
        // An image or a world object: its sprite when there is one, else its placeholder.
        Sprite,
        Text,
        // A straight line from lineFrom to lineTo, lineWidth pixels thick, in color; rect holds both ends.
        Line,
    };

    Type type = Type::Fill;
    PixelRect rect;
    // Only the part inside is drawn (a mask, a camera's view).
    std::optional<PixelRect> clip;
    // A Fill's colour; a sprite's tint; a text's colour before its tags. Canvas groups' alpha is in it.
    Color color;

    // Sprites. The placeholder takes the kind's colour tinted by color.
    std::string sprite;
    std::string kind;
    PlaceholderShape shape = PlaceholderShape::Box;
    Color placeholderColor;
    // A filled image shows only fillAmount of itself, the way fillMethod says.
    bool filled = false;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    float fillAmount = 1.0f;

    // Texts: centred in rect, shrunk to fit it, lines split at '\n'.
    std::vector<RichText::Run> runs;
    float fontPixels = 0.0f;
    Color outlineColor = Color::black();
    float outlinePixels = 0.0f;

    // Lines, in window pixels.
    Vector2 lineFrom;
    Vector2 lineTo;
    float lineWidth = 0.0f;

    // The object drawn; nullptr for a camera's area. Valid until the next frame step.
    const GameObject* source = nullptr;
};

// A frame's drawing, back to front.
struct DrawList {
    int width = 0;
    int height = 0;
    // The screen where no camera draws.
    Color clearColor = Color::black();
    std::vector<DrawCommand> commands;
};
