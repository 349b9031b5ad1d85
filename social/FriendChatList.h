#pragma once
#include <array>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/ChatRecieveProtocol.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

// A row of the friend pop-up's conversation list: the partner's picture, nick and online mark, the latest line,
// how long ago it came and a dot while it is unread. Rows are made on demand, at most MaxRows, never destroyed.
class FriendChatList final : public UiBehaviour {
public:
    static constexpr std::size_t MaxRows = 30;

    // Rows made so far, in list order.
    static inline std::vector<ObjectRef<FriendChatList>> lists;
    // Where the friend pop-up holds the rows; the pop-up hands it over when its talk tab opens. A row's tap opens
    // the conversation in the friend pop-up; a tap without one is logged and counted.
    static inline ObjectRef<GameObject> rowParent;
    static inline int unopened = 0;

    std::optional<ChatRecieveProtocol> protocol;
    ObjectRef<Image> onlineIcon;
    std::array<std::string, 2> onlineSprites{"icon_offline", "icon_online"};
    ObjectRef<Image> profileImage;
    ObjectRef<Image> gradeImage;
    ObjectRef<RichText> nickText;
    ObjectRef<RichText> chatText;
    ObjectRef<RichText> timetext;
    ObjectRef<GameObject> alarmObj;

    static void Template(GameObject& root);

    // Every row off, then the latest line of each conversation from the backend, then the partners' online marks.
    static void GetLatestChatList();
    // One row per partner, in reply order; a partner seen again takes the first of his rows older than the entry.
    static void SetList(const nlohmann::json& entries, std::vector<std::string>& uuids);
    // The row at index, made when missing; index MaxRows or more gives the last row.
    static FriendChatList& GetList(std::size_t index);
    static void CheckOnline(const std::vector<std::string>& uuids);

    // A blocked sender's line leaves the row as it was.
    void Setup(const ChatRecieveProtocol& message);
    void Off();
    void CheckAlarm();
    void _OnClickChat();
    // The conversation's partner: the receiver of the player's own line, else the sender.
    std::string Peer() const;

    void Update() override { CheckAlarm(); }

    static void ResetForTests();
};
