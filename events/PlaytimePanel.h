#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"

class GameObject;
class PlaytimeObject;
class TextMeshPro_OutlineObject;

// The play-time rewards: six slots claimable once a day after 10, 20, 30, 45, 60 and 60 minutes of play, paid in
// full during the player's first seven days and at one fifth after. The panel reads the time when it opens and
// after a claim; it does not move while it stays open.
class PlaytimePanel final : public Popups {
public:
    static constexpr const char* PopupName = "playtimePanel";
    static constexpr int SortOrder = 50;
    static constexpr int SlotCount = 6;
    static constexpr int maxHours = 1;
    static constexpr int64_t LaterShare = 5;

    // Minutes; slot i is reached at entry i + 1.
    static inline const std::vector<float> timeList = {0, 10, 20, 30, 45, 60, 60};
    // The gauge fill at each entry of timeList.
    std::vector<float> gaugeList = {0, 0.22f, 0.4f, 0.6f, 0.78f, 1, 1};
    static inline bool isInitialize = false;
    static inline std::array<bool, SlotCount> isAlarmActive{};
    static inline TimeSpan _playtime;
    ObjectRef<GameObject> panelBG;
    // Slot backgrounds: 0 waiting or claimed, 1 claimable, 2 the last slot.
    std::vector<std::string> itemButtonImage = {"playtime_slot_0", "playtime_slot_1", "playtime_slot_2"};
    // Button pictures: 0 idle, 1 claimable.
    std::vector<std::string> receiveButtonImage = {"playtime_button_0", "playtime_button_1"};
    ObjectRef<Image> playTimeGuage;
    std::vector<ObjectRef<PlaytimeObject>> playtimeObject;
    ObjectRef<TextMeshPro_OutlineObject> playtimeText;
    float seconds = 0.0f;
    float min = 0.0f;
    float hour = 0.0f;
    float updateTime = 0.0f;
    ObjectRef<GameObject> day7flag;

    // Today's counted play time, held at one hour.
    static TimeSpan playtime();
    // The first start's date plus seven days lies after server now.
    static bool is7Days();
    // Slot idx's amount: the row's in full during the first seven days, a fifth after; 0 without the row.
    static int64_t GetRewardValue(int idx);

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static PlaytimePanel* Instance();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void PlaytimePaneUpdate();
    void SetGauge(float minutes);
    void PlaytimeObjectInitialized();
    void PlayTimeRewardCheck();
    void _OnclickRecieve(int index);
    void GetRewardItem(int idx);
    void _OnClickCloseButton();
};
