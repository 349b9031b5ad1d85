/*
 * Builds and fills a card of one player's public profile and opens the full profile from it.
 * Template creates the widgets, Start connects the clicks, and InitializeObject stores the
 * player's data and draws it. Both clicks later read that stored data, so the card opens whichever
 * player it was last filled with. The view button leads to the boss dungeon's profile panel and
 * the picture to the ordinary one.
 */
#include "social/FriendObject.h"

#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "social/FriendProfilePanel.h"
#include "social/FriendRow.h"
#include "social/ProfilePuppyObject.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"
#include "ui/UiLayout.h"

namespace {
// The widget's name is also its layout key: "levelText" is placed by "FriendObject.levelText".
TextMeshPro_OutlineObject& AddText(GameObject& parent, const std::string& name) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), "FriendObject." + name);
    return text;
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& widget, const std::string& value) {
    if (TextMeshPro_OutlineObject* text = widget.Get()) text->SetText(value);
}

// A null panel is accepted here, so both click handlers can pass on what they get without testing
// it.
void ShowProfile(FriendProfilePanel* profile, const PublicUserInfoData& data) {
    if (!profile) return;
    profile->SetVisiblePanel(1);
    profile->InitializePanel(data, true);
}
}  // namespace

void FriendObject::Template(GameObject& root) {
    FriendObject& card = root.AddComponent<FriendObject>();
    UiLayout::Place(card.rectTransform(), "FriendObject");
    root.AddComponent<Image>().sprite = "popup_box";
    card.profileGradeImage = &UiLayout::AddPlaced<Image>(root, "profileGradeImage", "FriendObject.profileGradeImage");
    card.profileImage = &UiLayout::AddPlaced<Image>(root, "profileImage", "FriendObject.profileImage");
    // Start finds this button through the picture's object, as no field keeps it.
    card.profileImage->gameObject().AddComponent<Button>();
    card.levelText = &AddText(root, "levelText");
    card.nicknameText = &AddText(root, "nicknameText");
    card.rankText = &AddText(root, "rankText");
    // Makes five slots so that a mode number is its own index; slots 0 to 3 stay empty references,
    // which InitializeObject skips.
    card.modeButtonPanelList.resize(ViewMode + 1);
    GameObject& viewPanel = GameObject::Create("viewButtonPanel", &root);
    UiLayout::Place(RectTransform::Of(viewPanel), "FriendObject.viewButtonPanel");
    card.modeButtonPanelList[ViewMode] = &viewPanel;
    GameObject& view = GameObject::Create("viewButton", &viewPanel);
    view.AddComponent<Image>().sprite = "button_yellow";
    UiLayout::Stretch(RectTransform::Of(view));
    card.viewButton = &view.AddComponent<Button>();
    card.viewButtonText = &TextMeshPro_OutlineObject::Create("viewButtonText", view);
}

void FriendObject::Start() {
    // The listeners share this reference, so a click after the card is gone does nothing.
    const ObjectRef<FriendObject> self(this);
    if (Button* view = viewButton.Get()) view->onClick.AddListener([self] {
            if (FriendObject* card = self.Get()) card->OnClickViewWithBossDungeon();
        });
    if (Button* picture = profileImage.Get() ? profileImage->gameObject().GetComponent<Button>() : nullptr)
        picture->onClick.AddListener([self] {
            if (FriendObject* card = self.Get()) card->OnClickView();
        });
}

std::string FriendObject::GetFriendRank(int rank) {
    return FriendRow::GetFriendRank(rank);
}

void FriendObject::InitializeObject(int buttonPanelIndex, const PublicUserInfoData& data) {
    // Keeps a copy for the click handlers, which run long after this call.
    publicUserInfoData = data;
    if (Image* picture = profileImage.Get()) picture->sprite = ProfilePuppyObject::PictureSprite(data.profileIndex, true);
    if (Image* frame = profileGradeImage.Get())
        frame->sprite = ProfilePuppyObject::FrameSprite(data.profileIndex, true);
    SetText(levelText, Formatter::Format("<color=orange>Lv. {0}</color>", {data.level}));
    // The default nick is settled first and the result escaped, so tags in a player's name are not
    // read as formatting.
    SetText(nicknameText, RichText::Escape(LanguageManager::GetDefaultNick(data.nickname.value_or(""))));
    SetText(rankText, GetFriendRank(data.rank));
    // Index 4 shows the view panel; another value hides it, since no other slot is filled.
    for (std::size_t mode = 0; mode < modeButtonPanelList.size(); ++mode)
        if (GameObject* panel = modeButtonPanelList[mode].Get())
            panel->SetActive(static_cast<int>(mode) == buttonPanelIndex);
    if (buttonPanelIndex == ViewMode)
        if (TextMeshPro_OutlineObject* label = viewButtonText.Get()) label->SetTextTR("View");
}

void FriendObject::OnClickViewWithBossDungeon() {
    UIManager* root = UIManager::Instance();
    // The button's animation is optional: without a UIManager or an animation controller the
    // profile still opens.
    if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr)
        if (Button* view = viewButton.Get()) animations->Play_Button_animation(&RectTransform::Of(view->gameObject()));
    ShowProfile(FriendProfilePanel::Boss(), publicUserInfoData);
}

void FriendObject::OnClickView() {
    ShowProfile(FriendProfilePanel::Get(), publicUserInfoData);
}
