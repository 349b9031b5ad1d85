/*
 * Builds a party card, fills it with a friend's or the player's own slot, and handles borrowing
 * from it. index must be set before either initialiser runs, since it gives the title and, for a
 * friend, the list entries to show. InitializeObject keeps the friend's data in publicUserInfo,
 * which the duplicate check and both click handlers read later. The choice itself is held by the
 * boss FriendProfilePanel, which InitializeObject asks whether this card is the chosen one.
 */
#include "battle/SupportUnitObject.h"

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "modes/BossDungeonInfoPanel.h"
#include "social/FriendProfilePanel.h"
#include "ui/ItemSprites.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Reads an entry by value; a negative or too large index gives missing, so callers need no length
// checks for lists of different sizes.
template <typename T>
T At(const std::vector<T>& list, int32_t i, T missing) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : missing;
}

// Turns a stored puppy or mate id into the table index that the sprite lookups take; -1 when the
// tables are not there.
int Convert(int identifier) {
    const DBManager* tables = DBManager::Instance();
    return tables ? tables->GetConvertUnitIndex(identifier) : -1;
}

void PressAnimation(Button* button) {
    UIManager* root = UIManager::Instance();
    Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr;
    if (animations && button) animations->Play_Button_animation(&button->rectTransform());
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& text, const std::string& value) {
    if (TextMeshPro_OutlineObject* widget = text.Get()) widget->SetText(value);
}

void SetSprite(const ObjectRef<Image>& image, const std::string& sprite) {
    if (Image* picture = image.Get()) picture->sprite = sprite;
}
}  // namespace

void SupportUnitObject::Template(GameObject& root) {
    SupportUnitObject& card = root.AddComponent<SupportUnitObject>();
    // The name is also the end of the layout key: "titleText" is placed by
    // "SupportUnitObject.titleText", so the two must be renamed together.
    auto text = [&root](const std::string& name) -> TextMeshPro_OutlineObject& {
        TextMeshPro_OutlineObject& made = TextMeshPro_OutlineObject::Create(name, root);
        UiLayout::Place(made.rectTransform(), "SupportUnitObject." + name);
        return made;
    };
    card.titleText = &text("titleText");
    card.puppyLevelText = &text("puppyLevelText");
    card.mateLevelText = &text("mateLevelText");
    card.puppyImage = &UiLayout::AddPlaced<Image>(root, "puppyImage", "SupportUnitObject.puppyImage");
    card.mateImage = &UiLayout::AddPlaced<Image>(root, "mateImage", "SupportUnitObject.mateImage");
    // The whole card picks its party, through an invisible face over it; the revoke button sits in front.
    Image& face = UiLayout::AddPlaced<Image>(root, "selectButton", "SupportUnitObject.selectButton");
    face.color = face.color.WithAlpha(0.0f);
    card.selectButton = &face.gameObject().AddComponent<Button>();
    Image& revoke = UiLayout::AddPlaced<Image>(root, "selectRevokeButton", "SupportUnitObject.selectRevokeButton");
    revoke.sprite = "popup_button_red";
    card.selectRevokeButton = &revoke.gameObject().AddComponent<Button>();
}

void SupportUnitObject::Start() {
    // Another Start would add the listeners again, and one click would then run its handler twice.
    if (wired) return;
    wired = true;
    if (Button* select = selectButton.Get()) select->onClick.AddListener([this] { OnClickSelect(); });
    if (Button* revoke = selectRevokeButton.Get()) revoke->onClick.AddListener([this] { OnClickRevokeSelect(); });
}

void SupportUnitObject::InitializeObject(std::optional<PublicUserInfoData> publicUserInfoData) {
    publicUserInfo = std::move(publicUserInfoData);
    SetText(titleText, Formatter::Format(LanguageManager::TranslateSingleWord("Party {0}"), {index + 1}));
    // All four values start out empty, so filling a card again without data, or with an empty
    // slot, also clears what it showed before.
    std::string puppySprite = emptySprite, mateSprite = emptySprite, puppyLevel, mateLevel;
    if (publicUserInfo) {
        const PublicUserInfoData& data = *publicUserInfo;
        // The friend's lists run in parallel and index picks the same entry in each: index 1 is
        // titled "Party 2" and reads the second entry. An entry of -1 and a list that is too short
        // both show an empty slot.
        const int32_t puppy = At(data.puppyIndexList, index, -1);
        if (puppy != -1) {
            puppySprite = ItemSprites::Puppy(Convert(puppy));
            puppyLevel = "Lv. " + std::to_string(At(data.puppyLevelList, index, 0));
        }
        const int32_t mate = At(data.mateIndexList, index, -1);
        if (mate != -1) {
            mateSprite = ItemSprites::Mate(Convert(mate));
            // A mate's level comes from the relationship list; a missing entry shows as "Lv. 0".
            mateLevel = "Lv. " + std::to_string(At(data.relationshipLevelList, index, 0));
        }
    }
    SetSprite(puppyImage, puppySprite);
    SetSprite(mateImage, mateSprite);
    SetText(puppyLevelText, puppyLevel);
    SetText(mateLevelText, mateLevel);
    // The revoke button shows only while the boss dungeon panel is open and this card is the
    // chosen party.
    const bool chosen = BossDungeonInfoPanel::IsOpen() && FriendProfilePanel::BossSelectPartyIndex() == index;
    if (Button* revoke = selectRevokeButton.Get()) revoke->gameObject().SetActive(chosen);
}

void SupportUnitObject::InitializeObjectWitMyData(int puppyIndex, int /*puppyLevel*/, int mateIndex,
                                                  int /*mateLevel*/) {
    SetText(titleText, Formatter::Format(LanguageManager::TranslateSingleWord("My Party {0}"), {index + 1}));
    // The arguments are already list positions, so they go to the sprite lookup without Convert.
    SetSprite(puppyImage, puppyIndex < 0 ? emptySprite : ItemSprites::Puppy(puppyIndex));
    SetSprite(mateImage, mateIndex < 0 ? emptySprite : ItemSprites::Mate(mateIndex));
    if (Button* revoke = selectRevokeButton.Get()) revoke->gameObject().SetActive(false);
}

bool SupportUnitObject::IsDuplicatedPuppy() const {
    if (!publicUserInfo) return false;
    const int32_t friendPuppy = At(publicUserInfo->puppyIndexList, index, -1);
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.currentPresetIndex < 0 || user.currentPresetIndex >= static_cast<int>(user.presetInfoList.size()))
        return false;
    const std::vector<int32_t>& mine = user.presetInfoList[static_cast<size_t>(user.currentPresetIndex)].puppyIndexList;
    // Stored ids are compared directly. With own puppies 7, 3 and 9, a friend's 3 is a duplicate
    // but 9 is not, since the third entry is left out. The two defaults differ so that an entry
    // missing from both lists does not count as a match.
    return friendPuppy == At(mine, 0, INT32_MIN) || friendPuppy == At(mine, 1, INT32_MIN);
}

void SupportUnitObject::OnClickSelect() {
    if (!BossDungeonInfoPanel::IsOpen()) return;
    // A puppy already in use brings up the notice and leaves the current choice as it was.
    if (IsDuplicatedPuppy()) {
        UIManager* root = UIManager::Instance();
        if (Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr)
            box->SetVisiblePanel(1, InUseMessage, InUseTitle);
        return;
    }
    PressAnimation(selectButton.Get());
    if (FriendProfilePanel* profile = FriendProfilePanel::Boss()) {
        // The index is set before InitializePanel, so the panel is set up again with the new
        // choice in place.
        profile->selectPartyIndex = index;
        profile->InitializePanel(publicUserInfo, true);
    }
}

void SupportUnitObject::OnClickRevokeSelect() {
    PressAnimation(selectRevokeButton.Get());
    if (FriendProfilePanel* profile = FriendProfilePanel::Boss()) {
        // -1 means that no party is chosen; cards count from 0.
        profile->selectPartyIndex = -1;
        profile->InitializePanel(publicUserInfo, true);
    }
}
