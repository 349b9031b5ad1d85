/*
 * Offers and switches the double speed. OnClickX2 toggles it at once for a puppyclub member or
 * during a paid-for period, and otherwise opens the offer, whose ad button leads to GrantPeriod.
 * The period is kept as an end time in the user data, while the speed itself is the flag
 * Game_panel::isX2.
 */
#include "battle/X2Panel.h"

#include "backend/ServerManager.h"
#include "battle/StageChanger.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/StartMissionPop.h"
#include "shop/ADManager.h"
#include "ui/Game_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register("x2Panel", X2Panel::Template);

Button& AddButton(const char* name, GameObject& parent, const char* sprite, const char* layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return object.AddComponent<Button>();
}
}  // namespace

void X2Panel::Template(GameObject& root) {
    X2Panel& panel = root.AddComponent<X2Panel>();
    UiLayout::Stretch(panel.rectTransform());
    GameObject& body = GameObject::Create("backgroundImage", &root);
    Image& bodyImage = body.AddComponent<Image>();
    bodyImage.sprite = "popup_box";
    UiLayout::Place(bodyImage.rectTransform(), "X2Panel.backgroundImage");
    TextMeshPro_OutlineObject& offer = TextMeshPro_OutlineObject::Create("offerText", body);
    UiLayout::Place(offer.rectTransform(), "X2Panel.offerText");
    offer.SetText("Watch an ad for 5 minutes of x2 speed.");
    // The listeners hold an ObjectRef, so a click after the panel is gone does nothing.
    const ObjectRef<X2Panel> self(&panel);
    Button& ad = AddButton("adButton", body, "popup_button", "X2Panel.adButton");
    TextMeshPro_OutlineObject::Create("label", ad.gameObject()).SetText("Watch");
    ad.onClick.AddListener([self] {
        if (X2Panel* shown = self.Get()) shown->_OnClickAd();
    });
    Button& close = AddButton("closeButton", body, "close_button", "X2Panel.closeButton");
    close.onClick.AddListener([self] {
        if (X2Panel* shown = self.Get()) shown->Hide();
    });
    root.SetActive(false);
}

void X2Panel::OnClickX2() {
    if (Data::pbData.newUserInfo.isPuppyclub || IsPeriod()) {
        ChangeSpeed();
        return;
    }
    PopupRef* registry = PopupRef::inst();
    if (X2Panel* offer = registry ? registry->Get<X2Panel>("x2Panel") : nullptr) offer->Show(50);
}

void X2Panel::_OnClickAd() {
    // The reward is set before the ad is shown so that it is in place when the ad pays out. It
    // captures nothing and so does not depend on this panel still existing.
    ADManager::rewardAction = [] { GrantPeriod(); };
    ADManager::ShowAd(X2SpeedAdType);
}

void X2Panel::GrantPeriod() {
    // The end is counted from the current server time, the same clock IsPeriod reads, so changing
    // the device clock does not stretch it. A new grant replaces the old end and does not add to
    // it.
    Data::pbData.newUserInfo.x2endtime =
        ServerManager::ServerTime().Ticks() + TimeSpan::FromMinutes(PeriodMinutes).Ticks();
    Data::SaveLocal();
    ChangeSpeed();
    // This is static and knows no panel of its own, so it looks for the open offers and hides
    // them.
    std::vector<X2Panel*> offers = Object::FindObjectsOfType<X2Panel>();
    for (X2Panel* offer : offers) {
        if (offer->gameObject().activeSelf()) offer->Hide();
    }
}

void X2Panel::ChangeSpeed() {
    Game_panel::isX2 = !Game_panel::isX2;
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(X2MissionKind, 1);
}

bool X2Panel::IsPeriod() {
    // The comparison is strict: at the end tick itself the period is already over.
    return ServerManager::ServerTime().Ticks() < Data::pbData.newUserInfo.x2endtime;
}

void X2Panel::ChangeSpeedForce(float speed) {
    if (StageChanger* arbiter = StageChanger::inst()) arbiter->forcetimescale = speed;
}
