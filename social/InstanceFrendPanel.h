#pragma once
#include <optional>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "ui/Popups.h"

class Button;
class FriendObject;
class GameObject;
class Image;
class TextMeshPro_OutlineObject;

// The boss dungeon's friend pick: the player's friends as view cards, a friend counter and a refresh button.
// The friend list reloads on every opening and refresh; the cards and the counter are filled when the new list
// is in.
class InstanceFrendPanel final : public Popups {
public:
    static constexpr const char* PopupName = "instanceFrendPanel";
    static constexpr int SortOrder = 50;
    static constexpr const char* NoFriend = "There is no friend.";
    static constexpr const char* NoFriendTitle = "Notice";
    static constexpr float SpinSeconds = 1.0f;

    std::optional<PublicUserInfoData> publicUserInfo;
    std::vector<ObjectRef<FriendObject>> friendObjects;
    ObjectRef<TextMeshPro_OutlineObject> friendCountText;
    ObjectRef<GameObject> mainObj;
    ObjectRef<GameObject> friendObjectParent;
    ObjectRef<Button> closeButton;
    ObjectRef<Button> mainCloseButton;
    ObjectRef<Button> refreshButton;
    // One turn of the refresh button's picture, kept; it turns again while a refresh runs.
    Tween refreshSequence;
    bool isInitializing = false;

    // The instance of the game scene's registry, created on first use; Existing creates nothing.
    static InstanceFrendPanel* Get();
    static InstanceFrendPanel* Existing();
    static void Template(GameObject& root);

    void Start() override;
    // 1 shows the pick with its entry animation and reloads the friends; any other value hides it.
    void SetVisiblePanel(int toggle);
    // Reloads the friend list; the counter and the cards follow when it is in.
    void InitializeFriendPanel();
    // A new card under the card parent whose picture does not take taps.
    FriendObject& GetCreateFriendObject();
    void OnClickRefresh();

private:
    // The counter, the cards or, with no friend, the message box, from the friend list as it stands.
    void ShowFriends();
    void BuildSpin();
};
