#pragma once
#include "data/Data.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"

// What the alarm conditions read and where they write.
namespace AlarmRedAccess {
inline PublicData& Save() {
    return Data::pbData;
}

inline NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

inline bool Unlocked(UnlockContentType type) {
    return UnlockPop::IsUnlock(type);
}

inline void Add(AlarmType type) {
    AlarmRed::alarmRedList.push_back(type);
}
}  // namespace AlarmRedAccess
