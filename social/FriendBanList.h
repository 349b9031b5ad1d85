#pragma once
#include "social/FriendRow.h"

// A blocked player, from the save's block list: unblock him.
class FriendBanList final : public FriendRow {
public:
    static constexpr const char* Layout = "FriendBanList";
    using Rows = FriendRows<FriendBanList>;
    static constexpr const char* Unblocked = "You have unblocked {0}.";

    static void Template(GameObject& root);
    // Hides every row, then loads the blocked players' profiles.
    static void ShowBanList();
    static FriendBanList& GetList(std::size_t index) { return Rows::GetList(index); }

    void Setup(const PublicUserInfoData& data);
    // Takes him off the block list, saved at once, and hides the row.
    void _OnClickDelete();

    static void ResetForTests() { Rows::ResetForTests(); }
};
