#pragma once
#include <array>
#include <string>

#include "social/FriendRow.h"

class GameObject;

// One row of the friend list; its statics keep the whole list: loading, online marks, unread-chat dots and the
// daily friendship gifts. Collecting gifts credits friendship points up to the day's allowance.
class FriendListV2 final : public FriendRow {
public:
    static constexpr const char* Layout = "FriendListV2";
    using Rows = FriendRows<FriendListV2>;
    static constexpr std::size_t MaxFriends = 30;
    static constexpr const char* getallFormat = "You have earned {0} friendship points.";
    static constexpr const char* CannotSend = "You can't send friend point.";
    static constexpr const char* AlreadySent = "You have already sent a friend point to this user.";
    static constexpr const char* SentToAll = "You have sent friendship points to all friends.";

    ObjectRef<Image> onlineIcon;
    std::array<std::string, 2> onlineSprites{"friend_offline", "friend_online"};
    ObjectRef<Image> heartImage;
    std::array<std::string, 2> heartSprites{"friend_heart_off", "friend_heart_on"};
    ObjectRef<GameObject> recieveHeartImage;
    ObjectRef<GameObject> alarmObj;

    static void Template(GameObject& root);

    // Hides every row, then loads.
    static void InitializeList();
    // The first 30 friends into rows, then their online marks.
    static void GetFriendList();
    static FriendListV2& GetList(std::size_t index) { return Rows::GetList(index); }
    static void SetOnlineState();
    static void SendAllPoint();
    static void GetAllPoint();

    void Setup(const PublicUserInfoData& data);
    bool IsSend() const;
    bool IsRecieve() const;
    void CheckAlarm();
    void _OnClickSendFriendPoint();

    void Update() override { CheckAlarm(); }

    static void ResetForTests() { Rows::ResetForTests(); }

private:
    void ShowHeart();
};
