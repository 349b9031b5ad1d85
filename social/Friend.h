#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/Singletone.h"

// The friend manager: the friend list, the received-request check behind the side menu's friend alarm, friend
// requests, other players' public profiles and the upload of the player's own. Friendship state lives on the
// backend; nothing here is saved.
class Friend final : public Singletone<Friend> {
public:
    // Friendship points credited per friend whose gift is collected.
    static constexpr int FRIEND_POINT = 2;
    static constexpr const char* AlarmAnimation = "alarm_1";
    static constexpr const char* AlreadySent = "This user has already sent a friend request.";
    static constexpr const char* RequestSent = "You have sent friend request to {0}.";
    static constexpr int RequestMission = 14;

    // One public profile per friend, in reply order.
    std::vector<PublicUserInfoData> friendPublicUserInfoDataList;
    // The received requests found by the last alarm check.
    std::vector<PublicUserInfoData> checkPublicUserInfoDataList;
    // Players asked for friendship since the app started; the request lists drop refused and withdrawn ones.
    static inline std::vector<std::string> sendrequestList;
    // Work for later frames on the main thread; one action runs per frame, in the order added.
    std::deque<std::function<void()>> mainThreadQueue;
    // Received-request checks asked for since the manager was created.
    int requestChecks = 0;

    static Friend* Instance() { return inst(); }
    // The player's own power-leaderboard place as last fetched; 0 before any fetch.
    static int myPowerRank();

    // Empties the friend list and reloads it; readers right after the call see it empty. loaded runs once the
    // new list is in, failed when the reload failed (logged). A reload asked for while one is on its way posts
    // nothing (the backend client would drop it): the one on its way answers both callers.
    void InitialzieMyFriendList(std::function<void()> loaded = {}, std::function<void()> failed = {});
    // Asks for the received requests and shows the side menu's friend alarm while any wait.
    void CheckReceivedRequestFriendList();
    // Refuses (message box) a player already asked in this run or already a friend; otherwise posts the request
    // and, once the backend took it, announces it and counts start mission 14. A failed request may be sent again.
    void SendFriendRequest(const std::string& toUUID, const std::string& nickname);
    bool IsMyFriend(const std::string& inDate) const { return IsMyFriendList(inDate); }
    bool IsMyFriendList(const std::string& inDate) const;

    // The chat pop-up on the private channel with that friend's conversation open.
    static void ChatFriend(const std::string& inDate, const std::string& nick);

    // The player's own snapshot from the signed-in identity and the live save, with the own power rank and, while
    // the hero party exists, its stat block.
    static PublicUserInfoData MakeMyPublicData();
    // Builds the snapshot and posts it as JSON without callbacks.
    static void UpdateMyPublicData();

    // The published profile of one player: Success gets the reply's first profile, and does not run when the
    // player has none or the reply does not read (logged).
    static void GetPublicUserInfoWithGamerInDate(const std::string& uuid,
                                                 std::function<void(PublicUserInfoData)> Success);
    // The profiles of several players, in reply order; players without one are left out.
    static void GetPublicUserInfoWithGamerInDate(const std::vector<std::string>& uuid,
                                                 std::function<void(std::vector<PublicUserInfoData>)> Success);

    // Hides the friend alarm, then loads the friend list and checks the requests.
    void Start() override;
    // Runs the first queued action.
    void Update() override;

    static void ResetForTests();

private:
    void SetAlarm(bool on) const;
    struct ReloadWaiter {
        std::function<void()> loaded;
        std::function<void()> failed;
    };
    // The callers of the friend list reload on its way.
    std::vector<ReloadWaiter> reloadWaiters;
};
