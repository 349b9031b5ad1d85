/*
 * Asks for confirmation of a paid reset and carries it out. InitializeData sets the type and price
 * and shows the pop-up; the reset button then checks the balance, changes the user data, saves it
 * and refreshes the screens that depend on it. The price appears beside a meat icon but is paid
 * from the Diamond balance.
 */
#include "social/ResetPopup.h"

#include "backend/MessageBoxes.h"
#include "data/Data.h"
#include "data/ItemRoute.h"
#include "growth/GrowthUi.h"
#include "social/ProfilePanel.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(ResetPopup::Name, ResetPopup::Template);
}  // namespace

void ResetPopup::Template(GameObject& root) {
    using namespace GrowthUi;
    ResetPopup& pop = root.AddComponent<ResetPopup>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panel", root, "popup_box", "ResetPopup.panel").gameObject();
    Label("title", panel, "ResetPopup.title", "Reset");
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "ResetPopup.close",
                                 On(pop, [](ResetPopup& live) { live._OnClickCloseButton(); }));
    Button& reset = TapButton("resetButton", panel, "popup_button", "ResetPopup.reset",
                              On(pop, [](ResetPopup& live) { live._OnClickResetButton(); }));
    pop.resetButton = &reset;
    Picture("priceIcon", reset.gameObject(), "icon_meat", "ResetPopup.priceIcon", false);
    pop.priceText = &Label("priceText", reset.gameObject(), "ResetPopup.price");
    root.SetActive(false);
}

ResetPopup* ResetPopup::inst() {
    PopupRef* registry = PopupRef::inst();
    // The name is checked first, so Get is called only for a registered template.
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return registry->Get<ResetPopup>(Name);
}

void ResetPopup::InitializeData(ResetType type, int cost) {
    resetType = type;
    // The same field is shown and later charged, so the two amounts agree.
    price = cost;
    if (TextMeshPro_OutlineObject* text = priceText.Get()) text->SetText(std::to_string(price));
    gameObject().SetActive(true);
    Show(SortOrder);
}

void ResetPopup::_OnClickResetButton() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // A balance equal to the price is enough: at 5000, 4999 is refused and 5000 passes. A
    // NameReset matches neither branch, so it charges nothing and just closes.
    if (user.Diamond() < price) {
        MessageBoxes::Show(MessageBoxes::Game(), "Need more 5000 meat", "Error");
    } else if (resetType == ResetType::UpgradeReset) {
        // Points are set from the level, not summed from the stats: level 35 gives 35 free points
        // with all five stats at 0.
        user.userStatPoint = user.userLevel;
        user.userStatAttackDamage = 0;
        user.userStatCriticalDamage = 0;
        user.userStatLife = 0;
        user.userStatCooldown = 0;
        user.userStatMoveSpeed = 0;
        user.UseDiamond(price, ItemRoute::ResetProfilestat);
        // Saved after both the reset and the payment, so the stored data holds the two together.
        Data::SaveLocal();
        ProfilePanel::InitStatPanel();
        if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
        AlarmRed::Check();
    }
    Hide();
}
