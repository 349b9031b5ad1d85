#pragma once
#include "social/FriendRow.h"

// A friend request the player sent: withdraw it.
class FriendSendList final : public FriendRow {
public:
    static constexpr const char* Layout = "FriendSendList";
    using Rows = FriendRows<FriendSendList>;

    static void Template(GameObject& root);
    // Hides every row, then loads the requests sent.
    static void InitializeList();
    static void GetSendList();
    static FriendSendList& GetList(std::size_t index) { return Rows::GetList(index); }

    void Setup(const PublicUserInfoData& data);
    // Withdrawn: the row hides, and a request to him may be sent again.
    void _OnClickNo();

    static void ResetForTests() { Rows::ResetForTests(); }
};
