#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/PvpPlayerStatInfo.h"

// What a player publishes about himself for other players: identity, level and power rank, the three party slots
// (puppy, mate and equipment with their levels and stats) and the PvP stat block. Entry k of every per-slot list
// belongs to party slot k; -1 marks an empty slot. Written and read as JSON, one key per field in this order.
struct PublicUserInfoData {
    std::optional<std::string> ownerUUID;
    // Left absent by the owner; generated PvP opponents carry an empty text.
    std::optional<std::string> subData;
    // Never filled by the owner: the receiver takes it from the reply's "lastLoginDate".
    std::optional<std::string> lastlogintime;
    int32_t profileIndex = 0;
    std::optional<std::string> nickname;
    int32_t level = 0;
    // The owner's power-leaderboard place; 0 while it was never fetched.
    int32_t rank = 0;
    std::vector<int32_t> puppyIndexList;
    std::vector<int32_t> puppyLevelList;
    std::vector<std::vector<int32_t>> puppyStatValueList;
    std::vector<int32_t> mateIndexList;
    std::vector<int32_t> mateLevelList;
    std::vector<int32_t> equipmentIndexList;
    // 0 weapon, 1 armor, 2 accessory.
    std::vector<int32_t> equipmentTypeList;
    std::vector<int32_t> equipmentLevelList;
    std::vector<int32_t> relationshipLevelList;
    // Absent when the snapshot was built while no hero party existed.
    std::optional<PvpPlayerStatInfo> playerStatInfo;

    PublicUserInfoData() = default;
    PublicUserInfoData(std::optional<std::string> ownerUUID, std::optional<std::string> subData, int32_t profileIndex,
                       std::optional<std::string> nickname, int32_t level, int32_t rank,
                       std::vector<int32_t> puppyIndexList, std::vector<int32_t> puppyLevelList,
                       std::vector<std::vector<int32_t>> puppyStatValueList, std::vector<int32_t> mateIndexList,
                       std::vector<int32_t> mateLevelList, std::vector<int32_t> equipmentIndexList,
                       std::vector<int32_t> equipmentTypeList, std::vector<int32_t> equipmentLevelList,
                       std::vector<int32_t> relationshipLevelList, std::optional<PvpPlayerStatInfo> playerStatInfo);

    // The profile lists of the friend calls: a JSON array of {"data": snapshot text, "lastLoginDate": date text}.
    // Each element's snapshot with lastlogintime set from "lastLoginDate", in reply order; an element whose
    // snapshot does not read is passed over (logged), and a reply that is no array gives none.
    static std::vector<PublicUserInfoData> ReadProfileList(const std::string& reply);

    template <class V>
    void Visit(V& v) {
        v("ownerUUID", ownerUUID);
        v("subData", subData);
        v("lastlogintime", lastlogintime);
        v("profileIndex", profileIndex);
        v("nickname", nickname);
        v("level", level);
        v("rank", rank);
        v("puppyIndexList", puppyIndexList);
        v("puppyLevelList", puppyLevelList);
        v("puppyStatValueList", puppyStatValueList);
        v("mateIndexList", mateIndexList);
        v("mateLevelList", mateLevelList);
        v("equipmentIndexList", equipmentIndexList);
        v("equipmentTypeList", equipmentTypeList);
        v("equipmentLevelList", equipmentLevelList);
        v("relationshipLevelList", relationshipLevelList);
        v("playerStatInfo", playerStatInfo);
    }
};
