/*
 * Runs the puzzle event: progress fills a gauge, a full gauge places one random piece a day, and
 * placed pieces can be claimed for rewards. AddProgress raises the saved gauge, and SetGauge draws
 * it and asks CheckGain whether to start GainPuzzlePiece, which animates the piece and then
 * records it. Slots move from Empty to Placed to Received, and the completion slot opens once no
 * piece slot is Empty. Gauge, day state and slot list live in the save; the widgets are redrawn
 * from them after a change.
 */
#include "events/PuzzleEventPop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backend/EventSettings.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "shop/PackageObject.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr int Spinners = 2;
constexpr int Bobbers = 2;
constexpr float BobHeight = 50.0f;
constexpr float ResizeStep = 10.0f;
constexpr float LandScale = 2.0f;
constexpr float PopScale = 1.2f;
constexpr float LandTurn = 360.0f;
constexpr float SpinTurn = 1080.0f;
// Reward codes of the slot table.
constexpr int32_t SummonTicketCode = 6;
constexpr int32_t LuckyBoxCode = 22;
constexpr int32_t SkillKind = 3;
constexpr int32_t EquipKind = 2;
constexpr int32_t PuppyKind = 0;
constexpr int64_t TicketAmount = 10;
constexpr int64_t PieceBoxes = 5;
constexpr int64_t CompletionBoxes = 20;

// Registration happens as a side effect of initializing this constant; nothing reads the value.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PuzzleEventPop::PopupName, PuzzleEventPop::Template);

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// The four lists run in parallel, where one position describes one reward. Add entries through
// this function so that their lengths stay equal.
void Append(ProductData& product, int32_t code, int32_t index, int64_t value) {
    product.rewardTypeList.push_back(code);
    product.rewardEquipmentTypeList.push_back(-1);
    product.rewardIndexList.push_back(index);
    product.rewardValueList.push_back(value);
}

void SkillSummon10(ProductData& product) {
    Append(product, SummonTicketCode, SkillKind, TicketAmount);
}
void EquipSummon10(ProductData& product) {
    Append(product, SummonTicketCode, EquipKind, TicketAmount);
}
void PuppySummon10(ProductData& product) {
    Append(product, SummonTicketCode, PuppyKind, TicketAmount);
}
void LuckyBox(ProductData& product, int64_t value) {
    Append(product, LuckyBoxCode, 0, value);
}

// The bobbing profile: up and back down once a cycle.
float Bob(float phase) {
    // Shifts the sine into the range 0 to 1: phase 0 gives 0.5, 0.25 gives 1, 0.75 gives 0, and
    // phase 1 is back at 0.5, so a cycle joins the next without a jump.
    return std::sin(phase * 2.0f * std::numbers::pi_v<float>) * 0.5f + 0.5f;
}

// Every piece placed: the completion reward opens.
void OpenCompletionReward(std::vector<int32_t>& list) {
    // Looks at the first Pieces entries only, because the list also holds the completion slot.
    // Received counts as placed, so claiming pieces early does not hold back the completion
    // reward. The list must already have its full length, which rewardList guarantees.
    const bool allPlaced = std::all_of(list.begin(), list.begin() + PuzzleEventPop::Pieces,
                                       [](int32_t state) { return state != PuzzleEventPop::Empty; });
    // Only an Empty completion slot is opened; one already Received stays so and cannot be claimed
    // twice.
    if (allPlaced && list[PuzzleEventPop::CompletionSlot] == PuzzleEventPop::Empty)
        list[PuzzleEventPop::CompletionSlot] = PuzzleEventPop::Placed;
}
}  // namespace

// A reference into the save data: assigning to it changes the stored gauge in memory, and
// Data::SaveLocal is still needed to save it.
int32_t& PuzzleEventPop::gaugeValue() {
    return User().pz_todayCount;
}

int32_t& PuzzleEventPop::daystate() {
    return User().pz_daystate;
}

// Pads a short list with Empty up to RewardCount before handing it out, so callers may index any
// slot without a size check. Writes through the reference go to the save data.
std::vector<int32_t>& PuzzleEventPop::rewardList() {
    std::vector<int32_t>& list = User().pz_rewardList;
    if (list.size() < RewardCount) list.resize(RewardCount, Empty);
    return list;
}

void PuzzleEventPop::SetRewardList(std::vector<int32_t> list) {
    rewardList();
    // A shorter list is padded before it is stored, which leaves the slots it does not mention
    // Empty.
    if (list.size() < RewardCount) list.resize(RewardCount, Empty);
    User().pz_rewardList = std::move(list);
}

DateTime PuzzleEventPop::starttime() {
    return EventSettings::GetStartDate(EventSettings::PUZZLE);
}

DateTime PuzzleEventPop::endtime() {
    return EventSettings::GetEndDate(EventSettings::PUZZLE);
}

void PuzzleEventPop::Template(GameObject& root) {
    PuzzleEventPop& pop = root.AddComponent<PuzzleEventPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& back = GrowthUi::Picture("backImg", root, "popup_box", "PuzzleEventPop.backImg").gameObject();
    GrowthUi::Label("titleText", back, "PuzzleEventPop.title", "Puzzle Event");
    pop.timeText = &GrowthUi::Label("timeText", back, "PuzzleEventPop.period");

    GameObject& board = GrowthUi::Node("board", back, "PuzzleEventPop.board");
    for (int i = 0; i < Spinners; ++i)
        pop.rollingdeces.emplace_back(
            &RectTransform::Of(GrowthUi::Picture("rollingdeco" + std::to_string(i), board, "puzzle_spin_deco",
                                                 "PuzzleEventPop.rollingdeco" + std::to_string(i), false)
                                   .gameObject()));
    // Pieces and claim buttons use the same grid with the same index, so button i sits on the cell
    // of piece i.
    for (int i = 0; i < Pieces; ++i) {
        Image& piece = GrowthUi::Picture("puzzlePiece" + std::to_string(i), board, "puzzle_piece_" + std::to_string(i),
                                         "PuzzleEventPop.piece", false);
        GrowthUi::PlaceInGrid(piece.rectTransform(), i, "PuzzleEventPop.pieceGrid");
        pop.puzzlePiece.emplace_back(&piece.rectTransform());
    }
    for (int i = 0; i < Pieces; ++i) {
        Button& claim = GrowthUi::CaptionButton("rewardBtn" + std::to_string(i), board, "puzzle_claim_button",
                                                "PuzzleEventPop.claim", "Receive");
        GrowthUi::PlaceInGrid(claim.rectTransform(), i, "PuzzleEventPop.pieceGrid");
        claim.onClick.AddListener(GrowthUi::On(pop, [i](PuzzleEventPop& p) { p._OnClickRecieve(i); }));
        pop.rewardBtns.emplace_back(&claim);
    }
    for (int i = 0; i < Bobbers; ++i)
        pop.decos.emplace_back(
            &RectTransform::Of(GrowthUi::Picture("deco" + std::to_string(i), back, "puzzle_deco_" + std::to_string(i),
                                                 "PuzzleEventPop.deco" + std::to_string(i), false)
                                   .gameObject()));
    // Update tests the curve before calling it; without one the decorations rest at their recorded
    // height.
    pop.fluffyCurve = Bob;

    GrowthUi::Picture("gaugeBack", back, "puzzle_gauge_back", "PuzzleEventPop.gauge", false);
    Image& gauge = GrowthUi::Picture("gaugeImg", back, "puzzle_gauge", "PuzzleEventPop.gauge", false);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    pop.gaugeImg = &gauge;
    pop.gaugeTxt = &GrowthUi::Label("gaugeTxt", back, "PuzzleEventPop.gaugeText");

    ScrollRect& description = GrowthUi::ScrollGrid("description", back, "PuzzleEventPop.description");
    pop.scrollviewRect = &description.rectTransform();
    pop.contentRect = description.content.Get();
    if (RectTransform* content = description.content.Get()) {
        TextMeshPro_OutlineObject& text =
            GrowthUi::Label("descriptionText", content->gameObject(), "PuzzleEventPop.descriptionText",
                            "Defeat monsters to fill the gauge. A full gauge places one puzzle piece a day.");
        // The content takes the height of its text, because Resize compares the view with this
        // value to know when the expanded view is tall enough.
        content->sizeDelta.y = text.rectTransform().sizeDelta.y;
    }
    GrowthUi::TapButton("expandButton", back, "expand_button", "PuzzleEventPop.expand",
                        GrowthUi::On(pop, [](PuzzleEventPop& p) { p._OnClickExpandBtn(); }));

    Button& reward = GrowthUi::TapButton("rewardBtn", back, "popup_button", "PuzzleEventPop.rewardBtn",
                                         GrowthUi::On(pop, [](PuzzleEventPop& p) { p._OnClickRewardBtn(); }));
    pop.rewardBtnTxt = &GrowthUi::Label("rewardBtnTxt", reward.gameObject(), "PuzzleEventPop.rewardBtnText", "Reward");

    Button& list = GrowthUi::TapButton("rewardListPanel", back, "popup_box", "PuzzleEventPop.rewardList", {});
    // The list panel is its own close button. The lambda holds an ObjectRef and tests it on each
    // tap instead of keeping a raw pointer.
    list.onClick.AddListener([panel = ObjectRef<GameObject>(&list.gameObject())] {
        if (GameObject* shown = panel.Get()) shown->SetActive(false);
    });
    // The lines are built from SlotReward, the same source that pays the claims, so text and grant
    // agree. Reading entry 0 suffices because SlotReward adds exactly one reward. Slot 0 reads "1.
    // Summon Ticket x10" before translation.
    for (int i = 0; i < static_cast<int>(RewardCount); ++i) {
        const ProductData slot = SlotReward(i);
        const std::string what = slot.rewardTypeList[0] == LuckyBoxCode ? "Lucky Box" : "Summon Ticket";
        GrowthUi::Label("slot" + std::to_string(i), list.gameObject(), "PuzzleEventPop.rewardLine" + std::to_string(i))
            .SetText(std::to_string(i + 1) + ". " + GrowthUi::Tr(what) + " x" +
                     std::to_string(slot.rewardValueList[0]));
    }
    pop.rewardListPanel = &list.gameObject();
    GrowthUi::TapButton("closeButton", back, "close_button", "PuzzleEventPop.close",
                        GrowthUi::On(pop, [](PuzzleEventPop& p) { p.Hide(); }));
    root.SetActive(false);
}

PuzzleEventPop* PuzzleEventPop::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PuzzleEventPop>(PopupName) : nullptr;
}

// Counts progress whether or not the pop-up exists. A full gauge ignores further progress until
// its value is lowered.
void PuzzleEventPop::AddProgress(int addvalue) {
    int32_t& gauge = gaugeValue();
    if (gauge >= gaugeMax) return;
    // The sum is made in 64 bits and then cut to gaugeMax, so a large addvalue cannot overflow the
    // 32-bit counter.
    gauge = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(gauge) + addvalue, gaugeMax));
    PopupRef* registry = PopupRef::inst();
    // Asks the registry for an existing pop-up instead of calling Instance, which would create one
    // just to redraw a gauge.
    if (auto* pop = registry ? dynamic_cast<PuzzleEventPop*>(registry->Existing(PopupName)) : nullptr) pop->SetGauge();
}

// Stricter than the completion test: every slot, the completion slot included, must have been
// claimed, not merely placed.
bool PuzzleEventPop::IsComplete() {
    const std::vector<int32_t>& list = rewardList();
    return std::all_of(list.begin(), list.end(), [](int32_t state) { return state == Received; });
}

// Collects the free piece slots and draws one at random, or returns -1 when none is left. Two
// calls may give different slots, so a caller that acts on the result has to keep it.
int PuzzleEventPop::GetEmptyIndex() {
    const std::vector<int32_t>& list = rewardList();
    std::vector<int> empty;
    for (int i = 0; i < Pieces; ++i)
        if (list[static_cast<std::size_t>(i)] == Empty) empty.push_back(i);
    if (empty.empty()) return -1;
    return empty[static_cast<std::size_t>(Random::Range(0, static_cast<int>(empty.size())))];
}

// Describes a slot's reward as a free product, so a claim can go through PackageObject::GetReward.
// Slots 0 and 4 give skill tickets, 1 and 5 equipment tickets, 2 and 6 puppy tickets, ten each.
ProductData PuzzleEventPop::SlotReward(int idx) {
    ProductData product;
    product.index = -1;
    product.type = 2;
    product.price = 0;
    product.limit = 999;
    switch (idx) {
        case 0:
        case 4:
            SkillSummon10(product);
            break;
        case 1:
        case 5:
            EquipSummon10(product);
            break;
        case 2:
        case 6:
            PuppySummon10(product);
            break;
        case CompletionSlot:
            LuckyBox(product, CompletionBoxes);
            break;
        // Every other index lands here, even one outside the list, so range checks belong to the
        // caller; _OnClickRecieve makes one.
        default:
            LuckyBox(product, PieceBoxes);
            break;
    }
    return product;
}

// Records the resting heights before Update and Resize start to change them. A missing decoration
// still adds a 0, which keeps the indices in step with decos.
void PuzzleEventPop::Awake() {
    for (const ObjectRef<RectTransform>& deco : decos) fluffyYvalue.push_back(deco ? deco->anchoredPosition.y : 0.0f);
    if (RectTransform* view = scrollviewRect.Get()) originHeight = view->sizeDelta.y;
}

// The completion slot is opened first, so that the button text set below already sees it. Pieces
// are drawn before SetGauge, because SetGauge can start the gain routine, and a later redraw would
// hide the piece being animated, whose slot is still Empty.
void PuzzleEventPop::OnEnable() {
    OpenCompletionReward(rewardList());
    SetActviePuzzlePiece();
    SetActiveRewardBtn();
    SetGauge();
    SetExpand(1);
    SetTextRewardButton();
    SetTimeText();
    if (GameObject* list = rewardListPanel.Get()) list->SetActive(false);
}

void PuzzleEventPop::Update() {
    const float dt = Time::deltaTime();
    // The loop stops at the shortest of the three lists, so a decoration without a phase or
    // resting height does not move.
    for (std::size_t i = 0; i < decos.size() && i < fluffycurveValue.size() && i < fluffyYvalue.size(); ++i) {
        if (RectTransform* deco = decos[i].Get())
            deco->anchoredPosition.y =
                fluffyYvalue[i] + BobHeight * (fluffyCurve ? fluffyCurve(fluffycurveValue[i]) : 0.0f);
        // The position is computed from the recorded height each time, so no error builds up. With
        // phase 0.25 the decoration stands 50 above its resting height, with 0.75 exactly on it.
        fluffycurveValue[i] += dt * fluffycurveSpeed;
        if (fluffycurveValue[i] > 1.0f) fluffycurveValue[i] = 0.0f;
    }
    if (expandChange) Resize();
}

// Moves the view one step per call until the target is reached, then clears expandChange so that
// Update stops calling it. State 1 shrinks to the original height, state 0 grows to the content
// height.
void PuzzleEventPop::Resize() {
    RectTransform* view = scrollviewRect.Get();
    RectTransform* content = contentRect.Get();
    if (!view) return;
    if (expandstate == 1) {
        if (view->sizeDelta.y > originHeight) {
            view->sizeDelta.y -= ResizeStep;
        } else {
            // The last step can pass the target, so the exact height is restored: from 325 with an
            // original height of 300 the view goes 315, 305, 295 and then 300.
            view->sizeDelta.y = originHeight;
            expandChange = false;
        }
    } else if (expandstate == 0) {
        // Growing ends at the first height not below the content, which can lie up to one step
        // above it. Without content it ends at once.
        if (content && content->sizeDelta.y > view->sizeDelta.y) {
            view->sizeDelta.y += ResizeStep;
        } else {
            expandChange = false;
        }
    }
}

// Claimed pieces stay visible, since only Empty slots are hidden.
void PuzzleEventPop::SetActviePuzzlePiece() {
    const std::vector<int32_t>& list = rewardList();
    for (std::size_t i = 0; i < puzzlePiece.size() && i < list.size(); ++i)
        if (RectTransform* piece = puzzlePiece[i].Get()) piece->gameObject().SetActive(list[i] != Empty);
}

// A claim button shows only between placing and claiming. The completion slot has no button in
// this list; the reward button serves it.
void PuzzleEventPop::SetActiveRewardBtn() {
    const std::vector<int32_t>& list = rewardList();
    for (std::size_t i = 0; i < rewardBtns.size() && i < list.size(); ++i)
        if (Button* button = rewardBtns[i].Get()) button->gameObject().SetActive(list[i] == Placed);
}

void PuzzleEventPop::SetGauge() {
    // Both values are cast before dividing, as an integer division would give 0 until the gauge is
    // full.
    const float fill = static_cast<float>(gaugeValue()) / static_cast<float>(gaugeMax);
    if (Image* gauge = gaugeImg.Get()) gauge->SetFillAmount(fill);
    if (TextMeshPro_OutlineObject* text = gaugeTxt.Get()) text->SetText(Formatter::FormatNumber(fill, "P0"));
    CheckGain();
}

// Starts the placing only while the pop-up is active, the gauge is full and the day's piece is
// still due. Progress made with the pop-up closed is picked up when OnEnable calls SetGauge.
void PuzzleEventPop::CheckGain() {
    // No empty place left: the full gauge has nothing to place.
    if (!gameObject().activeInHierarchy() || gaugeValue() < gaugeMax || daystate() != 0 || GetEmptyIndex() < 0) return;
    // The day state changes only at the end of the routine, so during the animation this test is
    // what stops a second piece from starting.
    if (gaining.IsRunning()) return;
    gaining = StartCoroutine(GainPuzzlePiece());
}

void PuzzleEventPop::StartGainShow() {
    gaining = StartCoroutine(GainPuzzlePiece());
}

void PuzzleEventPop::SetTextRewardButton() {
    const bool claimable = rewardList()[CompletionSlot] == Placed;
    if (TextMeshPro_OutlineObject* label = rewardBtnTxt.Get()) label->SetTextTR(claimable ? "Receive" : "Reward");
}

void PuzzleEventPop::SetTimeText() {
    if (TextMeshPro_OutlineObject* text = timeText.Get())
        text->SetText(Formatter::Format("{0:yy. MM. dd} ~ {1:yy. MM. dd}", {starttime(), endtime()}));
}

// One button with two jobs: it claims the completion reward while that is Placed, and otherwise
// opens the reward list, also after the claim.
void PuzzleEventPop::_OnClickRewardBtn() {
    if (rewardList()[CompletionSlot] == Placed) {
        _OnClickRecieve(CompletionSlot);
    } else if (GameObject* list = rewardListPanel.Get()) {
        list->SetActive(true);
    }
}

// The index is checked before it is used on the list, and only a Placed slot goes on, so an Empty
// or already Received one pays nothing.
void PuzzleEventPop::_OnClickRecieve(int idx) {
    if (idx < 0 || idx >= static_cast<int>(RewardCount) || rewardList()[static_cast<std::size_t>(idx)] != Placed)
        return;
    PackageObject::Infos infos;
    PackageObject::Logs logs;
    // The follow-up work sits in a callback. It holds the pop-up by ObjectRef and the slot by
    // value, so marking and saving do not depend on the pop-up; only the redraw needs it.
    PackageObject::GetReward(SlotReward(idx), -1, infos, logs, [self = ObjectRef<PuzzleEventPop>(this), idx] {
        // The slot is marked before the save, so the save never holds the grant with the slot still claimable.
        rewardList()[static_cast<std::size_t>(idx)] = Received;
        AlarmRed::Check();
        Data::SaveLocal();
        if (PuzzleEventPop* pop = self.Get()) {
            pop->SetActiveRewardBtn();
            pop->SetActviePuzzlePiece();
            pop->SetExpand(1);
            pop->SetTextRewardButton();
        }
    });
}

// Flips between 1, collapsed, and 0, expanded; the height itself changes over the following
// updates in Resize.
void PuzzleEventPop::_OnClickExpandBtn() {
    expandstate = expandstate == 0 ? 1 : 0;
    expandChange = true;
}

void PuzzleEventPop::SetExpand(int state) {
    expandstate = state;
    expandChange = true;
}

// Plays three phases of about one second each and records the piece only after them. If the pop-up
// closes midway, the gauge stays full and the day state 0, so the next opening starts again,
// possibly with another slot.
Routine PuzzleEventPop::GainPuzzlePiece() {
    const int slot = GetEmptyIndex();
    if (slot < 0 || slot >= static_cast<int>(puzzlePiece.size())) co_return;
    RectTransform* piece = puzzlePiece[static_cast<std::size_t>(slot)].Get();
    if (!piece) co_return;
    piece->gameObject().SetActive(true);
    piece->gameObject().SetAsLastSibling();

    // A routine of this pop-up stops when it closes, so the widgets live while it runs.
    float t = 0.0f;
    while (t <= 1.0f) {
        // The piece shrinks from double to normal size while making one turn: at t = 0.5 the scale
        // is 1.5 and the angle 180 degrees.
        const float scale = LandScale + (1.0f - LandScale) * t;
        piece->localScale = {scale, scale, 1.0f};
        piece->localEulerAngles.z = t * LandTurn;
        co_await NextFrame();
        t += Time::deltaTime();
    }
    // The loop leaves once t passes 1, usually without having drawn t = 1 itself, so the final
    // pose is set explicitly.
    piece->localScale = {1.0f, 1.0f, 1.0f};
    piece->localEulerAngles.z = 0.0f;

    t = 0.0f;
    while (t <= 1.0f) {
        // 1080 degrees are three full turns, so returning to 0 afterwards shows no visible jump.
        for (const ObjectRef<RectTransform>& deco : rollingdeces)
            if (RectTransform* spinning = deco.Get()) spinning->localEulerAngles.z = t * SpinTurn;
        co_await NextFrame();
        t += Time::deltaTime();
    }
    for (const ObjectRef<RectTransform>& deco : rollingdeces)
        if (RectTransform* spinning = deco.Get()) spinning->localEulerAngles.z = 0.0f;

    t = 0.0f;
    while (t <= 1.0f) {
        // Rises to 1 at the middle and falls back to 0: t = 0.25 gives a scale of 1.1, 0.5 gives
        // 1.2 and 1 gives 1.
        const float half = t <= 0.5f ? t / 0.5f : (1.0f - t) / 0.5f;
        const float scale = 1.0f + (PopScale - 1.0f) * half;
        piece->localScale = {scale, scale, 1.0f};
        co_await NextFrame();
        t += Time::deltaTime();
    }
    piece->localScale = {1.0f, 1.0f, 1.0f};

    co_await NextFrame();
    // From here to the save there is no further wait, so the day state and the slot change
    // together and are stored together.
    daystate() = 1;
    std::vector<int32_t>& list = rewardList();
    list[static_cast<std::size_t>(slot)] = Placed;
    // Must follow the line that marks the slot, or the last piece would not count, and must
    // precede SetTextRewardButton, which reads the completion slot.
    OpenCompletionReward(list);
    SetActiveRewardBtn();
    SetActviePuzzlePiece();
    SetExpand(1);
    SetTextRewardButton();
    Data::SaveLocal();
}
