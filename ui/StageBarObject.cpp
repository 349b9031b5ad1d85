/*
 * Builds a bar from two end caps and a middle piece and sizes the middle by a progress fraction.
 * The widths are read from the rects at each SetStageGuage, so a changed layout counts from the
 * next call on.
 */
#include "ui/StageBarObject.h"

#include "engine/core/GameObject.h"
#include "ui/UiLayout.h"

namespace {
float Width(const ObjectRef<RectTransform>& rect) {
    // A missing piece counts as zero width.
    return rect ? rect->rect().width : 0.0f;
}
}  // namespace

StageBarObject& StageBarObject::Create(GameObject& parent) {
    GameObject& root = GameObject::Create("stageBarObject", &parent);
    StageBarObject& bar = root.AddComponent<StageBarObject>();
    UiLayout::Place(bar.rectTransform(), "Game_panel.stageBarObject");
    bar.sizeParent = &bar.rectTransform();
    Image& left = GameObject::Create("leftRect", &root).AddComponent<Image>();
    UiLayout::Place(left.rectTransform(), "StageBarObject.leftRect");
    bar.leftRect = &left.rectTransform();
    Image& middle = GameObject::Create("stageRect", &root).AddComponent<Image>();
    UiLayout::Place(middle.rectTransform(), "StageBarObject.stageRect");
    bar.stageRect = &middle.rectTransform();
    bar.StageGuage = &middle;
    Image& right = GameObject::Create("rightRect", &root).AddComponent<Image>();
    UiLayout::Place(right.rectTransform(), "StageBarObject.rightRect");
    bar.rightRect = &right.rectTransform();
    // Starts the bar empty; it needs the references stored above.
    bar.SetStageGuage(0.0);
    return bar;
}

float StageBarObject::fullSizeWidth() const {
    return Width(sizeParent);
}
float StageBarObject::leftSizeWidth() const {
    return Width(leftRect);
}
float StageBarObject::rightSizeWidth() const {
    return Width(rightRect);
}
float StageBarObject::midSizeWidth() const {
    return fullSizeWidth() - leftSizeWidth() - rightSizeWidth();
}

void StageBarObject::SetStageGuage(double guage) {
    if (!stageRect) return;
    // With a full width of 300 and caps of 20 each, a guage of 0.5 gives 130. The value is not
    // clamped, so callers keep it between 0 and 1.
    stageRect->sizeDelta = {static_cast<float>(guage * midSizeWidth()), stageRect->sizeDelta.y};
}
