#pragma once
#include "social/FriendRow.h"

// A received friend request: accept or refuse it.
class FriendRecieveList final : public FriendRow {
public:
    static constexpr const char* Layout = "FriendRecieveList";
    using Rows = FriendRows<FriendRecieveList>;

    static void Template(GameObject& root);
    // Hides every row, then loads the requests received.
    static void InitializeList();
    static void GetRecieveList();
    static FriendRecieveList& GetList(std::size_t index) { return Rows::GetList(index); }

    void Setup(const PublicUserInfoData& data);
    // Accepted: the row hides; the friend list shows him on its next load.
    void _OnClickOK();
    // Refused: the row hides, and a request to him may be sent again.
    void _OnClickNo();

    static void ResetForTests() { Rows::ResetForTests(); }
};
