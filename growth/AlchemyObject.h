#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

class MadeItemObject;

// One card of the alchemy carousel: face down while its slot is locked or off centre, face up with the working
// puppy, the products and the time left once centred.
class AlchemyObject final : public UiBehaviour {
public:
    static constexpr float TurnSpeed = 360.0f;

    int slotNum = 0;
    ObjectRef<GameObject> frontCard;
    ObjectRef<GameObject> backCard;
    ObjectRef<Image> puppyImage;
    ObjectRef<GameObject> timeBox;
    ObjectRef<Image> timeGuage;
    ObjectRef<RichText> timeText;
    ObjectRef<RectTransform> itemLayout;
    std::vector<ObjectRef<MadeItemObject>> itemSlotList;
    ObjectRef<SkeletonAnimator> skeletonGraphic;
    ObjectRef<GameObject> lockImage;
    ObjectRef<RichText> openText;
    bool isFlip = false;
    int flipDir = 1;
    float timeFlow = 1.0f;

    static AlchemyObject& Create(GameObject& parent, int slotNum);

    // Centres this card.
    void _OnClickButton();
    // Opens this slot's detail once the slot is unlocked.
    void _OnClickSelect();

    bool CalculateOpen() const;
    void InitializeObject();
    void InitializeMakeItemList();
    void TimeGuageSetting();
    // Face down at once, nothing turning.
    void FlipInitialize();
    void FlipCard(bool onOff);
    void ChangeAnimation(const std::string& name);

    void Start() override;
    void Update() override;

private:
    float angle = 180.0f;
    bool initialised = false;
};
