#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "events/DailyQuestObject.h"
#include "events/WeeklyQuestObject.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

struct QuestPay;

// The quest pop-up: a daily and a weekly tab, one row per quest and a claim-all button per tab. Features all over
// the game report progress through DailyQuestUpdate and WeeklyQuestUpdate, open or not; the registry creates the
// pop-up with the game scene, so a report never waits for a first opening.
class DailyQuestPanel final : public Popups {
public:
    static constexpr const char* Name = "dailyQuestPanel";
    static constexpr int SortOrder = 50;
    static constexpr const char* OtherTabColor = "#B29979";

    // 0 daily, 1 weekly.
    int currentTabIndex = 0;
    std::vector<ObjectRef<DailyQuestObject>> dailyObjectList;
    std::vector<ObjectRef<WeeklyQuestObject>> weeklyObjectList;
    bool isInstantiateDailyObject = false;
    bool isInstantiateWeeklyObject = false;
    // Daily tab first, weekly second.
    std::vector<ObjectRef<Image>> tabImageList;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> tabTextList;
    // The chosen tab's image first, the other's second.
    std::vector<std::string> tabSpriteList = {"quest_tab_on", "quest_tab_off"};
    ObjectRef<ScrollRect> dailyList;
    ObjectRef<ScrollRect> weeklyList;
    ObjectRef<GameObject> mainPanel;
    ObjectRef<Button> rewardAllButton;
    // Reports received, counted or not (an ignored report is still a report its caller made).
    int dailyUpdates = 0;
    int weeklyUpdates = 0;

    static void Template(GameObject& root);
    // The scene's pop-up; created hidden by the registry when the scene has one and none exists yet.
    static DailyQuestPanel* inst();

    // Adds value to daily (weekly) quest index; see QuestList::Add. Redraws its row while the pop-up shows.
    void DailyQuestUpdate(int index, int value);
    void WeeklyQuestUpdate(int index, int value);
    // 1 shows the pop-up with its panel's open animation; anything else hides it.
    void SetVisiablePanel(int toggle);
    // Shows and redraws the daily tab.
    void InitializePanel();
    void OnClickTab(int index);
    // Claims everything claimable on the current tab (weekly: inactive quests too).
    void OnClickRewardAll();
    void _OnClickCloseButton();

    // The reward pop-up of a pay and its item logs.
    static void Paid(const QuestPay& pay);
    // After a claim: the top bar, the red-dot pass and a local save.
    static void AfterClaim();

    // Stacks each list's shown rows in their order, claimable first and claimed last.
    void ArrangeRows();

    bool IsOnScreen() const;
    void OnAttach() override;
    void OnEnable() override;
    void Update() override;
    void Show(int sortOrder) override;

private:
    void ShowDaily();
    void ShowWeekly();
    static void ArrangeRows(ScrollRect* list);
};
