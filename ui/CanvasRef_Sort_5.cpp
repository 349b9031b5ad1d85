/*
 * Builds the HUD canvas object with a stretched child area for the drone widget, and keeps
 * references to both in a component on that root.
 */
#include "ui/CanvasRef_Sort_5.h"

#include "engine/core/GameObject.h"
#include "ui/UiLayout.h"

void CanvasRef_Sort_5::Template(GameObject& root) {
    root.name = "CanvasRef_Sort_5";
    Canvas& hud = UiLayout::AddCanvas(root, "CanvasRef_Sort_5");
    GameObject& drones = GameObject::Create("dronparent", &root);
    RectTransform& area = RectTransform::Of(drones);
    UiLayout::Stretch(area);
    CanvasRef_Sort_5& holder = root.AddComponent<CanvasRef_Sort_5>();
    holder.canvas = &hud;
    holder.dronparent = &area;
}
