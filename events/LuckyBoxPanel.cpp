/*
 * Shows the number of boxes held and opens them in batches. A click draws the whole batch into one
 * product first, then takes the boxes and passes the product to PackageObject for the grant. The
 * count on screen is not touched by the click; Update picks up the new number from the save.
 */
#include "events/LuckyBoxPanel.h"

#include <string>

#include "data/Data.h"
#include "data/ProductData.h"
#include "engine/core/GameObject.h"
#include "events/LuckyBoxChancePop.h"
#include "events/LuckyBoxData.h"
#include "growth/GrowthUi.h"
#include "shop/PackageObject.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr const char* Shortage = "There is a shortage of Lucky Boxes.";
}  // namespace

LuckyBoxPanel& LuckyBoxPanel::Build(GameObject& page) {
    LuckyBoxPanel& panel = page.AddComponent<LuckyBoxPanel>();
    GrowthUi::Picture("boxImage", page, ItemSprites::luckybox, "LuckyBoxPanel.box", false);
    panel.countText = &GrowthUi::Label("countText", page, "LuckyBoxPanel.count");
    GrowthUi::CaptionButton("openOne", page, "popup_button", "LuckyBoxPanel.openOne", GrowthUi::Tr("Open 1"))
        .onClick.AddListener(GrowthUi::On(panel, [](LuckyBoxPanel& p) { p._OnClickGotcha(SmallOpen); }));
    GrowthUi::CaptionButton("openTen", page, "popup_button", "LuckyBoxPanel.openTen", GrowthUi::Tr("Open 10"))
        .onClick.AddListener(GrowthUi::On(panel, [](LuckyBoxPanel& p) { p._OnClickGotcha(LargeOpen); }));
    GrowthUi::TapButton("probabilityButton", page, "info_button", "LuckyBoxPanel.probability",
                        GrowthUi::On(panel, [](LuckyBoxPanel& p) { p.On_Click_probability(); }));
    return panel;
}

void LuckyBoxPanel::Update() {
    const int32_t held = Data::pbData.newUserInfo.luckybox;
    // Rewrites the label only on a change. The starting value of -1 differs from a real count, so
    // the first frame writes even a 0.
    if (held == lastCount) return;
    lastCount = held;
    if (TextMeshPro_OutlineObject* text = countText.Get()) text->SetText(std::to_string(held));
}

void LuckyBoxPanel::_OnClickGotcha(int count) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (count <= 0) return;
    if (user.luckybox < count) {
        GrowthUi::Notice(Shortage);
        return;
    }
    // One product carries the whole batch: entry i of its four reward lists belongs to draw i, so
    // the lists must grow together.
    ProductData product;
    product.index = -1;
    product.type = 2;
    product.price = 0;
    product.limit = 999;
    for (int i = 0; i < count; ++i) {
        const LuckyBoxData* row = LuckyBoxData::GetRandomData();
        // Leaves before the boxes are taken, so an empty table costs the player nothing.
        if (!row) return;
        product.rewardTypeList.push_back(row->rewardytpe);
        product.rewardEquipmentTypeList.push_back(row->equiptype);
        product.rewardIndexList.push_back(row->index);
        product.rewardValueList.push_back(row->value);
    }
    // Taken in the same frame as the grant and saved with it.
    user.luckybox -= count;
    PackageObject::Infos infos;
    PackageObject::Logs logs;
    // Saving waits for the callback, so the reduced box count and the rewards are written
    // together.
    PackageObject::GetReward(product, -1, infos, logs, [] {
        AlarmRed::Check();
        Data::SaveLocal();
    });
}

void LuckyBoxPanel::On_Click_probability() {
    if (LuckyBoxChancePop* pop = LuckyBoxChancePop::Instance()) pop->Show(ChancePopSortOrder);
}
