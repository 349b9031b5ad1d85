/*
 * Draws small lists of commands with SDL's software renderer and checks the pixels that come out.
 * The fixture takes the font path from the shipped table and builds a table with nothing but that
 * font; a helper then paints a list onto a surface and hands the surface over as a readable
 * picture. Lists start out black, so a pixel that is not black was drawn. The text measurement and
 * the screenshot are called without the helper and compared with drawn pixels or a loaded PNG.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/io/TempFolder.h"

namespace {
// A default Rgb is black, the same as the background of the test lists, so comparing with Rgb{}
// asks whether a pixel was left untouched. Alpha is not kept.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A drawn frame read back pixel by pixel.
class Picture {
public:
    // Takes ownership of the surface; the destructor frees it.
    explicit Picture(SDL_Surface* surface) : surface(surface) {}
    ~Picture() { SDL_FreeSurface(surface); }
    // A copy would free the same surface a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Does no range check: x and y must lie inside the picture.
    Rgb At(int x, int y) const {
        // Rows are stepped by pitch, the row length in bytes, which can be more than width times
        // pixel size because of padding.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 pixel = 0;
        // Copies just as many bytes as the format uses, so both the 32-bit surfaces painted here
        // and a loaded PNG with another pixel size can be read. Copying also avoids an unaligned
        // 32-bit read.
        SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    int width() const { return surface->w; }
    int height() const { return surface->h; }

    // Every pixel, row by row.
    std::vector<Rgb> Pixels() const {
        std::vector<Rgb> pixels;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    }

private:
    SDL_Surface* surface;
};

class SdlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::string> shipped =
            AtomicFile::ReadAll(std::string(GAME_CONTENT_DIR) + "/render/Render.tsv");
        ASSERT_TRUE(shipped);
        std::vector<std::string> errors;
        font = RenderTable::Parse(*shipped, errors).fontPath();
        // This table has a single row, so the tests do not depend on the kinds or colours that the
        // game ships.
        table = RenderTable::Parse("font\t" + font + "\n", errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // The order of clean-up matters here: first the painter goes, then the renderer it draws with,
    // and the surface last, since the renderer draws into it. The returned Picture keeps the
    // surface alive and frees it.
    std::unique_ptr<Picture> Paint(const DrawList& list) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            // The inner block ends the painter's life while its renderer still exists.
            SdlRenderer painter(renderer, table);
            painter.Draw(list);
            // SDL may queue draw calls; the flush carries them out, so the surface holds the
            // finished frame.
            SDL_RenderFlush(renderer);
        }
        SDL_DestroyRenderer(renderer);
        return std::make_unique<Picture>(surface);
    }

    static DrawList List(int width, int height, std::vector<DrawCommand> commands) {
        DrawList list;
        list.width = width;
        list.height = height;
        list.clearColor = Color::black();
        list.commands = std::move(commands);
        return list;
    }

    // The colour goes in as the placeholder colour under a white tint, and the tests expect to see
    // it unchanged.
    static DrawCommand Sprite(PixelRect rect, Color color, PlaceholderShape shape = PlaceholderShape::Box) {
        DrawCommand command;
        command.type = DrawCommand::Type::Sprite;
        command.rect = rect;
        command.color = Color::white();
        command.placeholderColor = color;
        command.shape = shape;
        return command;
    }

    // The size in pixels is a request: a text too wide for its rect is drawn smaller.
    static DrawCommand Text(PixelRect rect, std::vector<RichText::Run> runs, float pixels) {
        DrawCommand command;
        command.type = DrawCommand::Type::Text;
        command.rect = rect;
        command.runs = std::move(runs);
        command.fontPixels = pixels;
        return command;
    }

    std::string font;
    RenderTable table;
};

constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f};
}  // namespace

TEST_F(SdlRendererTest, EveryShapeStaysInItsRectAndLooksItsOwn) {
    const PlaceholderShape shapes[] = {
        PlaceholderShape::Box,   PlaceholderShape::Frame,   PlaceholderShape::Rounded, PlaceholderShape::Ellipse,
        PlaceholderShape::Head,  PlaceholderShape::Diamond, PlaceholderShape::Spiky,   PlaceholderShape::Crown,
        PlaceholderShape::Arrow, PlaceholderShape::Coin,    PlaceholderShape::Dot,
    };
    std::vector<std::vector<Rgb>> looks;
    for (PlaceholderShape shape : shapes) {
        // The rect covers pixels 20 to 79 both ways, which leaves a margin of 20 on each side to
        // catch anything drawn outside.
        const auto picture = Paint(List(100, 100, {Sprite({20, 20, 60, 60}, Red, shape)}));
        int inside = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool drawn = !(picture->At(x, y) == Rgb{});
                const bool inRect = x >= 20 && x < 80 && y >= 20 && y < 80;
                if (!inRect) {
                    // ASSERT stops at the first stray pixel; otherwise one bad shape could report
                    // up to 6400 of them.
                    ASSERT_FALSE(drawn) << "shape " << static_cast<int>(shape) << " at " << x << "," << y;
                }
                inside += drawn ? 1 : 0;
            }
        }
        // A shape must cover more than 720 of the 3600 pixels in its rect, so an almost empty
        // drawing fails.
        EXPECT_GT(inside, 60 * 60 / 5) << "shape " << static_cast<int>(shape);
        const std::vector<Rgb> look = picture->Pixels();
        // Each picture is compared with those before it, so the 11 shapes make 55 pairs.
        for (std::size_t i = 0; i < looks.size(); ++i) {
            EXPECT_TRUE(look != looks[i]) << "shapes " << i << " and " << looks.size() << " look the same";
        }
        looks.push_back(look);
    }
}

TEST_F(SdlRendererTest, FillsClipsAndAlphaShowOnlyTheirPart) {
    // A quarter of 100 pixels fills x 0 to 24, so the pixel at x 10 is red and the one at x 50
    // stays black.
    DrawCommand across = Sprite({0, 0, 100, 20}, Red);
    across.filled = true;
    across.fillMethod = Image::FillMethod::Horizontal;
    across.fillAmount = 0.25f;
    // The rect spans rows 20 to 99 and half of it is filled from below, rows 60 to 99: row 90 is
    // green, row 30 is not.
    DrawCommand up = Sprite({0, 20, 20, 80}, Green);
    up.filled = true;
    up.fillMethod = Image::FillMethod::Vertical;
    up.fillAmount = 0.5f;
    // The centre is at 60,60. The filled quarter is the one above and to the right, which holds
    // 70,50 but not 50,70.
    DrawCommand round = Sprite({40, 40, 40, 40}, Red);
    round.filled = true;
    round.fillMethod = Image::FillMethod::Radial360;
    round.fillAmount = 0.25f;
    // The sprite reaches x 99, but the clip ends it after x 59.
    DrawCommand masked = Sprite({20, 80, 80, 20}, Green);
    masked.clip = PixelRect{20, 80, 40, 20};
    DrawCommand faint = Sprite({90, 30, 10, 10}, Red.WithAlpha(0.5f));
    const auto picture = Paint(List(100, 100, {across, up, round, masked, faint}));

    EXPECT_EQ(picture->At(10, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(picture->At(50, 10), Rgb{}) << "beyond a quarter of the horizontal fill";
    EXPECT_EQ(picture->At(10, 90), (Rgb{0, 255, 0})) << "a vertical fill grows from the bottom";
    EXPECT_EQ(picture->At(10, 30), Rgb{});
    EXPECT_EQ(picture->At(70, 50), (Rgb{255, 0, 0})) << "a quarter pie: the top right";
    EXPECT_EQ(picture->At(50, 70), Rgb{});
    EXPECT_EQ(picture->At(30, 90), (Rgb{0, 255, 0}));
    EXPECT_EQ(picture->At(80, 90), Rgb{}) << "outside the clip";
    const Rgb half = picture->At(95, 35);
    // Half of 255 is 127.5; the tolerance of 2 leaves room for rounding in the blend.
    EXPECT_NEAR(half.r, 128, 2) << "half alpha over black";
    EXPECT_EQ(half.g, 0);
}

TEST_F(SdlRendererTest, TextsDrawEachRunInItsColourInsideTheirRect) {
    const auto picture = Paint(List(300, 100,
                                    {Text({0, 0, 300, 50}, {{"RED ", Red}, {"GREEN", Green}}, 30),
                                     Text({100, 60, 100, 40}, {{"a much longer line", Red}}, 40)}));
    // The start values lie outside the picture, so the left-to-right comparison would pass with
    // nothing drawn. The two counts rule that out.
    int redRight = -1, greenLeft = 300, reds = 0, greens = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 300; ++x) {
            const Rgb c = picture->At(x, y);
            // Only nearly pure colours count, which leaves out the dim edge pixels of smoothed
            // glyphs.
            if (c.r > 200 && c.g < 60) {
                ++reds;
                redRight = std::max(redRight, x);
            }
            if (c.g > 200 && c.r < 60) {
                ++greens;
                greenLeft = std::min(greenLeft, x);
            }
        }
    }
    EXPECT_GT(reds, 50);
    EXPECT_GT(greens, 50);
    EXPECT_LT(redRight, greenLeft) << "the runs follow each other from left to right";
    // The long line shrinks to fit its rect.
    int longDrawn = 0;
    // These rows belong to the second text, as the first rect ends at row 50.
    for (int y = 50; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (picture->At(x, y) == Rgb{}) continue;
            EXPECT_TRUE(x >= 100 && x < 200) << x << "," << y;
            ++longDrawn;
        }
    }
    EXPECT_GT(longDrawn, 30);
}

TEST_F(SdlRendererTest, TheTextFitTellsWhereTheGlyphsLandAndWhetherTheyFit) {
    const DrawCommand fitting = Text({40, 20, 220, 60}, {{"Stage 6-6", Red}}, 40);
    // Measures the same command that is painted below, so the glyph box can be held against the
    // pixels really drawn.
    const std::optional<SdlRenderer::TextFit> fit = SdlRenderer::FitText(fitting, table);
    ASSERT_TRUE(fit);
    EXPECT_TRUE(fit->fits);
    EXPECT_EQ(fit->pixels, 40);
    const auto picture = Paint(List(300, 100, {fitting}));
    int drawn = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (picture->At(x, y) == Rgb{}) continue;
            ++drawn;
            EXPECT_TRUE(x >= fit->glyphs.left && x < fit->glyphs.right() && y >= fit->glyphs.top &&
                        y < fit->glyphs.bottom())
                << "drawn outside the glyph box at " << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 50);

    // A text that cannot fit still gets a measurement: fits is false, and the glyph box is wider
    // than the 40 pixels of the rect.
    const std::optional<SdlRenderer::TextFit> crammed =
        SdlRenderer::FitText(Text({0, 0, 40, 10}, {{"far too long for so small a box", Red}}, 40), table);
    ASSERT_TRUE(crammed);
    EXPECT_FALSE(crammed->fits);
    EXPECT_GT(crammed->glyphs.width, 40.0f);

    std::vector<std::string> errors;
    const RenderTable noFont = RenderTable::Parse("font\t/no/such/font.ttf\n", errors);
    // A font that cannot be loaded gives an empty optional, which is a different answer from a
    // text that does not fit.
    EXPECT_FALSE(SdlRenderer::FitText(fitting, noFont)) << "no font, no measure";
}

TEST_F(SdlRendererTest, AnOutlineDrawsAroundTheGlyphs) {
    // The grey sprite covers the whole picture, so black pixels can come only from the outline.
    // Grey itself, about 128, counts neither as white nor as black.
    DrawCommand grey = Sprite({0, 0, 200, 80}, Color(0.5f, 0.5f, 0.5f));
    DrawCommand outlined = Text({0, 0, 200, 80}, {{"Ok", Color::white()}}, 48);
    outlined.outlineColor = Color::black();
    outlined.outlinePixels = 4;
    const auto picture = Paint(List(200, 80, {grey, outlined}));
    int white = 0, black = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rgb c = picture->At(x, y);
            white += c.r > 240 ? 1 : 0;
            black += c.r < 15 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(black, 50) << "the outline covers the grey around the glyphs";
}

TEST_F(SdlRendererTest, AScreenshotIsAPngOfTheWholeList) {
    const TempFolder folder("sdlrenderer");
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.File("shot.png");
    // The sprite covers the left half only, so x 10 shows the sprite and x 50 the blue background.
    DrawList list = List(64, 48, {Sprite({0, 0, 32, 48}, Green)});
    list.clearColor = Color(0.0f, 0.0f, 1.0f);
    std::string error;
    ASSERT_TRUE(SdlRenderer::SaveScreenshot(list, table, file, &error)) << error;

    const Picture picture(IMG_Load(file.c_str()));
    // The size is asserted first because At() reads without checking its range.
    ASSERT_EQ(picture.width(), 64);
    ASSERT_EQ(picture.height(), 48);
    EXPECT_EQ(picture.At(10, 10), (Rgb{0, 255, 0}));
    EXPECT_EQ(picture.At(50, 10), (Rgb{0, 0, 255})) << "the clear colour";

    // Saving into a folder that does not exist must fail, name the path in the error and leave no
    // .partial file behind.
    EXPECT_FALSE(SdlRenderer::SaveScreenshot(list, table, folder.path + "/missing/shot.png", &error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(AtomicFile::ReadAll(folder.path + "/missing/shot.png.partial"));
}

TEST_F(SdlRendererTest, ALineIsABandOfItsWidthBetweenItsEnds) {
    DrawCommand line;
    line.type = DrawCommand::Type::Line;
    line.rect = {10, 10, 80, 80};
    line.color = Red;
    line.lineFrom = {10, 10};
    line.lineTo = {90, 90};
    // The band reaches 5 pixels to either side of the diagonal. 52,48 lies about 2.8 away from it
    // and is red, 60,40 about 14 and is not. 95,95 is about 7 past the end.
    line.lineWidth = 10;
    const auto picture = Paint(List(100, 100, {line}));
    EXPECT_EQ(picture->At(50, 50), (Rgb{255, 0, 0}));
    EXPECT_EQ(picture->At(52, 48), (Rgb{255, 0, 0})) << "within half the width";
    EXPECT_EQ(picture->At(60, 40), Rgb{}) << "beyond it";
    EXPECT_EQ(picture->At(95, 95), Rgb{}) << "past the end";
}
