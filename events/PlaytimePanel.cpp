/*
 * Shows the counted play time and pays the reward slots it unlocks. PlaytimePaneUpdate turns the
 * saved counter into text, gauge fill and, through PlayTimeRewardCheck, the state of the cells. A
 * tap runs _OnclickRecieve, which pays and marks the slot through GetRewardItem and then redraws
 * the cells. The claim list in the save is the source of truth, and the cells only mirror it.
 * Closing goes by way of the background: once it is inactive, Update hides the pop-up.
 */
#include "events/PlaytimePanel.h"

#include <algorithm>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "events/EventCurrencyGrant.h"
#include "events/PlayTimeProductData.h"
#include "events/PlaytimeObject.h"
#include "growth/GrowthUi.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr int FirstDays = 7;
constexpr int LastSlot = 5;

// Initializing this constant registers the template as a side effect; the value itself is not
// read.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PlaytimePanel::PopupName, PlaytimePanel::Template);

// Null without a UIManager or a controller; OnEnable then skips the opening animation and the
// close button switches the background off directly.
Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

// Returns a reference into the save, so writing through it changes the player's data. A short or
// empty list is first filled up with zeros, meaning unclaimed, which makes indices 0 to 5 valid
// for the callers.
std::vector<int32_t>& Claimed() {
    std::vector<int32_t>& list = Data::pbData.newUserInfo.playtimeRewardList;
    if (list.size() < static_cast<std::size_t>(PlaytimePanel::SlotCount)) list.resize(PlaytimePanel::SlotCount, 0);
    return list;
}

// Only tickets use the row's type to pick a picture; a reward type other than 6 or 1 falls back to
// the gold icon.
std::string IconOf(const PlayTimeProductData& row) {
    return row.rewardType == 6 ? ItemSprites::SummonTicket(row.type) : ItemSprites::Goods(row.rewardType == 1 ? 1 : 0);
}
}  // namespace

// Clamps the saved seconds to maxHours and also keeps the result in _playtime. For example, 4500
// seconds (75 minutes) come back as 60 minutes, which still reaches the highest threshold in
// timeList.
TimeSpan PlaytimePanel::playtime() {
    const TimeSpan counted = TimeSpan::FromSeconds(Data::pbData.newUserInfo.playTimeForContents);
    const TimeSpan cap = TimeSpan::FromHours(maxHours);
    _playtime = counted >= cap ? cap : counted;
    return _playtime;
}

// The comparison is strict: at the exact moment seven days after the first start the full-reward
// period is already over.
bool PlaytimePanel::is7Days() {
    const DateTime firstStart(Data::pbData.newUserInfo.firststartTime);
    return firstStart.AddDays(FirstDays) > ServerManager::ServerTime();
}

int64_t PlaytimePanel::GetRewardValue(int idx) {
    if (idx < 0 || idx >= static_cast<int>(PlayTimeProductData::list.size())) return 0;
    const int64_t full = PlayTimeProductData::list[static_cast<std::size_t>(idx)].rewardValue;
    // Integer division drops the remainder: 1003 becomes 200 after the first days, and an amount
    // below 5 becomes 0.
    return is7Days() ? full : full / LaterShare;
}

void PlaytimePanel::Template(GameObject& root) {
    PlaytimePanel& panel = root.AddComponent<PlaytimePanel>();
    UiLayout::Stretch(panel.rectTransform());
    AddEmptyBack(panel);
    GameObject& back = GrowthUi::Picture("panelBG", root, "popup_box", "PlaytimePanel.panelBG").gameObject();
    panel.panelBG = &back;
    GrowthUi::Label("titleText", back, "PlaytimePanel.title", "Play Time Reward");
    GameObject& flag =
        GrowthUi::Picture("day7flag", back, "playtime_day7_flag", "PlaytimePanel.day7flag", false).gameObject();
    GrowthUi::Label("day7Text", flag, "PlaytimePanel.day7Text", "First 7 days: full rewards");
    panel.day7flag = &flag;
    panel.playtimeText = &GrowthUi::Label("playtimeText", back, "PlaytimePanel.playtimeText");
    GrowthUi::Picture("gaugeBack", back, "playtime_gauge_back", "PlaytimePanel.gauge", false);
    Image& gauge = GrowthUi::Picture("playTimeGuage", back, "playtime_gauge", "PlaytimePanel.gauge", false);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    panel.playTimeGuage = &gauge;
    GameObject& slots = GrowthUi::Node("slots", back, "PlaytimePanel.slots");
    for (int i = 0; i < SlotCount; ++i) {
        PlaytimeObject& cell = PlaytimeObject::Create(slots, i);
        // The lambda captures i by value, so each button keeps its own slot index after the loop
        // ends.
        if (Button* button = cell.rewardBtn.Get())
            button->onClick.AddListener(GrowthUi::On(panel, [i](PlaytimePanel& p) { p._OnclickRecieve(i); }));
        panel.playtimeObject.emplace_back(&cell);
    }
    GrowthUi::TapButton("closeButton", back, "close_button", "PlaytimePanel.close",
                        GrowthUi::On(panel, [](PlaytimePanel& p) { p._OnClickCloseButton(); }));
    root.SetActive(false);
}

PlaytimePanel* PlaytimePanel::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PlaytimePanel>(PopupName) : nullptr;
}

void PlaytimePanel::Awake() {
    PlaytimePaneUpdate();
}

// The background must be switched on again here, because closing leaves it inactive and Update
// would hide the pop-up on its next call.
void PlaytimePanel::OnEnable() {
    if (GameObject* flag = day7flag.Get()) flag->SetActive(is7Days());
    GameObject* back = panelBG.Get();
    if (back) back->SetActive(true);
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_animation(back ? &RectTransform::Of(*back) : nullptr, 1.0f);
}

void PlaytimePanel::Update() {
    GameObject* back = panelBG.Get();
    if (!back || !back->activeInHierarchy()) {
        Hide();
        return;
    }
    // Redraws from the minutes stored by PlaytimePaneUpdate, not from the live counter.
    SetGauge(min);
}

// The casts through int64_t cut fractions off: 754.9 seconds give 754 seconds, 12 minutes and 0
// hours, shown as "12m". At the one-hour cap the text becomes "1h 0m". The values must be set
// before SetGauge, which takes the whole minutes.
void PlaytimePanel::PlaytimePaneUpdate() {
    const TimeSpan time = playtime();
    seconds = static_cast<float>(static_cast<int64_t>(time.TotalSeconds()));
    min = static_cast<float>(static_cast<int64_t>(time.TotalMinutes()));
    hour = static_cast<float>(static_cast<int64_t>(time.TotalHours()));
    if (TextMeshPro_OutlineObject* text = playtimeText.Get()) {
        text->SetText(hour < 1.0f ? Formatter::Format("{0}m", {static_cast<int>(min)})
                                  : Formatter::Format("{0}h {1}m", {static_cast<int>(hour), time.Minutes()}));
    }
    SetGauge(min);
    PlayTimeRewardCheck();
}

// Finds the stretch of timeList that holds the minutes and interpolates linearly between its two
// gauge entries. At 37 minutes the stretch is 30 to 45, so the fill is 0.6 + 7 * 0.18 / 15 =
// 0.684.
void PlaytimePanel::SetGauge(float minutes) {
    // Full is the fallback for 60 minutes, which no stretch contains. The last two entries are
    // both 60, so their stretch is empty and its zero width is never used as a divisor.
    float fill = 1.0f;
    for (std::size_t i = 0; i + 1 < timeList.size() && i + 1 < gaugeList.size(); ++i) {
        if (minutes >= timeList[i] && minutes < timeList[i + 1]) {
            fill = gaugeList[i] +
                   (minutes - timeList[i]) * (gaugeList[i + 1] - gaugeList[i]) / (timeList[i + 1] - timeList[i]);
            break;
        }
    }
    if (Image* gauge = playTimeGuage.Get()) gauge->SetFillAmount(fill);
}

// Resets each cell to its waiting look and rewrites amount and icon. PlayTimeRewardCheck has to
// follow, since it is what makes reached slots tappable again.
void PlaytimePanel::PlaytimeObjectInitialized() {
    const std::vector<int32_t>& claimed = Claimed();
    for (std::size_t i = 0; i < playtimeObject.size(); ++i) {
        PlaytimeObject* cell = playtimeObject[i].Get();
        if (!cell) continue;
        const int slot = static_cast<int>(i);
        if (Button* button = cell->rewardBtn.Get()) {
            button->interactable = false;
            if (auto* picture = button->gameObject().GetComponent<Image>()) picture->sprite = receiveButtonImage[0];
        }
        if (Image* bg = cell->backgroundImage.Get()) bg->sprite = itemButtonImage[slot == LastSlot ? 2 : 0];
        if (TextMeshPro_OutlineObject* text = cell->rewardText.Get())
            text->SetText("+" + UIManager::GetThousandCommaText(GetRewardValue(slot)));
        // The amount falls back to 0 without a table row, but the icon needs a real row, so the
        // cell keeps its current picture then.
        if (Image* icon = cell->rewardIcon.Get(); icon && i < PlayTimeProductData::list.size())
            icon->sprite = IconOf(PlayTimeProductData::list[i]);
        if (TextMeshPro_OutlineObject* label = cell->rewardButtonText.Get()) label->SetTextTR("Receive");
        if (GameObject* cover = cell->cover.Get()) cover->SetActive(i < claimed.size() && claimed[i] == 1);
    }
}

// Slot i opens at timeList[i + 1]: slot 0 at 10 minutes, slot 3 at 45, slots 4 and 5 both at 60. A
// slot that is neither claimed nor reached is left untouched and keeps the look it had before.
void PlaytimePanel::PlayTimeRewardCheck() {
    const std::vector<int32_t>& claimed = Claimed();
    const double minutes = playtime().TotalMinutes();
    for (std::size_t i = 0; i < playtimeObject.size() && i + 1 < timeList.size(); ++i) {
        PlaytimeObject* cell = playtimeObject[i].Get();
        if (!cell) continue;
        Button* button = cell->rewardBtn.Get();
        Image* picture = button ? button->gameObject().GetComponent<Image>() : nullptr;
        Image* bg = cell->backgroundImage.Get();
        GameObject* cover = cell->cover.Get();
        TextMeshPro_OutlineObject* label = cell->rewardButtonText.Get();
        if (claimed[i] == 0 && minutes >= timeList[i + 1]) {
            if (bg) bg->sprite = itemButtonImage[i == LastSlot ? 2 : 1];
            if (label) label->SetTextTR("Receive");
            if (picture) picture->sprite = receiveButtonImage[1];
            if (cover) cover->SetActive(false);
            if (button) button->interactable = true;
        } else if (claimed[i] != 0) {
            // A claimed last slot also takes background 0 and gives up its own picture, number 2.
            if (bg) bg->sprite = itemButtonImage[0];
            if (cover) cover->SetActive(true);
            if (picture) picture->sprite = receiveButtonImage[0];
            if (label) label->SetTextTR("Complete");
            if (button) button->interactable = false;
        }
    }
}

// The range test comes first because the list is indexed unchecked. A tap on a claimed slot pays
// nothing but still redraws. The reset must precede PlaytimePaneUpdate, or it would disable the
// buttons that call has just enabled.
void PlaytimePanel::_OnclickRecieve(int index) {
    if (index >= 0 && index < SlotCount && Claimed()[static_cast<std::size_t>(index)] == 0) GetRewardItem(index);
    PlaytimeObjectInitialized();
    PlaytimePaneUpdate();
}

void PlaytimePanel::GetRewardItem(int idx) {
    if (idx < 0 || idx >= SlotCount) return;
    std::vector<ItemObjectInfo> rewards;
    if (idx < static_cast<int>(PlayTimeProductData::list.size())) {
        const PlayTimeProductData& row = PlayTimeProductData::list[static_cast<std::size_t>(idx)];
        const int64_t value = GetRewardValue(idx);
        // Only an accepted payment is listed, so the reward panel does not open for an empty
        // result.
        if (EventCurrencyGrant::Pay(row.rewardType, row.type, value, ItemRoute::PlayTimeReward))
            rewards.emplace_back(row.rewardType, -1, 0, row.type, value, false, std::nullopt);
    }
    Claimed()[static_cast<std::size_t>(idx)] = 1;
    AlarmRed::Check();
    if (!rewards.empty())
        if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(rewards);
    // The save comes after both the payment and the claim mark, so the two are stored together.
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

// Does not hide the pop-up itself; the root stays up until the background turns inactive, which
// leaves room for the exit animation to play.
void PlaytimePanel::_OnClickCloseButton() {
    GameObject* back = panelBG.Get();
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(back ? &RectTransform::Of(*back) : nullptr, 1.0f);
    } else if (back) {
        back->SetActive(false);
    }
}
