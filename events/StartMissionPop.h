#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/StartMissionInfo.h"
#include "data/StartMissionProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "events/StartMissionObject.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The starting missions: one tab per day of the mission table, the day's mission rows and the grand reward, random
// puppies for enough claimed missions. Day d opens after d - 1 daily resets. Features all over the game report
// progress through AddMissionProgress, open or not: the registry creates the pop-up with the game scene and it is
// the adders' mission progress target while it lives.
class StartMissionPop final : public Popups, public StartMissionProgress {
public:
    static constexpr const char* Name = "startMissionPop";
    static constexpr int SortOrder = 50;
    // The grand row: date 0, index 0.
    static constexpr int GrandDate = 0;
    static constexpr int ClaimedMissionsId = 0;
    static constexpr int DayMissionsId = 1;
    static constexpr int PlayTimeId = 7;
    static constexpr float FullGaugeWidth = 700.0f;

    int selectedDate = 1;
    ObjectRef<GameObject> dateTabParent;
    ObjectRef<GameObject> dayMarkerParent;
    std::vector<ObjectRef<Button>> dateTabList;
    std::vector<ObjectRef<GameObject>> dateTabCoverList;
    std::vector<ObjectRef<Image>> dayMarkerList;
    std::vector<ObjectRef<StartMissionObject>> missionObjectList;
    ObjectRef<ScrollRect> missionList;
    ObjectRef<TextMeshPro_OutlineObject> periodText;
    ObjectRef<Image> completeGauge;
    ObjectRef<Button> completeButton;
    ObjectRef<TextMeshPro_OutlineObject> percentText;
    ObjectRef<GameObject> mainPanel;
    // Active look first, inactive second.
    std::vector<std::string> completeButtonSpriteList = {"mission_complete_on", "mission_complete_off"};
    std::vector<std::string> dayMarkerSpriteList = {"mission_day_on", "mission_day_off"};
    // Reports received, counted or not, for the callers' checks: the last mission id and the sum of the values.
    int lastIndex = -1;
    int64_t total = 0;

    static void Template(GameObject& root);
    // The scene's pop-up; created hidden by the registry when the scene has one and none exists yet.
    static StartMissionPop* inst();

    // Adds value to every open, unclaimed row of mission id, capped at the row's target; nothing while the content
    // is locked. Never saves.
    void AddMissionProgress(int id, int64_t value) override;
    // The same, setting the progress to value.
    void SetMissionProgress(int id, int value);
    // One more claimed mission for date's last row; saves and runs the red-dot pass.
    void AddDailyMissionCount(int date);
    // Redraws everything; also sets the play-time and claimed-missions progress.
    void InitializePanel();
    void InitializeMissionList(int date);
    void _OnClickDateTapButton(int date);
    // Claims the grand reward once enough missions are claimed.
    void _OnClickCompleteButton();
    void OnClickCloseButton();
    // Claims row index of date when it is open, finished and not claimed.
    void ClaimMission(int date, int index);

    // The table's last day; 0 without day rows.
    static int LastDate();
    // The day the pop-up opens on: the newest open day, or the table's last day past it.
    static int OpenDate();
    static const StartMissionInfo* Mission(int date, int index);
    // The day is open: 1..currentDate + 1 (and the grand row always).
    static bool IsOpen(int date);

    bool IsOnScreen() const;
    void OnAttach() override;
    ~StartMissionPop() override;
    void Show(int sortOrder) override;
    void Update() override;

private:
    void ChangeProgress(int id, int64_t value, bool set);
    void DrawGrandReward();
};
