#pragma once

// Builds the UI layer of the game scene: the two plain canvases, the pop-up registry, the main canvas holder, the
// shared animation controller and the UI root, in the order in which they look for one another. The game scene's
// builder calls it; so do the tests.
class GameSceneUi {
public:
    static void Build();
};
