/*
 * Builds and drives one profile pop-up class under two registered names, the second with an added
 * confirm button. The registry gets a template for each name, and lookups go through that
 * registry. A caller fills the pop-up with InitializePanel, which stores the profile, and opens it
 * with SetVisiblePanel(1). The click handlers then work from the stored profile and
 * selectPartyIndex. A confirmed choice leaves through the static confirmPick slot, so nothing here
 * depends on the type that receives it.
 */
#include "social/FriendProfilePanel.h"

#include <string>

#include "battle/SupportUnitObject.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"
#include "social/Friend.h"
#include "social/InstanceFrendPanel.h"
#include "social/ProfilePuppyObject.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// The variable exists only for the side effect of its initializer. Because of the &&, the boss
// name is registered only after the first registration has returned true.
[[maybe_unused]] const bool registered =
    PopupRegistry::Register(FriendProfilePanel::PopupName, FriendProfilePanel::Template) &&
    PopupRegistry::Register(FriendProfilePanel::BossPopupName, FriendProfilePanel::BossTemplate);

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

FriendProfilePanel* Registered(const char* name) {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<FriendProfilePanel>(name) : nullptr;
}
}  // namespace

FriendProfilePanel* FriendProfilePanel::Get() {
    return Registered(PopupName);
}

FriendProfilePanel* FriendProfilePanel::Boss() {
    return Registered(BossPopupName);
}

// Asks for Existing instead of Get, so a mere question does not create the pop-up. The cast yields
// nullptr both when nothing is there and when the object has another type.
FriendProfilePanel* FriendProfilePanel::BossExisting() {
    PopupRef* registry = PopupRef::inst();
    return registry ? dynamic_cast<FriendProfilePanel*>(registry->Existing(BossPopupName)) : nullptr;
}

int32_t FriendProfilePanel::BossSelectPartyIndex() {
    const FriendProfilePanel* boss = BossExisting();
    return boss ? boss->selectPartyIndex : -1;
}

// A function-local static is constructed on the first call, so a receiver may assign it even from
// another file's static initializer, whatever order those run in.
FriendProfilePanel::PickSlot& FriendProfilePanel::confirmPick() {
    static PickSlot slot;
    return slot;
}

void FriendProfilePanel::Template(GameObject& root) {
    Build(root, false);
}

void FriendProfilePanel::BossTemplate(GameObject& root) {
    Build(root, true);
}

// Shared by both templates. With withSelect false, selectButton stays an empty reference.
void FriendProfilePanel::Build(GameObject& root, bool withSelect) {
    using namespace GrowthUi;
    FriendProfilePanel& pop = root.AddComponent<FriendProfilePanel>();
    UiLayout::Stretch(pop.rectTransform());
    // One handler serves the surrounding area and the panel's own close button, so both take the
    // same closing path.
    const auto close = On(pop, [](FriendProfilePanel& live) { live.SetVisiblePanel(0); });
    pop.mainCloseButton = &TapButton("mainCloseButton", root, "empty_back", "FriendProfilePanel.back", close);
    // The area around the panel closes it and shows nothing.
    pop.mainCloseButton->GetComponent<Image>()->color = Color::clear();
    GameObject& panel = Picture("panel", root, "popup_box", "FriendProfilePanel.panel").gameObject();
    pop.mainObj = &panel;
    Label("title", panel, "FriendProfilePanel.title", "Profile");
    pop.closeButton = &TapButton("closeButton", panel, "close_button", "FriendProfilePanel.close", close);
    pop.gradeFrame = &Picture("gradeFrame", panel, "profileGradeSpriteList_0", "FriendProfilePanel.gradeFrame", false);
    pop.profileImage = &Picture("profileImage", panel, "profilePuppySpriteList_0", "FriendProfilePanel.picture", false);
    pop.levelText = &Label("levelText", panel, "FriendProfilePanel.level");
    pop.nicknameText = &Label("nicknameText", panel, "FriendProfilePanel.nickname");
    // The slot number ends both the object name and the layout key, so the layout needs
    // FriendProfilePanel.card0 to card2. The order of supportUnits is the slot order, which
    // InitializePanel uses to number the cards.
    for (int slot = 0; slot < SlotCount; ++slot) {
        GameObject& card = GameObject::Instantiate(SupportUnitObject::Template, &panel);
        card.name = "supportUnit" + std::to_string(slot);
        UiLayout::Place(RectTransform::Of(card), "FriendProfilePanel.card" + std::to_string(slot));
        pop.supportUnits.emplace_back(card.GetComponent<SupportUnitObject>());
    }
    pop.addFriendButton = &TapButton("addFriendButton", panel, "button_yellow", "FriendProfilePanel.addFriend",
                                     On(pop, [](FriendProfilePanel& live) { live.OnClickAddFriend(); }));
    Label("label", pop.addFriendButton->gameObject(), "FriendProfilePanel.buttonLabel", "Add Friend");
    if (withSelect) {
        pop.selectButton = &TapButton("selectButton", panel, "button_yellow", "FriendProfilePanel.select",
                                      On(pop, [](FriendProfilePanel& live) { live.OnClickSelectComplete(); }));
        Label("label", pop.selectButton->gameObject(), "FriendProfilePanel.buttonLabel", "Confirm");
    }
    // The pop-up starts inactive; SetVisiblePanel(1) activates it.
    root.SetActive(false);
}

// The pick is reset here, while neither SetVisiblePanel nor InitializePanel touches it, so closing
// or refilling the pop-up keeps it.
void FriendProfilePanel::Start() {
    Popups::Start();
    selectPartyIndex = -1;
}

void FriendProfilePanel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        // Without an animation controller or a main object only the animation is skipped; the
        // pop-up still opens.
        if (Uianimation_contorller* animations = Animations(); animations && mainObj)
            animations->Play_Panel_animation(&RectTransform::Of(*mainObj), 1.0f);
        gameObject().SetActive(true);
        Show(SortOrder);
    } else if (state == PopupState::Show) {
        Hide();
    }
}

// An empty profile is valid input: it gives picture 0, level 0, a blank nickname and no add
// button, and the cards are handed the empty value too.
void FriendProfilePanel::InitializePanel(const std::optional<PublicUserInfoData>& profile, bool isShowAddButton) {
    publicUserInfo = profile;
    const int picture = profile ? profile->profileIndex : 0;
    if (Image* frame = gradeFrame.Get()) frame->sprite = ProfilePuppyObject::FrameSprite(picture, true);
    if (Image* image = profileImage.Get()) image->sprite = ProfilePuppyObject::PictureSprite(picture, true);
    if (TextMeshPro_OutlineObject* text = levelText.Get())
        text->SetText(Formatter::Format("<color=orange>Lv. {0}</color>", {profile ? profile->level : 0}));
    // The nickname is player text, so it goes through Escape before reaching a widget that reads
    // markup such as the color tag above.
    if (TextMeshPro_OutlineObject* text = nicknameText.Get())
        text->SetText(profile ? RichText::Escape(LanguageManager::GetDefaultNick(profile->nickname.value_or(""))) : "");
    for (std::size_t slot = 0; slot < supportUnits.size(); ++slot) {
        if (SupportUnitObject* card = supportUnits[slot].Get()) {
            // Set before InitializeObject, so the card has its slot number when it receives the
            // profile.
            card->index = static_cast<int32_t>(slot);
            card->InitializeObject(profile);
        }
    }
    if (Button* add = addFriendButton.Get()) {
        const Friend* manager = Friend::Instance();
        // Without a friend manager this is false, so the button can still show; a click then ends
        // in the warning of OnClickAddFriend.
        const bool friendAlready = profile && manager && manager->IsMyFriend(profile->ownerUUID.value_or(""));
        add->gameObject().SetActive(isShowAddButton && profile && !friendAlready);
    }
}

void FriendProfilePanel::OnClickAddFriend() {
    GrowthUi::PlayButton(addFriendButton.Get());
    if (!publicUserInfo) return;
    Friend* manager = Friend::Instance();
    if (!manager) {
        Debug::LogWarning("FriendProfilePanel: no friend manager to send the request");
        return;
    }
    manager->SendFriendRequest(publicUserInfo->ownerUUID.value_or(""), publicUserInfo->nickname.value_or(""));
}

void FriendProfilePanel::OnClickSelectComplete() {
    GrowthUi::PlayButton(selectButton.Get());
    // Only -1 turns the pick into none. With index 2 the whole profile is handed over, not the
    // slot number; that is read through BossSelectPartyIndex.
    std::optional<PublicUserInfoData> pick = selectPartyIndex == -1 ? std::nullopt : publicUserInfo;
    // An unset std::function tests false here; calling it would throw std::bad_function_call.
    if (const PickSlot& slot = confirmPick()) {
        slot(std::move(pick));
    } else {
        ++unsetPicks;
        Debug::LogWarning("FriendProfilePanel: nothing takes the boss dungeon's friend pick");
    }
    // Both pop-ups close whether or not a receiver was set. The picker is looked up with Existing,
    // since there is no point in creating it just to close it.
    SetVisiblePanel(0);
    if (InstanceFrendPanel* picker = InstanceFrendPanel::Existing()) picker->SetVisiblePanel(0);
}
