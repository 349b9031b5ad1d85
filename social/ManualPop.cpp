/*
 * Shows the manual step by step. OnEnable looks up the "main" entry in ManualData::dic and
 * ShowManual displays one step: it lays the focus frame over the top bar element GetTR finds, sets
 * the texts and lets MoveDescription place the box. The buttons move through the steps by way of
 * the copy kept in thisdata and the position in noworder.
 */
#include "social/ManualPop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "growth/GrowthUi.h"
#include "ui/PopupRegistry.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
// Registration happens as a side effect of initializing this constant at program start.
[[maybe_unused]] const bool registered = PopupRegistry::Register(ManualPop::PopupName, ManualPop::Template);

template <typename Widget>
RectTransform* RectOf(const ObjectRef<Widget>& widget) {
    Widget* live = widget.Get();
    return live ? &RectTransform::Of(live->gameObject()) : nullptr;
}
}  // namespace

void ManualPop::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    ManualPop& pop = root.AddComponent<ManualPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    pop.focus = &Picture("focus", root, "manual_focus", "ManualPop.focus", false).rectTransform();
    GameObject& box = Picture("description", root, "popup_box", "ManualPop.description").gameObject();
    pop.description = &RectTransform::Of(box);
    pop.title = &Label("title", box, "ManualPop.title");
    pop.content = &Label("content", box, "ManualPop.content");
    TapButton("previousButton", box, "manual_previous", "ManualPop.previousButton",
              On(pop, [](ManualPop& live) { live._OnClickNext(-1); }));
    TapButton("nextButton", box, "manual_next", "ManualPop.nextButton",
              On(pop, [](ManualPop& live) { live._OnClickNext(1); }));
    TapButton("closeButton", box, "close_button", "ManualPop.closeButton",
              On(pop, [](ManualPop& live) { live.Hide(); }));
    // The order must match the Endpoint enum, which MoveDescription uses as the index. The markers
    // are children of the box, so they move along with it.
    for (const char* marker : {"endpointTop", "endpointBottom", "endpointLeft", "endpointRight"})
        pop.endpoints.emplace_back(&RectTransform::Of(Node(marker, box, std::string("ManualPop.") + marker)));
}

void ManualPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    const auto main = ManualData::dic.find(MainType);
    if (main != ManualData::dic.end()) ShowManual(main->second, 0);
}

RectTransform* ManualPop::GetTR(const std::string& name) {
    Top_panel* top = Top_panel::Instance();
    if (!top) return nullptr;
    if (name == "main.top.a") return RectOf(top->profileGradeImage);
    if (name == "main.top.b") return RectOf(top->powerDetailButton);
    if (name == "main.top.c") return RectOf(top->userGoldValueText);
    if (name == "main.top.d") return RectOf(top->userDiamondValueText);
    if (name == "main.top.e") return RectOf(top->HBMenuButton);
    return nullptr;
}

void ManualPop::ShowManual(const ManualData& data, int order) {
    // The one-argument ShowManual passes thisdata itself, so this may be a self-assignment, which
    // the string and vector members survive unchanged.
    thisdata = data;
    noworder = order;
    if (order < 0 || static_cast<std::size_t>(order) >= data.Count()) return;
    const std::size_t step = static_cast<std::size_t>(order);
    if (RectTransform* frame = focus.Get()) {
        const RectTransform* target = GetTR(data.taget[step]);
        // A name the manual does not know selects nothing: no frame rather than one over a stale element.
        frame->gameObject().SetActive(target != nullptr);
        if (target) {
            const Rect area = target->WorldRect();
            frame->SetPosition(area.center());
            const Vector2 scale = frame->lossyScale();
            // The area is in world units but sizeDelta is in the frame's local units, so the scale
            // is divided out: a target 300 wide under a scale of 1.5 gives a frame 200 wide. A
            // scale of zero would divide by zero, so the old size is kept then.
            if (scale.x > 0.0f && scale.y > 0.0f) frame->sizeDelta = {area.width / scale.x, area.height / scale.y};
        }
    }
    if (title) title->SetText(data.title[step]);
    if (content) content->SetText(data.content[step]);
    // Comes last because it reads the frame's new position, size and active state.
    MoveDescription();
}

void ManualPop::_OnClickNext(int add) {
    const int count = static_cast<int>(thisdata.Count());
    if (count == 0) return;
    int order = noworder + add;
    // Steps wrap around at both ends. With five steps, next from step 4 gives 5 and becomes 0, and
    // previous from step 0 gives -1 and becomes 4.
    if (order < 0) order = count - 1;
    if (order >= count) order = 0;
    ShowManual(order);
}

void ManualPop::MoveDescription() {
    RectTransform* box = description.Get();
    const RectTransform* frame = focus.Get();
    if (!box) return;
    const bool markers =
        endpoints.size() >= 4 &&
        std::all_of(endpoints.begin(), endpoints.end(), [](const ObjectRef<RectTransform>& m) { return m.Get(); });
    // With no visible frame to stand beside, or without all four markers to test, the box goes to
    // its anchor point.
    if (!frame || !frame->gameObject().activeSelf() || !markers) {
        box->anchoredPosition = {0.0f, 0.0f};
        return;
    }
    const auto marker = [this](Endpoint which) -> const RectTransform& { return *endpoints[which].Get(); };
    const Vector2 at = frame->anchoredPosition;
    // The distance between the two centres at which frame and box just touch. With heights of 100
    // and 300 it is 200, so the default gaps put the box 250 above the frame's centre or, failing
    // that, 350 below it.
    const float reach = frame->sizeDelta.y * 0.5f + box->sizeDelta.y * 0.5f;
    box->anchoredPosition = {at.x, at.y + reach + movesmall};
    // Each check reads a marker's position after the box has moved, so the move must come first.
    // Above is preferred, below is the second choice, and if neither fits the box returns to its
    // anchor point without any sideways correction.
    if (!CheckObjectInCamera(marker(Top))) {
        box->anchoredPosition.y = at.y - reach - movebig;
        if (!CheckObjectInCamera(marker(Bottom))) {
            box->anchoredPosition = {0.0f, 0.0f};
            return;
        }
    }
    // The sideways pull puts the failing marker exactly on EdgeX. For a box 600 wide with the left
    // marker at -20, x becomes 300 - 560 + 20 = -240: the box's left edge lies at -540 and the
    // marker at -560.
    const float halfWidth = box->sizeDelta.x * 0.5f;
    if (!CheckObjectInCamera(marker(Left)))
        box->anchoredPosition.x = halfWidth - EdgeX - marker(Left).anchoredPosition.x;
    if (!CheckObjectInCamera(marker(Right)))
        box->anchoredPosition.x = EdgeX - halfWidth - marker(Right).anchoredPosition.x;
}

// Compares the point as a fraction of the screen size. The bounds are strict, so a point exactly
// on the border counts as outside: on a screen 1080 wide, x = 540 passes and x = 1080 does not.
bool ManualPop::CheckObjectInCamera(const RectTransform& target) {
    const Vector2 point = target.position();
    const float x = point.x / static_cast<float>(Screen::width());
    const float y = point.y / static_cast<float>(Screen::height());
    return x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
}
