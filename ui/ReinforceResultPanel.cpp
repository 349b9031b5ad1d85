#include "ui/ReinforceResultPanel.h"

#include <utility>

#include "engine/ui/Image.h"
#include "ui/AlarmRed.h"
#include "ui/UiLayout.h"

void ReinforceResultPanel::Template(GameObject& root) {
    root.name = "ReinforceResultPanel";
    ReinforceResultPanel& panel = root.AddComponent<ReinforceResultPanel>();
    UiLayout::Stretch(panel.rectTransform());
    root.AddComponent<Image>().color = Color::black().WithAlpha(0.5f);
    GameObject& title = TextMeshPro_OutlineObject::Create("titleText", root).gameObject();
    UiLayout::Place(RectTransform::Of(title), "ReinforceResultPanel.titleText");
    GameObject& list = GameObject::Create("parent", &root);
    UiLayout::Place(RectTransform::Of(list), "ReinforceResultPanel.parent");
    GameObject& close = GameObject::Create("button", &root);
    Image& closeImage = close.AddComponent<Image>();
    UiLayout::Place(closeImage.rectTransform(), "ReinforceResultPanel.button");
    Button& closeButton = close.AddComponent<Button>();
    closeButton.onClick.AddListener([self = ObjectRef<ReinforceResultPanel>(&panel)] {
        if (ReinforceResultPanel* shown = self.Get()) shown->SetVisiblePanel(0);
    });

    panel.reinforceResultObject = ReinforceResultObject::Template;
    panel.parent = &list;
    panel.button = &closeButton;
    panel.titleText = title.GetComponent<TextMeshPro_OutlineObject>();
    root.SetActive(false);
}

void ReinforceResultPanel::Awake() {
    instance = this;
}

void ReinforceResultPanel::InitializePanel(std::vector<ReinforceResultInfo> reinforceResultInfoList) {
    SetVisiblePanel(1);
    if (Button* close = button.Get()) close->gameObject().SetActive(false);
    StartCoroutine(ShowRows(std::move(reinforceResultInfoList)));
}

Routine ReinforceResultPanel::ShowRows(std::vector<ReinforceResultInfo> results) {
    while (reinforceResultObjectList.size() < results.size()) CreateReinforceResultObject();
    // The rows are the panel's own children and live as long as this routine.
    const std::vector<ObjectRef<ReinforceResultObject>> rows = reinforceResultObjectList;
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
        for (const ObjectRef<ReinforceResultObject>& row : reinforceResultObjectList) {
            if (ReinforceResultObject* shown = row.Get()) shown->gameObject().SetActive(false);
        }
        gameObject().SetActive(true);
    } else {
        gameObject().SetActive(false);
    }
    AlarmRed::Check();
}

void ReinforceResultPanel::CreateReinforceResultObject() {
    GameObject* list = parent.Get();
    if (!list || !reinforceResultObject) return;
    GameObject& made = GameObject::Instantiate(reinforceResultObject, list);
    RectTransform& rect = RectTransform::Of(made);
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.localScale = Vector3(1.0f, 1.0f, 1.0f);
    // A new row waits hidden for its turn in the reveal.
    made.SetActive(false);
    if (auto* row = made.GetComponent<ReinforceResultObject>()) reinforceResultObjectList.emplace_back(row);
}
