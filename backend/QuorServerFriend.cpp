/*
 * Turns the social calls into form posts: each public call names its path and its own fields, and
 * the private Post adds the app id and passes the form to QuorServer's queue-free posting. No
 * reply is parsed here, so callers read the text themselves. The player's id is read from
 * QuorServer::userUUID at the moment of the call, so calls that send it belong after a login;
 * before one the field goes out empty.
 */
#include "backend/QuorServerFriend.h"

#include <nlohmann/json.hpp>
#include <utility>

// Puts validId first and then the caller's fields in their given order. fields is a by-value copy,
// so its strings can be moved out. isWaiting is left at its default of false, which is why a
// repeat on a busy path ends without a callback.
void QuorServerFriend::Post(const std::string& path, QuorServer::Form fields, Callback Success, Callback Fail) {
    QuorServer::Form form{{"validId", QuorServer::ValidId()}};
    for (auto& field : fields) form.push_back(std::move(field));
    QuorServer::Post(path, std::move(form), std::move(Success), std::move(Fail));
}

// A form field holds only text, so a list travels as one JSON array: the ids a and b become
// ["a","b"], and an empty list becomes []. dump throws on an id that is not valid UTF-8.
std::string QuorServerFriend::IdArray(const std::vector<std::string>& ids) {
    return nlohmann::json(ids).dump();
}

void QuorServerFriend::GetPointList(Callback Success, Callback Fail) {
    Post(getPointList, {{"toUUID", QuorServer::userUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::GetAllPoint(Callback Success, Callback Fail) {
    Post(getPoints, {{"toUUID", QuorServer::userUUID}}, std::move(Success), std::move(Fail));
}

// When collecting, the player is the receiver, so userUUID goes in toUUID; SendPoint has the two
// the other way round.
void QuorServerFriend::GetPoint(const std::string& fromuuid, Callback Success, Callback Fail) {
    Post(getPoint, {{"fromUUID", fromuuid}, {"toUUID", QuorServer::userUUID}}, std::move(Success), std::move(Fail));
}

// Covers all receivers in one request. A loop over SendPoint would lose the calls made while the
// first is still in flight, since they share a path.
void QuorServerFriend::SendPoints(const std::vector<std::string>& touuids, Callback Success, Callback Fail) {
    Post(sendpoints, {{"fromUUID", QuorServer::userUUID}, {"toUUIDs", IdArray(touuids)}}, std::move(Success),
         std::move(Fail));
}

void QuorServerFriend::SendPoint(const std::string& touuid, Callback Success, Callback Fail) {
    Post(sendpoint, {{"fromUUID", QuorServer::userUUID}, {"toUUID", touuid}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::GetList(Callback Success, Callback Fail) {
    Post(getlist, {{"userUUID", QuorServer::userUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::AddPublicData(const std::string& data, Callback Success, Callback Fail) {
    Post(addPublicData,
         {{"userUUID", QuorServer::userUUID}, {"userNickname", QuorServer::userNickname}, {"data", data}},
         std::move(Success), std::move(Fail));
}

void QuorServerFriend::GetRandomPublicData(Callback Success, Callback Fail) {
    Post(getRandomPublicData, {{"count", std::to_string(RandomCount)}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::GetPublicData(const std::string& uuidList, Callback Success, Callback Fail) {
    Post(getPublicData, {{"uuidList", uuidList}}, std::move(Success), std::move(Fail));
}

// Shares its path with the text overload, so a call to either one blocks the other until it is
// answered.
void QuorServerFriend::GetPublicData(const std::vector<std::string>& uuidList, Callback Success, Callback Fail) {
    GetPublicData(IdArray(uuidList), std::move(Success), std::move(Fail));
}

void QuorServerFriend::RequestFriend(const std::string& toUUID, Callback Success, Callback Fail) {
    Post(requestFriend, {{"userUUID", QuorServer::userUUID}, {"toUUID", toUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::GetSendList(Callback Success, Callback Fail) {
    Post(getSendList, {{"userUUID", QuorServer::userUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::GetReceiveList(Callback Success, Callback Fail) {
    Post(getReceiveList, {{"userUUID", QuorServer::userUUID}}, std::move(Success), std::move(Fail));
}

// Both ids come from the caller and neither is filled in from userUUID, because the player can be
// on either side of the request.
void QuorServerFriend::RemoveRequest(const std::string& fromUUID, const std::string& toUUID, Callback Success,
                                     Callback Fail) {
    Post(removeRequest, {{"fromUUID", fromUUID}, {"toUUID", toUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::AcceptRequest(const std::string& fromUUID, const std::string& toUUID, Callback Success,
                                     Callback Fail) {
    Post(acceptRequest, {{"fromUUID", fromUUID}, {"toUUID", toUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::RemoveFriend(const std::string& fromUUID, const std::string& toUUID, Callback Success,
                                    Callback Fail) {
    Post(removeFriend, {{"fromUUID", fromUUID}, {"toUUID", toUUID}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::CheckOnline(const std::vector<std::string>& uuidList, Callback Success, Callback Fail) {
    Post(checkOnline, {{"uuidList", IdArray(uuidList)}}, std::move(Success), std::move(Fail));
}

void QuorServerFriend::FindByNick(const std::string& nickname, Callback Success, Callback Fail) {
    Post(findnickname, {{"nickname", nickname}}, std::move(Success), std::move(Fail));
}
