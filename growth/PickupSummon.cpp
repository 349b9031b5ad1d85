/*
 * Builds and runs the page of one pickup banner, with the banner name as key to its event settings
 * and to its pull and claim counts in the save. A summon click passes the event and price checks,
 * pays, and goes to StartSummon, which hands the pull to SummonManager, raises the pull count and
 * saves. Update polls the saved count and the diamonds and redraws what changed, so the pull code
 * does not touch the widgets. A claim raises the claim count instead, which lowers the progress
 * derived from both.
 */
#include "growth/PickupSummon.h"

#include "backend/EventSettings.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "growth/PickupChancePop.h"
#include "growth/SummonManager.h"
#include "growth/Summon_result_panel.h"
#include "ui/PopupRef.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PickupMission = 5;
constexpr int PuppyRewardItemType = 2;

// The name serves both as object name and, behind the "PickupSummon." prefix, as layout key, so
// renaming a text here also means renaming its layout entry.
TextMeshPro_OutlineObject& AddText(const std::string& name, GameObject& parent) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), "PickupSummon." + name);
    return text;
}

// An empty label leaves out the text child. The picture sits on the same object as the button,
// which is where UpdateButton looks for it.
Button& AddButton(const std::string& name, GameObject& parent, const char* sprite, const std::string& label) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), "PickupSummon." + name);
    object.AddComponent<Image>().sprite = sprite;
    if (!label.empty()) TextMeshPro_OutlineObject::Create("label", object).SetTextTR(label);
    return object.AddComponent<Button>();
}

// Entry 0 is the puppy summon level; at() throws if the list is empty.
int PuppyLevel() {
    return Data::pbData.newUserInfo.summonLevelList.at(0);
}
}  // namespace

PickupSummon& PickupSummon::Create(GameObject& parent, const std::string& name, int featuredId) {
    GameObject& root = GameObject::Create(name, &parent);
    PickupSummon& page = root.AddComponent<PickupSummon>();
    UiLayout::Stretch(page.rectTransform());
    page.pickupName = name;
    page.pickupIndex = featuredId;
    // The click handlers hold this reference instead of the page itself and resolve it on each
    // click, so a click after the page is gone does nothing.
    const ObjectRef<PickupSummon> self(&page);
    Image& background = GameObject::Create("bgImage", &root).AddComponent<Image>();
    UiLayout::Stretch(background.rectTransform());
    page.bgImage = &background;
    GameObject& skeleton = GameObject::Create("puppySkeleton", &root);
    UiLayout::Place(RectTransform::Of(skeleton), "PickupSummon.puppySkeleton");
    page.puppySkeleton = &skeleton.AddComponent<SkeletonAnimator>();
    page.picupText = &AddText("picupText", root);
    page.periodText = &AddText("periodText", root);
    page.abilityText1 = &AddText("abilityText1", root);
    page.abilityText2 = &AddText("abilityText2", root);
    page.abilityText3 = &AddText("abilityText3", root);
    page.pickupCount = &AddText("pickupCount", root);
    Image& slider = GameObject::Create("pickupSlider", &root).AddComponent<Image>();
    UiLayout::Place(slider.rectTransform(), "PickupSummon.pickupSlider");
    slider.sprite = "pickup_slider";
    page.pickupSlider = &slider;

    // Both arrays run in step: counts[i] is what buttons[i] pulls. The real count 35 goes to the
    // handler, while object name, layout key and label use 30.
    const int counts[] = {1, 10, 35};
    ObjectRef<Button>* buttons[] = {&page.btn1, &page.btn10, &page.btn30};
    for (int i = 0; i < 3; ++i) {
        const int count = counts[i];
        // The 35-pull button is labelled 30, with a bonus picture.
        Button& button = AddButton("btn" + std::to_string(count == 35 ? 30 : count), root, "pickup_button_on",
                                   std::to_string(count == 35 ? 30 : count) + " times");
        button.onClick.AddListener([self, count] {
            if (PickupSummon* live = self.Get()) live->_OnClickSummon(count);
        });
        *buttons[i] = &button;
    }
    Button& claim = AddButton("maxRewardButton", root, "pickup_claim", "");
    claim.onClick.AddListener([self] {
        if (PickupSummon* live = self.Get()) live->_OnClickMaxReward();
    });
    GameObject& graphic = GameObject::Create("pickupGraphic", &claim.gameObject());
    UiLayout::Stretch(RectTransform::Of(graphic));
    // Graphic and dot start hidden; UpdatePickupCount turns them on once a claim is ready.
    graphic.SetActive(false);
    page.pickupGraphic = &graphic;
    GameObject& dot = GameObject::Create("alarm", &claim.gameObject());
    UiLayout::Place(RectTransform::Of(dot), "PickupSummon.alarm");
    dot.AddComponent<Image>().sprite = "alarm_red";
    dot.SetActive(false);
    page.alarm = &dot;
    Button& odds = AddButton("probabilityButton", root, "summon_probability", "");
    odds.onClick.AddListener([self] {
        if (PickupSummon* live = self.Get()) live->_OnClickProbability();
    });
    return page;
}

// 35 pulls cost as much as 30 single ones. The price for an unknown count makes _OnClickSummon
// refuse it to a player with fewer diamonds than that.
int64_t PickupSummon::Price(int count) {
    switch (count) {
        case 1:
            return 100;
        case 10:
            return 1000;
        case 35:
            return 3000;
        default:
            return UnknownCountPrice;
    }
}

// Returns the saved map itself, so writing through the reference changes the user's data; it
// reaches storage with the next Data::SaveLocal.
std::map<std::string, int32_t>& PickupSummon::p_count() {
    return Data::pbData.newUserInfo.pickupSummonCount;
}

std::map<std::string, int32_t>& PickupSummon::p_reward() {
    return Data::pbData.newUserInfo.pickupSummonRewardCount;
}

void PickupSummon::OnEnable() {
    Translate();
    SetPeriod();
    SetAbility();
    SetPickUpPuppySkeleton();
}

// Runs each frame, but both calls compare with a cached value first and return early when nothing
// changed.
void PickupSummon::Update() {
    UpdatePickupCount(false);
    UpdateButton();
}

// try_emplace leaves existing counts alone and adds 0 just for a missing key, so repeated calls
// are harmless.
bool PickupSummon::CompleteKeys() {
    if (pickupName.empty()) return false;
    p_count().try_emplace(pickupName, 0);
    p_reward().try_emplace(pickupName, 0);
    return true;
}

// Surplus pulls carry over: 1,250 pulls with 1 claim give 650, and after a second claim 50.
int PickupSummon::GetNowcount() {
    if (!CompleteKeys()) return 0;
    const int now = p_count()[pickupName] - p_reward()[pickupName] * ClaimStep;
    return now > 0 ? now : 0;
}

// Redraws the counter, bar and claim marks. The cache holds the pull count alone, so a change in
// claims goes unnoticed unless isforce is set.
void PickupSummon::UpdatePickupCount(bool isforce) {
    if (!CompleteKeys()) return;
    const int pulls = p_count()[pickupName];
    if (!isforce && lastCount == pulls) return;
    const int now = GetNowcount();
    if (TextMeshPro_OutlineObject* text = pickupCount.Get())
        text->SetText(Formatter::Format("{0} / {1}", {now, ClaimStep}));
    lastCount = pulls;
    if (Image* slider = pickupSlider.Get()) slider->SetFillAmount(static_cast<float>(now) / ClaimStep);
    const bool ready = now >= ClaimStep;
    if (GameObject* graphic = pickupGraphic.Get()) graphic->SetActive(ready);
    if (GameObject* dot = alarm.Get()) dot->SetActive(ready);
}

// Changes just the pictures; the buttons stay clickable, and _OnClickSummon checks the price
// itself. lastmoney starts at -1 so that the first call paints even at 0 diamonds.
void PickupSummon::UpdateButton() {
    const int64_t diamonds = Data::pbData.newUserInfo.Diamond();
    if (diamonds == lastmoney) return;
    lastmoney = diamonds;
    const std::pair<ObjectRef<Button>*, int> buttons[] = {{&btn1, 1}, {&btn10, 10}, {&btn30, 35}};
    for (const auto& [button, count] : buttons)
        if (Button* live = button->Get())
            if (Image* picture = live->gameObject().GetComponent<Image>())
                picture->sprite = onoffSprite[diamonds >= Price(count) ? 1 : 0];
}

void PickupSummon::_OnClickSummon(int count) {
    // Clicks are ignored while the result panel's show routine runs.
    if (Summon_result_panel::isShowRoutine) return;
    OnClickPickupSummon = [self = ObjectRef<PickupSummon>(this)](int n) {
        if (PickupSummon* live = self.Get()) live->_OnClickSummon(n);
    };
    if (!EventSettings::GetBool(pickupName)) {
        GrowthUi::Notice("PickupSummon is not available.");
        return;
    }
    const int64_t price = Price(count);
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.Diamond() < price) {
        GrowthUi::Notice("You have no meat");
        return;
    }
    // Payment comes after both refusals, so a refused click costs nothing.
    user.UseDiamond(price, ItemRoute::SummonPickup);
    StartSummon(count, 0);
}

// Checks neither event nor price and takes no payment; the caller must have done that.
void PickupSummon::StartSummon(int summon_count, int summon_type) {
    const int level = PuppyLevel();
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(PickupMission, summon_count);
    // The level is raised to at least MinimumLevel: summon level 3 pulls at 8, level 9 at 9.
    if (SummonManager* manager = SummonManager::Instance())
        manager->Set_SummonData(SummonManager::Puppy, summon_type, summon_count, true, pickupIndex,
                                std::max(MinimumLevel, level));
    if (CompleteKeys()) p_count()[pickupName] += summon_count;
    // Saving last lets one call cover the diamonds spent and the new pull count.
    Data::SaveLocal();
}

// Pays one featured puppy per click; with 1,200 unclaimed pulls a second click pays again.
void PickupSummon::_OnClickMaxReward() {
    if (!CompleteKeys()) return;
    // The claim button stays clickable below the step, so the threshold is enforced here.
    if (GetNowcount() < ClaimStep) return;
    p_reward()[pickupName] += 1;
    // Forced, because a claim leaves the pull count unchanged and the cache check would skip the
    // redraw.
    UpdatePickupCount(true);
    if (SummonManager* manager = SummonManager::Instance()) {
        Summon_item_info featured;
        featured.itemIndex = pickupIndex;
        manager->Create_item(SummonManager::Puppy, {featured}, ItemRoute::SummonPickup);
    }
    // The claim is saved at once, so a restart neither repeats nor loses it.
    Data::SaveLocal();
    // The lookup serves the reward display alone. The puppy is already granted, and an id without
    // a table row is shown with grade 0.
    const DBManager* db = DBManager::Instance();
    int grade = 0;
    if (db) {
        const int position = db->GetConvertUnitIndex(pickupIndex);
        if (position >= 0 && position < static_cast<int>(db->puppyInfoList.size()))
            grade = db->puppyInfoList[static_cast<std::size_t>(position)].gradeIndex;
    }
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(PuppyRewardItemType, -1, grade, pickupIndex, 1, false, std::nullopt)});
}

// Without a registry or popup the click does nothing.
void PickupSummon::_OnClickProbability() {
    PopupRef* registry = PopupRef::inst();
    if (PickupChancePop* pop = registry ? registry->Get<PickupChancePop>("pickupChancePop") : nullptr)
        pop->Setup(pickupName);
}

void PickupSummon::Translate() {
    if (TextMeshPro_OutlineObject* text = picupText.Get()) text->SetTextTR("PICKUP");
}

void PickupSummon::SetPeriod() {
    if (TextMeshPro_OutlineObject* text = periodText.Get())
        text->SetText(Formatter::Format("{0:yy. MM. dd} ~ {1:yy. MM. dd}", {EventSettings::GetStartDate(pickupName),
                                                                            EventSettings::GetEndDate(pickupName)}));
}

// Shows the featured puppy's attack, critical damage and hp with the bonus from the player's stat
// points. The texts stay as they are if the puppy has no table row or no user record.
void PickupSummon::SetAbility() {
    const DBManager* db = DBManager::Instance();
    if (!db) return;
    // The table id is converted to a list position, which indexes both the table and the user's
    // records, so it must lie within both.
    const int p = db->GetConvertUnitIndex(pickupIndex);
    const std::vector<NewUserPuppyInfo>& owned = Data::pbData.userPuppyInfoList;
    if (p < 0 || p >= static_cast<int>(db->puppyInfoList.size()) || p >= static_cast<int>(owned.size())) return;
    const NewPuppyInfo& row = db->puppyInfoList[static_cast<std::size_t>(p)];
    const NewUserPuppyInfo& record = owned[static_cast<std::size_t>(p)];
    const double bases[] = {row.attack, row.criticalDamage, row.hp};
    TextMeshPro_OutlineObject* texts[] = {abilityText1.Get(), abilityText2.Get(), abilityText3.Get()};
    for (std::size_t s = 0; s < 3; ++s) {
        const float perPoint = s < row.statPerLevelList.size() ? row.statPerLevelList[s] : 0.0f;
        const int points = s < record.statValueList.size() ? record.statValueList[s] : 0;
        // perPoint is a percentage of the base: base 200, 2 per point and 5 points give 200 × 2 ×
        // 5 × 0.01 = 20. Missing list entries count as 0 and give no bonus.
        const float bonus = static_cast<float>(bases[s]) * perPoint * static_cast<float>(points) * 0.01f;
        if (texts[s]) texts[s]->SetText(Formatter::Format(valueFormat, {bases[s], bonus}));
    }
}

// Leaves the skeleton untouched unless the featured id has a position in both the puppy table and
// the user's list.
void PickupSummon::SetPickUpPuppySkeleton() {
    const DBManager* db = DBManager::Instance();
    SkeletonAnimator* skeleton = puppySkeleton.Get();
    if (!db || !skeleton) return;
    const int p = db->GetConvertUnitIndex(pickupIndex);
    if (p < 0 || p >= static_cast<int>(db->puppyInfoList.size()) ||
        p >= static_cast<int>(Data::pbData.userPuppyInfoList.size()))
        return;
    skeleton->SetSkeletonData("puppy");
    skeleton->SetAnimation(0, "idle", true);
}

// Create gives the background no sprite, so the page's owner supplies it here.
void PickupSummon::SetBG(const std::string& sprite) {
    if (Image* background = bgImage.Get()) background->sprite = sprite;
}
