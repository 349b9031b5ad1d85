/*
 * Draws a frame's draw list through SDL, command by command in list order, so later commands cover
 * earlier ones. For each command Draw limits output to the area from DrawArea and then hands it to
 * the State method for a fill, sprite, text or line. State keeps fonts, sprite textures and
 * finished text textures between frames, and its frame number tells which texts are still in use.
 * FitText runs the same measuring without a renderer, and SaveScreenshot runs the same drawing on
 * a software renderer. Textures belong to the SDL renderer they were made with, so an SdlRenderer
 * has to go before it does.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace {
// Texts never go below this size when shrunk to fit their rect, nor above the largest.
constexpr int SmallestTextPixels = 6;
constexpr int LargestTextPixels = 400;
// Caches hold this many entries before the ones the last frame did not use are dropped.
constexpr std::size_t CachedTexts = 512;
constexpr std::size_t CachedFonts = 64;
// The steps of a full turn; Pie takes a share of them that matches its amount.
constexpr int CurveSegments = 32;
// Steps per quarter circle. With both ends included a corner has 7 points, and a rounded rect 28.
constexpr int CornerSegments = 6;

SDL_Color ToSdl(Color color) {
    auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Scales the colour and leaves alpha alone. The cap matters just for factors above 1; with 0.55 a
// channel of 0.8 becomes 0.44.
Color Shade(Color color, float factor) {
    return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f),
            color.a};
}

// Moves each channel the given part of its way to white: 0.2 with an amount of 0.85 becomes 0.2 +
// 0.8 * 0.85 = 0.88. Alpha stays.
Color Lighten(Color color, float amount) {
    return {color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
            color.b + (1.0f - color.b) * amount, color.a};
}

// The pixels a rect touches.
SDL_Rect Covering(const PixelRect& rect) {
    // Rounds outwards on every side, so partly covered pixels are kept: left 10.4 and right 15.6
    // give left 10 and width 6.
    const int left = static_cast<int>(std::floor(rect.left));
    const int top = static_cast<int>(std::floor(rect.top));
    return {left, top, static_cast<int>(std::ceil(rect.right())) - left,
            static_cast<int>(std::ceil(rect.bottom())) - top};
}

// The first point is not repeated at the end, because Polygon joins the last point back to the
// first.
std::vector<SDL_FPoint> Ellipse(float cx, float cy, float rx, float ry) {
    std::vector<SDL_FPoint> points;
    for (int i = 0; i < CurveSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CurveSegments;
        points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return points;
}

std::vector<SDL_FPoint> RoundedRect(const PixelRect& r, float radius) {
    std::vector<SDL_FPoint> points;
    // Each row holds the centre of a corner's arc and its starting angle in degrees. As y grows
    // downwards, -90 points up and growing angles turn clockwise, so the outline runs from the top
    // right corner round to the top left.
    const float corners[4][3] = {{r.right() - radius, r.top + radius, -90.0f},
                                 {r.right() - radius, r.bottom() - radius, 0.0f},
                                 {r.left + radius, r.bottom() - radius, 90.0f},
                                 {r.left + radius, r.top + radius, 180.0f}};
    for (const auto& corner : corners) {
        // Includes both ends of the quarter turn; the straight edges arise from joining one
        // corner's last point to the next one's first.
        for (int i = 0; i <= CornerSegments; ++i) {
            const float degrees = corner[2] + 90.0f * static_cast<float>(i) / CornerSegments;
            const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
            points.push_back({corner[0] + radius * std::cos(angle), corner[1] + radius * std::sin(angle)});
        }
    }
    return points;
}

// Points at alternating outer and inner radii around the centre.
std::vector<SDL_FPoint> Star(const PixelRect& r, int spikes, float inner) {
    std::vector<SDL_FPoint> points;
    const float cx = r.left + r.width * 0.5f, cy = r.top + r.height * 0.5f;
    for (int i = 0; i < spikes * 2; ++i) {
        // Half the rect's size is the outer radius. With inner at 0.7 the valleys lie at 0.35 of
        // the width and height.
        const float scale = i % 2 == 0 ? 0.5f : 0.5f * inner;
        // Starts at the top and spreads the points evenly over one turn: 8 spikes give 16 points,
        // 22.5 degrees apart.
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / spikes - 0.5f);
        points.push_back({cx + r.width * scale * std::cos(angle), cy + r.height * scale * std::sin(angle)});
    }
    return points;
}

// The fraction is taken of each dimension and removed on both sides: 0.2 of a 100 by 50 rect
// leaves 60 by 30, with margins of 20 and 10.
PixelRect Inset(const PixelRect& r, float fraction) {
    return {r.left + r.width * fraction, r.top + r.height * fraction, r.width * (1.0f - 2.0f * fraction),
            r.height * (1.0f - 2.0f * fraction)};
}

// A finished text with all its lines, colours and outline in one texture. The size includes the
// outline margin. The struct does not free its texture; the State that holds it in texts does.
struct TextBlock {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t usedInFrame = 0;
};

// A stretch of one line in one colour. Lines makes sure that it is not empty and holds no line
// break.
struct Piece {
    std::string text;
    SDL_Color color;
};
}  // namespace

// What has to last from one frame to the next. It owns the fonts and textures in its maps, but
// neither the renderer nor the table, which it merely points to.
struct SdlRenderer::State {
    SDL_Renderer* renderer = nullptr;
    const RenderTable* table = nullptr;
    uint64_t frame = 0;
    // Set when the font does not open. From then on texts are left out at once, so the log gets
    // one error instead of one per text and frame.
    bool fontFailed = false;
    // Keyed by pixel size and outline width.
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::map<std::string, TextBlock> texts;
    // A null texture is a valid entry: it records that the name has no usable art.
    std::map<std::string, SDL_Texture*, std::less<>> sprites;

    // Destroys textures, so it has to run while the renderer that made them still exists. Null
    // sprite entries are skipped.
    ~State() {
        for (auto& [key, block] : texts) SDL_DestroyTexture(block.texture);
        for (auto& [name, texture] : sprites) {
            if (texture) SDL_DestroyTexture(texture);
        }
        CloseFonts();
    }

    void CloseFonts() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
    }

    // The font at a pixel size with an outline of outline pixels; nullptr when the font cannot be opened.
    TTF_Font* Font(int pixels, int outline) {
        if (fontFailed) return nullptr;
        const auto key = std::make_pair(pixels, outline);
        if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
        if (fonts.size() >= CachedFonts) CloseFonts();
        TTF_Font* font = TTF_OpenFont(table->fontPath().c_str(), pixels);
        if (!font) {
            fontFailed = true;
            Debug::LogError("SdlRenderer: cannot open the font \"" + table->fontPath() + "\": " + TTF_GetError());
            return nullptr;
        }
        // The outline is a setting of the opened font itself. Plain and outlined text of one size
        // therefore use separate fonts, and neither has to switch the setting back and forth.
        TTF_SetFontOutline(font, outline);
        fonts.emplace(key, font);
        return font;
    }

    // Loads a sprite on first use and remembers the outcome, good or bad, so a name without art
    // does not go back to the resources every frame. A missing file gives no warning here, since a
    // placeholder takes its place; a file that is there but cannot be decoded does.
    SDL_Texture* Sprite(const std::string& name) {
        if (name.empty()) return nullptr;
        if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
        SDL_Texture* texture = nullptr;
        if (const auto bytes = Resources::Load("sprites/" + name + ".png")) {
            // SDL reads straight from this memory without copying it, so bytes must live until the
            // texture is made. The 1 passed below lets SDL_image close the stream whether or not
            // loading succeeds.
            SDL_RWops* file = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            texture = file ? IMG_LoadTexture_RW(renderer, file, 1) : nullptr;
            if (!texture) Debug::LogWarning("SdlRenderer: sprite \"" + name + "\" does not load: " + IMG_GetError());
        }
        sprites.emplace(name, texture);
        return texture;
    }

    // Fills the outline as a fan of triangles around centre, so each edge must be in plain view
    // from there. That allows the star, whose valleys bend inwards but still face the middle.
    void Polygon(const std::vector<SDL_FPoint>& points, SDL_FPoint centre, Color color) {
        if (points.size() < 3) return;
        const SDL_Color c = ToSdl(color);
        std::vector<SDL_Vertex> vertices;
        vertices.push_back({centre, c, {0.0f, 0.0f}});
        for (const SDL_FPoint& point : points) vertices.push_back({point, c, {0.0f, 0.0f}});
        std::vector<int> indices;
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i) {
            // Vertex 0 is the centre and the outline starts at 1. The remainder closes the ring:
            // with 4 points the last triangle is 0, 4, 1.
            indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % count});
        }
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // Uses the average of the points as the centre, which lies inside any convex outline.
    void Polygon(const std::vector<SDL_FPoint>& points, Color color) {
        SDL_FPoint centre{0.0f, 0.0f};
        for (const SDL_FPoint& point : points) {
            centre.x += point.x / static_cast<float>(points.size());
            centre.y += point.y / static_cast<float>(points.size());
        }
        Polygon(points, centre, color);
    }

    void Line(const DrawCommand& command) {
        const Vector2 along = command.lineTo - command.lineFrom;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Without a length there is no direction, and the division below would be by zero.
        if (length <= 0.0f) return;
        // A vector across the line, half its width long. From (0, 0) to (10, 0) with a width of 4
        // it is (0, 10) * 0.2 = (0, 2), so the quad reaches 2 pixels to either side. The ends are
        // cut square at the two points.
        const Vector2 side = Vector2{-along.y, along.x} * (command.lineWidth * 0.5f / length);
        const Vector2 corners[] = {command.lineFrom + side, command.lineTo + side, command.lineTo - side,
                                   command.lineFrom - side};
        std::vector<SDL_FPoint> points;
        for (const Vector2& corner : corners) points.push_back({corner.x, corner.y});
        Polygon(points, command.color);
    }

    // Whether a translucent colour mixes with what lies below depends on the renderer's blend
    // mode, which Draw turns on before the first command.
    void Box(const PixelRect& r, Color color) {
        const SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect rect{r.left, r.top, r.width, r.height};
        SDL_RenderFillRectF(renderer, &rect);
    }

    void Oval(const PixelRect& r, Color color) {
        Polygon(Ellipse(r.left + r.width * 0.5f, r.top + r.height * 0.5f, r.width * 0.5f, r.height * 0.5f), color);
    }

    // Builds each placeholder from boxes, ovals and polygons, with positions given as parts of the
    // rect so it scales with the object. Parts are drawn from back to front. Borders and eyes are
    // sized from the shorter side, which keeps them in proportion and the eyes round in a
    // stretched rect.
    void Shape(PlaceholderShape shape, const PixelRect& r, Color color) {
        const Color dark = Shade(color, 0.55f);
        const float small = std::min(r.width, r.height);
        switch (shape) {
            case PlaceholderShape::Box:
                Box(r, color);
                break;
            case PlaceholderShape::Frame: {
                // At least one pixel, so the border does not vanish on small objects: a 200 by 100
                // rect gets 6 pixels, a 10 by 10 one gets 1 instead of 0.6.
                const float border = std::max(1.0f, small * 0.06f);
                Box(r, dark);
                Box({r.left + border, r.top + border, r.width - 2.0f * border, r.height - 2.0f * border}, color);
                break;
            }
            case PlaceholderShape::Rounded: {
                const float border = std::max(1.0f, small * 0.05f);
                Polygon(RoundedRect(r, small * 0.3f), dark);
                const PixelRect inner{r.left + border, r.top + border, r.width - 2.0f * border,
                                      r.height - 2.0f * border};
                // Taking the border off the radius gives both outlines the same arc centres, so
                // the border is equally wide around the corners. The lower bound covers tiny
                // rects, where the one-pixel border exceeds the radius.
                Polygon(RoundedRect(inner, std::max(0.0f, small * 0.3f - border)), color);
                break;
            }
            case PlaceholderShape::Ellipse:
                Oval(r, color);
                break;
            case PlaceholderShape::Head: {
                // A round face with two ears, two eyes and a nose.
                const PixelRect face{r.left, r.top + r.height * 0.2f, r.width, r.height * 0.8f};
                Polygon({{r.left, r.top + r.height * 0.55f},
                         {r.left + r.width * 0.1f, r.top},
                         {r.left + r.width * 0.42f, r.top + r.height * 0.3f}},
                        dark);
                // The left ear mirrored. Both are drawn before the face, which covers their inner
                // ends.
                Polygon({{r.right(), r.top + r.height * 0.55f},
                         {r.right() - r.width * 0.1f, r.top},
                         {r.right() - r.width * 0.42f, r.top + r.height * 0.3f}},
                        dark);
                Oval(face, color);
                const float eye = small * 0.08f;
                for (float x : {0.33f, 0.67f}) {
                    Oval({r.left + r.width * x - eye, r.top + r.height * 0.5f - eye, 2.0f * eye, 2.0f * eye},
                         Color::black().WithAlpha(color.a));
                }
                // Wider than an eye by the factor 1.3 but just as high, so it appears as a flat
                // oval.
                Oval({r.left + r.width * 0.5f - eye * 1.3f, r.top + r.height * 0.68f - eye, 2.6f * eye, 2.0f * eye},
                     Color::black().WithAlpha(color.a));
                break;
            }
            case PlaceholderShape::Diamond:
                Polygon({{r.left + r.width * 0.5f, r.top},
                         {r.right(), r.top + r.height * 0.5f},
                         {r.left + r.width * 0.5f, r.bottom()},
                         {r.left, r.top + r.height * 0.5f}},
                        color);
                break;
            case PlaceholderShape::Spiky: {
                // A spiked body with two pale eyes.
                const SDL_FPoint centre{r.left + r.width * 0.5f, r.top + r.height * 0.5f};
                // The valleys lie at 0.35 of the size from the centre and the body drawn next
                // reaches 0.33, so a thin dark rim stays visible between the spikes.
                Polygon(Star(r, 8, 0.7f), centre, dark);
                Oval(Inset(r, 0.17f), color);
                const float eye = small * 0.09f;
                for (float x : {0.38f, 0.62f}) {
                    Oval({r.left + r.width * x - eye, r.top + r.height * 0.42f - eye, 2.0f * eye, 2.0f * eye},
                         Lighten(color, 0.85f));
                }
                break;
            }
            case PlaceholderShape::Crown: {
                const float base = r.top + r.height * 0.45f;
                Box({r.left, base, r.width, r.bottom() - base}, color);
                for (int i = 0; i < 3; ++i) {
                    const float left = r.left + r.width * static_cast<float>(i) / 3.0f;
                    // The points reach one pixel below the top of the band, so rounding leaves no
                    // gap between them and it.
                    Polygon({{left, base + 1.0f}, {left + r.width / 6.0f, r.top}, {left + r.width / 3.0f, base + 1.0f}},
                            color);
                }
                const float jewel = small * 0.1f;
                Oval({r.left + r.width * 0.5f - jewel, base + (r.bottom() - base) * 0.5f - jewel, 2.0f * jewel,
                      2.0f * jewel},
                     dark);
                break;
            }
            case PlaceholderShape::Arrow:
                // The shaft ends at 0.6 of the width and the head begins at 0.55; the overlap
                // hides the seam.
                Box({r.left, r.top + r.height * 0.35f, r.width * 0.6f, r.height * 0.3f}, color);
                Polygon({{r.left + r.width * 0.55f, r.top},
                         {r.right(), r.top + r.height * 0.5f},
                         {r.left + r.width * 0.55f, r.bottom()}},
                        color);
                break;
            case PlaceholderShape::Coin:
                Oval(r, color);
                Oval(Inset(r, 0.22f), Lighten(color, 0.45f));
                break;
            case PlaceholderShape::Dot:
                Oval(Inset(r, 0.2f), color);
                break;
        }
    }

    // The part of a filled image that shows, as a pie from the top, clockwise.
    void Pie(const PixelRect& r, float amount, Color color) {
        const SDL_FPoint centre{r.left + r.width * 0.5f, r.top + r.height * 0.5f};
        std::vector<SDL_FPoint> points{{centre.x, r.top}};
        // Keeps the step angle about the same for any amount: a quarter turn takes 8 of the 32
        // steps. At least one step is needed, as the angle below divides by this.
        const int steps = std::max(1, static_cast<int>(std::ceil(CurveSegments * amount)));
        for (int i = 1; i <= steps; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * amount * static_cast<float>(i) / steps;
            // Out to the rect's edge: the pie covers the whole rect at a full turn.
            const float dx = std::sin(angle), dy = -std::cos(angle);
            // Stretches the direction until it meets the edge of a square from -1 to 1, which is
            // then scaled to the rect. At 45 degrees both parts are about 0.707, reach is 1.414
            // and the point is the top right corner. The larger part is never below about 0.707,
            // so the division is sound.
            const float reach = 1.0f / std::max(std::abs(dx), std::abs(dy));
            points.push_back({centre.x + dx * reach * r.width * 0.5f, centre.y + dy * reach * r.height * 0.5f});
        }
        std::vector<SDL_Vertex> vertices;
        const SDL_Color c = ToSdl(color);
        vertices.push_back({centre, c, {0.0f, 0.0f}});
        for (const SDL_FPoint& point : points) vertices.push_back({point, c, {0.0f, 0.0f}});
        std::vector<int> indices;
        // Unlike Polygon this fan is left open: joining the last point to the first would fill
        // across the missing slice.
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // Where a command may draw: its clip, cut down to the shown part of a horizontal or vertical fill.
    std::optional<PixelRect> DrawArea(const DrawCommand& command) {
        // Stands for no limit. It is kept within the range of int because Covering converts the
        // edges.
        PixelRect area{0.0f, 0.0f, 1e9f, 1e9f};
        if (command.clip) area = *command.clip;
        // A partly filled sprite is cut by the clip instead of drawn smaller, so its picture is
        // not squeezed.
        if (command.type == DrawCommand::Type::Sprite && command.filled && command.fillAmount < 1.0f) {
            const PixelRect& r = command.rect;
            if (command.fillMethod == Image::FillMethod::Horizontal) {
                area = area.Intersect({r.left, r.top, r.width * command.fillAmount, r.height});
            } else if (command.fillMethod == Image::FillMethod::Vertical) {
                // Fills from the bottom up: with top 100, height 40 and an amount of 0.25, shown
                // is 10 and the visible strip starts at 130.
                const float shown = r.height * command.fillAmount;
                area = area.Intersect({r.left, r.bottom() - shown, r.width, shown});
            }
        }
        // Nothing can show, for example at a fill amount of 0 or when the clip and the filled part
        // do not meet. Draw then skips the command.
        if (area.width <= 0.0f || area.height <= 0.0f) return std::nullopt;
        return area;
    }

    void DrawSprite(const DrawCommand& command) {
        const PixelRect& r = command.rect;
        const bool radial = command.filled && command.fillAmount < 1.0f &&
                            command.fillMethod != Image::FillMethod::Horizontal &&
                            command.fillMethod != Image::FillMethod::Vertical;
        if (SDL_Texture* texture = Sprite(command.sprite)) {
            // The texture is shared by every command that names this sprite and SDL keeps these
            // settings on it, so they have to be set on each draw or the last user's tint would
            // carry over.
            const SDL_Color tint = ToSdl(command.color);
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            const SDL_FRect target{r.left, r.top, r.width, r.height};
            SDL_RenderCopyF(renderer, texture, nullptr, &target);
        } else if (radial) {
            Pie(r, command.fillAmount, command.placeholderColor);
        } else {
            Shape(command.shape, r, command.placeholderColor);
        }
    }

    // The lines of a text, each a list of pieces of one colour.
    static std::vector<std::vector<Piece>> Lines(const DrawCommand& command) {
        // Begins with one line, so a text without breaks has somewhere to go. A new run continues
        // on the last line; only a line break starts another.
        std::vector<std::vector<Piece>> lines(1);
        for (const RichText::Run& run : command.runs) {
            std::string_view rest = run.text;
            while (true) {
                const std::size_t end = rest.find('\n');
                // Empty stretches add no piece, but their line still exists and counts towards the
                // height: "a\n\nb" has three lines, the middle one without pieces.
                if (!rest.substr(0, end).empty())
                    lines.back().push_back({std::string(rest.substr(0, end)), ToSdl(run.color)});
                if (end == std::string_view::npos) break;
                lines.emplace_back();
                rest.remove_prefix(end + 1);
            }
        }
        return lines;
    }

    // Joins what the finished texture depends on: the wanted font size, the rect's size because it
    // decides the shrinking, the outline, and each run's colour and text. Anything new that
    // changes how a text looks must be added, or an old texture would be shown for it. The
    // position is left out on purpose, so a moving text reuses its texture, while a fading one
    // needs a new texture for each alpha step.
    static std::string TextKey(const DrawCommand& command, int pixels) {
        std::string key = std::to_string(pixels) + "|" + std::to_string(static_cast<int>(command.rect.width)) + "|" +
                          std::to_string(static_cast<int>(command.rect.height)) + "|" +
                          std::to_string(std::lround(command.outlinePixels * 10.0f));
        const SDL_Color outline = ToSdl(command.outlineColor);
        key += {static_cast<char>(outline.r), static_cast<char>(outline.g), static_cast<char>(outline.b),
                static_cast<char>(outline.a)};
        for (const RichText::Run& run : command.runs) {
            const SDL_Color c = ToSdl(run.color);
            // The separator and colour come before each run, so the same letters split into
            // differently coloured runs get different keys.
            key += {'\x1f', static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                    static_cast<char>(c.a)};
            key += run.text;
        }
        return key;
    }

    // The widest line and the height of the lines at a size; false when the font is missing.
    bool Measure(const std::vector<std::vector<Piece>>& lines, int pixels, int& width, int& height) {
        TTF_Font* font = Font(pixels, 0);
        if (!font) return false;
        width = 0;
        for (const auto& line : lines) {
            int lineWidth = 0;
            for (const Piece& piece : line) {
                int w = 0, h = 0;
                // Measured piece by piece, just as Text places them, so the sum agrees with the
                // drawn line even where the font would move letters closer across a colour change.
                TTF_SizeUTF8(font, piece.text.c_str(), &w, &h);
                lineWidth += w;
            }
            width = std::max(width, lineWidth);
        }
        // Each line takes the font's full line distance, empty ones included. The outline is not
        // part of this size; Text adds it as a margin.
        height = TTF_FontLineSkip(font) * static_cast<int>(lines.size());
        return true;
    }

    // The result is at least SmallestTextPixels, so Text can divide by it. A wish of 3.2 pixels
    // gives 6.
    static int WantedPixels(const DrawCommand& command) {
        return std::clamp(static_cast<int>(std::lround(command.fontPixels)), SmallestTextPixels, LargestTextPixels);
    }

    // Shrinks the lines to fit the command's rect, as an auto-sized text does; false when the font is missing.
    bool Fit(const DrawCommand& command, const std::vector<std::vector<Piece>>& lines, int& pixels, int& width,
             int& height) {
        pixels = WantedPixels(command);
        if (!Measure(lines, pixels, width, height)) return false;
        // Glyph widths do not shrink exactly in step with the font size, so the lines are measured
        // again after each change. The tries are limited, and a text that is still too large then
        // keeps its last size: true says that measuring worked, not that the text fits.
        for (int tries = 0; tries < 4 && pixels > SmallestTextPixels; ++tries) {
            const float scale =
                std::min(command.rect.width / std::max(width, 1), command.rect.height / std::max(height, 1));
            if (scale >= 1.0f) break;
            pixels = std::max(SmallestTextPixels, std::min(pixels - 1, static_cast<int>(pixels * scale)));
            if (!Measure(lines, pixels, width, height)) return false;
        }
        return true;
    }

    // Gives the finished texture for a text, building it on first use. The pointer leads into
    // texts, whose entries keep their address until DropUnusedTexts removes them. Null means there
    // is nothing to draw: no font, no width, or SDL could not make the surface or texture.
    TextBlock* Text(const DrawCommand& command) {
        const int wanted = WantedPixels(command);
        const std::string key = TextKey(command, wanted);
        if (const auto found = texts.find(key); found != texts.end()) {
            // Marks the text as used, which saves it from DropUnusedTexts at the end of this
            // frame.
            found->second.usedInFrame = frame;
            return &found->second;
        }
        const std::vector<std::vector<Piece>> lines = Lines(command);
        int pixels = 0, width = 0, height = 0;
        if (!Fit(command, lines, pixels, width, height)) return nullptr;
        // Shrinks the outline along with the font: 4 pixels wanted at size 40 become 2 at size 20.
        // Below half a pixel the outline is left out. The product is a float before the division,
        // so the ratio is not cut to a whole number.
        const int outline =
            command.outlineColor.a > 0.0f ? static_cast<int>(std::lround(command.outlinePixels * pixels / wanted)) : 0;
        TTF_Font* font = Font(pixels, 0);
        TTF_Font* outlined = outline > 0 ? Font(pixels, outline) : nullptr;
        if (!font || width <= 0) return nullptr;
        // Has a margin of one outline on every side. A new surface starts fully transparent, so
        // just the glyphs will show.
        SDL_Surface* block =
            SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!block) return nullptr;
        const int skip = TTF_FontLineSkip(font);
        // Outlines first, so no outline covers a neighbouring piece's glyphs.
        for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                int lineWidth = 0;
                for (const Piece& piece : lines[i]) {
                    int w = 0, h = 0;
                    TTF_SizeUTF8(font, piece.text.c_str(), &w, &h);
                    lineWidth += w;
                }
                // Centres each line within the widest one: a line of 60 in a width of 100 starts
                // at 20.
                int x = (width - lineWidth) / 2;
                for (const Piece& piece : lines[i]) {
                    int w = 0, h = 0;
                    TTF_SizeUTF8(font, piece.text.c_str(), &w, &h);
                    SDL_Color color = piece.color;
                    // The outline fades with its text: an outline alpha of 0.5 under a piece of
                    // alpha 128 gives about 0.25.
                    if (pass == 0)
                        color = ToSdl(command.outlineColor.WithAlpha(command.outlineColor.a * color.a / 255.0f));
                    SDL_Surface* glyphs =
                        TTF_RenderUTF8_Blended(pass == 0 ? outlined : font, piece.text.c_str(), color);
                    if (glyphs) {
                        // Outlined glyphs come out larger by the outline on each side. They go to
                        // the line's start, and the plain glyphs move in by that amount to sit in
                        // their middle.
                        const int inset = pass == 0 ? 0 : outline;
                        SDL_Rect at{x + inset, static_cast<int>(i) * skip + inset, glyphs->w, glyphs->h};
                        // Pieces sit side by side, so without an outline below a plain copy keeps their edges.
                        SDL_SetSurfaceBlendMode(glyphs, outlined ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                        SDL_BlitSurface(glyphs, nullptr, block, &at);
                        SDL_FreeSurface(glyphs);
                    }
                    // Moves on by the measured width, not by that of the glyph surface, which the
                    // outline makes wider.
                    x += w;
                }
            }
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, block);
        // The size is read here because the surface is freed on the next line.
        TextBlock made{texture, block->w, block->h, frame};
        SDL_FreeSurface(block);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return &texts.emplace(key, made).first->second;
    }

    // Centres the texture on the rect. A text larger than its rect runs over equally on opposite
    // sides, unless the command's clip cuts it.
    void DrawText(const DrawCommand& command) {
        const TextBlock* block = Text(command);
        if (!block) return;
        const PixelRect& r = command.rect;
        const SDL_FRect target{r.left + (r.width - static_cast<float>(block->width)) * 0.5f,
                               r.top + (r.height - static_cast<float>(block->height)) * 0.5f,
                               static_cast<float>(block->width), static_cast<float>(block->height)};
        SDL_RenderCopyF(renderer, block->texture, nullptr, &target);
    }

    void DropUnusedTexts() {
        // Does nothing up to the limit, so a text that is hidden for a while can return without
        // being built again. Past it, every text not drawn in this frame goes; one frame may hold
        // more than the limit.
        if (texts.size() <= CachedTexts) return;
        for (auto it = texts.begin(); it != texts.end();) {
            if (it->second.usedInFrame == frame) {
                ++it;
                continue;
            }
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        }
    }
};

// Stores the renderer and the table's address without taking ownership, so both must outlive this
// object. If SDL_ttf cannot start, the error is logged and shapes and sprites still draw.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const RenderTable& table) : state(std::make_unique<State>()) {
    state->renderer = renderer;
    state->table = &table;
    if (!TTF_WasInit() && TTF_Init() != 0) Debug::LogError(std::string("SdlRenderer: no SDL_ttf: ") + TTF_GetError());
}

// Defined here because destroying the unique_ptr needs the full definition of State.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(const DrawList& list) {
    State& s = *state;
    // Raised before any drawing, so texts used from here on carry the new number and older ones
    // can be told apart.
    ++s.frame;
    SDL_Renderer* renderer = s.renderer;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Forced opaque, so the background does not depend on the alpha in the list.
    const SDL_Color clear = ToSdl(list.clearColor.WithAlpha(1.0f));
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    // Fills and untextured shapes take their blending from this setting; without it, translucent
    // ones would replace what lies below.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.commands) {
        const std::optional<PixelRect> area = s.DrawArea(command);
        if (!area) continue;
        const SDL_Rect clip = Covering(*area);
        // Set for every command, with null where no limit applies, so one command's clip does not
        // carry over to the next.
        SDL_RenderSetClipRect(renderer, command.clip || command.filled ? &clip : nullptr);
        switch (command.type) {
            case DrawCommand::Type::Fill:
                s.Box(command.rect, command.color);
                break;
            case DrawCommand::Type::Sprite:
                s.DrawSprite(command);
                break;
            case DrawCommand::Type::Text:
                s.DrawText(command);
                break;
            case DrawCommand::Type::Line:
                s.Line(command);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // Has to come after the loop, when every text of this frame is marked.
    s.DropUnusedTexts();
}

// Tells the size and place a text would get, without drawing it or needing a renderer. All calls
// share the static state below, so they must not overlap across threads.
std::optional<SdlRenderer::TextFit> SdlRenderer::FitText(const DrawCommand& command, const RenderTable& table) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("SdlRenderer: no SDL_ttf: ") + TTF_GetError());
        return std::nullopt;
    }
    // Fonts stay open between calls: a layout check measures every text of many frames. The table of the last
    // call may be gone, so the fonts are kept by the font's path.
    static State measuring;
    static std::string measuredFont;
    if (measuredFont != table.fontPath()) {
        measuring.CloseFonts();
        // Gives the new path its own chance; a failure of the previous font would otherwise block
        // it.
        measuring.fontFailed = false;
        measuredFont = table.fontPath();
    }
    // Set on each call, since the pointer is used just while that call runs.
    measuring.table = &table;
    int pixels = 0, width = 0, height = 0;
    if (!measuring.Fit(command, State::Lines(command), pixels, width, height)) return std::nullopt;
    const PixelRect& r = command.rect;
    TextFit fit;
    fit.pixels = pixels;
    // The same centring as in DrawText, but for the glyphs without their outline margin.
    fit.glyphs = {r.left + (r.width - static_cast<float>(width)) * 0.5f,
                  r.top + (r.height - static_cast<float>(height)) * 0.5f, static_cast<float>(width),
                  static_cast<float>(height)};
    // Checked separately because Fit also succeeds when the text stays too large at its last size.
    fit.fits = static_cast<float>(width) <= r.width && static_cast<float>(height) <= r.height;
    return fit;
}

bool SdlRenderer::SaveScreenshot(const DrawList& list, const RenderTable& table, const std::string& path,
                                 std::string* error) {
    // Adds SDL's own message, so it suits failures of SDL calls. The failed rename below writes
    // its message without it.
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + SDL_GetError();
        return false;
    };
    // A list with no width or height still gets a surface of at least one pixel each way.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, std::max(list.width, 1), std::max(list.height, 1), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return fail("no surface for the screenshot");
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(canvas);
    if (!software) {
        SDL_FreeSurface(canvas);
        return fail("no software renderer");
    }
    {
        // The inner block ends the painter's life before the renderer is destroyed, because its
        // cached textures belong to that renderer.
        SdlRenderer painter(software, table);
        painter.Draw(list);
        // SDL may queue drawing calls; this carries them out, so the pixels are on the canvas
        // before it is converted.
        SDL_RenderFlush(software);
    }
    // Goes before the canvas is freed, as the renderer draws into that surface.
    SDL_DestroyRenderer(software);
    // Without alpha: the file is smaller and every viewer shows it the same.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(canvas);
    if (!opaque) return fail("cannot convert the screenshot");
    // The picture is written under another name and renamed once complete, so a failed write
    // leaves no half-written file at path. Both failure branches remove the partial file.
    const std::string partial = path + ".partial";
    const bool saved = IMG_SavePNG(opaque, partial.c_str()) == 0;
    SDL_FreeSurface(opaque);
    if (!saved) {
        std::remove(partial.c_str());
        return fail("cannot write " + path);
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}
