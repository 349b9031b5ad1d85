// The object tree of the drawing game's panel.
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "minigames/DrawingGame.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
// One heart for each of the five lives a game starts with (DrawingGame::life), so the two numbers
// have to change together.
constexpr int Hearts = 5;

// The key only sets the rectangle, so two nodes may share one: monsterPool and textPool both use
// "Drawing.pool", which gives a monster and a score text the same local coordinates.
GameObject& Node(const std::string& name, GameObject& parent, std::string_view layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), layoutKey);
    return object;
}

// raycast is true for the exit button alone; the other pictures leave pointer hits to the panel,
// which needs them for swipes.
Image& Picture(const std::string& name, GameObject& parent, const std::string& sprite, std::string_view layoutKey,
               bool raycast) {
    Image& image = Node(name, parent, layoutKey).AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = raycast;
    return image;
}

SkeletonAnimator& Skeleton(const std::string& name, GameObject& parent, std::string_view owner,
                           std::string_view layoutKey) {
    SkeletonAnimator& skeleton = Node(name, parent, layoutKey).AddComponent<SkeletonAnimator>();
    skeleton.SetSkeletonData(owner);
    return skeleton;
}

// TextMeshPro_OutlineObject::Create makes the object itself, so a label does not go through Node
// and is only placed here.
TextMeshPro_OutlineObject& Label(const std::string& name, GameObject& parent, std::string_view layoutKey) {
    TextMeshPro_OutlineObject& label = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(RectTransform::Of(label.gameObject()), layoutKey);
    return label;
}
}  // namespace

// Builds the tree from the root down and stores the nodes the game works with in its ObjectRef
// fields. A node added here is within the game's reach only once such a field points at it. The
// hit effect, the line, the silence picture and the countdown start inactive.
void DrawingGame::Template(GameObject& root) {
    // Hidden while it is built, so the game starts only when the panel is shown.
    root.SetActive(false);
    root.name = "drawingGame";
    UiLayout::Place(RectTransform::Of(root), "Drawing.panel");
    DrawingGame& game = root.AddComponent<DrawingGame>();
    // The whole panel takes swipes, beside the background too, and monsters outside it are cut off.
    root.AddComponent<Image>().color = Color::clear();
    root.AddComponent<RectMask2D>();

    game.backgroundImage = &Picture("backgroundImage", root, "drawing_bg", "Drawing.background", false);
    game.playerSkeleton = &Skeleton("playerSkeleton", root, "drawing_puppy", "Drawing.puppy");
    GameObject& monsters = Node("monsterPool", root, "Drawing.pool");
    game.monsterPool = &monsters;
    GameObject& texts = Node("textPool", root, "Drawing.pool");
    game.textPool = &texts;
    // The line and the hit effect are children of this area, so both are positioned from the same
    // origin.
    GameObject& area = Node("drawArea", root, "Drawing.line");
    game.drawArea = &RectTransform::Of(area);
    SkeletonAnimator& effect = Skeleton("effectSkeleton", area, "drawing_effect", "Drawing.effect");
    effect.gameObject().SetActive(false);
    game.effectSkeleton = &effect;
    LineRenderer& line = Node("lineRenderer", area, "Drawing.line").AddComponent<LineRenderer>();
    line.gameObject().SetActive(false);
    game.lineRenderer = &line;
    GameObject& silence = Picture("silenceImage", root, "drawing_silence", "Drawing.silence", false).gameObject();
    silence.SetActive(false);
    game.silenceImage = &silence;

    GameObject& hearts = Node("lifePanel", root, "Drawing.lifePanel");
    for (int i = 0; i < Hearts; ++i) {
        Image& heart = Picture("life", hearts, "drawing_heart", "Drawing.life", false);
        RectTransform& rect = RectTransform::Of(heart.gameObject());
        // All hearts get the same layout row first, then a shift by index: with a step of 60 they
        // stand 0, 60, 120, 180 and 240 from the row's x. The list keeps that order, so index 0 is
        // the unshifted heart.
        rect.anchoredPosition.x += LayoutValue("Drawing.lifeStep") * static_cast<float>(i);
        game.lifeObjectList.emplace_back(&heart.gameObject());
    }
    game.scoreText = &Label("scoreText", root, "Drawing.score");
    TextMeshPro_OutlineObject& countDown = Label("countDownText", root, "Drawing.countDown");
    countDown.gameObject().SetActive(false);
    game.countDownText = &countDown;

    Button& exit =
        Picture("exitButton", root, "close_button", "Drawing.exit", true).gameObject().AddComponent<Button>();
    // The listener keeps an ObjectRef and looks the game up at the click, so a click after the
    // game is gone does nothing.
    exit.onClick.AddListener([self = ObjectRef<DrawingGame>(&game)] {
        if (DrawingGame* live = self.Get()) live->_OnClickExitButton();
    });
}
