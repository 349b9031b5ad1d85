/*
 * Builds the canvas with a stretched overlay image, transparent and ignoring pointer hits, then
 * stores that image in fadeUI of the component it adds last.
 */
#include "ui/CanvasRef_Sort_0.h"

#include "engine/core/GameObject.h"
#include "ui/UiLayout.h"

void CanvasRef_Sort_0::Template(GameObject& root) {
    root.name = "CanvasRef_Sort_0";
    UiLayout::AddCanvas(root, "CanvasRef_Sort_0");
    GameObject& overlay = GameObject::Create("fadeUI", &root);
    Image& image = overlay.AddComponent<Image>();
    image.color = Color::clear();
    image.raycastTarget = false;
    UiLayout::Stretch(image.rectTransform());
    root.AddComponent<CanvasRef_Sort_0>().fadeUI = &image;
}
