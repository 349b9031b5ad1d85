#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class GameObject;

// The HUD canvas. The HUD bars (top panel, game panel) join it with the HUD.
class CanvasRef_Sort_5 final : public Singletone<CanvasRef_Sort_5> {
public:
    ObjectRef<Canvas> canvas;
    // Receives the drone bonus widget of the main canvas.
    ObjectRef<RectTransform> dronparent;
    // The tutorial quest panel, once the tutorial quests are built; the red-dot pass reads whether it is shown.
    ObjectRef<GameObject> tutorialQuestPanel;

    static void Template(GameObject& root);
};
