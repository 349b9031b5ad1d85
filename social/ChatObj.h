#pragma once
#include <vector>

#include "backend/ChatRecieveProtocol.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

// One public chat row: the player's own lines on the right, others' on the left, each with the sender's
// picture, nick and rank, the text and how long ago it came. Texts of other players show as written.
class ChatObj final : public UiBehaviour {
public:
    static constexpr float MINEPADDING = 140;

    // One entry per variant: 0 the own, 1 the other's.
    std::vector<ObjectRef<RichText>> names;
    std::vector<ObjectRef<RichText>> times;
    std::vector<ObjectRef<RichText>> chats;
    std::vector<ObjectRef<Image>> profiles;
    ObjectRef<GameObject> mineObj;
    ObjectRef<GameObject> yourObj;
    // The inner margins the shown variant keeps from the row's sides.
    struct Margins {
        float left = 0;
        float right = 0;
    } hl;
    ChatRecieveProtocol thisprotocol;
    int lastSecond = -1;

    static void Template(GameObject& root);

    void SetChat(const ChatRecieveProtocol& message);
    // The message menu for this row's line.
    void _OnClick();
    // The time texts, rewritten when the device clock's second turns.
    void Update() override;

private:
    void WriteTimes();
};
