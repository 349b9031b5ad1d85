/*
 * Assembles the small widgets that the growth screens share and holds the helpers they use for
 * text, notices and grid layout. The builders create a child object, add its component and
 * position it from the layout table by key, with the button builders resting on Picture.
 * PlaceInGrid and GridHeight read the same five-number grid row, so cell positions and content
 * height stay in step. ShowCellLevel switches a cell between its missing and owned looks and tells
 * the caller whether to go on with the gauge.
 */
#include "growth/GrowthUi.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/Object.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace GrowthUi {
GameObject& Node(const std::string& name, GameObject& parent, std::string_view layoutKey) {
    GameObject& node = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(node), layoutKey);
    return node;
}

Image& Picture(const std::string& name, GameObject& parent, const std::string& sprite, std::string_view layoutKey,
               bool raycast) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = raycast;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return image;
}

Button& TapButton(const std::string& name, GameObject& parent, const std::string& sprite, std::string_view layoutKey,
                  std::function<void()> onClick) {
    Image& image = Picture(name, parent, sprite, layoutKey);
    Button& button = image.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

Button& CaptionButton(const std::string& name, GameObject& parent, const std::string& sprite,
                      std::string_view layoutKey, const std::string& caption) {
    GameObject& object = Picture(name, parent, sprite, layoutKey).gameObject();
    RichText& text = GameObject::Create("label", &object).AddComponent<RichText>();
    // The label covers the whole button, so it must not catch the taps meant for the picture under
    // it.
    text.raycastTarget = false;
    text.text = caption;
    UiLayout::Stretch(text.rectTransform());
    return object.AddComponent<Button>();
}

TextMeshPro_OutlineObject& Label(const std::string& name, GameObject& parent, std::string_view layoutKey,
                                 const std::string& text) {
    TextMeshPro_OutlineObject& label = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(label.rectTransform(), layoutKey);
    // Empty text is skipped, leaving the label as Create made it.
    if (!text.empty()) label.SetText(text);
    return label;
}

ScrollRect& ScrollGrid(const std::string& name, GameObject& parent, std::string_view layoutKey) {
    GameObject& view = Node(name, parent, layoutKey);
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = GameObject::Create("content", &view);
    RectTransform& rect = RectTransform::Of(content);
    // Pinned to the top edge and as wide as the view: with the anchors spread from 0 to 1, a width
    // delta of 0 adds nothing. The height starts at 0, so the caller has to set it, for instance
    // from GridHeight.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    scroll.content = &rect;
    return scroll;
}

void PlaceInGrid(RectTransform& rect, int index, std::string_view gridKey) {
    const auto values = UiLayout::Values(gridKey);
    if (!values || values->size() < 5) return;
    const std::vector<float>& v = *values;
    // At least one column, since the count is used as a divisor below.
    const int columns = std::max(1, static_cast<int>(v[0]));
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.sizeDelta = {v[1], v[2]};
    // With 4 columns, cells of 100 by 120 and a first cell at 60, -70, index 5 is column 1 of row
    // 1 and lands at 160, -190.
    rect.anchoredPosition = {v[3] + static_cast<float>(index % columns) * v[1],
                             v[4] - static_cast<float>(index / columns) * v[2]};
}

float GridHeight(int count, std::string_view gridKey) {
    const auto values = UiLayout::Values(gridKey);
    if (!values || values->size() < 5) return 0.0f;
    const int columns = std::max(1, static_cast<int>((*values)[0]));
    // Rounds up to whole rows: 9 cells in 4 columns give 12 / 4 = 3 rows, and 0 cells give 3 / 4 =
    // 0. The first cell's offset is not counted.
    return static_cast<float>((count + columns - 1) / columns) * (*values)[2];
}

void PlayButton(Button* button) {
    if (button) PlayButton(&button->gameObject());
}

void PlayButton(GameObject* object) {
    UIManager* root = UIManager::Instance();
    Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr;
    if (animations && object) animations->Play_Button_animation(&RectTransform::Of(*object));
}

ReinforceResultPanel* Results() {
    if (ReinforceResultPanel* panel = ReinforceResultPanel::Instance()) return panel;
    return Object::FindObjectOfType<ReinforceResultPanel>(true);
}

std::string Tr(const std::string& key) {
    return LanguageManager::TranslateSingleWord(key);
}

std::string OpenStageText(int chapter, int stage) {
    return Tr("STAGE") + Formatter::Format(" {0} - {1}\n", {chapter, stage}) + Tr("OPEN");
}

void Notice(const std::string& message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(message);
}

bool ShowCellLevel(const CellLook& cell, int level, bool isEquiped, const std::string& missingText) {
    const bool owned = level > 0;
    const std::size_t look = owned ? 0 : 1;
    if (cell.activePanel) cell.activePanel->SetActive(owned);
    if (cell.cover) {
        // An owned cell shows its cover only while equipped; a missing one is covered throughout.
        cell.cover->gameObject().SetActive(!owned || isEquiped);
        if (cell.covers && look < cell.covers->size()) cell.cover->sprite = (*cell.covers)[look];
    }
    if (cell.usingText) cell.usingText->SetActive(owned && isEquiped);
    if (cell.levelBar && cell.levelBars && look < cell.levelBars->size())
        cell.levelBar->sprite = (*cell.levelBars)[look];
    if (!owned) {
        // This function does not show the gauge again, so for a cell that has become owned the
        // caller must switch it back on.
        if (cell.gauge) cell.gauge->gameObject().SetActive(false);
        if (cell.levelUpImage) cell.levelUpImage->SetActive(false);
        if (cell.gaugeText) cell.gaugeText->SetText(Tr(missingText));
        return false;
    }
    if (cell.levelText) cell.levelText->SetText("Lv " + std::to_string(level));
    if (isEquiped && cell.usingLabel) cell.usingLabel->SetText(Tr("Equip"));
    return true;
}
}  // namespace GrowthUi
