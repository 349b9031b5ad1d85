#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// The page of one pickup banner: a puppy summon on the high puppy odds in which the featured puppy takes half of
// the S pulls, three pull buttons, the odds, and a counter of the banner's pulls that pays one featured puppy per
// 600.
class PickupSummon final : public UiBehaviour {
public:
    static constexpr int ClaimStep = 600;
    static constexpr int MinimumLevel = 8;
    static constexpr int64_t UnknownCountPrice = 9'999'999;

    std::string pickupName;
    // Table id of the featured puppy.
    int pickupIndex = 0;
    // The banner that pulled last; the result panel's pickup buttons and automatic mode pull through it.
    static inline std::function<void(int)> OnClickPickupSummon;
    ObjectRef<Button> btn1;
    ObjectRef<Button> btn10;
    ObjectRef<Button> btn30;
    // [0] price out of reach, [1] affordable.
    std::string onoffSprite[2] = {"pickup_button_off", "pickup_button_on"};
    int64_t lastmoney = -1;
    ObjectRef<SkeletonAnimator> puppySkeleton;
    ObjectRef<TextMeshPro_OutlineObject> abilityText1;
    ObjectRef<TextMeshPro_OutlineObject> abilityText2;
    ObjectRef<TextMeshPro_OutlineObject> abilityText3;
    std::string valueFormat = "+{0:#,0.##} <color=white>[{0:#,0.##}</color> +{1:#,0.##}]<color=white>%</color>";
    ObjectRef<TextMeshPro_OutlineObject> pickupCount;
    ObjectRef<Image> pickupSlider;
    int lastCount = -1;
    ObjectRef<GameObject> pickupGraphic;
    ObjectRef<GameObject> alarm;
    ObjectRef<TextMeshPro_OutlineObject> periodText;
    ObjectRef<TextMeshPro_OutlineObject> picupText;
    ObjectRef<Image> bgImage;

    // The page of banner name featuring puppy id, under parent.
    static PickupSummon& Create(GameObject& parent, const std::string& name, int featuredId);
    // The diamonds a pull of count costs: 100, 1,000 and 3,000 for 1, 10 and 35; 9,999,999 for any other count.
    static int64_t Price(int count);

    void _OnClickSummon(int count);
    void _OnClickMaxReward();
    void _OnClickProbability();
    void StartSummon(int summon_count, int summon_type);
    void UpdatePickupCount(bool isforce);
    void UpdateButton();
    // Pulls less claims × 600; 0 when that is not positive.
    int GetNowcount();
    void Translate();
    void SetPeriod();
    void SetAbility();
    void SetPickUpPuppySkeleton();
    void SetBG(const std::string& sprite);
    std::map<std::string, int32_t>& p_count();
    std::map<std::string, int32_t>& p_reward();

    void OnEnable() override;
    void Update() override;

private:
    // Adds the banner to both save dictionaries; false without a name.
    bool CompleteKeys();
};
