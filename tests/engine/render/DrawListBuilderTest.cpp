/*
 * Builds small scenes of canvases, world objects and cameras, turns them into a draw list and
 * checks the order, rectangles, colours and texts of its commands. The fixture parses one render
 * table, which decides the kind of an object, its placeholder and the default camera; Build
 * combines that table with the current scene and any cameras passed in. Drawn reduces a list to
 * names for checking order and visibility, and Find picks one command for closer checks. Expected
 * rectangles are in window pixels with y counted down from the top, while the scenes are laid out
 * with y going up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using Names = std::vector<std::string>;

// Two UI kinds, two world kinds, an image fallback and a square camera centred on the origin, 2 units up and down.
constexpr const char* Table =
    "kind\tbutton\trounded\t#0000FF\t1\t1\t0.5\n"
    "kind\tpanel\tframe\t#808080\t1\t1\t0.5\n"
    "kind\timage\tbox\t#FFFFFF\t1\t1\t0.5\n"
    "kind\tpuppy\thead\t#FF8000\t1\t0.5\t0\n"
    "kind\tdrop\tcoin\t#FFFF00\t0.5\t0.5\t0.5\n"
    "match\towner\tpuppy\tpuppy\n"
    "match\tname\tGold*\tdrop\n"
    "match\tcomponent\tButton\tbutton\n"
    "match\tname\t*panel\tpanel\n"
    "image\timage\n"
    "caption\tshop*\tShop\n"
    "caption\tlibraryButton\tLibrary\n"
    "captionstyle\t0.25\t#FFFF00\t#000000\t0.1\n"
    "camera\t2\t0\t0\t-10\t1\t#102030\n"
    "clear\t#000000\n";

class DrawListBuilderTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        std::vector<std::string> errors;
        table = RenderTable::Parse(Table, errors);
        // The message is evaluated only when the check fails, so front() is reached only with at
        // least one error in the list.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }

    // Without views the list is drawn through the default camera from the table's camera row.
    DrawList Build(const std::vector<WorldView>& views = {}) const { return DrawListBuilder::Build(table, views); }

    // The objects drawn, by name, back to front; the camera's area as "(view)".
    static Names Drawn(const DrawList& list) {
        Names names;
        for (const DrawCommand& command : list.commands)
            names.push_back(command.source ? command.source->name : "(view)");
        return names;
    }

    // Returns the first command with that name in drawing order, or null if there is none. An
    // object can have two commands, its placeholder and its caption, and then this finds the
    // placeholder. The result points into the list's own commands.
    static const DrawCommand* Find(const DrawList& list, const std::string& name) {
        for (const DrawCommand& command : list.commands) {
            if (command.source && command.source->name == name) return &command;
        }
        return nullptr;
    }

    // A world object carrying a skeleton of the owner kind.
    static GameObject& Unit(const std::string& name, const std::string& owner, Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.SetPosition(at);
        object.AddComponent<SkeletonAnimator>().SetSkeletonData(
            std::make_shared<const SkeletonData>(owner, std::vector<AnimationClip>{{"idle", 1.0f, true, {}}}));
        return object;
    }

    RenderTable table;
};

void ExpectPixelRect(const PixelRect& actual, const PixelRect& expected, const std::string& label = {}) {
    constexpr float Tolerance = 1e-3f;
    EXPECT_NEAR(actual.left, expected.left, Tolerance) << label;
    EXPECT_NEAR(actual.top, expected.top, Tolerance) << label;
    EXPECT_NEAR(actual.width, expected.width, Tolerance) << label;
    EXPECT_NEAR(actual.height, expected.height, Tolerance) << label;
}

// The tolerance is finer than one step of an 8-bit channel, 1/255 or about 0.004, so a colour off
// by a single step fails.
void ExpectColorNear(Color actual, Color expected, const std::string& label = {}) {
    constexpr float Tolerance = 1e-3f;
    EXPECT_NEAR(actual.r, expected.r, Tolerance) << label;
    EXPECT_NEAR(actual.g, expected.g, Tolerance) << label;
    EXPECT_NEAR(actual.b, expected.b, Tolerance) << label;
    EXPECT_NEAR(actual.a, expected.a, Tolerance) << label;
}
}  // namespace

TEST_F(DrawListBuilderTest, CanvasesDrawInTheReverseOfHitTestOrderAndHideWhatHitTestingHides) {
    GameObject& high = MakeCanvas("High", 10);
    MakeImage("Cover", high, 0, 0, 100, 100);
    GameObject& low = MakeCanvas("Low", 0);
    GameObject& back = MakeImage("Back", low, 0, 0, 100, 100);
    MakeImage("Badge", back, 0, 0, 10, 10);
    MakeImage("Front", low, 0, 0, 100, 100);
    // Nested under Back but sorted on its own: with overrideSorting its order of 20 puts its image
    // last, after the canvases at 10, instead of next to Badge.
    GameObject& overlay = MakeCanvas("Overlay", 20, &back);
    overlay.GetComponent<Canvas>()->overrideSorting = true;
    MakeImage("OverlayImage", overlay, 0, 0, 10, 10);
    // Ties with High at 10; the canvas made later draws later, so Later comes after Cover.
    GameObject& sameOrder = MakeCanvas("SameOrder", 10);
    MakeImage("Later", sameOrder, 0, 0, 10, 10);
    EXPECT_EQ(Drawn(Build()), (Names{"(view)", "Back", "Badge", "Front", "Cover", "Later", "OverlayImage"}));

    // Back takes Badge and the overlay with it, and the disabled canvas drops Cover, which leaves
    // one image from each remaining canvas.
    back.SetActive(false);
    high.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn(Build()), (Names{"(view)", "Front", "Later"})) << "an inactive parent hides its nested canvas too";
}

TEST_F(DrawListBuilderTest, ImagesTakeTheirKindTintAlphaClipAndFill) {
    Screen::SetResolution(1000, 800);
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& panel = MakeImage("Main_panel", canvas, 100, 200, 400, 300);
    // Both alphas of 0.5 multiply to the 0.25 expected on the panel. The tint halves only green,
    // so the kind's grey of 128 becomes 128, 64, 128.
    panel.GetComponent<Image>()->color = Color(1.0f, 0.5f, 1.0f, 0.5f);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    panel.AddComponent<RectMask2D>();
    GameObject& button = MakeImage("Ok", panel, 350, 0, 100, 50);
    button.AddComponent<Button>();
    Image& bar = *MakeImage("Bar", panel, 0, 0, 200, 20).GetComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.25f);
    MakeImage("Hidden", panel, 0, 0, 10, 10).GetComponent<Image>()->color = Color::clear();

    const DrawList list = Build();
    EXPECT_EQ(Drawn(list), (Names{"(view)", "Main_panel", "Ok", "Bar"})) << "a clear image draws nothing";
    const DrawCommand& shownPanel = *Find(list, "Main_panel");
    EXPECT_EQ(shownPanel.kind, "panel");
    EXPECT_EQ(shownPanel.shape, PlaceholderShape::Frame);
    // The panel's bottom is 200 above the window's bottom and it is 300 high, so its top is 800 -
    // 200 - 300 = 300 from the top.
    ExpectPixelRect(shownPanel.rect, {100, 300, 400, 300}, "y counts down from the top");
    ExpectColorNear(shownPanel.color, {1.0f, 0.5f, 1.0f, 0.25f}, "tint with the group's alpha");
    ExpectColorNear(shownPanel.placeholderColor, {128 / 255.0f, 64 / 255.0f, 128 / 255.0f, 0.25f}, "kind x tint");

    const DrawCommand& ok = *Find(list, "Ok");
    EXPECT_EQ(ok.kind, "button");
    // Stops the test here if there is no clip, because the next line dereferences it.
    ASSERT_TRUE(ok.clip.has_value());
    ExpectPixelRect(*ok.clip, {100, 300, 400, 300}, "the mask clips what lies below it");
    // Alpha is 0.5 and not 0.25: the group's alpha reaches the children, but the tint of the
    // panel's own image does not.
    ExpectColorNear(ok.placeholderColor, {0.0f, 0.0f, 1.0f, 0.5f});
    const DrawCommand& shownBar = *Find(list, "Bar");
    EXPECT_EQ(shownBar.kind, "image") << "no row fits: the image kind";
    EXPECT_TRUE(shownBar.filled);
    EXPECT_FLOAT_EQ(shownBar.fillAmount, 0.25f);
    EXPECT_EQ(shownBar.fillMethod, Image::FillMethod::Horizontal);
}

TEST_F(DrawListBuilderTest, TextsCarryTheirColourRunsAndScaledSizes) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.scaleFactor = 0.5f;
    RichText& rich = MakeBox("Rich", canvas, 0, 0, 400, 100).AddComponent<RichText>();
    // The alpha tag has no closing tag and hides the rest of the text. The colour tag replaces
    // only red, green and blue; the run keeps the text's own alpha of 0.5.
    rich.text = "Gold <color=#FF0000>-120</color><alpha=#00> hidden";
    rich.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    rich.fontSize = 40.0f;
    rich.outlineWidth = 0.25f;
    Text& plain = MakeBox("Plain", canvas, 0, 200, 400, 100).AddComponent<Text>();
    // Text shows its tags literally, unlike RichText, so this comes out as a single white run.
    plain.text = "<b>as written</b>";
    plain.fontSize = 30;
    MakeBox("Empty", canvas, 0, 0, 10, 10).AddComponent<Text>();

    const DrawList list = Build();
    EXPECT_EQ(Drawn(list), (Names{"(view)", "Rich", "Plain"})) << "an empty text draws nothing";
    const DrawCommand& shownRich = *Find(list, "Rich");
    ASSERT_EQ(shownRich.runs.size(), 2u) << "the fully transparent run is left out";
    EXPECT_EQ(shownRich.runs[0], (RichText::Run{"Gold ", Color(1.0f, 1.0f, 1.0f, 0.5f)}));
    EXPECT_EQ(shownRich.runs[1], (RichText::Run{"-120", Color(1.0f, 0.0f, 0.0f, 0.5f)}));
    EXPECT_FLOAT_EQ(shownRich.fontPixels, 20.0f) << "canvas units times the scale factor";
    // The outline is a share of the font size: 0.25 of 20 pixels is 5.
    EXPECT_FLOAT_EQ(shownRich.outlinePixels, 5.0f);
    // The 400 x 100 box is halved by the scale factor to 200 x 50. It stands on the bottom of the
    // window, which the fixture leaves 1920 high here, so its top is at 1870.
    ExpectPixelRect(shownRich.rect, {0, 1870, 200, 50});
    const DrawCommand& shownPlain = *Find(list, "Plain");
    EXPECT_EQ(shownPlain.runs, (std::vector<RichText::Run>{{"<b>as written</b>", Color::white()}}));
    EXPECT_FLOAT_EQ(shownPlain.fontPixels, 15.0f);
}

TEST_F(DrawListBuilderTest, WorldObjectsWithAKindDrawThroughTheCameraFarthestFirst) {
    Screen::SetResolution(400, 400);
    GameObject& party = GameObject::Create("Player");
    party.SetPosition({1.0f, 0.0f, 0.0f});
    // The parent stands at x = 1, yet the object is expected at x = 0 below: passing true keeps
    // its world position when it is attached.
    Unit("near", "puppy", {0.0f, 0.0f, -1.0f}).SetParent(&party, true);
    Unit("far", "puppy", {-1.0f, 1.0f, 2.0f});
    GameObject::Create("Gold_piece").SetPosition({0.0f, -1.0f, 0.0f});
    // From here on nothing may show up: an owner without a row, a place behind the camera at z =
    // -10, a disabled animator, and a unit moved under a canvas, which the world pass leaves out.
    Unit("unknown", "cloud", {0.0f, 0.0f, 0.0f});
    Unit("behind", "puppy", {0.0f, 0.0f, -20.0f});
    Unit("resting", "puppy", {0.0f, 0.0f, 0.0f}).GetComponent<SkeletonAnimator>()->SetEnabled(false);
    GameObject& ui = MakeCanvas("Canvas", 0);
    Unit("onCanvas", "puppy", {0.0f, 0.0f, 0.0f}).SetParent(&ui, true);

    const DrawList list = Build();
    // Farthest first by z: far at 2, Gold_piece at 0, near at -1. Player has no kind and draws
    // nothing itself, though its child does.
    EXPECT_EQ(Drawn(list), (Names{"(view)", "far", "Gold_piece", "near"}));
    EXPECT_EQ(list.commands[0].type, DrawCommand::Type::Fill);
    ExpectColorNear(list.commands[0].color, *Color::Parse("#102030"));
    // 100 pixels a unit; the puppy's point is at the middle of its bottom edge.
    const DrawCommand& near = *Find(list, "near");
    // The camera shows 4 units over 400 pixels. The world origin falls on pixel (200, 200), and
    // the 1 x 0.5 unit puppy stands on it, so it covers 150 to 250 across and 150 to 200 down.
    ExpectPixelRect(near.rect, {150, 150, 100, 50});
    EXPECT_EQ(near.shape, PlaceholderShape::Head);
    ExpectPixelRect(*near.clip, {0, 0, 400, 400});
    ExpectPixelRect(Find(list, "far")->rect, {50, 50, 100, 50});
    ExpectPixelRect(Find(list, "Gold_piece")->rect, {175, 275, 50, 50}, "the coin's point is its middle");

    // A camera of the scene replaces the default one.
    WorldView view;
    // Two units over 400 pixels make 200 pixels a unit. The viewport is the right half of the
    // window, 200 pixels or one unit wide, so far at x = -1 and y = 1 falls outside.
    view.orthographicSize = 1.0f;
    view.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    const DrawList seen = Build({view});
    EXPECT_EQ(Drawn(seen), (Names{"(view)", "Gold_piece", "near"})) << "far is out of this view";
    ExpectPixelRect(seen.commands[0].rect, {200, 0, 200, 400});
    // Twice as large as before and centred on the middle of the right half, x = 300, so it fills
    // that half from 200 to 400.
    ExpectPixelRect(Find(seen, "near")->rect, {200, 100, 200, 100});
}

TEST_F(DrawListBuilderTest, TextsOutsideCanvasesStandInTheWorldAtTheirDepth) {
    Screen::SetResolution(400, 400);
    // A number of 100 x 50 text units and font size 40 over a unit, 100 text units to the world unit.
    auto number = [&](const std::string& name, Vector3 at, GameObject* parent = nullptr) -> Text& {
        GameObject& object = GameObject::Create(name, parent);
        object.SetPosition(at);
        RectTransform::Of(object).sizeDelta = {100.0f, 50.0f};
        Text& text = object.AddComponent<Text>();
        text.text = "1,234";
        text.fontSize = 40;
        return text;
    };
    GameObject& pool = GameObject::Create("ObjectpoolManager");
    number("Damage_text", {1.0f, 1.0f, 1.0f}, &pool).color = *Color::Parse("#EA3E3C");
    number("Heal_text", {-1.0f, 0.0f, 0.5f}, &pool);
    Unit("far", "puppy", {1.0f, 1.0f, 2.0f});
    Unit("near", "puppy", {1.0f, 1.0f, 0.0f});
    // None of these four may appear: one is behind the camera, one at x = 5 is past the view's
    // edge at 2, one is inactive and one has no text.
    number("behind", {0.0f, 0.0f, -20.0f});
    number("offView", {5.0f, 0.0f, 1.0f});
    number("resting", {0.0f, 0.0f, 1.0f}).gameObject().SetActive(false);
    number("empty", {0.0f, 0.0f, 1.0f}).text.clear();
    GameObject& ui = MakeCanvas("Canvas", 0);
    // A text under a canvas is drawn by that canvas with or without a world text row, and must not
    // show up a second time as a world text.
    Place(RectTransform::Of(number("onCanvas", {}, &ui).gameObject()), 0, 0, 100, 50);

    EXPECT_EQ(Drawn(Build()), (Names{"(view)", "far", "near", "onCanvas"})) << "no world text without a unit";

    std::vector<std::string> errors;
    // The added row gives the size of one text unit in the world, 0.01, and is what switches world
    // texts on. Replacing the fixture's table affects only the builds after this line.
    table = RenderTable::Parse(std::string(Table) + "worldtext\t0.01\n", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const DrawList list = Build();
    // Damage_text at z = 1 comes after near at z = 0 although it is farther away: depth orders the
    // texts among themselves, but they follow all the world objects.
    EXPECT_EQ(Drawn(list), (Names{"(view)", "far", "near", "Damage_text", "Heal_text", "onCanvas"}))
        << "in front of the world, farther first, and once";
    // 100 pixels a world unit: the number is 1 x 0.5 units around its point, its font 0.4 units high.
    const DrawCommand& shown = *Find(list, "Damage_text");
    EXPECT_EQ(shown.type, DrawCommand::Type::Text);
    // The point (1, 1) lies at pixel (300, 100), and the 100 x 50 pixel text is centred on it.
    ExpectPixelRect(shown.rect, {250, 75, 100, 50});
    ExpectPixelRect(*shown.clip, {0, 0, 400, 400});
    EXPECT_FLOAT_EQ(shown.fontPixels, 40.0f);
    ASSERT_EQ(shown.runs.size(), 1u);
    EXPECT_EQ(shown.runs[0].text, "1,234");
    ExpectColorNear(shown.color, *Color::Parse("#EA3E3C"));

    // It shrinks with its scale and follows a scene camera.
    RectTransform::Of(const_cast<GameObject&>(*shown.source)).localScale = {0.5f, 0.5f, 1.0f};
    WorldView view;
    view.orthographicSize = 1.0f;
    const DrawList zoomed = Build({view});
    const DrawCommand& small = *Find(zoomed, "Damage_text");
    // At 200 pixels a unit the point (1, 1) is the view's top right corner, pixel (400, 0). Half
    // the scale and twice the zoom cancel out, so the text is again 100 x 50 with a 40 pixel font,
    // and it is drawn although only partly in view.
    ExpectPixelRect(small.rect, {350, -25, 100, 50});
    EXPECT_FLOAT_EQ(small.fontPixels, 40.0f);
}

TEST_F(DrawListBuilderTest, TheDefaultCameraKeepsItsFormatWithBars) {
    struct Case {
        int width, height;
        Rect viewport;
    };
    // The table's camera is square, so the view is the largest centred square. In 1000 x 500 that
    // is 500 wide, half the width, with a quarter left free on each side; a tall window gets its
    // bars above and below.
    const Case cases[] = {
        {800, 800, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1000, 500, {0.25f, 0.0f, 0.5f, 1.0f}},
        {500, 1000, {0.0f, 0.25f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        ExpectRectNear(DrawListBuilder::DefaultView(table).viewport, c.viewport,
                       std::to_string(c.width) + "x" + std::to_string(c.height));
    }
}

TEST_F(DrawListBuilderTest, PathsNameEveryParentAndTellSameNamedSiblingsApart) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& panel = MakeBox("Panel", canvas, 0, 0, 10, 10);
    EXPECT_EQ(DrawListBuilder::PathOf(MakeBox("Button", panel, 0, 0, 1, 1)), "Canvas/Panel/Button");
    EXPECT_EQ(DrawListBuilder::PathOf(canvas), "Canvas");
    // A second child with the same name changes the path of the first as well: it was plain
    // "Button" above and becomes "Button[0]" below. The earlier path therefore has to be checked
    // before this object is made.
    GameObject& second = MakeBox("Button", panel, 0, 0, 1, 1);
    EXPECT_EQ(DrawListBuilder::PathOf(second), "Canvas/Panel/Button[1]");
    EXPECT_EQ(DrawListBuilder::PathOf(*panel.children().front()), "Canvas/Panel/Button[0]");
}

// A placeholder named by a caption row shows the caption, translated, as a text of its own in front of its icons,
// sized by its rect; one with a text in it or under it and one no row names show none.
TEST_F(DrawListBuilderTest, UnlabelledPlaceholdersShowTheirCaption) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& bar = MakeImage("bar", canvas, 0, 0, 1080, 200);
    bar.AddComponent<CanvasGroup>().alpha = 0.5f;
    MakeImage("shopButton", bar, 0, 0, 200, 100).AddComponent<Button>();
    GameObject& library = MakeImage("libraryButton", bar, 200, 0, 200, 100);
    MakeImage("icon", library, 50, 0, 100, 100);
    // The name fits the shop* caption row too; only the text in its child keeps the caption away.
    GameObject& labelled = MakeImage("shopBuyButton", bar, 400, 0, 200, 100);
    GameObject& label = MakeBox("label", labelled, 0, 0, 200, 100);
    label.AddComponent<Text>().text = "Buy";
    MakeImage("otherButton", bar, 600, 0, 200, 100);
    // Translates one caption and returns the other unchanged. The translator is static and would
    // outlast the test, so it is removed right after the build.
    DrawListBuilder::SetTranslator([](const std::string& key) { return key == "Library" ? "Bibliothek" : key; });

    const DrawList list = Build();
    DrawListBuilder::SetTranslator(nullptr);
    EXPECT_EQ(Drawn(list), (Names{"(view)", "bar", "shopButton", "shopButton", "libraryButton", "icon",
                                  "libraryButton", "shopBuyButton", "label", "otherButton"}));
    // Taken by index because the placeholder at 2 and its caption at 3 share a source, and a
    // search by name would stop at the first. The library's caption is at 6, after its icon, so
    // that the icon does not cover it.
    const DrawCommand& shop = list.commands[3];
    ASSERT_EQ(shop.type, DrawCommand::Type::Text);
    EXPECT_EQ(shop.runs, (std::vector<RichText::Run>{{"Shop", Color(1.0f, 1.0f, 0.0f, 0.5f)}}));
    EXPECT_FLOAT_EQ(shop.fontPixels, 25.0f) << "a quarter of the rect's height";
    // The caption style sets the outline to 0.1 of the font size: a rect 100 high gives a 25 pixel
    // font and a 2.5 pixel outline.
    EXPECT_FLOAT_EQ(shop.outlinePixels, 2.5f);
    ExpectPixelRect(shop.rect, list.commands[2].rect, "over its placeholder");
    EXPECT_EQ(list.commands[6].runs.at(0).text, "Bibliothek");

    label.SetActive(false);
    // Disables only the image, not the object, so the icon below it still draws.
    library.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Drawn(Build()), (Names{"(view)", "bar", "shopButton", "shopButton", "icon", "shopBuyButton",
                                     "shopBuyButton", "otherButton"}))
        << "a hidden label leaves the placeholder unlabelled; no image, no placeholder to caption";
}

TEST_F(DrawListBuilderTest, ALineDrawsBetweenItsPointsFromItsPivotInWindowPixels) {
    Screen::SetResolution(1000, 800);
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& holder = MakeBox("swipe", canvas, 100, 100, 0, 0);
    auto& line = holder.AddComponent<LineRenderer>();
    line.color = Color::red();
    line.SetPosition(0, {0, 0});
    // Points are offsets from the holder at (100, 100). This one ends at (400, 300) on the canvas,
    // which is 500 down from the top of a window 800 high.
    line.SetPosition(1, {300, 200});
    const DrawCommand* drawn = Find(Build(), "swipe");
    ASSERT_NE(drawn, nullptr) << "a rect of no size still shows its line";
    EXPECT_EQ(drawn->type, DrawCommand::Type::Line);
    EXPECT_EQ(drawn->lineFrom, (Vector2{100, 700})) << "y counts down from the top";
    EXPECT_EQ(drawn->lineTo, (Vector2{400, 500}));
    ExpectPixelRect(drawn->rect, {100, 500, 300, 200});
    EXPECT_FLOAT_EQ(drawn->lineWidth, line.width);

    // Both points now coincide, so the line has no length.
    line.SetPosition(1, {0, 0});
    EXPECT_EQ(Find(Build(), "swipe"), nullptr) << "no length, nothing drawn";
}
