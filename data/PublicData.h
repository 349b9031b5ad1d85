/*
 * Gathers the player's saved state in one struct and names each part for a visitor. Parts such as
 * the puppy records and the coin event bring a Visit of their own, so the record can be walked as
 * a tree.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/NewUserInfo.h"
#include "data/NewUserPuppyInfo.h"
#include "data/OpenEventData.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserAttendanceData.h"
#include "data/UserCollectionData.h"
#include "data/UserDailyQuest.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserTutorialData.h"
#include "data/UserWeaponData.h"
#include "data/UserWeeklyQuest.h"

// The public save record: everything the game reads and writes about the player. Its JSON is the local file
// and the backend record, member for member.
struct PublicData {
    // This and the next two members carry the same names and types as those of PrivateData.
    std::optional<std::string> serverIndate;
    // Raised by each save.
    int32_t version = 0;
    int64_t bTime = 0;
    // The currency and stat methods of NewUserInfo change this member of Data::pbData directly.
    NewUserInfo newUserInfo;
    std::vector<UserSkillData> userSkillDataList;
    std::vector<UserMateData> userMateList;
    // NewUserPuppyInfo::SetDefault fills this up with level 0 records, so an entry here does not
    // mean that the puppy is owned.
    std::vector<NewUserPuppyInfo> userPuppyInfoList;
    std::vector<UserWeaponData> userWeaponList;
    std::vector<UserArmorData> userArmorList;
    std::vector<UserAccessoryData> userAccessoryList;
    UserCollectionData userCollectionData;
    UserAttendanceData userEventAttendanceData;
    UserDailyQuest userDailyQuest;
    UserWeeklyQuest userWeeklyQuest;
    UserTutorialData userTutorialData;
    OpenEventData openEventData;

    // A new member needs a line here as well, or visitors pass it by and its value is not carried
    // along.
    template <class V>
    void Visit(V& v) {
        v("serverIndate", serverIndate);
        v("version", version);
        v("bTime", bTime);
        v("newUserInfo", newUserInfo);
        v("userSkillDataList", userSkillDataList);
        v("userMateList", userMateList);
        v("userPuppyInfoList", userPuppyInfoList);
        v("userWeaponList", userWeaponList);
        v("userArmorList", userArmorList);
        v("userAccessoryList", userAccessoryList);
        v("userCollectionData", userCollectionData);
        v("userEventAttendanceData", userEventAttendanceData);
        v("userDailyQuest", userDailyQuest);
        v("userWeeklyQuest", userWeeklyQuest);
        v("userTutorialData", userTutorialData);
        v("openEventData", openEventData);
    }
};
