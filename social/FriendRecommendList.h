#pragma once
#include "social/FriendRow.h"

// A recommended player, at random or found by nickname: send him a friend request.
class FriendRecommendList final : public FriendRow {
public:
    static constexpr const char* Layout = "FriendRecommendList";
    using Rows = FriendRows<FriendRecommendList>;
    static constexpr std::size_t MaxRows = 30;
    static constexpr const char* NoUserFound = "No user found";

    static void Template(GameObject& root);
    // Hides every row, then loads random players.
    static void GetRandomList();
    // The players of that nickname; a search that finds nobody says so and keeps the rows.
    static void FindUser(const std::string& nick);
    static FriendRecommendList& GetList(std::size_t index) { return Rows::GetList(index); }

    void Setup(const PublicUserInfoData& data);
    // Asks the friend manager to send the request and hides the row, whatever it decided.
    void _OnClickAddFriend();

    static void ResetForTests() { Rows::ResetForTests(); }
};
