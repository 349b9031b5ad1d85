#include "backend/QuorServerFriend.h"

#include <utility>

void QuorServerFriend::AddPublicData(const std::string& data, Callback Success, Callback Fail) {
    QuorServer::Post(addPublicData,
                     {{"validId", QuorServer::ValidId()},
                      {"userUUID", QuorServer::userUUID},
                      {"userNickname", QuorServer::userNickname},
                      {"data", data}},
                     std::move(Success), std::move(Fail));
}
