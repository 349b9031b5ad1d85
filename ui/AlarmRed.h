#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"
#include "ui/AlarmType.h"
#include "ui/BlueAlarmType.h"

class GameObject;

// A notification dot, and the red-dot pass behind every dot. One pass over the save, the tables and the server
// clock rebuilds two lists of active alarms, red (something to claim or do without paying) and blue (a bonus for
// watching an advertisement); the frame loop then raises OnAlarmRedChanged once and every dot shows when one of
// its types is active, red winning over blue.
class AlarmRed final : public UiBehaviour {
public:
    // The dot itself and its looping animation: "alarm_1" for red, "alarm_2" for blue.
    ObjectRef<GameObject> redDot;
    ObjectRef<SkeletonAnimator> redSkelUI;
    std::vector<AlarmType> thisTypes;
    std::vector<BlueAlarmType> thisBlueTypes;
    // Tapping it requests a pass.
    ObjectRef<Button> targetBtn;
    // While true the dot stays hidden.
    bool forceActiveFalse = false;
    // The dot follows this rect every frame, for a dot kept on another layer than its button.
    ObjectRef<RectTransform> holdPostion;

    // What the last pass found, in the order the conditions found it; only membership is read.
    static inline std::vector<AlarmType> alarmRedList;
    static inline std::vector<BlueAlarmType> alarmBlueList;
    // Raised by the frame loop after a pass; starts with one handler that does nothing.
    static UiEvent<> OnAlarmRedChanged;
    // True only while a pass runs.
    static inline bool isChecking = false;
    // Set when a pass completes; the game manager clears it and raises OnAlarmRedChanged.
    static inline bool alarmChange = false;
    // Per dungeon (0 gold, 1 boss, 2 mystery, 3 mate rescue): raised by the gold upgrade rows when one cannot be
    // bought, lowered when the dungeon is tapped in the hub. Only the gold entry is read.
    static inline std::vector<bool> dungeonBools = std::vector<bool>(4, false);
    // Per summon kind (0 puppy, 1 mate, 2 equipment, 3 skill): the large diamond pull is worth a dot.
    static inline std::vector<bool> gochaBools = std::vector<bool>(4, false);

    // Runs the pass to its end, unless one is already running.
    static void Check();
    static void CheckRoutine();

    static bool IsRed(AlarmType type);
    static bool IsBlue(BlueAlarmType type);

    // Growth and collection.
    static void CheckPuppyBottomAlarmNow();
    static void CheckPuppyStatAlarmNow();
    static void CheckEquipmentBottomAlarmNow();
    static void CheckEquipCompareAlarmNow();
    static void CheckPuppySlotAlarmNow();
    static void CheckMateBottomAlarmNow();
    static void CheckMateSlotAlarmNow();
    static void CheckSkillBottomAlarmNow();
    static void CheckSkillSlotAlarmNow();
    static void CheckCollectionNow();
    static void CheckProfileNow();
    static void CheckTutoStatNow();
    static void CheckSummonGiftNow();
    static void CheckGochaNow();
    static void CheckTutorialAlarmNow();
    static void CheckAlchemyAlarmNow();
    // Content, shop and advertisements.
    static void CheckShopAlarmNow();
    static void CheckDungeonNow();
    static void CheckRambleNow();
    static void CheckBuffAdAlarmNow();
    static void CheckIdleFullAlarmNow();
    static void CheckFirstPurchase();
    // Events, quests, missions and social.
    static void CheckDailyQuestNow();
    static void CheckPlayTimeEventNow();
    static void CheckRankingNow();
    static void CheckPlaytimeRewardNow();
    static void CheckFriendChat();
    static void CheckStartMissionAlarmNow();
    static void CheckEventNow();
    static void CheckPuzzleEvent();
    static void CheckRulletEvent();
    static void CheckMonthAttendNow();
    static void CheckAttendanceEventNow();

    // A dot in the button's top-right corner that stands for these types; tapping the button requests a pass.
    static AlarmRed& Attach(GameObject& button, std::vector<AlarmType> types,
                            std::vector<BlueAlarmType> blueTypes = {});

    // Evaluates the dot and subscribes it to OnAlarmRedChanged; owners run it again after refilling thisTypes.
    void Setup();
    void CheckThis();
    // True hides the dot whatever the lists hold.
    void ChangeForceActive(bool active);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Empty lists, cleared flags and an event with only its empty handler.
    static void ResetForTests();

private:
    void Play(const char* animation);

    int subscription = 0;
};
