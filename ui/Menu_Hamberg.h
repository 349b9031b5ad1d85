#pragma once
#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popups.h"

class GameObject;
class SkeletonAnimator;

// The side menu that slides in from the top bar's menu button: settings, mail, events, attendance, monthly
// attendance, ranking, collection, friends, notices and the power-save screen, and in balance-test builds five
// developer tools. The slide takes 0.2 s of unscaled time, so it completes while the game is paused.
class Menu_Hamberg final : public Popups {
public:
    ObjectRef<GameObject> menuPanel;
    // Where the panel stands open and closed.
    ObjectRef<RectTransform> startpos;
    ObjectRef<RectTransform> endpos;
    // True once the open slide has finished.
    bool isComplete = false;
    ObjectRef<GameObject> friendAlarm;
    ObjectRef<SkeletonAnimator> friendAlarmSkelUI;
    ObjectRef<GameObject> atdTutoTarget;
    ObjectRef<GameObject> friendTutoTarget;
    ObjectRef<GameObject> eventTutoTarget;
    ObjectRef<GameObject> speedTester;
    ObjectRef<GameObject> nextdayTester;
    ObjectRef<GameObject> whattime;
    ObjectRef<GameObject> filesave;
    ObjectRef<GameObject> getdumpling;

    static constexpr float SlideSeconds = 0.2f;
    static constexpr int PopupSortOrder = 50;
    static constexpr int TopSortOrder = 32000;

    // Takes a balance-test snapshot; true once it is written. Set by the developer tools.
    static inline std::function<bool()> saveFile;

    static void Template(GameObject& root);

    void Show(int sortOrder) override;
    using Popups::Hide;
    // Slides to the open (true) or closed position; a close ends in Hide.
    void PlayAnimation(bool active);
    // The five tester entries show exactly in balance-test builds.
    void SetTester();

    void _OnClickSetting();
    void _OnClickPost();
    void _OnClickEvent();
    void _OnClickAttendance();
    void _OnClickMonthAttend();
    void _OnClickRanking();
    void _OnClickCollection();
    void _OnClickFriend();
    void _OnClickNotice();
    void _OnClickPowersave();

    void _OnClickSpeedTester();
    void _OnClickWhatTime();
    // The snapshot, the notice "저장완료" once it is written, and the menu hidden.
    void _OnClickSaveFile();

    static void ResetStatics();

private:
    void ShowPopup(const char* name, int sortOrder = PopupSortOrder);
};
