#pragma once
#include "shop/ADTYPE.h"
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

class AlchemyObject;
class AlchemyPuppySlot;
class MadeItemObject;
struct AlchemySlotInfo;
struct AlchemyProductInfo;

// The alchemy screen of the bottom bar: five production slots as a carousel of cards, a detail card with the
// slot's products, timer, start, cancel and shorten controls, and on its back the puppy picker. A puppy sent to an
// idle open slot works there for the slot's time on the server clock; a finished slot's product is rolled and
// granted when its detail is open or by collect-all.
class AlchemyPanel final : public Popups {
public:
    enum class SlotState { Idle, Working, Finished };

    static constexpr int SlotCount = 5;
    static constexpr float CardSpacing = 540.0f;
    static constexpr float RowStartX = -240.0f;
    static constexpr float RowSpeed = 1080.0f;
    static constexpr float CentredScale = 1.1f;
    static constexpr float CardScaleSpeed = 0.2f;
    static constexpr float DetailScale = 1.9f;
    static constexpr float DetailGrowth = 2.4f;
    static constexpr int DailyShortens = 24;
    static constexpr double ShortenMinutes = 30;
    static constexpr int ShortenTermSeconds = 180;
    // The advertisement kind of the shortening.
    static constexpr ADTYPE AlchemyShorten = ADTYPE::AlchemyShorten;
    static constexpr int CollectMission = 22;

    int currentSlot = -1;
    int currentPuppy = -1;
    float timeFlow = 1.0f;
    bool isMove = false;
    int moveDir = -1;
    bool isFlip = false;

    ObjectRef<RectTransform> alchemyObjectLayout;
    std::vector<ObjectRef<AlchemyObject>> alchemyObjectList;
    ObjectRef<GameObject> selectPanel;
    ObjectRef<GameObject> selectToolPanel;
    ObjectRef<GameObject> selectPuppyPanel;
    ObjectRef<GameObject> leftButton;
    ObjectRef<GameObject> rightButton;
    ObjectRef<GameObject> receiveButton;
    ObjectRef<RectTransform> selectCard;
    ObjectRef<SkeletonAnimator> selectToolSkeleton;
    ObjectRef<RectTransform> itemLayout;
    ObjectRef<Image> timeGuage;
    ObjectRef<RichText> timeText;
    ObjectRef<Image> helpPuppyImage;
    ObjectRef<GameObject> pickPuppyButton;
    ObjectRef<GameObject> cancelButton;
    ObjectRef<Button> shortenButton;
    ObjectRef<RichText> shortenCountText;
    std::vector<std::string> shortenSpriteList;
    ObjectRef<RectTransform> puppyLayout;
    ObjectRef<RectTransform> selectSpine;
    std::vector<ObjectRef<MadeItemObject>> itemSlotList;
    std::vector<ObjectRef<AlchemyPuppySlot>> puppySlotList;
    // Hint targets of the tutorial.
    ObjectRef<GameObject> alchemyTutoTarget;
    ObjectRef<GameObject> choiceTutoTarget;
    ObjectRef<GameObject> itemPanel;

    // The shown screen, or nullptr.
    static AlchemyPanel* Shown();
    // The screen, created on first use; nullptr without the pop-up registry.
    static AlchemyPanel* Fetch();

    static void Template(GameObject& root);

    // The bottom bar's alchemy button: opens the screen (stage modes only) or closes it back to the upgrades.
    static void _OnClickBottomButton();
    static void _OnClickCloseButton();

    // Rules of a slot, on the save and the server clock.
    static SlotState StateOf(int slot);
    // The slot's duration in whole seconds.
    static int64_t WholeSeconds(const AlchemySlotInfo& info);
    // Seconds a puppy (list position; -1 none) takes in a slot: the first bonus list holding its id sets the factor.
    static double Duration(int slot, int puppyPosition);
    // Remaining seconds of a working slot (0 or less once finished).
    static double Remaining(int slot);
    static std::string ClockText(double seconds);
    // True while the slot's card is locked by progress.
    static bool IsLockedByProgress(int slot);

    void SelectAlchemyObject(int index);
    void _OnClickLeftButton();
    void _OnClickRightButton();
    // The swipe: delta is the pointer's way from the press.
    void OnBeginDrag(Vector2 delta);

    void _OnClickSelectCard(int index);
    void _OnClickSelectCancel();
    void _OnClickPickPuppy();
    void SelectPuppy(int index);
    void SelectCancel();
    void _OnClickChoiceButton();
    void _OnClickCancelButton();
    void _OnClickShortenButton();
    void _OnClickReceiveAllButton();
    // Rolls the slot's product and grants it; with a list the entry joins it instead of the reward pop-up.
    void GetReward(int index, std::vector<ItemObjectInfo>* rewardItemList = nullptr);
    void ClearObjectSlot(int slot);
    void ClearMoveFunc() { isMove = false; }

    void InitailizePanel();
    void InitializeSlotInfoPanel(int index);
    void InitializePuppyPanel(int index);
    void UpdateTimeGuage();
    void UpdateHelpPuppyImage();
    void UpdateReceiveButton();
    void ChangeAnimation(const std::string& name);

    // The list position of the selected cell's puppy; -1 with none.
    int CurrentPuppyIndex() const;
    // The product icons of the detail card, shown and hidden.
    static void FillProducts(std::vector<ObjectRef<MadeItemObject>>& icons, RectTransform& layout, int slot);

    void OnEnable() override;
    void Update() override;

private:
    void RefreshSlot(int slot);
    void StartProduction();
    AlchemyObject* Card(int slot) const;

    // The carousel move in progress.
    bool moving = false;
    int moveTarget = 0;
    // The detail card's growth in progress.
    bool opening = false;
    float openOffset = 0;
    float flipAngle = 0;
};
