/*
 * Polls two integer switches once per frame to copy the live public record out as JSON and to take
 * an edited JSON text back in, either into memory or up to the backend. Update handles load first,
 * then save, then refreshes the clocks; a switch goes back to 0 before its work runs, so setting
 * it to 1 gives one run. The edited text is parsed into a separate record before anything is
 * replaced or uploaded, so a text that does not parse leaves the live record as it was. The button
 * methods and CheckHp are separate actions that Update does not call.
 */
#include "data/dev/DebugCtrl.h"

#include <algorithm>
#include <cstddef>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/DataBackend.h"
#include "data/MonsterStatInfo.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/text/Formatter.h"
#include "shop/IAPFunctions.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"

namespace {
constexpr const char* ManualPopup = "manualPop";
constexpr int ManualSortOrder = 50;

// Ticks of a hand-edited record may lie outside the calendar.
std::string DateOf(int64_t ticks) {
    return Data::DateString(DateTime(std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks)));
}
}  // namespace

void DebugCtrl::Update() {
    if (load == 1) {
        load = 0;
        nowJson = ToJson(Data::pbData);
    }
    if (save == 1) {
        save = 0;
        // An empty editJson skips the save and the frame goes on to Mirror. A false from
        // SaveEdited ends the frame, and the clocks keep the values of the frame before.
        if (!editJson.empty() && !SaveEdited()) return;
    }
    Mirror();
}

bool DebugCtrl::SaveEdited() {
    if (targetuuid.empty()) {
        Debug::Log("타겟유저를 지정해주세요");
        return false;
    }
    const bool replace = targetuuid == LocalReplace;
    // Only the signed-in user's own record is uploaded; the backend trusts the uuid in the form.
    if (!replace && targetuuid != QuorServer::userUUID) {
        Debug::LogWarning("DebugCtrl: the record is not uploaded: the target is not the signed-in user");
        return false;
    }
    PublicData record;
    std::string error;
    if (!FromJson(editJson, record, &error)) {
        Debug::LogError("DebugCtrl: the edited record is not read (" + error + ")");
        return false;
    }
    if (replace) {
        // Returning false skips Mirror for this frame, so the clocks show the replaced record from
        // the next Update on.
        Data::pbData = std::move(record);
        return false;
    }
    DataBackend* backend = DataBackend::Installed();
    if (!backend) {
        Debug::LogError("DebugCtrl: no backend to upload the record to");
        return true;
    }
    // What goes up is the parsed record written out again, not the typed text, and Data::pbData is
    // not changed by it. The outcome is reported through the two callbacks; the true returned
    // below just lets the frame go on.
    backend->SaveUserData(
        Data::pbtable, ToJson(record), [](const std::string&) { Debug::Log("SUCCESS"); },
        [](const std::string& failure) { Debug::LogError(failure); });
    return true;
}

void DebugCtrl::Mirror() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    playtimeForThisConnect = user.playTimeForThisConnect;
    playtimeForThisDay = user.playTimeforThisDay;
    serverTime = Data::DateString(ServerManager::ServerTime());
    initTime = DateOf(user.init_Time);
    userPackageTime = DateOf(user.packageWeekTime);
    userPackageMonthTime = DateOf(user.packageMonthTime);
}

void DebugCtrl::FirstPurchaseTest() {
    IAPFunctions::GetReward();
}

void DebugCtrl::TestButton() {
    Debug::LogError("로그테스트");
}

void DebugCtrl::TestButton2() {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(ManualPopup)) return;
    if (Popups* manual = registry->GetPopup(ManualPopup)) manual->Show(ManualSortOrder);
}

void DebugCtrl::CheckHp() {
    // Both loops stop at the smaller of the table's size and the panel's limit, so a short table
    // is not read past its end. A stage rate of 1.5 with a chapter rate of 2 gives (1.5 + 2) x 10
    // = 35.
    const std::size_t rows = std::min<std::size_t>(MonsterStatInfo::list.size(), CheckedMonsterRows);
    for (std::size_t r = 0; r < rows; ++r) {
        const MonsterStatInfo& row = MonsterStatInfo::list[r];
        const std::size_t stages = std::min<std::size_t>(row.stageRate.size(), CheckedStages);
        for (std::size_t s = 0; s < stages; ++s) {
            result += "\n" + Formatter::FormatValue(Arg((row.stageRate[s] + row.chapterRate) * 10.0f), "");
        }
    }
}
