#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTable.h"
#include "engine/render/WorldView.h"

class GameObject;

// Turns the loaded scenes into a frame's draw list for the current screen, back to front:
//   1. Each camera's view: its area in its background colour, then the world objects it sees, farther ones
//      (higher z) first, else in tree order. A world object is one outside every canvas and without a rect that the
//      table gives a kind; it shows while it is active (and its skeleton enabled, or its frame animation playing).
//      It is drawn at the kind's world size around its position. Then the texts outside every canvas (damage
//      numbers), farther first: their rect and font size in the table's world text units, centred on their position.
//   2. The canvases, in the order hit-testing reverses (EventSystem): lower sortingOrder first, on equal orders the
//      one created first; within one, depth first, each object before its children. Enabled images draw as their
//      sprite or placeholder (kind from the table, else the table's image kind), texts with their colour runs, and
//      skeletons with a rect and no image as the kind the table gives them, if it gives one. Canvas groups multiply the
//      alpha, rect masks clip, a disabled canvas hides everything under it; a graphic outside every canvas is not
//      drawn.
//      An image without art whose name a caption row of the table names, and under which no text shows, gets that
//      caption as a text over it, after its children, translated by the translator when one is set.
// What draws fully transparent is left out.
class DrawListBuilder {
public:
    // views: the scene's cameras; with none, the table's default camera.
    static DrawList Build(const RenderTable& table, const std::vector<WorldView>& views);

    // How captions reach the player's language: an English key in, the text to show out; none shows the keys.
    static void SetTranslator(std::function<std::string(const std::string&)> translate);

    // The table's default camera with its view fitted to the screen.
    static WorldView DefaultView(const RenderTable& table);
    // The names from the root down to object, joined by '/', same-named siblings told apart (ObjectPath).
    static std::string PathOf(const GameObject& object);
};
