/*
 * Shows the player's friends as a grid of cards in a pop-up, with a counter and a refresh button
 * that spins. Opening and refreshing both go through InitializeFriendPanel, which asks Friend to
 * load the list; on success ShowFriends reads the list back from Friend. The isInitializing flag
 * drives the spin: OnClickRefresh raises it, and the tween repeats whole turns until a reply, good
 * or bad, lowers it. Cards are made as needed and then reused.
 */
#include "social/InstanceFrendPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "growth/GrowthUi.h"
#include "social/Friend.h"
#include "social/FriendMessage.h"
#include "social/FriendObject.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Registers the template under its name during static initialization; the variable exists just to
// run that call.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(InstanceFrendPanel::PopupName, InstanceFrendPanel::Template);
// The cards' places and the content's height are both computed from this layout row, so the two
// must keep using the same one.
constexpr const char* CardGrid = "InstanceFrendPanel.cardGrid";
}  // namespace

InstanceFrendPanel* InstanceFrendPanel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<InstanceFrendPanel>(PopupName) : nullptr;
}

InstanceFrendPanel* InstanceFrendPanel::Existing() {
    PopupRef* registry = PopupRef::inst();
    return registry ? dynamic_cast<InstanceFrendPanel*>(registry->Existing(PopupName)) : nullptr;
}

void InstanceFrendPanel::Template(GameObject& root) {
    using namespace GrowthUi;
    InstanceFrendPanel& pop = root.AddComponent<InstanceFrendPanel>();
    UiLayout::Stretch(pop.rectTransform());
    const auto close = On(pop, [](InstanceFrendPanel& live) { live.SetVisiblePanel(0); });
    pop.mainCloseButton = &TapButton("mainCloseButton", root, "empty_back", "InstanceFrendPanel.back", close);
    // The area around the panel closes it and shows nothing.
    pop.mainCloseButton->GetComponent<Image>()->color = Color::clear();
    GameObject& panel = Picture("panel", root, "popup_box", "InstanceFrendPanel.panel").gameObject();
    pop.mainObj = &panel;
    Label("title", panel, "InstanceFrendPanel.title", "Friends");
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "InstanceFrendPanel.close", close);
    pop.friendCountText = &Label("friendCountText", panel, "InstanceFrendPanel.count");
    pop.refreshButton = &TapButton("refreshButton", panel, "refresh_button", "InstanceFrendPanel.refresh",
                                   On(pop, [](InstanceFrendPanel& live) { live.OnClickRefresh(); }));
    ScrollRect& cards = ScrollGrid("friendObjectParent", panel, "InstanceFrendPanel.cards");
    pop.friendObjectParent = &cards.content->gameObject();
    root.SetActive(false);
}

void InstanceFrendPanel::Start() {
    Popups::Start();
    BuildSpin();
}

// Builds the turn once: while the tween is active another call does nothing, so Start and
// OnClickRefresh can both call it, in either order.
void InstanceFrendPanel::BuildSpin() {
    if (refreshSequence.IsActive()) return;
    Button* button = refreshButton.Get();
    if (!button) return;
    const ObjectRef<RectTransform> picture(&button->rectTransform());
    refreshSequence = Tween::To(
        [picture] { return picture ? picture->localEulerAngles : Vector3(); },
        [picture](Vector3 angles) {
            if (RectTransform* rect = picture.Get()) rect->localEulerAngles = angles;
        },
        Vector3(0.0f, 0.0f, -360.0f), SpinSeconds);
    // Without SetAutoKill(false) the finished tween would be discarded and could not restart
    // below. Linear easing keeps the speed even where one turn meets the next.
    refreshSequence.SetEase(Ease::Linear).SetAutoKill(false).SetTarget(*this);
    // The flag is looked at only when a turn ends: a reply 0.4 seconds into a turn lets the
    // picture run on to 1.0 seconds, where it is reset and paused.
    refreshSequence.OnComplete([self = ObjectRef<InstanceFrendPanel>(this)] {
        InstanceFrendPanel* live = self.Get();
        if (!live) return;
        live->refreshSequence.Restart();
        // Back at the start, still, until the next refresh.
        if (!live->isInitializing) live->refreshSequence.Pause();
    });
    refreshSequence.Pause();
}

void InstanceFrendPanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        UIManager* root = UIManager::Instance();
        if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr; animations && mainObj)
            animations->Play_Panel_animation(&RectTransform::Of(*mainObj), 1.0f);
        InitializeFriendPanel();
        gameObject().SetActive(true);
        Show(SortOrder);
    } else if (state == PopupState::Show) {
        Hide();
    }
}

void InstanceFrendPanel::InitializeFriendPanel() {
    Friend* manager = Friend::Instance();
    if (!manager) {
        Debug::LogWarning("InstanceFrendPanel: no friend manager to list the friends");
        // Lowered here too, or a refresh would go on turning with no reply to stop it.
        isInitializing = false;
        return;
    }
    const ObjectRef<InstanceFrendPanel> self(this);
    manager->InitialzieMyFriendList(
        [self] {
            if (InstanceFrendPanel* live = self.Get()) {
                live->isInitializing = false;
                live->ShowFriends();
            }
        },
        [self] {
            // A failed load leaves the counter and the cards as they were and just lets the spin
            // end.
            if (InstanceFrendPanel* live = self.Get()) live->isInitializing = false;
        });
}

void InstanceFrendPanel::ShowFriends() {
    const Friend* manager = Friend::Instance();
    if (!manager) return;
    const std::vector<PublicUserInfoData>& friends = manager->friendPublicUserInfoDataList;
    if (TextMeshPro_OutlineObject* counter = friendCountText.Get())
        counter->SetText(Formatter::Format("{0} / 30", {static_cast<int>(friends.size())}));
    if (friends.empty()) {
        FriendMessage::Show(NoFriend, NoFriendTitle);
        return;
    }
    // Destroyed cards are dropped first, so the loop below replaces them and the dereference
    // further down meets no null.
    std::erase_if(friendObjects, [](const ObjectRef<FriendObject>& card) { return card.Get() == nullptr; });
    while (friendObjects.size() < friends.size()) friendObjects.emplace_back(&GetCreateFriendObject());
    if (GameObject* parent = friendObjectParent.Get())
        RectTransform::Of(*parent).sizeDelta.y = GrowthUi::GridHeight(static_cast<int>(friends.size()), CardGrid);
    // With 5 cards and 3 friends, cards 0 to 2 are filled and cards 3 and 4 are hidden until the
    // list grows again.
    for (std::size_t i = 0; i < friendObjects.size(); ++i) {
        FriendObject& card = *friendObjects[i].Get();
        const bool shown = i < friends.size();
        card.gameObject().SetActive(shown);
        if (shown) card.InitializeObject(FriendObject::ViewMode, friends[i]);
    }
}

FriendObject& InstanceFrendPanel::GetCreateFriendObject() {
    GameObject& made = GameObject::Instantiate(FriendObject::Template, friendObjectParent.Get());
    made.name = "friendCard";
    RectTransform& rect = RectTransform::Of(made);
    rect.localScale = Vector3(1.0f, 1.0f, 1.0f);
    // The new card is not in friendObjects yet, so the size is its own cell: with 2 cards and 5
    // friends the new ones take cells 2, 3 and 4.
    GrowthUi::PlaceInGrid(rect, static_cast<int>(friendObjects.size()), CardGrid);
    FriendObject& card = *made.GetComponent<FriendObject>();
    if (Image* picture = card.profileImage.Get())
        if (Button* button = picture->gameObject().GetComponent<Button>()) button->interactable = false;
    return card;
}

// The flag goes up before the load starts, because InitializeFriendPanel lowers it at once when
// there is no friend manager; raised afterwards it would stay up and the turn would repeat without
// end.
void InstanceFrendPanel::OnClickRefresh() {
    isInitializing = true;
    BuildSpin();
    refreshSequence.Restart();
    InitializeFriendPanel();
}
