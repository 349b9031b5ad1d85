/*
 * Builds the package information pop-up and fills it with one product's texts, price and reward
 * pictures. Template assembles the object tree once and stores references to the parts that
 * Initialize later writes to, so Initialize needs a pop-up built by Template. Closing runs in two
 * steps: the close button starts the panel's closing through PopupPanel, and Update hides the
 * whole pop-up once that panel is no longer active.
 */
#include "shop/PackageInfoPop.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// The registration is a side effect of initializing this constant at start-up. Nothing reads the
// value, hence the maybe_unused.
[[maybe_unused]] const bool registered = PopupRegistry::Register("packageInfoPop", PackageInfoPop::Template);
constexpr int RewardImages = 4;

// The name serves twice, as the object's name and as the end of its layout key: "priceText" is
// placed by "PackageInfoPop.priceText".
RichText& Line(GameObject& parent, const std::string& name) {
    RichText& text = GameObject::Create(name, &parent).AddComponent<RichText>();
    UiLayout::Place(text.rectTransform(), "PackageInfoPop." + name);
    return text;
}

}  // namespace

void PackageInfoPop::Template(GameObject& root) {
    root.name = "packageInfoPop";
    PackageInfoPop& pop = root.AddComponent<PackageInfoPop>();
    UiLayout::Stretch(pop.rectTransform());
    root.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    GameObject& panel = GameObject::Create("panelBG", &root);
    UiLayout::Place(RectTransform::Of(panel), "PackageInfoPop.panelBG");
    panel.AddComponent<Image>().sprite = "popup_box";
    pop.panelBG = &panel;
    pop.titleText = &Line(panel, "titleText");
    pop.titleInfoText = &Line(panel, "titleInfoText");
    pop.infoText = &Line(panel, "infoText");
    pop.addInfoText = &Line(panel, "addInfoText");
    pop.priceText = &Line(panel, "priceText");
    for (int a = 0; a < RewardImages; ++a) {
        GameObject& frame = GameObject::Create("productFrame" + std::to_string(a), &panel);
        UiLayout::Place(RectTransform::Of(frame), "PackageInfoPop.productFrame" + std::to_string(a));
        frame.AddComponent<Image>().sprite = "reward_frame";
        pop.productImageList.emplace_back(&GameObject::Create("productImage", &frame).AddComponent<Image>());
    }
    GameObject& close = GameObject::Create("closeButton", &panel);
    UiLayout::Place(RectTransform::Of(close), "PackageInfoPop.closeButton");
    close.AddComponent<Image>().sprite = "close_button";
    // The listener holds a reference it must resolve on each click, not a raw pointer, so a click
    // does nothing once the pop-up is gone.
    const ObjectRef<PackageInfoPop> self(&pop);
    close.AddComponent<Button>().onClick.AddListener([self] {
        if (PackageInfoPop* live = self.Get()) live->OnClickCloseButton();
    });
}

void PackageInfoPop::Initialize(const ProductData& data, const std::string& skeleton, const std::string& price,
                                const std::vector<std::string>& sprites) {
    skeletonGraphic = skeleton;
    // Runs over the pictures, not the sprites: with 2 sprites and 4 pictures, frames 2 and 3 are
    // switched off, and a fifth sprite would be ignored. The parent frame is switched, since
    // hiding the picture alone would leave an empty box.
    for (std::size_t a = 0; a < productImageList.size(); ++a) {
        Image* image = productImageList[a].Get();
        if (!image) continue;
        GameObject* frame = image->gameObject().parent();
        if (frame) frame->SetActive(a < sprites.size());
        if (a < sprites.size()) image->sprite = sprites[a];
    }
    if (titleText) titleText->text = LanguageManager::TranslateSingleWord(data.productName);
    if (titleInfoText) titleInfoText->text = LanguageManager::GetTranslate(data.summaryText);
    if (infoText) infoText->text = LanguageManager::GetTranslate(data.infoText);
    if (addInfoText) addInfoText->text = LanguageManager::GetTranslate(data.addInfoText);
    if (priceText) priceText->text = price;
}

void PackageInfoPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), 1.0f);
}

void PackageInfoPop::OnClickCloseButton() {
    PopupPanel::Close(panelBG.Get(), 1.0f);
}

void PackageInfoPop::Update() {
    // The panel going inactive is the signal that closing has finished. The root must still be
    // active, or Hide would be called again on a pop-up already hidden.
    if (gameObject().activeSelf() && panelBG && !panelBG->activeSelf()) Hide();
}
