/*
 * Reveals the results of a bulk level-up one row at a time and then offers the close button.
 * InitializePanel opens the panel and starts the ShowRows coroutine, which adds rows until there
 * are enough, fills them with a pause after each and hides the surplus. Rows are kept in
 * reinforceResultObjectList and reused by later results, so the list grows to the longest result
 * shown and does not shrink.
 */
#include "ui/ReinforceResultPanel.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "ui/AlarmRed.h"
#include "ui/UiLayout.h"

void ReinforceResultPanel::Template(GameObject& root) {
    root.name = "ReinforceResultPanel";
    ReinforceResultPanel& panel = root.AddComponent<ReinforceResultPanel>();
    UiLayout::Stretch(panel.rectTransform());
    root.AddComponent<Image>().color = Color::black().WithAlpha(0.5f);
    GameObject& title = TextMeshPro_OutlineObject::Create("titleText", root).gameObject();
    UiLayout::Place(RectTransform::Of(title), "ReinforceResultPanel.titleText");
    // The rows stack downward from the top of a list that scrolls once they outgrow it.
    GameObject& view = GameObject::Create("scrollView", &root);
    UiLayout::Place(RectTransform::Of(view), "ReinforceResultPanel.parent");
    // Cuts off the rows that reach beyond the view while the list scrolls.
    view.AddComponent<RectMask2D>();
    GameObject& list = GameObject::Create("parent", &view);
    UiLayout::Place(RectTransform::Of(list), "ReinforceResultPanel.content");
    // With the pivot at the top edge, the list grows downward when its height is raised, and the
    // first row stays in place.
    RectTransform::Of(list).pivot = {0.5f, 1.0f};
    view.AddComponent<ScrollRect>().content = &RectTransform::Of(list);
    GameObject& close = GameObject::Create("button", &root);
    Image& closeImage = close.AddComponent<Image>();
    UiLayout::Place(closeImage.rectTransform(), "ReinforceResultPanel.button");
    Button& closeButton = close.AddComponent<Button>();
    closeButton.onClick.AddListener([self = ObjectRef<ReinforceResultPanel>(&panel)] {
        if (ReinforceResultPanel* shown = self.Get()) shown->SetVisiblePanel(0);
    });

    // The row's template function is stored here and handed to Instantiate for every new row.
    panel.reinforceResultObject = ReinforceResultObject::Template;
    panel.parent = &list;
    panel.button = &closeButton;
    panel.titleText = title.GetComponent<TextMeshPro_OutlineObject>();
    root.SetActive(false);
}

void ReinforceResultPanel::Awake() {
    instance = this;
}

// The button is hidden after opening, so it cannot be tapped until ShowRows brings it back at the
// end. The list is moved on, not copied.
void ReinforceResultPanel::InitializePanel(std::vector<ReinforceResultInfo> reinforceResultInfoList) {
    SetVisiblePanel(1);
    if (Button* close = button.Get()) close->gameObject().SetActive(false);
    StartCoroutine(ShowRows(std::move(reinforceResultInfoList)));
}

// The results are taken by value because the coroutine goes on after InitializePanel has returned;
// its frame keeps them alive across the waits, and with them the reference to the current result.
Routine ReinforceResultPanel::ShowRows(std::vector<ReinforceResultInfo> results) {
    while (reinforceResultObjectList.size() < results.size()) CreateReinforceResultObject();
    // The rows are the panel's own children and live as long as this routine.
    const std::vector<ObjectRef<ReinforceResultObject>> rows = reinforceResultObjectList;
    // After a result of five units, one of three fills rows 0 to 2 and hides rows 3 and 4. The
    // pause follows shown rows only, so the surplus goes at once. An empty result hides every row
    // and waits just for the close button.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ReinforceResultObject* row = rows[i].Get();
        if (!row) continue;
        if (i < results.size()) {
            const ReinforceResultInfo& result = results[i];
            row->gameObject().SetActive(true);
            row->InitializeObject(result.itemType, result.equipmentType, result.gradeIndex, result.convertedIndex,
                                  result.previousLevel, result.resultLevel);
            co_await WaitForSeconds(RowSeconds);
        } else {
            row->gameObject().SetActive(false);
        }
    }
    co_await WaitForSeconds(CloseButtonSeconds);
    if (Button* close = button.Get()) close->gameObject().SetActive(true);
}

void ReinforceResultPanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        // Rows left from the last result are hidden before the panel is activated; otherwise they
        // would all show at once instead of one by one.
        for (const ObjectRef<ReinforceResultObject>& row : reinforceResultObjectList) {
            if (ReinforceResultObject* shown = row.Get()) shown->gameObject().SetActive(false);
        }
        gameObject().SetActive(true);
    } else {
        gameObject().SetActive(false);
    }
    // Runs on opening and on closing alike.
    AlarmRed::Check();
}

void ReinforceResultPanel::CreateReinforceResultObject() {
    GameObject* list = parent.Get();
    if (!list || !reinforceResultObject) return;
    GameObject& made = GameObject::Instantiate(reinforceResultObject, list);
    RectTransform& rect = RectTransform::Of(made);
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.localScale = Vector3(1.0f, 1.0f, 1.0f);
    // Below the rows before it, each on a rect of its own.
    const float step = UiLayout::Values("ReinforceResultPanel.rowStep").value_or(std::vector<float>{0.0f}).front();
    // The count before this row is added is also its position, so the row must join the list only
    // at the end. With two rows present and a step of 100, the new one sits at -200 and the list
    // becomes 300 high.
    const float row = static_cast<float>(reinforceResultObjectList.size());
    // Anchored and pivoted at the top centre, the row measures its offset down from the list's top
    // edge, so raising the list's height does not move the rows.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -row * step};
    RectTransform::Of(*list).sizeDelta.y = (row + 1.0f) * step;
    // A new row waits hidden for its turn in the reveal.
    made.SetActive(false);
    if (auto* row = made.GetComponent<ReinforceResultObject>()) reinforceResultObjectList.emplace_back(row);
}
