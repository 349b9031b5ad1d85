/*
 * Builds small screens by hand and checks which layout faults LayoutWalk reports for them, and
 * which arrangements it lets pass. The fixture parses the game's own render table and makes one
 * canvas, the helpers put buttons and texts on it, and Walk runs the check from that canvas down.
 * Expected faults are matched as a complete set in any order, so an extra fault fails a test as
 * surely as a missing one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/render/RenderTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LayoutWalk.h"

namespace {
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LayoutWalkTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const std::optional<std::string> shipped =
            AtomicFile::ReadAll(std::string(GAME_CONTENT_DIR) + "/render/Render.tsv");
        // Stops here if the file could not be read, because the next step dereferences the
        // optional.
        ASSERT_TRUE(shipped);
        std::vector<std::string> errors;
        table = RenderTable::Parse(*shipped, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        screen = &MakeCanvas("Screen", 0);
    }

    static Button& MakeButton(const std::string& name, GameObject& parent, float x, float y, float width,
                              float height) {
        return MakeImage(name, parent, x, y, width, height).AddComponent<Button>();
    }

    static Text& MakeText(const std::string& name, GameObject& parent, float x, float y, float width, float height,
                          const std::string& value) {
        Text& text = MakeBox(name, parent, x, y, width, height).AddComponent<Text>();
        text.text = value;
        text.fontSize = 40;
        // Keeps a text from taking touches, so a label lying on its button does not count as
        // something blocking the tap.
        text.raycastTarget = false;
        return text;
    }

    // Without a predicate no blocker is excused as an intended cover.
    std::vector<LayoutFault> Walk(LayoutWalk::IsCover isCover = nullptr) const {
        return LayoutWalk(table, std::move(isCover)).Check("test screen", *screen);
    }

    RenderTable table;
    GameObject* screen = nullptr;
};

TEST_F(LayoutWalkTest, ACoveredButtonOverlappingTextsAndATextTooLongForItsBoxFailWithTheirPaths) {
    // The button spans x 100 to 400 and the cover 300 to 600, so only the strip from 300 to 400 is
    // hidden. The button's middle, at 250, stays free, yet this is still a fault.
    MakeButton("coveredButton", *screen, 100, 100, 300, 120);
    MakeImage("cover", *screen, 300, 100, 300, 120);
    MakeText("first", *screen, 100, 600, 400, 80, "Attack Damage");
    // Shares x 300 to 500 and y 620 to 680 with the box of "first".
    MakeText("second", *screen, 300, 620, 400, 80, "Lv.19");
    MakeText("long", *screen, 100, 900, 60, 20, "A text far too long for the little box it was given");

    EXPECT_THAT(Walk(),
                UnorderedElementsAre(LayoutFault{"test screen", "a tap does not reach the control",
                                                 "Screen/coveredButton", "Screen/cover"},
                                     LayoutFault{"test screen", "texts overlap", "Screen/first", "Screen/second"},
                                     LayoutFault{"test screen", "the text does not fit its rect", "Screen/long",
                                                 "\"A text far too long for the little box it was given\""}));
}

TEST_F(LayoutWalkTest, LabelsCoversScrolledRowsAndOutlineCopiesPass) {
    // A label on its own button, and a cover the game puts over a locked button.
    Button& labelled = MakeButton("labelled", *screen, 100, 100, 300, 120);
    MakeText("label", labelled.gameObject(), 20, 20, 260, 80, "Enter");
    MakeButton("locked", *screen, 500, 100, 300, 120);
    // Hides the locked button completely; it passes only because the predicate given to Walk below
    // names it.
    MakeImage("lockCover", *screen, 500, 100, 300, 120);
    // An outline drawn as a copy under its text.
    MakeText("outline", *screen, 100, 400, 400, 80, "Stage 6-6");
    // Same box and same string as the outline, unlike the overlapping pair in the test above,
    // whose strings differ.
    MakeText("text", *screen, 100, 400, 400, 80, "Stage 6-6");
    // A list longer than its view: rows below the view and half out of it wait for a scroll.
    GameObject& view = MakeImage("view", *screen, 100, 600, 600, 300);
    view.AddComponent<RectMask2D>();
    GameObject& content = MakeBox("content", view, 0, -900, 600, 1200);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // The view can scroll this content, so a row the mask hides can still be brought into sight.
    scroll.content = &RectTransform::Of(content);
    for (int row = 0; row < 6; ++row) {
        const std::string name = "row" + std::to_string(row);
        // Measured in the view, which is 300 high, row r starts at -900 + 1000 - 200 * r. Row 0
        // covers 100 to 250 and lies inside, row 1 covers -100 to 50 and is cut by the edge, and
        // row 2 covers -300 to -150 and is wholly outside.
        GameObject& box = MakeBox(name, content, 0, 1000.0f - 200.0f * static_cast<float>(row), 600, 150);
        MakeButton("go", box, 400, 20, 180, 120);
        MakeText("name", box, 20, 20, 360, 120, "Row " + std::to_string(row));
    }
    // Far outside the screen, but it passes because it belongs to the scrolled content; the next
    // test has a button off the screen with no scroll around it.
    MakeButton("belowTheScreen", content, 0, -2000, 100, 100);

    EXPECT_THAT(Walk([](const GameObject& blocker) { return blocker.name == "lockCover"; }), IsEmpty());
}

TEST_F(LayoutWalkTest, ControlsOffTheScreenSpritesOverTextsAndCuttingMasksFail) {
    // Spans x -200 to 100, so a third of it is still on the screen. The fault gives y from the
    // opposite edge of a screen 1920 high: 1920 - 100 - 120 = 1700.
    MakeButton("offScreen", *screen, -200, 100, 300, 120);
    MakeText("title", *screen, 100, 600, 400, 80, "Shop");
    // Made after the title, so it is drawn in front, over x 200 to 300 of the title's 100 to 500.
    MakeImage("badge", *screen, 200, 600, 100, 80);
    GameObject& frame = MakeBox("frame", *screen, 100, 1000, 200, 40);
    frame.AddComponent<RectMask2D>();
    // The caption covers -20 to 60 in a frame 40 high, so the mask cuts 20 from each side. No
    // ScrollRect can bring the cut parts into view, which sets it apart from the list rows above.
    MakeText("caption", frame, 0, -20, 200, 80, "Gold");

    EXPECT_THAT(
        Walk(),
        UnorderedElementsAre(
            LayoutFault{"test screen", "control outside the screen", "Screen/offScreen", "at -200,1700 300x120"},
            LayoutFault{"test screen", "a sprite in front covers the text", "Screen/title", "Screen/badge"},
            LayoutFault{"test screen", "a mask cuts the text", "Screen/frame/caption", "Screen/frame"}));
}
}  // namespace
