/*
 * Builds a scrolling list with one line per row of the lucky-box table and writes the chances into
 * it. Template creates the lines and stores their empty chance labels in row order; Awake then
 * fills label i from row i. The table has to be loaded before Template runs, because the number of
 * lines is fixed there.
 */
#include "events/LuckyBoxChancePop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "events/LuckyBoxData.h"
#include "growth/GrowthUi.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(LuckyBoxChancePop::PopupName, LuckyBoxChancePop::Template);
}  // namespace

void LuckyBoxChancePop::Template(GameObject& root) {
    LuckyBoxChancePop& pop = root.AddComponent<LuckyBoxChancePop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& back = GrowthUi::Picture("popBg", root, "popup_box", "LuckyBoxChancePop.popBg").gameObject();
    pop.popBg = &back;
    GrowthUi::Label("titleText", back, "LuckyBoxChancePop.title", "Lucky Box");
    ScrollRect& list = GrowthUi::ScrollGrid("chanceList", back, "LuckyBoxChancePop.list");
    RectTransform* content = list.content.Get();
    const int rows = static_cast<int>(LuckyBoxData::rewardList.size());
    // Without a content object no line is made, and chances stays empty.
    for (int i = 0; i < rows && content; ++i) {
        GameObject& line =
            GrowthUi::Node("chance" + std::to_string(i), content->gameObject(), "LuckyBoxChancePop.line");
        GrowthUi::PlaceInGrid(RectTransform::Of(line), i, "LuckyBoxChancePop.lineGrid");
        GrowthUi::Label("name", line, "LuckyBoxChancePop.name")
            .SetText(LuckyBoxData::rewardList[static_cast<std::size_t>(i)].idx);
        pop.chances.emplace_back(&GrowthUi::Label("chance", line, "LuckyBoxChancePop.chance"));
    }
    // The content takes the height of its rows, which gives the scroll view its range.
    if (content) content->sizeDelta.y = GrowthUi::GridHeight(rows, "LuckyBoxChancePop.lineGrid");
    GrowthUi::TapButton("closeButton", back, "close_button", "LuckyBoxChancePop.close",
                        GrowthUi::On(pop, [](LuckyBoxChancePop& p) { p.Hide(); }));
    root.SetActive(false);
}

LuckyBoxChancePop* LuckyBoxChancePop::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<LuckyBoxChancePop>(PopupName) : nullptr;
}

std::string LuckyBoxChancePop::ChanceText(float chance) {
    // The weight is printed as it stands, not divided by the sum of the weights: 12.5 gives
    // "12.5%".
    return Formatter::FormatNumber(chance, "0.0") + "%";
}

void LuckyBoxChancePop::Awake() {
    // Bounded by both lists, since the table can be replaced by one of another length after the
    // lines were built.
    for (std::size_t i = 0; i < chances.size() && i < LuckyBoxData::rewardList.size(); ++i)
        if (TextMeshPro_OutlineObject* text = chances[i].Get())
            text->SetText(ChanceText(LuckyBoxData::rewardList[i].chance));
}

void LuckyBoxChancePop::OnEnable() {
    UIManager* root = UIManager::Instance();
    if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr) {
        // The frame is animated rather than the root, so the full-screen back area keeps its size.
        GameObject* back = popBg.Get();
        animations->Play_Panel_animation(back ? &RectTransform::Of(*back) : nullptr, 1.0f);
    }
}
