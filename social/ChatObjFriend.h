#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "backend/ChatRecieveProtocol.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

// A bubble of the friend pop-up's open conversation: the player's own lines on the right, the partner's on the
// left. Bubbles are made on demand up to MaxBubbles and reused; other players' texts show as written.
class ChatObjFriend final : public UiBehaviour {
public:
    static constexpr float MINEPADDING = 142;
    static constexpr std::size_t MaxBubbles = 31;

    static inline std::vector<ObjectRef<ChatObjFriend>> lists;
    // Where the friend pop-up holds the bubbles, and the partner of the open conversation.
    static inline ObjectRef<GameObject> bubbleParent;
    static inline std::string target;

    // One entry per variant: 0 the own, 1 the partner's.
    std::vector<ObjectRef<RichText>> names;
    std::vector<ObjectRef<RichText>> chats;
    std::vector<ObjectRef<Image>> profiles;
    ObjectRef<GameObject> mineObj;
    ObjectRef<GameObject> yourObj;
    struct Margins {
        float left = 0;
        float right = 0;
    } hl;
    ChatRecieveProtocol thisprotocol;

    static void Template(GameObject& root);

    // Loads the conversation with the partner from the backend, shows it and marks it seen now.
    static void ShowLastChat(const std::string& partner);
    // Files every entry of a conversation reply under its partner.
    static void SetLastChatData(const std::string& reply);
    // A private line, shown when it belongs to the open conversation.
    static void AddChat(const ChatRecieveProtocol& message);
    // The bubble at index, made when there are fewer; past the last it is the last.
    static ChatObjFriend& GetList(std::size_t index);

    void SetChat(const ChatRecieveProtocol& message);
    void _OnClick();

    static void ResetForTests();

private:
    static void Show(ChatObjFriend& bubble, const ChatRecieveProtocol& message);
};
