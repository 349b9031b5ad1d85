/*
 * Keeps the chosen grade filter and shows it through the opacity of the filter buttons: all are
 * made transparent, then the chosen one opaque.
 */
#include "growth/RelicLibraryPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {
void Tint(Button* button, float alpha) {
    if (!button) return;
    if (Image* face = button->gameObject().GetComponent<Image>()) face->color = Color(1.0f, 1.0f, 1.0f, alpha);
}
}  // namespace

void RelicLibraryPanel::_OnClickType(RelicBtnGrades relicBtnGrades) {
    for (const ObjectRef<Button>& button : btns) Tint(button.Get(), 0.0f);
    gradeType = relicBtnGrades;
    InitializeRelicSlot();
}

void RelicLibraryPanel::InitializeRelicSlot() {
    const auto selected = static_cast<std::size_t>(gradeType);
    // The grade value doubles as the index into btns.
    if (selected < btns.size()) Tint(btns[selected].Get(), 1.0f);
}
