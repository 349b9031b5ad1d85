#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Vector2.h"

// The outline a placeholder is drawn with, so each kind of object is known at a glance without its art.
enum class PlaceholderShape { Box, Frame, Rounded, Ellipse, Head, Diamond, Spiky, Crown, Arrow, Coin, Dot };

// One kind of placeholder: how objects of that kind are drawn while they have no sprite.
struct PlaceholderKind {
    std::string name;
    PlaceholderShape shape = PlaceholderShape::Box;
    Color color;
    // For objects outside canvases, in world units: the size, and where the object's own point sits in it from
    // the bottom edge (0) to the top edge (1); across, it sits in the middle.
    Vector2 worldSize{1.0f, 1.0f};
    float pivotY = 0.0f;
};

// What an object shows to the match rows.
struct ObjectFacts {
    std::string_view name;
    std::string_view tag;
    // The owner kind of its skeleton, empty without one.
    std::string_view owner;
    // The sprite of its image, empty without one.
    std::string_view sprite;
    // The engine components it carries, by class name ("Button", "Image", "SkeletonAnimator"...).
    std::vector<std::string_view> components;
};

// How the renderer draws what has no art: placeholder kinds, the rows that give an object its kind, the camera
// used when a scene has none, the colours around and behind the world, and the font. Read from the built-in
// resource "render/Render.tsv" (content/render/Render.tsv) or a text; one row per line, cells separated by TAB,
// the first cell naming the row:
//   kind    name, shape, colour, world width, world height, pivot height
//   match   field (name, tag, owner, sprite or component), pattern, kind name
//   image   the kind of a UI image that no match row names
//   camera  orthographic size, eye x, eye y, eye z, width over height of its view, background colour
//   clear   the colour of the screen where no camera draws
//   font    the path of the TrueType font texts are drawn with
//   worldtext  the world size of one unit of a text outside every canvas (its rect and font size)
//   caption the name pattern of placeholders that show a caption, and the caption (an English text key)
//   captionstyle  the caption's font size as a part of its rect's height, its colour, its outline's colour and
//           the outline's width as a part of the font size
// Patterns compare without regard to case; '*' stands for any run of characters. The first match row that fits
// wins. Empty lines and lines starting with '#' are skipped. A bad row is refused with a message naming its line;
// the other rows still count.
class RenderTable {
public:
    enum class Field { Name, Tag, Owner, Sprite, Component };
    struct Match {
        Field field = Field::Name;
        std::string pattern;
        std::string kind;
    };
    // The camera of a scene that has none of its own.
    struct DefaultCamera {
        float orthographicSize = 5.0f;
        Vector3 eye{0.0f, 0.0f, -10.0f};
        // The view keeps this width over height, centred with bars beside or above it; 0 fills the screen.
        float aspect = 0.0f;
        Color background = Color::black();
    };

    static RenderTable Parse(std::string_view text, std::vector<std::string>& errors);
    // nullopt (and an error in the log) when the resource is missing; refused rows are logged as errors.
    static std::optional<RenderTable> LoadBuiltIn();
    // The built-in table, read on first use; empty when it cannot be read.
    static const RenderTable& Shared();

    // nullptr for a name no kind row gives.
    const PlaceholderKind* FindKind(std::string_view name) const;
    // The kind of the first match row that fits, or nullptr.
    const PlaceholderKind* KindOf(const ObjectFacts& facts) const;
    // The kind for a UI image that no row matches; nullptr when the table names none.
    const PlaceholderKind* ImageKind() const { return FindKind(imageKind); }

    const DefaultCamera& camera() const { return defaultCamera; }
    Color clearColor() const { return clear; }
    const std::string& fontPath() const { return font; }
    // 0 when the table names none: texts outside canvases are not drawn.
    float worldTextUnit() const { return worldText; }

    // A placeholder without art and without a text of its own shows a short caption, so buttons tell what they do.
    struct Caption {
        std::string pattern;
        std::string text;
    };
    struct CaptionStyle {
        float size = 0.3f;
        Color color = Color::white();
        Color outlineColor = Color::black();
        // A part of the font size.
        float outlineWidth = 0.0f;
    };
    // The caption of the first caption row whose pattern fits the object's name, or nullptr. A pattern with a '/'
    // names the parent too ("bottom_panel/shopButton"), for a name that other screens use for labelled buttons.
    const std::string* CaptionOf(std::string_view name, std::string_view parent = {}) const;
    const CaptionStyle& captionStyle() const { return style; }

    // Whether text fits pattern, without regard to case, '*' standing for any run of characters.
    static bool Fits(std::string_view pattern, std::string_view text);

private:
    std::vector<PlaceholderKind> kinds;
    std::vector<Match> matches;
    std::string imageKind;
    DefaultCamera defaultCamera;
    Color clear = Color::black();
    std::string font;
    float worldText = 0.0f;
    std::vector<Caption> captions;
    CaptionStyle style;
};
