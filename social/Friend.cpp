/*
 * Keeps the friend and received-request lists filled from backend replies, sends friend requests,
 * and reads and publishes public profiles. Calls return before their data is there: the lists are
 * emptied at once and refilled in the reply callback. Those callbacks hold the manager through an
 * ObjectRef and do nothing to it once it is gone. The player's own profile is assembled on demand
 * from the live save, the signed-in identity and the power rank. The list of players already asked
 * is static, so it outlives a manager instance.
 */
#include "social/Friend.h"

#include <algorithm>
#include <string>
#include <utility>

#include "backend/QuorServer.h"
#include "backend/QuorServerFriend.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/StartMissionProgress.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RichText.h"
#include "social/FriendMessage.h"
#include "social/FriendPanelV2.h"
#include "social/RankData.h"
#include "ui/Menu_Hamberg.h"
#include "ui/PopupRef.h"

namespace {
// Marks an unused support slot; such a slot gets level 0 without a lookup, so it logs no warning.
const int32_t EmptySlot = -1;

// Turns an id into a table position. Without a DBManager the id itself serves as the position, and
// Owned then checks it against the bounds.
int UnitPosition(int id) {
    const DBManager* db = DBManager::Instance();
    return db ? db->GetConvertUnitIndex(id) : id;
}

// The owned record at a table position; none (logged) when the save holds no record there.
template <class T>
const T* Owned(const std::vector<T>& records, int position, const char* kind, int id) {
    // The pointer leads into the save's own vector, so use it at once and don't keep it past a
    // change to that vector.
    if (position >= 0 && static_cast<std::size_t>(position) < records.size()) return &records[position];
    Debug::LogWarning(std::string("Friend: the save holds no ") + kind + " record for id " + std::to_string(id));
    return nullptr;
}

// The type picks which of the three owned lists the position applies to, as the same position may
// exist in each. An item that is not owned gives 0 with a warning; a type outside the three gives
// 0 silently.
int32_t EquipmentLevel(int32_t type, int32_t id) {
    const PublicData& save = Data::pbData;
    const auto kind = static_cast<EQUIPMENT_TYPE>(type);
    const DBManager* db = DBManager::Instance();
    const int position = db ? db->GetConvertEquipmentIndex(kind, id) : id;
    switch (kind) {
        case EQUIPMENT_TYPE::WEAPON:
            if (const auto* owned = Owned(save.userWeaponList, position, "weapon", id)) return owned->level;
            return 0;
        case EQUIPMENT_TYPE::ARMOR:
            if (const auto* owned = Owned(save.userArmorList, position, "armor", id)) return owned->level;
            return 0;
        case EQUIPMENT_TYPE::ACCESSORY:
            if (const auto* owned = Owned(save.userAccessoryList, position, "accessory", id)) return owned->level;
            return 0;
        default:
            return 0;
    }
}
}  // namespace

void Friend::Start() {
    SetAlarm(false);
    InitialzieMyFriendList();
    CheckReceivedRequestFriendList();
}

void Friend::Update() {
    if (mainThreadQueue.empty()) return;
    // Taken off the queue before it runs, so an action can queue more work without touching its
    // own entry, and that work waits for a later frame.
    std::function<void()> action = std::move(mainThreadQueue.front());
    mainThreadQueue.pop_front();
    if (action) action();
}

void Friend::SetAlarm(bool on) const {
    PopupRef* registry = PopupRef::inst();
    Menu_Hamberg* menu = registry ? registry->Get<Menu_Hamberg>("hambergerMenu") : nullptr;
    if (!menu) return;
    if (GameObject* alarm = menu->friendAlarm.Get()) alarm->SetActive(on);
    if (!on) return;
    if (SkeletonAnimator* animation = menu->friendAlarmSkelUI.Get()) animation->SetAnimation(0, AlarmAnimation, true);
}

void Friend::InitialzieMyFriendList(std::function<void()> loaded, std::function<void()> failed) {
    friendPublicUserInfoDataList.clear();
    // Joined before the in-flight check, so a caller whose own request is skipped still gets an
    // answer. Two calls in a row post one request, leave two waiters, and the single reply runs
    // both loaded callbacks.
    reloadWaiters.push_back({std::move(loaded), std::move(failed)});
    const std::vector<std::string>& busy = QuorServer::processingList;
    if (std::find(busy.begin(), busy.end(), QuorServerFriend::getlist) != busy.end()) return;
    // If the manager is destroyed before the reply, neither loaded nor failed runs for the waiting
    // callers.
    QuorServerFriend::GetList(
        [self = ObjectRef<Friend>(this)](const std::string& reply) {
            Friend* manager = self.Get();
            if (!manager) return;
            for (PublicUserInfoData& profile : PublicUserInfoData::ReadProfileList(reply))
                manager->friendPublicUserInfoDataList.push_back(std::move(profile));
            // The exchange empties the member before the callbacks run. A callback that asks for
            // another reload then adds itself to the fresh list, not to the one being walked here.
            for (const ReloadWaiter& waiter : std::exchange(manager->reloadWaiters, {}))
                if (waiter.loaded) waiter.loaded();
        },
        [self = ObjectRef<Friend>(this)](const std::string& error) {
            Debug::LogWarning("Friend: the friend list did not load: " + error);
            Friend* manager = self.Get();
            if (!manager) return;
            for (const ReloadWaiter& waiter : std::exchange(manager->reloadWaiters, {}))
                if (waiter.failed) waiter.failed();
        });
}

void Friend::ChatFriend(const std::string& inDate, const std::string& nick) {
    FriendPanelV2::ChatViews& views = FriendPanelV2::chatViews();
    if (views.openPrivateChat) {
        views.openPrivateChat(inDate, nick);
    } else {
        views.Missing("the private chat");
    }
}

void Friend::CheckReceivedRequestFriendList() {
    // Counts calls, not replies, so a check that fails is included.
    ++requestChecks;
    checkPublicUserInfoDataList.clear();
    QuorServerFriend::GetReceiveList(
        [self = ObjectRef<Friend>(this)](const std::string& reply) {
            Friend* manager = self.Get();
            if (!manager) return;
            for (PublicUserInfoData& profile : PublicUserInfoData::ReadProfileList(reply))
                manager->checkPublicUserInfoDataList.push_back(std::move(profile));
            manager->SetAlarm(!manager->checkPublicUserInfoDataList.empty());
        },
        [self = ObjectRef<Friend>(this)](const std::string& error) {
            Debug::LogWarning("Friend: the received requests did not load: " + error);
            // The list was emptied when the check began, so after a failure there is nothing for
            // the alarm to point at.
            if (Friend* manager = self.Get()) manager->SetAlarm(false);
        });
}

// Compares with the profile's ownerUUID. While a reload is on its way the list is empty and the
// answer is false even for a friend, so SendFriendRequest then has just sendrequestList to go by.
bool Friend::IsMyFriendList(const std::string& inDate) const {
    return std::any_of(friendPublicUserInfoDataList.begin(), friendPublicUserInfoDataList.end(),
                       [&](const PublicUserInfoData& profile) { return profile.ownerUUID == inDate; });
}

void Friend::SendFriendRequest(const std::string& toUUID, const std::string& nickname) {
    const bool asked = std::find(sendrequestList.begin(), sendrequestList.end(), toUUID) != sendrequestList.end();
    if (asked || IsMyFriendList(toUUID)) {
        FriendMessage::Show(AlreadySent, "Error");
        return;
    }
    // Listed while in flight so a second tap cannot post twice; a refused request is taken off again.
    sendrequestList.push_back(toUUID);
    // The callbacks capture copies of the strings and no manager; they touch static or global
    // state, so they work even if the manager is gone by then.
    QuorServerFriend::RequestFriend(
        toUUID,
        [nickname](const std::string&) {
            // The nickname is another player's text, so it is escaped before it goes into the
            // message.
            FriendMessage::Show(Formatter::Format(LanguageManager::TranslateSingleWord(RequestSent), {RichText::Escape(nickname)}),
                       "Notice");
            if (StartMissionProgress* missions = StartMissionProgress::Installed())
                missions->AddMissionProgress(RequestMission, 1);
        },
        [toUUID](const std::string& error) {
            Debug::LogWarning("Friend: the friend request to " + toUUID + " failed: " + error);
            std::erase(sendrequestList, toUUID);
        });
}

int Friend::myPowerRank() {
    return RankData::rankData_Power_Mine.rank;
}

// The level, stat and relationship lists run parallel to their index lists, so each slot must push
// exactly one entry, even when it is empty or its record is missing. Skipping one would shift the
// values of all later slots.
PublicUserInfoData Friend::MakeMyPublicData() {
    const PublicData& save = Data::pbData;
    const NewUserInfo& user = save.newUserInfo;
    PublicUserInfoData data;
    data.ownerUUID = QuorServer::userUUID;
    data.nickname = QuorServer::userNickname;
    data.profileIndex = user.profileImageIndex;
    data.level = user.userLevel;
    data.rank = myPowerRank();

    data.puppyIndexList = user.supportPuppyIndexList;
    for (const int32_t id : data.puppyIndexList) {
        const NewUserPuppyInfo* owned =
            id == EmptySlot ? nullptr : Owned(save.userPuppyInfoList, UnitPosition(id), "puppy", id);
        // With puppyIndexList {5, -1} and puppy 5 owned at level 12, the levels become {12, 0} and
        // the second stat entry is {0, 0, 0}.
        data.puppyLevelList.push_back(owned ? owned->level : 0);
        data.puppyStatValueList.push_back(owned ? owned->statValueList : std::vector<int32_t>{0, 0, 0});
    }

    data.mateIndexList = user.supportMateIndexList;
    for (const int32_t id : data.mateIndexList) {
        const UserMateData* owned = id == EmptySlot ? nullptr : Owned(save.userMateList, UnitPosition(id), "mate", id);
        data.mateLevelList.push_back(owned ? owned->level : 0);
        data.relationshipLevelList.push_back(owned ? owned->relationShipLevel : 0);
    }

    data.equipmentIndexList = user.supportEquipmentIndexList;
    data.equipmentTypeList = user.supportEquipmentTypeList;
    for (std::size_t slot = 0; slot < data.equipmentIndexList.size(); ++slot) {
        const int32_t id = data.equipmentIndexList[slot];
        // The two saved lists may differ in length. With three indexes and two types, slot 2 gets
        // type -1 instead of a read past the end.
        const int32_t type = slot < data.equipmentTypeList.size() ? data.equipmentTypeList[slot] : -1;
        data.equipmentLevelList.push_back(id == EmptySlot ? 0 : EquipmentLevel(type, id));
    }

    // Without a party, playerStatInfo keeps its default value and the rest of the profile is still
    // filled.
    if (const Player* party = Player::Instance()) data.playerStatInfo = party->SavePlayerStatusInfo();
    return data;
}

void Friend::UpdateMyPublicData() {
    QuorServerFriend::AddPublicData(ToJson(MakeMyPublicData()));
}

// Success runs at most once and may not run at all, so a caller must not wait on it to leave a
// loading state.
void Friend::GetPublicUserInfoWithGamerInDate(const std::string& uuid,
                                              std::function<void(PublicUserInfoData)> Success) {
    QuorServerFriend::GetPublicData(std::vector<std::string>{uuid}, [uuid, Success](const std::string& reply) {
        std::vector<PublicUserInfoData> profiles = PublicUserInfoData::ReadProfileList(reply);
        if (profiles.empty()) {
            Debug::LogWarning("Friend: no public profile of " + uuid);
            return;
        }
        if (Success) Success(std::move(profiles.front()));
    });
}

// Unlike the single-player form, this one also calls Success with an empty vector when the reply
// yields no profiles.
void Friend::GetPublicUserInfoWithGamerInDate(const std::vector<std::string>& uuid,
                                              std::function<void(std::vector<PublicUserInfoData>)> Success) {
    QuorServerFriend::GetPublicData(uuid, [Success](const std::string& reply) {
        if (Success) Success(PublicUserInfoData::ReadProfileList(reply));
    });
}

// Clears the static state that a new manager would otherwise inherit, including the rank that
// myPowerRank reads. The lists and waiters of a live instance stay as they are.
void Friend::ResetForTests() {
    sendrequestList.clear();
    RankData::ResetForTests();
}
