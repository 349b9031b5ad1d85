#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/ItemInfoType.h"
#include "data/ItemRoute.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class AlarmRed;
class TextMeshPro_OutlineObject;
struct SummonData;

// The summon card of one kind: its summon level with the experience bar and the next level reward, and the
// advertisement, small (tickets while there are any, else diamonds) and large diamond pulls. It checks and spends
// the price, starts the batch and raises the kind's summon level.
class New_summon_object final : public UiBehaviour {
public:
    // Pull types.
    static constexpr int AdPull = 0;
    static constexpr int SmallPull = 1;
    static constexpr int LargePull = 2;
    static constexpr int TicketPull = 3;
    static constexpr int MaxTicketPulls = 40;
    static constexpr int MaxLevel = 10;
    static constexpr int RewardsPerKind = 10;
    static constexpr int AdTermSeconds = 180;
    // The advertisement button shows from the second login day on.
    static constexpr int FirstAdLoginDay = 2;

    int index = 0;
    // The level reward the reward button pays.
    int current_summon_reward_index = 0;
    ObjectRef<Image> background_image;
    ObjectRef<TextMeshPro_OutlineObject> title_text;
    ObjectRef<TextMeshPro_OutlineObject> level_text;
    ObjectRef<Image> exp_value_image;
    ObjectRef<TextMeshPro_OutlineObject> exp_text;
    ObjectRef<Button> reward_image;
    ObjectRef<GameObject> rewardOnImage;
    ObjectRef<Button> ad_summon_image;
    ObjectRef<TextMeshPro_OutlineObject> ad_summon_text;
    ObjectRef<TextMeshPro_OutlineObject> ad_summon_avail_text;
    ObjectRef<Button> diamond_summon_image_1;
    ObjectRef<Image> diamond_summon_goods_image_1;
    ObjectRef<TextMeshPro_OutlineObject> diamond_summon_text_1;
    ObjectRef<TextMeshPro_OutlineObject> diamond_summon_cost_text_1;
    ObjectRef<Button> diamond_summon_image_2;
    ObjectRef<TextMeshPro_OutlineObject> diamond_summon_text_2;
    ObjectRef<TextMeshPro_OutlineObject> diamond_summon_cost_text_2;
    ObjectRef<GameObject> coverObject;
    ObjectRef<TextMeshPro_OutlineObject> coverText;
    ObjectRef<AlarmRed> alarmRed;
    ObjectRef<AlarmRed> alarmRed_gocha;
    ObjectRef<AlarmRed> alarmRed_gochaTicket;
    // The banner of the bonus units: [0] in most languages, [1] in Traditional Chinese.
    ObjectRef<Image> bonusBannerImg;
    std::vector<std::string> bonusBannerSprite = {"summon_bonus_banner", "summon_bonus_banner_tw"};

    // A card of kind under parent, with every widget and its buttons bound.
    static New_summon_object& Create(GameObject& parent, int kind);

    void InitObj();
    void Initialize_Object();
    void SetAlarmred(int idx);
    void SetBonusBanner();
    bool IsContentsUnLocked();
    void Set_Diamond_summon_button(bool is_long, const SummonData& summon_Data);
    // Checks and spends the price of the pull type and starts it.
    void On_Click_summon(int summon_type);
    void StartSummon(int summon_count, int summon_type);
    void On_Click_summon_reward();
    // Reports summonCount to the current tutorial quest when it counts pulls of kind summon_type.
    static void CheckSummonQuest(int summon_type, int summonCount);
    void finishTuto();
    void On_Click_probability();

    static ItemRoute GetRoute(int index);
    // The item type of the kind's summon ticket in logs.
    static ItemInfoType TicketItemType(int index);

    // The price of a diamond or ticket pull of kind: spent and logged, and the units it gives; none after the
    // error window when the player is short (nothing spent). Shared by the card and the result panel's repeats.
    static std::optional<int> PayForPull(int kind, int summon_type);
    // The kind's summon experience grows by units; a level reached raises it by one, the rest waits. Saves.
    static void AddSummonExp(int kind, int units);
    // The kind's row, when the tables hold it.
    static const SummonData* Row(int kind);

    void OnEnable() override;
    void Update() override;

private:
    void GrantAdPull();
};
