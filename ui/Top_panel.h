#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;
class Popups;

// The bar at the top of the game screen: nickname and profile picture, gold and diamonds, level and experience,
// the party's combat power with its change since shortly after loading, the next goal, a passing friend message
// and the one-line ticker of tips and other players' brags. Its update keeps the power text and the ticker moving
// and queues a random tip once a minute; the ticker and the tip clock run on unscaled time.
class Top_panel final : public UiBehaviour {
public:
    // A lower value goes first in the ticker.
    enum class SimpleNotice { Tip = 0, Brag = 1 };
    static constexpr int SimpleNoticeCount = 2;

    ObjectRef<Text> userNicknameText;
    ObjectRef<Text> userGoldValueText;
    ObjectRef<Text> userDiamondValueText;
    ObjectRef<Text> userLevelText;
    // The experience bar: a filled image.
    ObjectRef<Image> userExpImage;
    ObjectRef<Image> profileGradeImage;
    ObjectRef<Image> profilePuppyImage;
    ObjectRef<TextMeshPro_OutlineObject> powerTxt;
    ObjectRef<Text> powerChangext;
    // 0 colours a rise, 1 a fall.
    std::vector<Color> powerColorList;
    // The power the change is measured from; -1 until the first power is seen.
    int64_t initpower = -1;
    int64_t lastpower = -1;
    // Game time until which the base follows the power; 0 until the first change.
    double checkallow = 0.0;
    ObjectRef<TextMeshPro_OutlineObject> nextSteptxt;
    ObjectRef<GameObject> friendInstanceMessage;
    ObjectRef<TextMeshPro_OutlineObject> friendInstanceMessageText;
    ObjectRef<CanvasGroup> canvasGroup;
    Sequence friendInstanceMessageSequence;
    ObjectRef<GameObject> bragBar;
    ObjectRef<Text> bragText;
    // One queue per SimpleNotice member, filled at start.
    std::vector<std::deque<std::string>> simpleNoticeList;
    // Real seconds until the next tip.
    float tipTextTime = TipSeconds;
    ObjectRef<SkeletonAnimator> levelupFX_1;
    ObjectRef<SkeletonAnimator> levelupFX_3;
    ObjectRef<TextMeshPro_OutlineObject> timeText;
    ObjectRef<Image> userGoldIcon;
    ObjectRef<Image> userDiamondIcon;
    ObjectRef<GameObject> levelupEffectPosition;
    ObjectRef<Button> HBMenuButton;
    ObjectRef<Button> profileButton;
    // Where the tutorial points at the profile.
    ObjectRef<GameObject> profileTutoTarget;
    ObjectRef<Button> powerDetailButton;

    static constexpr float TipSeconds = 60.0f;
    // The base follows the power this long after the first change.
    static constexpr double BaseFollowSeconds = 5.0;
    // Real seconds a ticker line takes to cross the panel.
    static constexpr float TickerCrossSeconds = 3.0f;
    // How far beyond the right edge a new line starts.
    static constexpr float TickerStartGap = 80.0f;
    static constexpr double LevelUpFxDelay = 0.5;
    static constexpr int PopupSortOrder = 50;

    // Opens the profile on its detail view; the profile pop-up fills it where it registers. A call while it is
    // empty is logged and counted.
    static inline void (*openProfileDetail)() = nullptr;
    static inline int unopenedProfileDetails = 0;

    static Top_panel* Instance() { return instance.Get(); }
    static void Template(GameObject& root);

    void NicknameSetting();
    void UserGoodsSetting();
    void GoldValueSetting(int64_t gold);
    void ExpValuSetting();
    // The portrait and its frame of a puppy id (or a special profile id).
    void ProfileSetting(int index);
    void SetNextStepText();
    void AddSimpleNotice(SimpleNotice type, const std::string& text);
    void SetVisibleFriendIntanceMessage(const std::string& message);
    void ShoLevelupFX();
    void SetTimeText() {}
    void _OnClickProfile();
    void _OnClickPowerDetail();
    void _OnClickOpenMenu();

    // The change from origin to now in percent, with the colour it shows in: whole percent above a tenth, two
    // decimals up to it, empty and white without a change or without a base to compare with.
    std::string GetChangePowerText(int64_t origin, int64_t now, Color& color) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetPowerText();
    void UpdateSimpleNoticePoll();
    void TipTextTimer();
    std::optional<std::string> NextNotice();
    Routine ShowLvFX();

    static inline ObjectRef<Top_panel> instance;
};
