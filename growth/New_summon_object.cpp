/*
 * Runs one summon card of the shop: it draws the player's level, tickets, ads and prices, takes
 * payment for a pull and hands the paid batch to SummonManager. A tap goes through On_Click_summon
 * to PayForPull and then StartSummon; an ad pull takes the same steps later, from the ad's reward
 * callback. The state lives in Data::pbData.newUserInfo, in lists indexed by the card's kind,
 * while prices and level targets come from the database row of that kind. The card redraws on each
 * Update, so handlers change the data and leave most of the display to the next frame.
 */
#include "growth/New_summon_object.h"

#include <algorithm>
#include <array>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Formatter.h"
#include "events/StartMissionPop.h"
#include "growth/SummonManager.h"
#include "growth/UpgradeTutorialPop.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockPop.h"
#include "shop/ADManager.h"
#include "shop/New_shop_panel.h"
#include "ui/AlarmRed.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// What differs between the kinds. An empty unlock means the kind has no opening stage, and an
// empty mission means its pulls advance no start mission.
struct KindConstants {
    ItemRoute route;
    ItemInfoType ticket;
    std::optional<UnlockContentType> unlock;
    AlarmType gift;
    AlarmType gocha;
    AlarmType ticketDot;
    const char* funnelWord;
    std::optional<int> mission;
};

// The position in this table is the kind number used for the user lists, database rows and
// sprites, so entries can't be reordered alone. CheckSummonQuest's list and SkillKind rely on the
// same order.
const std::array<KindConstants, 4> Kinds = {{
    {ItemRoute::SummonPuppy, ItemInfoType::PuppySummon, UnlockContentType::Shop_Puppy, AlarmType::SummonGift_Puppy,
     AlarmType::GochaPuppy, AlarmType::SummonTicketPuppy, "Puppy", 2},
    {ItemRoute::SummonMate, ItemInfoType::None, std::nullopt, AlarmType::None, AlarmType::None, AlarmType::None, "Mate",
     std::nullopt},
    {ItemRoute::SummonEquip, ItemInfoType::EquipSummon, UnlockContentType::Shop_Equip, AlarmType::SummonGift_Equip,
     AlarmType::GochaEquip, AlarmType::SummonTicketEquip, "Equip", 3},
    {ItemRoute::SummonSkill, ItemInfoType::SkillSummon, UnlockContentType::Shop_Skill, AlarmType::SummonGift_Skill,
     AlarmType::GochaSkill, AlarmType::SummonTicketSkill, "Skill", 4},
}};
constexpr int SkillKind = 3;
constexpr int TraditionalChinese = 41;
constexpr int TicketRewardItemType = 6;

// Returns null for a kind outside the table, which lets callers fall back to None values.
const KindConstants* ConstantsOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(Kinds.size()) ? &Kinds[static_cast<std::size_t>(kind)] : nullptr;
}

// Does no range check: a negative kind turns into a huge index, which at() rejects with an
// exception but operator[] does not.
std::size_t At(int kind) {
    return static_cast<std::size_t>(kind);
}

void ErrorWindow(const std::string& message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleErrorWindow(message);
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& text, const std::string& value) {
    if (TextMeshPro_OutlineObject* widget = text.Get()) widget->SetText(value);
}

std::string Times(int count) {
    return Formatter::Format(LanguageManager::TranslateSingleWord("{0} times"), {count});
}

GameObject& Placed(const std::string& name, GameObject& parent, const std::string& layoutKey) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), "New_summon_object." + layoutKey);
    return object;
}

TextMeshPro_OutlineObject& AddText(const std::string& name, GameObject& parent) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), "New_summon_object." + name);
    return text;
}

Button& AddButton(const std::string& name, GameObject& parent, const char* sprite) {
    GameObject& object = Placed(name, parent, name);
    object.AddComponent<Image>().sprite = sprite;
    return object.AddComponent<Button>();
}
}  // namespace

// Builds the card's nodes, binds the fixed buttons and attaches the alarm dots. Texts, prices and
// sprites that depend on the player are filled in later by InitObj and Initialize_Object.
New_summon_object& New_summon_object::Create(GameObject& parent, int kind) {
    GameObject& root = GameObject::Create("New_summon_object_" + std::to_string(kind), &parent);
    New_summon_object& card = root.AddComponent<New_summon_object>();
    card.index = kind;
    UiLayout::Stretch(card.rectTransform());
    const ObjectRef<New_summon_object> self(&card);
    // Listeners hold an ObjectRef and test it at tap time, so a tap does nothing once the
    // reference no longer yields a card.
    const auto Bind = [self](Button& button, auto action) {
        button.onClick.AddListener([self, action] {
            if (New_summon_object* shown = self.Get()) action(*shown);
        });
    };

    card.background_image = &Placed("background_image", root, "background_image").AddComponent<Image>();
    card.title_text = &AddText("title_text", root);
    card.level_text = &AddText("level_text", root);
    Image& bar = Placed("exp_value_image", root, "exp_value_image").AddComponent<Image>();
    bar.sprite = "summon_exp_bar";
    card.exp_value_image = &bar;
    card.exp_text = &AddText("exp_text", root);

    Button& reward = AddButton("reward_image", root, "summon_reward");
    Bind(reward, [](New_summon_object& c) { c.On_Click_summon_reward(); });
    card.reward_image = &reward;
    GameObject& rewardOn = Placed("rewardOnImage", reward.gameObject(), "rewardOnImage");
    rewardOn.AddComponent<Image>().sprite = "summon_reward_on";
    card.rewardOnImage = &rewardOn;

    Button& ad = AddButton("ad_summon_image", root, "summon_button");
    Bind(ad, [](New_summon_object& c) { c.On_Click_summon(AdPull); });
    card.ad_summon_image = &ad;
    card.ad_summon_text = &AddText("ad_summon_text", ad.gameObject());
    card.ad_summon_avail_text = &AddText("ad_summon_avail_text", ad.gameObject());

    // No listener is bound here, because this button pays with tickets or diamonds depending on
    // the stock; Set_Diamond_summon_button binds it.
    Button& small = AddButton("diamond_summon_image_1", root, "summon_button");
    card.diamond_summon_image_1 = &small;
    card.diamond_summon_goods_image_1 =
        &Placed("diamond_summon_goods_image_1", small.gameObject(), "diamond_summon_goods_image_1")
             .AddComponent<Image>();
    card.diamond_summon_text_1 = &AddText("diamond_summon_text_1", small.gameObject());
    card.diamond_summon_cost_text_1 = &AddText("diamond_summon_cost_text_1", small.gameObject());

    Button& large = AddButton("diamond_summon_image_2", root, "summon_long_on");
    Bind(large, [](New_summon_object& c) { c.On_Click_summon(LargePull); });
    card.diamond_summon_image_2 = &large;
    Placed("diamond_summon_goods_image_2", large.gameObject(), "diamond_summon_goods_image_2")
        .AddComponent<Image>()
        .sprite = "goods_1";
    card.diamond_summon_text_2 = &AddText("diamond_summon_text_2", large.gameObject());
    card.bonusBannerImg = &Placed("bonusBannerImg", large.gameObject(), "bonusBannerImg").AddComponent<Image>();
    card.diamond_summon_cost_text_2 = &AddText("diamond_summon_cost_text_2", large.gameObject());

    Button& odds = AddButton("probabilityButton", root, "summon_probability");
    Bind(odds, [](New_summon_object& c) { c.On_Click_probability(); });

    // The cover lies over the buttons and takes their taps while the kind is locked.
    GameObject& cover = Placed("coverObject", root, "coverObject");
    cover.AddComponent<Image>().sprite = "lock_cover";
    card.coverText = &AddText("coverText", cover);
    card.coverObject = &cover;

    // Each dot watches a different alarm: the reward button its gift, the large pull its own type
    // and the small pull the tickets. For the mate kind the three are None.
    if (const KindConstants* constants = ConstantsOf(kind)) {
        card.alarmRed = &AlarmRed::Attach(reward.gameObject(), {constants->gift});
        card.alarmRed_gocha = &AlarmRed::Attach(large.gameObject(), {constants->gocha});
        card.alarmRed_gochaTicket = &AlarmRed::Attach(small.gameObject(), {constants->ticketDot});
    }
    return card;
}

ItemRoute New_summon_object::GetRoute(int index) {
    const KindConstants* constants = ConstantsOf(index);
    return constants ? constants->route : ItemRoute::None;
}

ItemInfoType New_summon_object::TicketItemType(int index) {
    const KindConstants* constants = ConstantsOf(index);
    return constants ? constants->ticket : ItemInfoType::None;
}

// Returns null without a database or for a kind past its list. Callers leave early on null, so a
// card without a row neither draws nor charges.
const SummonData* New_summon_object::Row(int kind) {
    const DBManager* db = DBManager::Instance();
    if (!db || kind < 0 || kind >= static_cast<int>(db->summonDataList.size())) return nullptr;
    return &db->summonDataList[At(kind)];
}

void New_summon_object::OnEnable() {
    InitObj();
    SetBonusBanner();
}

// The language setting is read when the card is enabled, so a change made while it is showing
// appears at the next enable.
void New_summon_object::SetBonusBanner() {
    if (Image* banner = bonusBannerImg.Get())
        banner->sprite = bonusBannerSprite[PlayerPrefs::Instance().GetInt("Language") == TraditionalChinese ? 1 : 0];
}

// Redrawing every frame keeps the ad countdown running and picks up balances changed elsewhere.
void New_summon_object::Update() {
    Initialize_Object();
}

// The mate kind has no card in use: it switches itself off here and skips the rest of the setup.
void New_summon_object::InitObj() {
    if (index == SummonManager::Mate) {
        gameObject().SetActive(false);
        return;
    }
    // The reward stays untappable until Initialize_Object finds one that is ready.
    if (Button* reward = reward_image.Get()) reward->interactable = false;
    if (Image* background = background_image.Get()) background->sprite = "summon_background_" + std::to_string(index);
    if (const SummonData* row = Row(index)) SetText(title_text, LanguageManager::TranslateSingleWord(row->name));
}

// Besides answering, this rewrites the cover's text with the opening stage, so the text is current
// whenever the cover shows. A kind without an unlock condition is open and leaves the text alone.
bool New_summon_object::IsContentsUnLocked() {
    const KindConstants* constants = ConstantsOf(index);
    if (!constants) return false;
    if (!constants->unlock) return true;
    SetText(coverText, Formatter::Format(LanguageManager::TranslateSingleWord("Open after STAGE {0}"),
                                         {UnlockPop::GetOpenStageString(*constants->unlock)}));
    return UnlockPop::IsUnlock(*constants->unlock);
}

// Redraws the whole card from the user data and its row. The at() calls throw on short lists, so
// the user lists need an entry for this kind and levelTargetList needs at least MaxLevel entries.
void New_summon_object::Initialize_Object() {
    const SummonData* row = Row(index);
    if (!row) return;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (GameObject* cover = coverObject.Get()) cover->SetActive(!IsContentsUnLocked());
    const int level = user.summonLevelList.at(At(index));
    const int exp = user.summonExpList.at(At(index));
    SetText(level_text, Formatter::Format("Lv.{0}", {level}));
    const int topTarget = row->levelTargetList.at(MaxLevel - 1);
    if (level < MaxLevel) {
        // The target for leaving level n is entry n, the same entry AddSummonExp tests. With 30
        // experience and a target of 120 the bar fills to 0.25.
        const int target = row->levelTargetList.at(At(level));
        // A target of zero would divide by zero, so the bar is shown full instead.
        if (Image* bar = exp_value_image.Get())
            bar->SetFillAmount(target > 0 ? static_cast<float>(exp) / static_cast<float>(target) : 1.0f);
        SetText(exp_text, Formatter::FormatNumber(exp, "N0") + " / " + Formatter::FormatNumber(target, "N0"));
    } else {
        if (Image* bar = exp_value_image.Get()) bar->SetFillAmount(1.0f);
        SetText(exp_text, LanguageManager::TranslateSingleWord("Max"));
    }

    // The first reward not yet claimed, ready once its level is reached (the top one also by experience).
    for (int i = 0; i < RewardsPerKind; ++i) {
        // Claim flags of the kinds lie in one flat list, RewardsPerKind to a kind: reward i of
        // kind 2 is at 2 * RewardsPerKind + i.
        if (user.summonRewardCheckList.at(At(index * RewardsPerKind + i)) != 0) continue;
        // Reward i needs level i + 1, so level 3 makes rewards 0 to 2 claimable and reward 3 not
        // yet. The last one also waits for enough experience, since it can be earned repeatedly.
        const bool ready = level >= i + 1 && (i != RewardsPerKind - 1 || exp >= topTarget);
        if (Button* reward = reward_image.Get()) reward->interactable = ready;
        if (GameObject* on = rewardOnImage.Get()) on->SetActive(ready);
        // On_Click_summon_reward pays out this index, so it has to name the same reward the button
        // was just enabled for.
        current_summon_reward_index = i;
        break;
    }

    // Ad types for the kinds start at 1, so kind 0 uses value 1; showing the ad and setting its
    // waiting time use the same offset.
    const ADTYPE adType = static_cast<ADTYPE>(index + 1);
    const int adsLeft = user.adSummonCountList.at(At(index));
    SetText(ad_summon_text, Times(row->adCount));
    if (ADManager::IsAdTerm(adType)) {
        const int64_t left = ADManager::GetAdTerm(adType);
        // The remaining seconds are split into minutes and padded seconds: 125 reads 2:05.
        SetText(ad_summon_avail_text, Formatter::Format("{0}:{1:00}", {left / 60, left % 60}));
    } else {
        SetText(ad_summon_avail_text, Formatter::Format("{0}/{1}", {adsLeft, row->adLimit}));
    }
    if (Button* ad = ad_summon_image.Get()) {
        // Only the look changes when no ads are left; the button still takes taps, and
        // On_Click_summon answers them with the error window.
        if (Image* picture = ad->gameObject().GetComponent<Image>())
            picture->sprite = adsLeft <= 0 ? "summon_button_off" : "summon_button";
        ad->gameObject().SetActive(user.loginDay >= FirstAdLoginDay);
    }
    Set_Diamond_summon_button(false, *row);
    Set_Diamond_summon_button(true, *row);
}

// Draws the large button when is_long is true and otherwise the small one, which switches between
// ticket and diamond payment.
void New_summon_object::Set_Diamond_summon_button(bool is_long, const SummonData& summon_Data) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t diamonds = user.Diamond();
    if (is_long) {
        SetText(diamond_summon_text_2, Formatter::Format("{0} ", {summon_Data.diamondCountList.at(1)}) +
                                           LanguageManager::TranslateSingleWord("times"));
        SetText(diamond_summon_cost_text_2, Formatter::FormatNumber(summon_Data.diamondCostList.at(1), "N0"));
        if (Button* large = diamond_summon_image_2.Get())
            if (Image* picture = large->gameObject().GetComponent<Image>())
                picture->sprite = diamonds >= summon_Data.diamondCostList.at(1) ? "summon_long_on" : "summon_long_off";
        return;
    }
    Button* small = diamond_summon_image_1.Get();
    if (!small) return;
    const int tickets = user.summonTicketList.at(At(index));
    const int type = tickets > 0 ? TicketPull : SmallPull;
    // The listener captures the payment type, so it is replaced on each redraw. Without the
    // removal, listeners would pile up frame by frame and one tap would pay many times.
    small->onClick.RemoveAllListeners();
    small->onClick.AddListener([self = ObjectRef<New_summon_object>(this), type] {
        if (New_summon_object* card = self.Get()) card->On_Click_summon(type);
    });
    Image* picture = small->gameObject().GetComponent<Image>();
    Image* icon = diamond_summon_goods_image_1.Get();
    if (tickets > 0) {
        SetText(diamond_summon_text_1, Times(std::min(tickets, MaxTicketPulls)));
        // Above the limit the text shows how many tickets one tap uses out of the stock, otherwise
        // just the stock. If the limit were 10, 25 tickets would read 10/25 and 7 would read 7.
        SetText(diamond_summon_cost_text_1, tickets > MaxTicketPulls
                                                ? Formatter::Format("{0}/{1}", {MaxTicketPulls, tickets})
                                                : Formatter::Format("{0}", {tickets}));
        if (picture) picture->sprite = "summon_button";
        if (icon) icon->sprite = "summon_ticket_" + std::to_string(index);
    } else {
        SetText(diamond_summon_text_1, Times(summon_Data.diamondCountList.at(0)));
        SetText(diamond_summon_cost_text_1, Formatter::FormatNumber(summon_Data.diamondCostList.at(0), "N0"));
        if (icon) icon->sprite = "goods_1";
        if (picture)
            picture->sprite = diamonds < summon_Data.diamondCostList.at(0) ? "summon_button_off" : "summon_button";
    }
}

// Takes the price of one pull and returns the number of units to summon, or nothing if it can't be
// paid. Each balance is checked before it is touched, so a refused payment changes no data. A
// caller that gets a number has already been charged and has to start the summon.
std::optional<int> New_summon_object::PayForPull(int kind, int summon_type) {
    const SummonData* row = Row(kind);
    if (!row) return std::nullopt;
    NewUserInfo& user = Data::pbData.newUserInfo;
    switch (summon_type) {
        case SmallPull:
        case LargePull: {
            // Entry 0 of the cost, count and bonus lists belongs to the small pull and entry 1 to
            // the large one.
            const std::size_t entry = summon_type == SmallPull ? 0 : 1;
            const int price = row->diamondCostList.at(entry);
            if (user.Diamond() < price) {
                ErrorWindow("You have no meat");
                return std::nullopt;
            }
            user.UseDiamond(price, GetRoute(kind));
            // The bonus is added to the paid count: a count of 30 with a bonus of 5 returns 35,
            // while the button shows only the 30.
            return row->diamondCountList.at(entry) + row->diamondBonusCountList.at(entry);
        }
        case TicketPull: {
            const int tickets = user.summonTicketList.at(At(kind));
            if (tickets <= 0) {
                ErrorWindow("You have no ticket");
                return std::nullopt;
            }
            // One tap spends as many tickets as it can up to the limit, one unit for each.
            const int pulls = std::min(tickets, MaxTicketPulls);
            // A negative amount takes tickets away through the same call that grants them as a
            // reward.
            user.GetSummonTicket(kind, -pulls);
            QuorServer::UseItemLog(TicketItemType(kind), pulls, GetRoute(kind), std::nullopt);
            return pulls;
        }
        // The count is used up here, after the ad has been watched, and not when it is opened.
        case AdPull: {
            if (user.adSummonCountList.at(At(kind)) <= 0) {
                ErrorWindow("You have no ad count");
                return std::nullopt;
            }
            user.adSummonCountList.at(At(kind)) -= 1;
            return row->adCount;
        }
        default:
            return std::nullopt;
    }
}

// Each summoned unit is worth one experience point. At MaxLevel the experience keeps growing,
// which is what pays for the repeatable top reward.
void New_summon_object::AddSummonExp(int kind, int units) {
    const SummonData* row = Row(kind);
    if (!row) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    int& level = user.summonLevelList.at(At(kind));
    int& exp = user.summonExpList.at(At(kind));
    exp += units;
    // At most one level is gained per call and the remainder is kept: 90 plus 35 against a target
    // of 100 gives the next level with 25 left. The target has to be subtracted before the level
    // rises, since the level selects the entry.
    if (level < MaxLevel && exp >= row->levelTargetList.at(At(level))) {
        exp -= row->levelTargetList.at(At(level));
        level += 1;
    }
    // The batch saved before its experience came in.
    Data::SaveLocal();
}

// Ticket and diamond pulls pay and start at once. An ad pull only opens the ad here and is paid in
// GrantAdPull. A refused pull returns before finishTuto, so it doesn't use up the first-summon
// hint.
void New_summon_object::On_Click_summon(int summon_type) {
    const SummonData* row = Row(index);
    if (!row) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (summon_type == AdPull) {
        if (user.adSummonCountList.at(At(index)) <= 0) {
            ErrorWindow("You have no ad count");
            return;
        }
        // The callback has to be in place before ShowAd. It holds an ObjectRef because the card
        // may be gone by the time the ad ends.
        ADManager::rewardAction = [self = ObjectRef<New_summon_object>(this)] {
            if (New_summon_object* card = self.Get()) card->GrantAdPull();
        };
        ADManager::ShowAd(static_cast<ADTYPE>(index + 1));
    } else {
        // Tested before paying, because the payment lowers the balance and could make an
        // affordable pull look too expensive.
        if (summon_type == LargePull && user.Diamond() >= row->diamondCostList.at(1))
            AlarmRed::gochaBools.at(At(index)) = false;
        const std::optional<int> units = PayForPull(index, summon_type);
        if (!units) return;
        StartSummon(*units, summon_type);
    }
    finishTuto();
}

// Runs as the ad's reward. PayForPull checks the remaining count again, so nothing is granted if
// it ran out in the meantime.
void New_summon_object::GrantAdPull() {
    const std::optional<int> units = PayForPull(index, AdPull);
    if (!units) return;
    StartSummon(*units, AdPull);
    // The ad is logged only for players without ad removal, while the waiting time below applies
    // to both.
    if (!ADManager::IsRemoveAd()) QuorFunnel::LogAD(std::string("SummonAd") + Kinds[At(index)].funnelWord);
    ADManager::SetAdTerm(static_cast<ADTYPE>(index + 1), AdTermSeconds);
}

// Hands the paid batch to the manager, then credits it to the quest, the mission and the
// experience. summon_count includes the diamond bonus, so bonus units count for these too.
void New_summon_object::StartSummon(int summon_count, int summon_type) {
    if (SummonManager* manager = SummonManager::Instance())
        manager->Set_SummonData(index, summon_type, summon_count, false, -1, 1);
    CheckSummonQuest(index, summon_count);
    Initialize_Object();
    if (const std::optional<int> mission = Kinds[At(index)].mission)
        if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(*mission, summon_count);
    // Experience comes last, so the manager and the redraw above still see the level from before
    // this batch. A level gained here appears on the card with the next Update.
    AddSummonExp(index, summon_count);
}

// Pays the current reward in summon tickets of this card's own kind, then saves and refreshes the
// shop and the alarm dots. It relies on Initialize_Object having set the reward index and enabled
// the button.
void New_summon_object::On_Click_summon_reward() {
    const SummonData* row = Row(index);
    if (!row) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int i = current_summon_reward_index;
    const int amount = row->levelRewardValueList.at(At(i));
    user.GetSummonTicket(index, amount);
    QuorServer::GetItemLog(TicketItemType(index), amount, GetRoute(index), std::nullopt);
    // The last reward is never marked as claimed; it costs experience instead and can be earned
    // again. At MaxLevel the entry at level - 1 is the same target that made it ready: 620 against
    // 500 leaves 120.
    if (i == RewardsPerKind - 1) {
        const int level = user.summonLevelList.at(At(index));
        user.summonExpList.at(At(index)) -= row->levelTargetList.at(At(level - 1));
    } else {
        // Marking this flag makes the next redraw move on to the following unclaimed reward.
        user.summonRewardCheckList.at(At(index * RewardsPerKind + i)) = 1;
    }
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(TicketRewardItemType, -1, 0, index, amount, false, std::nullopt)});
    Data::SaveLocal();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->Initialize_Summon_panel();
    AlarmRed::Check();
}

// Advances the tutorial quest by the number of units, but only when the current quest is listed
// for this kind of summon.
void New_summon_object::CheckSummonQuest(int summon_type, int summonCount) {
    using Q = TutorialQuestManager;
    // The lists stand in kind order, as in Kinds; swapping two would credit pulls to the wrong
    // quests.
    const std::array<const std::vector<int32_t>*, 4> lists = {&Q::summonCharacterList, &Q::summonMateList,
                                                              &Q::summonEquipitemList, &Q::summonSkillList};
    if (summon_type < 0 || summon_type >= static_cast<int>(lists.size())) return;
    const std::vector<int32_t>& quests = *lists[At(summon_type)];
    if (std::find(quests.begin(), quests.end(), Data::pbData.userTutorialData.Index) != quests.end())
        Q::TutorialUpdate(summonCount);
}

// Shows the upgrade hint after the first skill summon and does nothing for other kinds. The flag
// is saved at once, so the hint doesn't come back after a restart.
void New_summon_object::finishTuto() {
    if (index != SkillKind) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.firstSummonList.at(At(SkillKind))) return;
    if (UpgradeTutorialPop* hint = UpgradeTutorialPop::Get()) hint->Initialize(SkillKind);
    user.firstSummonList.at(At(SkillKind)) = true;
    Data::SaveLocal();
}

void New_summon_object::On_Click_probability() {
    New_shop_panel* shop = New_shop_panel::Instance();
    if (!shop) return;
    shop->Set_Visible_probability_panel(1);
    // The player's current summon level is stored in the shop before the panel is initialized,
    // since the call below passes the kind but not the level.
    shop->current_level_lndex = Data::pbData.newUserInfo.summonLevelList.at(At(index));
    shop->Initialize_Probability_panel(index, false, 8);
}

// Points the three dots at the alarms of kind idx, which need not be the card's own index. A kind
// outside the table sets them to None.
void New_summon_object::SetAlarmred(int idx) {
    const KindConstants* constants = ConstantsOf(idx);
    const auto Rebind = [](const ObjectRef<AlarmRed>& dot, AlarmType type) {
        AlarmRed* widget = dot.Get();
        if (!widget) return;
        // The old types are cleared first, as a dot would otherwise keep watching the former kind
        // too; Setup runs once the new list is complete.
        widget->thisTypes.clear();
        widget->thisTypes.push_back(type);
        widget->Setup();
    };
    Rebind(alarmRed, constants ? constants->gift : AlarmType::None);
    Rebind(alarmRed_gocha, constants ? constants->gocha : AlarmType::None);
    Rebind(alarmRed_gochaTicket, constants ? constants->ticketDot : AlarmType::None);
}
