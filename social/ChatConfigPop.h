#pragma once
#include <optional>

#include "backend/ChatRecieveProtocol.h"
#include "backend/PublicUserInfoData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The menu of a touched chat line: the sender's profile (friends only), ignore, report and a friend request.
// On the player's own line each action shows why it cannot be done and changes nothing.
class ChatConfigPop final : public Popups {
public:
    static constexpr const char* Name = "chatConfigPop";
    static constexpr int SortOrder = 50;
    static constexpr const char* Reported = "You have reported {0}.";

    ChatRecieveProtocol thisprotocol;
    ObjectRef<TextMeshPro_OutlineObject> nickText;
    // The sender's entry in the friend list, when he is a friend.
    std::optional<PublicUserInfoData> publicUserInfoData;
    ObjectRef<TextMeshPro_OutlineObject> chattingBanText;
    ObjectRef<TextMeshPro_OutlineObject> reportText;

    static void Template(GameObject& root);
    // The scene's pop-up, created by the registry on first use; nullptr without a registry.
    static ChatConfigPop* inst();
    // The menu of a touched line, over the chat.
    static void Open(const ChatRecieveProtocol& message);

    void Setup(const ChatRecieveProtocol& message);
    void _OnClickView();
    // New lines of the sender stop showing; those on screen stay.
    void _OnClickChatBan();
    // Only the message box: nothing is sent.
    void _OnClickReport();
    void _OnClickAddFriend();
};
