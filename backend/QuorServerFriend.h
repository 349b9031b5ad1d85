#pragma once
#include <string>
#include <vector>

#include "backend/QuorServer.h"

// The backend calls of the social features: friends, requests, recommendations and the nickname search, online
// marks, friendship points and the public profiles. Each call is a form post of QuorServer that is dropped while
// its path is in flight; the callbacks get the reply body or the error text, and either may be empty.
class QuorServerFriend {
public:
    using Callback = QuorServer::Callback;

    static inline const std::string getPointList = "/api/friend/getPointList";
    static inline const std::string getPoints = "/api/friend/getPoints";
    static inline const std::string getPoint = "/api/friend/getPoint";
    static inline const std::string sendpoints = "/api/friend/sendPoints";
    static inline const std::string sendpoint = "/api/friend/sendPoint";
    static inline const std::string getlist = "/api/friend/getList";
    static inline const std::string addPublicData = "/api/friend/addPublicData";
    static inline const std::string getRandomPublicData = "/api/friend/getRandomPublicData";
    static inline const std::string getPublicData = "/api/friend/getPublicData";
    static inline const std::string requestFriend = "/api/friend/sendRequest";
    static inline const std::string getSendList = "/api/friend/getSendList";
    static inline const std::string getReceiveList = "/api/friend/getReceiveList";
    static inline const std::string removeRequest = "/api/friend/removeRequest";
    static inline const std::string acceptRequest = "/api/friend/acceptRequest";
    static inline const std::string removeFriend = "/api/friend/removeFriend";
    static inline const std::string checkOnline = "/api/friend/checkOnline";
    static inline const std::string findnickname = "/api/friend/findbynickname";

    // How many profiles a recommendation asks for.
    static constexpr int RandomCount = 10;

    // Friendship points sent to the player.
    static void GetPointList(Callback Success = {}, Callback Fail = {});
    // Collects every point waiting: the reply's "list" holds the senders.
    static void GetAllPoint(Callback Success = {}, Callback Fail = {});
    // Collects the point of one sender.
    static void GetPoint(const std::string& fromuuid, Callback Success = {}, Callback Fail = {});
    static void SendPoints(const std::vector<std::string>& touuids, Callback Success = {}, Callback Fail = {});
    static void SendPoint(const std::string& touuid, Callback Success = {}, Callback Fail = {});

    // The player's friends, as a profile list.
    static void GetList(Callback Success = {}, Callback Fail = {});
    // Stores the snapshot's JSON text as the player's public profile.
    static void AddPublicData(const std::string& data, Callback Success = {}, Callback Fail = {});
    static void GetRandomPublicData(Callback Success = {}, Callback Fail = {});
    // uuidList: a JSON array text of ids.
    static void GetPublicData(const std::string& uuidList, Callback Success = {}, Callback Fail = {});
    static void GetPublicData(const std::vector<std::string>& uuidList, Callback Success = {}, Callback Fail = {});

    static void RequestFriend(const std::string& toUUID, Callback Success = {}, Callback Fail = {});
    static void GetSendList(Callback Success = {}, Callback Fail = {});
    static void GetReceiveList(Callback Success = {}, Callback Fail = {});
    // Refuses a received request or withdraws a sent one.
    static void RemoveRequest(const std::string& fromUUID, const std::string& toUUID, Callback Success = {},
                              Callback Fail = {});
    static void AcceptRequest(const std::string& fromUUID, const std::string& toUUID, Callback Success = {},
                              Callback Fail = {});
    static void RemoveFriend(const std::string& fromUUID, const std::string& toUUID, Callback Success = {},
                             Callback Fail = {});
    // The reply: [{"uuid", "online"}] for the asked ids.
    static void CheckOnline(const std::vector<std::string>& uuidList, Callback Success = {}, Callback Fail = {});
    static void FindByNick(const std::string& nickname, Callback Success = {}, Callback Fail = {});

private:
    static void Post(const std::string& path, QuorServer::Form fields, Callback Success, Callback Fail);
    static std::string IdArray(const std::vector<std::string>& ids);
};
