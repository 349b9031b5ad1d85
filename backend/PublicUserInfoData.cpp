/*
 * Builds public profiles, either from values at hand or from the reply of a friend call. The reply
 * holds JSON inside JSON: ReadProfileList parses the outer array, then parses each element's
 * "data" text again as a profile of its own. One unreadable element costs only that profile, while
 * an unreadable outer array ends with an empty list.
 */
#include "backend/PublicUserInfoData.h"

#include <utility>

#include "backend/ReplyJson.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"

// Takes no lastlogintime, so that field stays absent in a profile built here. In the initializers
// the bare names mean the parameters, which are moved from.
PublicUserInfoData::PublicUserInfoData(
    std::optional<std::string> ownerUUID, std::optional<std::string> subData, int32_t profileIndex,
    std::optional<std::string> nickname, int32_t level, int32_t rank, std::vector<int32_t> puppyIndexList,
    std::vector<int32_t> puppyLevelList, std::vector<std::vector<int32_t>> puppyStatValueList,
    std::vector<int32_t> mateIndexList, std::vector<int32_t> mateLevelList, std::vector<int32_t> equipmentIndexList,
    std::vector<int32_t> equipmentTypeList, std::vector<int32_t> equipmentLevelList,
    std::vector<int32_t> relationshipLevelList, std::optional<PvpPlayerStatInfo> playerStatInfo)
    : ownerUUID(std::move(ownerUUID)),
      subData(std::move(subData)),
      profileIndex(profileIndex),
      nickname(std::move(nickname)),
      level(level),
      rank(rank),
      puppyIndexList(std::move(puppyIndexList)),
      puppyLevelList(std::move(puppyLevelList)),
      puppyStatValueList(std::move(puppyStatValueList)),
      mateIndexList(std::move(mateIndexList)),
      mateLevelList(std::move(mateLevelList)),
      equipmentIndexList(std::move(equipmentIndexList)),
      equipmentTypeList(std::move(equipmentTypeList)),
      equipmentLevelList(std::move(equipmentLevelList)),
      relationshipLevelList(std::move(relationshipLevelList)),
      playerStatInfo(std::move(playerStatInfo)) {}

std::vector<PublicUserInfoData> PublicUserInfoData::ReadProfileList(const std::string& reply) {
    std::vector<PublicUserInfoData> profiles;
    const std::optional<nlohmann::ordered_json> json = ReplyJson::Parse(reply);
    if (!json || !json->is_array()) {
        Debug::LogWarning("PublicUserInfoData: the profile list is not a JSON array");
        return profiles;
    }
    for (const nlohmann::ordered_json& element : *json) {
        // A fresh profile for each element keeps values of an earlier or failed read out of the
        // next one.
        PublicUserInfoData profile;
        std::string error;
        if (!FromJson(ReplyJson::Text(element, "data"), profile, &error)) {
            Debug::LogWarning("PublicUserInfoData: a profile could not be read: " + error);
            continue;
        }
        // Set after FromJson, because the snapshot has a lastlogintime key too and reading it
        // later could overwrite this value.
        profile.lastlogintime = ReplyJson::Text(element, "lastLoginDate");
        profiles.push_back(std::move(profile));
    }
    return profiles;
}
