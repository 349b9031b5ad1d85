#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"

class Button;
class GameObject;
class Image;
class SupportUnitObject;
class TextMeshPro_OutlineObject;

// Another player's public profile: picture, level, nickname and the three party slots he lends, with a friend
// request button. Two instances: the general one (ranking rows, chat, friend cards, PvP rivals) and the boss
// dungeon's, on whose cards the player picks the friend's slot to borrow and confirms it.
class FriendProfilePanel final : public Popups {
public:
    static constexpr const char* PopupName = "friendProfilePanel";
    static constexpr const char* BossPopupName = "friendProfilePanelBoss";
    static constexpr int SortOrder = 50;
    static constexpr int SlotCount = 3;

    std::optional<PublicUserInfoData> publicUserInfo;
    // The picked party slot 0 to 2, -1 for none. Kept while the pop-up is closed: the boss dungeon reads the last
    // pick.
    int32_t selectPartyIndex = -1;
    std::vector<ObjectRef<SupportUnitObject>> supportUnits;
    ObjectRef<GameObject> mainObj;
    ObjectRef<Button> mainCloseButton;
    ObjectRef<Button> closeButton;
    ObjectRef<Image> gradeFrame;
    ObjectRef<Image> profileImage;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> nicknameText;
    ObjectRef<Button> addFriendButton;
    // Only the boss dungeon's instance has one.
    ObjectRef<Button> selectButton;

    // The instances of the game scene's registry, created on first use; nullptr without a registry.
    static FriendProfilePanel* Get();
    static FriendProfilePanel* Boss();
    // The boss dungeon's instance if it exists; its pick, -1 while it does not.
    static FriendProfilePanel* BossExisting();
    static int32_t BossSelectPartyIndex();
    // Where a confirmed pick goes: the boss dungeon's panel sets it when it registers. Unset, a confirm is logged
    // and counted in unsetPicks.
    using PickSlot = std::function<void(std::optional<PublicUserInfoData>)>;
    static PickSlot& confirmPick();
    static inline int unsetPicks = 0;
    static void Template(GameObject& root);
    static void BossTemplate(GameObject& root);

    void Start() override;
    // 1 shows the pop-up with its entry animation; any other value hides it.
    void SetVisiblePanel(int toggle);
    // The add-friend button shows only when isShowAddButton and the player is not a friend yet.
    void InitializePanel(const std::optional<PublicUserInfoData>& profile, bool isShowAddButton);
    void OnClickAddFriend();
    // Hands the picked slot's profile, or none, to the boss dungeon and closes this pop-up and the friend pick.
    void OnClickSelectComplete();

private:
    static void Build(GameObject& root, bool withSelect);
};
