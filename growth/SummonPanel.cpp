/*
 * Shows one summon page at a time and keeps the button strip below it in step. Page turns by name,
 * by arrow or by reopening the panel all end in the index overload of SetSummonPageImmediatley,
 * which shows the page and sets a scroll target that Update then eases towards. The shop's page
 * list, bb_names and the strip's buttons are addressed with the same index, so they must stay in
 * the same order.
 */
#include "growth/SummonPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "growth/PickupSummon.h"
#include "growth/SummonBottomMenuList.h"
#include "shop/New_shop_panel.h"

namespace {
// The pulse of the middle button: 0 at both ends of a second, 1 half way.
float MiddleButtonCurve(float t) {
    return std::sin(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f));
}
}  // namespace

New_shop_panel* SummonPanel::shopPanel() const {
    return New_shop_panel::Instance();
}

void SummonPanel::PickupSummonData::InstantiateObject() {
    SummonPanel* pager = SummonPanel::Instance();
    New_shop_panel* shop = New_shop_panel::Instance();
    // Checked before anything is created, because the page list and bb_names must grow together.
    // An entry added to only one of them would make names lead to the wrong page.
    if (!pager || !shop || !pager->pickupParent.Get()) return;
    PickupSummon& page = PickupSummon::Create(*pager->pickupParent.Get(), pickuptype, pickupIndex);
    obj = &page.gameObject();
    shop->summon_object_transform_list.emplace_back(&page.gameObject());
    page.gameObject().SetActive(true);
    SummonPanel::bb_names.push_back(pickuptype);
    page.SetBG(pickupBG);
}

SummonPanel::PickupSummonData* SummonPanel::PickupSummonData::GetPickupSummon(const std::string& pickuptype) {
    SummonPanel* pager = SummonPanel::Instance();
    if (!pager) return nullptr;
    for (PickupSummonData& entry : pager->pickupSummonList)
        if (entry.pickuptype == pickuptype) return &entry;
    return nullptr;
}

void SummonPanel::Start() {
    SetupBsButton();
    // The page is set again one frame later; the ObjectRef covers a panel destroyed in between.
    GameManager::DelayFrameAction(
        [self = ObjectRef<SummonPanel>(this)] {
            if (SummonPanel* pager = self.Get()) pager->SetSummonPageImmediatley();
        },
        1);
}

void SummonPanel::OnEnable() {
    SetSummonPageImmediatley(lastSummonPageIndex);
    for (const ObjectRef<SummonBottomMenuList>& button : BS_buttons)
        if (SummonBottomMenuList* live = button.Get()) live->SetActiveByPeriod();
}

void SummonPanel::Update() {
    AnimationMiddleButton();
    UpdateBSPos();
}

void SummonPanel::SetupBsButton() {
    for (std::size_t i = 0; i < BS_buttons.size(); ++i)
        if (SummonBottomMenuList* button = BS_buttons[i].Get()) button->Setup(static_cast<int>(i), *this);
}

void SummonPanel::RemoveClosedButtons() {
    // Runs from the back so that erasing an entry does not shift those still to be visited. Empty
    // references are erased too. The index stored in the remaining buttons is not renewed here;
    // SetupBsButton does that.
    for (std::size_t i = BS_buttons.size(); i-- > 0;) {
        SummonBottomMenuList* button = BS_buttons[i].Get();
        if (button && std::find(bb_names.begin(), bb_names.end(), button->bb_names) != bb_names.end()) continue;
        if (button) Object::Destroy(button->gameObject());
        BS_buttons.erase(BS_buttons.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SummonPanel::SetSummonPageImmediatley(int index) {
    New_shop_panel* shop = shopPanel();
    if (!shop) return;
    const int count = static_cast<int>(shop->summon_object_transform_list.size());
    if (count == 0) return;
    // Wraps at both ends: with five pages, 5 becomes 0 and -1 becomes 4. The empty list has to be
    // ruled out first, or -1 would remain as the index.
    if (index > count - 1) index = 0;
    if (index < 0) index = count - 1;
    lastSummonPageIndex = index;
    if (GameObject* page = shop->summon_object_transform_list[static_cast<std::size_t>(index)].Get())
        page->SetAsLastSibling();
    // The pages lie on one another: only the one in front shows and takes taps.
    for (int i = 0; i < count; ++i) {
        if (GameObject* page = shop->summon_object_transform_list[static_cast<std::size_t>(i)].Get())
            page->SetActive(i == index);
    }
    PositionBsMiddle(index);
}

void SummonPanel::SetSummonPageImmediatley(const std::string& bb_name) {
    const auto found = std::find(bb_names.begin(), bb_names.end(), bb_name);
    // An unknown name is passed on as -1 and so opens the last page.
    SetSummonPageImmediatley(found == bb_names.end() ? -1 : static_cast<int>(found - bb_names.begin()));
}

void SummonPanel::SetSummonPageImmediatley() {
    SetSummonPageImmediatley(lastSummonPageIndex);
}

void SummonPanel::_OnClickMBA(int direction) {
    if (direction != -1 && direction != 1) return;
    const int count = static_cast<int>(BS_buttons.size());
    for (int step = 1; step <= count; ++step) {
        // In C++ the remainder of a negative number is negative, so count is added before the
        // second remainder: from page 0 of five, direction -1 gives -1, then 4. Hidden buttons are
        // passed over, and the last step comes back to the current page. With no buttons the loop
        // does not run, so there is no division by zero.
        const int page = ((lastSummonPageIndex + direction * step) % count + count) % count;
        SummonBottomMenuList* button = BS_buttons[static_cast<std::size_t>(page)].Get();
        if (button && button->gameObject().activeInHierarchy()) {
            button->_OnClick();
            return;
        }
    }
}

void SummonPanel::PositionBsMiddle(int index) {
    ScrollRect* strip = BS_scrollRect.Get();
    RectTransform* content = strip ? strip->content.Get() : nullptr;
    if (!content || index < 0 || index >= static_cast<int>(BS_buttons.size())) return;
    SummonBottomMenuList* button = BS_buttons[static_cast<std::size_t>(index)].Get();
    if (!button) return;
    const RectTransform& rect = button->rectTransform();
    const float viewWidth = strip->rectTransform().sizeDelta.x;
    // Moves the content so that the button's middle meets the middle of the view, taking its x as
    // the left edge. For x 600, width 120 and a view of 720 the target is -(600 - 360 + 60) =
    // -300.
    BS_targetpos = {-(rect.anchoredPosition.x - viewWidth / 2 + rect.sizeDelta.x / 2), content->anchoredPosition.y};
    isBSMove = true;
    BSmovetime = 0;
}

void SummonPanel::UpdateBSPos() {
    if (!isBSMove) return;
    ScrollRect* strip = BS_scrollRect.Get();
    RectTransform* content = strip ? strip->content.Get() : nullptr;
    if (!content) {
        isBSMove = false;
        return;
    }
    Vector2& at = content->anchoredPosition;
    // Each frame covers a fixed share of the remaining distance, so the strip slows down and may
    // never land exactly. The time limit therefore ends the move, as does scrolling past either
    // end.
    at = {at.x + (BS_targetpos.x - at.x) * BSMoveShare, at.y + (BS_targetpos.y - at.y) * BSMoveShare};
    BSmovetime += Time::deltaTime();
    const float position = strip->horizontalNormalizedPosition();
    if (BSmovetime >= BSMoveSeconds || position < 0 || position > 1) isBSMove = false;
}

void SummonPanel::AnimationMiddleButton() {
    if (RectTransform* rect = middleButtonRect.Get()) {
        // Applying the curve twice gives two pulses a second: the shape is 0 at times 0, 0.5 and 1
        // and peaks at 1/6 and 5/6. The width is MBA_range[1] at shape 0 and MBA_range[0] at the
        // peaks.
        const float shape = MiddleButtonCurve(MiddleButtonCurve(MBA_time));
        rect->sizeDelta.x = MBA_range[1] + (MBA_range[0] - MBA_range[1]) * shape;
    }
    MBA_time += Time::deltaTime();
    if (MBA_time > 1) MBA_time = 0;
}
