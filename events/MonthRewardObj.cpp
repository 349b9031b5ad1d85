/*
 * Builds and redraws one day cell of the attendance board. Build assembles the widgets once; Setup
 * fills them from a table row and shows or hides them by the state GetState reads from the save's
 * list. The cell keeps the row but not the state, so it follows a change in the save only when
 * Setup runs again.
 */
#include "events/MonthRewardObj.h"

#include <cstddef>
#include <string>

#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "events/MonthAttendPop.h"
#include "ui/ItemInfoButton.h"
#include "ui/ItemInfoPop.h"
#include "ui/UiLayout.h"

namespace {
// Days 7, 14, 21 and 28 get the looping background effect.
constexpr int HighlightEvery = 7;

template <typename T>
T& Placed(GameObject& parent, const char* name) {
    return UiLayout::AddPlaced<T>(parent, name, std::string("MonthRewardObj.") + name);
}
}  // namespace

// Leaves the texts and reward picture for Setup, which has to run before the cell shows a day.
MonthRewardObj& MonthRewardObj::Build(GameObject& root) {
    MonthRewardObj& cell = root.AddComponent<MonthRewardObj>();
    Image& bg = root.AddComponent<Image>();
    bg.sprite = "month_cell";
    cell.bg = &bg;
    SkeletonAnimator& effect = Placed<SkeletonAnimator>(root, "bgEffect");
    effect.SetSkeletonData("attendance_bg_effect");
    cell.bgEffect = &effect;
    // Behind the texts, which stay readable on a day not yet reached.
    Image& disabled = Placed<Image>(root, "disableBG");
    disabled.sprite = "month_cell_disabled";
    disabled.color = Color(0, 0, 0, 0.4f);
    cell.disableBG = &disabled.gameObject();
    cell.dayText = &Placed<RichText>(root, "dayText");
    // The icon hangs under this node and disappears with it, while the count sits on the root and
    // has to be switched separately.
    GameObject& on = GameObject::Create("rewardOn", &root);
    UiLayout::Stretch(RectTransform::Of(on));
    cell.rewardOn = &on;
    cell.rewardIcon = &Placed<Image>(on, "rewardIcon");
    Image& off = Placed<Image>(root, "rewardOff");
    off.sprite = "month_cell_received";
    cell.rewardOff = &off.gameObject();
    cell.rewardCount = &Placed<RichText>(root, "rewardCount");
    Image& info = Placed<Image>(root, "itemInfoButton");
    info.sprite = "item_info_button";
    info.gameObject().AddComponent<Button>();
    ItemInfoButton& button = info.gameObject().AddComponent<ItemInfoButton>();
    button.icon = cell.rewardIcon;
    cell.itemInfoButton = &button;
    return cell;
}

// Day 3 reads index 2. Before Setup the day counts as 0 and gives NONE. The cast relies on the
// list's numbers matching the values of STATE.
MonthRewardObj::STATE MonthRewardObj::GetState() const {
    MonthAttendData::InitUserData();
    const std::vector<int32_t>& list = Data::pbData.newUserInfo.monthAttendList;
    const int day = thisData ? thisData->day : 0;
    if (day < 1 || static_cast<std::size_t>(day) > list.size()) return STATE::NONE;
    return static_cast<STATE>(list[static_cast<std::size_t>(day - 1)]);
}

void MonthRewardObj::Setup(const MonthAttendData& data) {
    // Stored first because GetState takes the day from it.
    thisData = data;
    if (rewardCount) rewardCount->text = std::to_string(data.count);
    if (dayText) dayText->text = Formatter::Format("{0}", {data.day});
    if (rewardIcon) rewardIcon->sprite = MonthAttendPop::RewardSpriteName(data.type);
    if (SkeletonAnimator* effect = bgEffect.Get()) {
        const bool highlighted = data.day % HighlightEvery == 0;
        effect->gameObject().SetActive(highlighted);
        if (highlighted) effect->SetAnimation(0, "idle", true);
    }
    GameObject* on = rewardOn.Get();
    GameObject* off = rewardOff.Get();
    GameObject* disabled = disableBG.Get();
    GameObject* count = rewardCount ? &rewardCount->gameObject() : nullptr;
    const auto show = [](GameObject* object, bool visible) {
        if (object) object->SetActive(visible);
    };
    switch (GetState()) {
        case STATE::Received:
            show(on, false), show(off, true), show(count, false), show(disabled, false);
            break;
        case STATE::Pending:
            show(on, true), show(off, false), show(count, true), show(disabled, false);
            break;
        // A day not yet reached hides its picture but keeps the count, with the dim layer shown.
        case STATE::NONE:
            show(on, false), show(off, false), show(count, true), show(disabled, true);
            break;
    }
    if (ItemInfoButton* info = itemInfoButton.Get())
        info->Setup(ItemInfoPop::GetMonthAttendItemInfoType(static_cast<int>(data.type)), "");
}
