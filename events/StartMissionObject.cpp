/*
 * Builds one mission row, draws it for a given day and index, and hands its claim click to the
 * pop-up. Create makes the nodes once with placeholder looks, and InitializeObject can then bind
 * the same row to another mission again and again, reading the table row and the user's saved
 * progress afresh each time. The row keeps just the pair and the derived look, so a click sends
 * the pair to StartMissionPop::ClaimMission, which pays and redraws the rows.
 */
#include "events/StartMissionObject.h"

#include "data/Data.h"
#include "data/DBManager.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "events/StartMissionPop.h"
#include "events/StartMissionReward.h"
#include "growth/GrowthUi.h"
#include "ui/UiLayout.h"

namespace {
// Used for display only; whether a play-time mission is finished is judged on the undivided
// values.
constexpr int SecondsPerMinute = 60;

std::string N0(int64_t value) {
    return Formatter::FormatNumber(value, "N0");
}
}  // namespace

// The slot decides the node's name and height in the list, not its mission: date and index stay at
// their defaults until InitializeObject runs.
StartMissionObject& StartMissionObject::Create(GameObject& parent, int slot) {
    using namespace GrowthUi;
    GameObject& object = GameObject::Create("StartMissionObject" + std::to_string(slot), &parent);
    StartMissionObject& row = object.AddComponent<StartMissionObject>();
    UiLayout::Place(row.rectTransform(), "StartMissionObject.row");
    // Subtracting moves later slots down: with a step of 100, slot 2 sits 200 below slot 0. A
    // missing step entry counts as 0.
    row.rectTransform().anchoredPosition.y -= UiLayout::Values("StartMissionObject.rowStep").value_or(
                                                  std::vector<float>{0.0f})[0] *
                                              static_cast<float>(slot);
    Picture("backgroundImage", object, "mission_row", "StartMissionObject.background");
    // The locked or claimed row's shade, behind its texts.
    GameObject& shade = Picture("cover", object, "mission_cover", "StartMissionObject.background", false).gameObject();
    shade.SetActive(false);
    row.cover = &shade;
    row.titleText = &Label("titleText", object, "StartMissionObject.title");
    row.rewardImage = &Picture("rewardImage", object, "goods_0", "StartMissionObject.rewardImage", false);
    row.rewardText = &Label("rewardText", object, "StartMissionObject.rewardText");
    row.receiveButton = &TapButton("receiveButton", object, row.buttonSpriteList[1], "StartMissionObject.button",
                                   On(row, [](StartMissionObject& live) { live._OnClickReceiveButton(); }));
    row.buttonText = &Label("buttonText", row.receiveButton->gameObject(), "StartMissionObject.buttonText", "Receive");
    GameObject& mark = Picture("stamp", object, "mission_stamp", "StartMissionObject.stamp", false).gameObject();
    mark.SetActive(false);
    row.stamp = &mark;
    return row;
}

void StartMissionObject::InitializeObject(int date_, int index_) {
    date = date_;
    index = index_;
    const StartMissionInfo* mission = StartMissionPop::Mission(date, index);
    const DBManager* store = DBManager::Instance();
    // Extra rows left from a longer day land here and are hidden, otherwise they would go on
    // showing the earlier day's mission.
    if (!mission || !store) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const UserStartMissionData::MissionData& state =
        Data::pbData.newUserInfo.userStartMissionData.GetMissionData(date, index);

    const bool playTime = mission->missionIndex == StartMissionPop::PlayTimeId;
    // Whole minutes, rounded down: 150 of 600 seconds reads 2/10.
    const int64_t shownProgress = playTime ? state.missionProgress / SecondsPerMinute : state.missionProgress;
    const int64_t shownTarget = playTime ? mission->missionValue / SecondsPerMinute : mission->missionValue;
    const auto id = static_cast<std::size_t>(mission->missionIndex);
    // A negative mission index turns into a huge unsigned number, so this one bound check catches
    // both ends and leaves an empty key.
    const std::string key = id < store->startMissionTitleList.size() ? store->startMissionTitleList[id] : std::string();
    const std::string title = Formatter::Format(LanguageManager::TranslateSingleWord(key), {N0(shownTarget), date});
    if (TextMeshPro_OutlineObject* text = titleText.Get())
        text->SetText(title + Formatter::Format(" ({0}/{1})", {N0(shownProgress), N0(shownTarget)}));
    if (Image* image = rewardImage.Get()) image->sprite = StartMissionReward::Sprite(*mission);
    if (TextMeshPro_OutlineObject* text = rewardText.Get()) text->SetText(N0(mission->rewardValue));

    // Compares raw values, so 599 of 600 seconds shows 9/10 and is not finished.
    const bool finished = state.missionProgress >= mission->missionValue;
    // The order matters: a claimed row usually still has its full progress, so Claimed must be
    // tested before finished.
    look = !StartMissionPop::IsOpen(date) ? Look::Locked
           : state.isRewarded           ? Look::Claimed
           : finished                   ? Look::Claimable
                                        : Look::InProgress;
    // Only the picture changes. The button still takes clicks in the other looks, and ClaimMission
    // turns those down.
    if (Button* button = receiveButton.Get())
        if (Image* image = button->gameObject().GetComponent<Image>())
            image->sprite = buttonSpriteList[look == Look::Claimable ? 0 : 1];
    if (GameObject* shade = cover.Get()) shade->SetActive(look == Look::Locked || look == Look::Claimed);
    // The stamp takes the caption's place.
    if (GameObject* mark = stamp.Get()) mark->SetActive(look == Look::Claimed);
    if (TextMeshPro_OutlineObject* caption = buttonText.Get()) caption->gameObject().SetActive(look != Look::Claimed);
}

// ClaimMission checks the mission again from the saved data instead of relying on the drawn look,
// which may be older than the latest progress.
void StartMissionObject::_OnClickReceiveButton() {
    if (StartMissionPop* pop = StartMissionPop::inst()) pop->ClaimMission(date, index);
}
