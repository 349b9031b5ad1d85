/*
 * Runs the roulette pop-up, from the tap through the turning wheel to the payment. _OnClickRullet
 * settles what the spin costs, SpinRoulette draws the rewards and the resting angle, the Spin
 * routine turns the wheel, and Grant takes the cost and pays. The result is thus fixed before the
 * wheel moves, and a spin that ends early costs nothing. isSpinning holds off further spins in
 * between. Update redraws the three buttons from the save each frame, so changed counts show
 * without a call.
 */
#include "events/RulletEventPop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backend/EventSettings.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/ProductData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "shop/PackageObject.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr float FastTurnSeconds = 2.0f;
// In degrees, to either side of the end angle.
constexpr float NearEnough = 5.0f;
// Two whole turns, so adding them does not change where the wheel points.
constexpr float SlowTurns = 720.0f;
constexpr float FullTurn = 360.0f;
constexpr float DecoHeight = -50.0f;
constexpr float SpinningDecoSpeed = 3.0f;
constexpr int JitterMin = -10;
constexpr int JitterMax = 10;
constexpr int DemoDraws = 1000;
constexpr int32_t GoldCode = 0;
// One puppy of grade 3.
constexpr int32_t SPuppyCode = 18;

// Initialised for its side effect: the registration ties the name that Instance asks for to
// Template.
[[maybe_unused]] const bool registered = PopupRegistry::Register(RulletEventPop::PopupName, RulletEventPop::Template);

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

ProductData EventProduct() {
    ProductData product;
    product.index = -1;
    product.type = 2;
    product.price = 0;
    product.limit = 999;
    return product;
}

// The four lists are read as parallel columns, so each reward must add one entry to every one of
// them.
void Append(ProductData& product, int32_t code, int32_t equip, int32_t index, int64_t value) {
    product.rewardTypeList.push_back(code);
    product.rewardEquipmentTypeList.push_back(equip);
    product.rewardIndexList.push_back(index);
    product.rewardValueList.push_back(value);
}

// Handed to GetReward by both the spin and the box, so this is where the lowered counters reach
// the local save.
void AfterGrant() {
    AlarmRed::Check();
    Data::SaveLocal();
}

// A sine moved into the range 0 to 1: phase 0 gives 0.5, 0.25 gives 1 and 0.75 gives 0. Phase 1 is
// back at 0.5, so the cycle repeats without a jump.
float Bob(float phase) {
    return std::sin(phase * 2.0f * std::numbers::pi_v<float>) * 0.5f + 0.5f;
}

void ShowAlarm(const ObjectRef<GameObject>& alarm, bool shown) {
    if (GameObject* mark = alarm.Get()) mark->SetActive(shown);
}

Image* PictureOf(const ObjectRef<Button>& button) {
    Button* live = button.Get();
    return live ? live->gameObject().GetComponent<Image>() : nullptr;
}
}  // namespace

DateTime RulletEventPop::starttime() {
    return EventSettings::GetStartDate(EventSettings::RULLET);
}

DateTime RulletEventPop::endtime() {
    return EventSettings::GetEndDate(EventSettings::RULLET);
}

void RulletEventPop::Template(GameObject& root) {
    RulletEventPop& pop = root.AddComponent<RulletEventPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& back = GrowthUi::Picture("backImg", root, "popup_box", "RulletEventPop.backImg").gameObject();
    GrowthUi::Label("titleText", back, "RulletEventPop.title", "Roulette");
    pop.periodText = &GrowthUi::Label("periodText", back, "RulletEventPop.period");
    pop.remaningTimeText = &GrowthUi::Label("remaningTimeText", back, "RulletEventPop.remaining");

    GameObject& wheel = GrowthUi::Picture("wheel", back, "roulette_wheel", "RulletEventPop.wheel", false).gameObject();
    pop.wheel = &RectTransform::Of(wheel);
    GrowthUi::Picture("pointer", back, "roulette_pointer", "RulletEventPop.pointer", false);
    pop.moveDeco = &RectTransform::Of(
        GrowthUi::Picture("moveDeco", back, "roulette_deco", "RulletEventPop.deco", false).gameObject());
    pop.curve = Bob;

    Button& one = GrowthUi::TapButton("oneBtn", back, pop.btnSprites[0], "RulletEventPop.one",
                                      GrowthUi::On(pop, [](RulletEventPop& p) { p._OnClickRullet(1); }));
    pop.oneBtn = &one;
    pop.oneBtnText = &GrowthUi::Label("oneBtnText", one.gameObject(), "RulletEventPop.buttonText", "1 times");
    pop.oneAlarm =
        &GrowthUi::Picture("oneAlarm", one.gameObject(), "red_dot", "RulletEventPop.alarm", false).gameObject();
    Button& ten = GrowthUi::TapButton("tenBtn", back, pop.btnSprites[0], "RulletEventPop.ten",
                                      GrowthUi::On(pop, [](RulletEventPop& p) { p._OnClickRullet(TenSpins); }));
    pop.tenBtn = &ten;
    pop.tenBtnText = &GrowthUi::Label("tenBtnText", ten.gameObject(), "RulletEventPop.buttonText");
    pop.tenAlarm =
        &GrowthUi::Picture("tenAlarm", ten.gameObject(), "red_dot", "RulletEventPop.alarm", false).gameObject();
    Button& box = GrowthUi::TapButton("boxBtn", back, pop.btnSprites[0], "RulletEventPop.box",
                                      GrowthUi::On(pop, [](RulletEventPop& p) { p._OnClickSBox(); }));
    pop.boxBtn = &box;
    GrowthUi::Picture("boxIcon", box.gameObject(), ItemSprites::spuppybox, "RulletEventPop.boxIcon", false);
    pop.tenBoxText = &GrowthUi::Label("tenBoxText", box.gameObject(), "RulletEventPop.boxText");
    pop.boxAlarm =
        &GrowthUi::Picture("boxAlarm", box.gameObject(), "red_dot", "RulletEventPop.alarm", false).gameObject();

    GrowthUi::TapButton("infoButton", back, "info_button", "RulletEventPop.infoButton",
                        GrowthUi::On(pop, [](RulletEventPop& p) { p._OnClickInfo(); }));
    // Created without a handler because the handler needs a reference to the panel's own object,
    // which exists only after this call. A tap on the open panel closes it.
    Button& info = GrowthUi::TapButton("infoPop", back, "popup_box", "RulletEventPop.infoPop", {});
    info.onClick.AddListener([panel = ObjectRef<GameObject>(&info.gameObject())] {
        if (GameObject* shown = panel.Get()) shown->SetActive(false);
    });
    GrowthUi::Label("infoText", info.gameObject(), "RulletEventPop.infoText",
                    "One free spin a day; every spin also pays 100,000 bones.");
    pop.infoPop = &info.gameObject();
    GrowthUi::TapButton("closeButton", back, "close_button", "RulletEventPop.close",
                        GrowthUi::On(pop, [](RulletEventPop& p) { p.Hide(); }));
    root.SetActive(false);
}

RulletEventPop* RulletEventPop::Instance() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<RulletEventPop>(PopupName) : nullptr;
}

void RulletEventPop::Show(int /*sortOrder*/) {
    PlaceInTopArea();
}

void RulletEventPop::OnEnable() {
    if (TextMeshPro_OutlineObject* period = periodText.Get())
        period->SetText(Formatter::FormatDateTime(starttime(), "yyyy.MM.dd") + " ~ " +
                        Formatter::FormatDateTime(endtime(), "yyyy.MM.dd"));
    // Translated once per opening and not in Update, which uses the word each frame.
    trDay = LanguageManager::TranslateSingleWord("day");
    curveSpeed = 1.0f;
    if (GameObject* info = infoPop.Get()) info->SetActive(false);
}

void RulletEventPop::Update() {
    const TimeSpan remainTime = EventSettings::GetRemainingTime(EventSettings::RULLET);
    if (TextMeshPro_OutlineObject* remaining = remaningTimeText.Get())
        remaining->SetText(Formatter::Format(
            "{0} {1} {2:00}:{3:00}:{4:00}",
            {remainTime.Days(), trDay, remainTime.Hours(), remainTime.Minutes(), remainTime.Seconds()}));
    MoveDeco();
    SetOneBtn();
    SetTenBtn();
    SetBoxBtn();
}

void RulletEventPop::MoveDeco() {
    // The height runs between 0 and -50: at phase 0.25 the curve gives 1 and the deco sits at -50.
    if (RectTransform* deco = moveDeco.Get())
        deco->anchoredPosition.y = DecoHeight * (curve ? curve(curveValue) : 0.0f);
    curveValue += Time::deltaTime() * curveSpeed;
    // At speed 1 a cycle lasts one second, at the spinning speed of 3 a third of that.
    if (curveValue > 1.0f) curveValue = 0.0f;
}

void RulletEventPop::SetOneBtn() {
    const NewUserInfo& user = User();
    // A free spin outranks a ticket, in the same order as _OnClickRullet spends them, so the label
    // matches what a tap will cost.
    const int picture = user.rulletfreecount > 0 ? 2 : user.rulletcount > 0 ? 1 : 0;
    Image* image = PictureOf(oneBtn);
    if (image && image->sprite == btnSprites[static_cast<std::size_t>(picture)]) return;
    if (image) image->sprite = btnSprites[static_cast<std::size_t>(picture)];
    if (Button* button = oneBtn.Get()) button->interactable = picture != 0;
    if (TextMeshPro_OutlineObject* label = oneBtnText.Get()) label->SetTextTR(picture == 2 ? "1 free" : "1 times");
    ShowAlarm(oneAlarm, picture != 0);
}

void RulletEventPop::SetTenBtn() {
    const int32_t tickets = User().rulletcount;
    const bool enough = tickets >= TenSpins;
    if (Image* image = PictureOf(tenBtn)) image->sprite = btnSprites[enough ? 1 : 0];
    if (Button* button = tenBtn.Get()) button->interactable = enough;
    ShowAlarm(tenAlarm, enough);
    if (TextMeshPro_OutlineObject* label = tenBtnText.Get())
        label->SetText(Formatter::Format("({0}/{1})", {tickets, TenSpins}));
}

void RulletEventPop::SetBoxBtn() {
    const int32_t boxes = User().spuppybox;
    if (Button* button = boxBtn.Get()) button->interactable = boxes > 0;
    ShowAlarm(boxAlarm, boxes > 0);
    // The box button has a lit picture of its own, the fourth in the list.
    if (Image* image = PictureOf(boxBtn)) image->sprite = btnSprites[boxes > 0 ? 3 : 0];
    if (TextMeshPro_OutlineObject* count = tenBoxText.Get()) count->SetText(Formatter::Format("{0}", {boxes}));
}

void RulletEventPop::_OnClickRullet(int count) {
    if (isSpinning) return;
    rulletCount = count;
    const NewUserInfo& user = User();
    if (count == TenSpins) {
        // Ten spins are paid in tickets alone; a free spin is not counted towards them. The test
        // is repeated here because the button's state is only as fresh as the last Update.
        if (user.rulletcount < TenSpins) return;
        spendFree = false;
        spendTickets = TenSpins;
    } else if (count == 1) {
        // The cost is only noted here and is taken in Grant, after the turn.
        if (user.rulletfreecount > 0) {
            spendFree = true;
            spendTickets = 0;
        } else if (user.rulletcount > 0) {
            spendFree = false;
            spendTickets = 1;
        } else {
            return;
        }
    } else {
        return;
    }
    SpinRoulette();
}

void RulletEventPop::SpinRoulette() {
    if (isSpinning) return;
    // Grant pays whatever this list holds, so the rows of the former spin must go first.
    thisdata.clear();
    // Rows are copied, so reloading the table during the turn cannot change or invalidate what was
    // drawn.
    for (int i = 0; i < rulletCount; ++i)
        if (const RulletChanceData* row = RulletChanceData::GetRandomData()) thisdata.push_back(*row);
    GameManager* manager = GameManager::Instance();
    // Without table rows or a game manager nothing starts, and since no cost has been taken yet,
    // nothing needs to be given back.
    if (thisdata.empty() || !manager) return;
    // Of ten draws the last decides where the wheel stops; the others are paid without being
    // pointed at. The jitter keeps the pointer from resting at the same spot of a sector: angle 90
    // with jitter -7 stops at 83.
    finalAngle = thisdata.back().angle + static_cast<float>(Random::Range(JitterMin, JitterMax));
    // Marked before the routine's first frame, so a second tap in this frame starts nothing.
    isSpinning = true;
    manager->StartCoroutine(Spin());
}

// Turns in two stages: a steady fast turn until the wheel comes close to the end angle, then a
// slowing one that comes to rest on it. After each wait the pop-up and wheel are looked up again,
// because either may have been destroyed in the meantime.
Routine RulletEventPop::Spin() {
    // Runs on the game manager: the pop-up may close while the wheel turns, and the turn still pays.
    const ObjectRef<RulletEventPop> self(this);
    isSpinning = true;
    RectTransform* wheelRect = wheel.Get();
    const float startAngle = wheelRect ? wheelRect->localEulerAngles.z : 0.0f;
    const float endAngle = std::fmod(finalAngle, FullTurn);
    curveSpeed = SpinningDecoSpeed;

    float t = 0.0f;
    for (;;) {
        RulletEventPop* pop = self.Get();
        RectTransform* rect = pop ? pop->wheel.Get() : nullptr;
        // Ending here skips Grant, so no ticket is taken and no reward is paid.
        if (!rect) co_return;
        // Caps the fast turn in case the near test never hits: at 360 degrees a second, a frame
        // longer than about 0.028 seconds can step over the whole 10-degree window.
        if (t >= pop->maxSpinTime) break;
        float shown = std::fmod(rect->localEulerAngles.z, FullTurn);
        // fmod keeps the sign, so -30 becomes 330 before the comparison.
        if (shown < 0.0f) shown += FullTurn;
        const bool near = std::fabs(shown - endAngle) <= NearEnough;
        if (t >= FastTurnSeconds && near) break;
        // Computed from the start angle and the elapsed time, one turn a second, so rounding
        // errors do not add up over the frames.
        rect->localEulerAngles.z = startAngle + FullTurn * t;
        co_await NextFrame();
        t += Time::deltaTime();
    }

    RulletEventPop* pop = self.Get();
    RectTransform* rect = pop ? pop->wheel.Get() : nullptr;
    if (!rect) co_return;
    const float from = rect->localEulerAngles.z;
    // An end angle of 83 gives 803, which points the same way.
    const float to = endAngle + SlowTurns;
    float progress = 0.0f;
    float divisor = 2.0f;
    while (progress < 1.0f) {
        co_await NextFrame();
        pop = self.Get();
        rect = pop ? pop->wheel.Get() : nullptr;
        if (!rect) co_return;
        const float dt = Time::deltaTime();
        // The divisor grows by 2 a second, so the wheel slows down: progress runs at 0.5 a second
        // at first and at 0.25 after one second. The sum reaches 1 after about 6.4 seconds.
        progress += dt / divisor;
        // The cap stops the last frame from turning past the goal.
        rect->localEulerAngles.z = from + (to - from) * std::min(progress, 1.0f);
        divisor += 2.0f * dt;
        // Brings the deco from speed 3 back to 1 within a second, well before the wheel rests.
        pop->curveSpeed = std::max(1.0f, pop->curveSpeed - 2.0f * dt);
    }
    // Drops the extra turns; the direction is the same, so the wheel does not visibly jump.
    rect->localEulerAngles.z = endAngle;
    // No wait stands between this and Grant, so no tap can come in and count the same ticket
    // twice.
    pop->isSpinning = false;
    pop->Grant();
}

void RulletEventPop::Grant() {
    NewUserInfo& user = User();
    // Takes what was noted at the tap and does not choose again, since the counts may have changed
    // during the turn. The lower bound of 0 covers a count that has dropped meanwhile.
    if (spendFree) user.rulletfreecount = std::max(0, user.rulletfreecount - 1);
    user.rulletcount = std::max(0, user.rulletcount - spendTickets);
    spendFree = false;
    spendTickets = 0;
    ProductData product = EventProduct();
    for (const RulletChanceData& row : thisdata) Append(product, row.rewardtype, row.equiptype, row.index, row.value);
    // One bones entry covers all spins: ten drawn rows give ten times GoldPerSpin. The product is
    // formed in 64 bits.
    Append(product, GoldCode, -1, 0, GoldPerSpin * static_cast<int64_t>(thisdata.size()));
    PackageObject::Infos infos;
    PackageObject::Logs logs;
    PackageObject::GetReward(product, -1, infos, logs, AfterGrant);
}

void RulletEventPop::_OnClickSBox() {
    NewUserInfo& user = User();
    if (user.spuppybox < 1) return;
    // Taken before GetReward, so the save made in AfterGrant already holds the lower count.
    user.spuppybox -= 1;
    ProductData product = EventProduct();
    Append(product, SPuppyCode, -1, 0, 1);
    PackageObject::Infos infos;
    PackageObject::Logs logs;
    PackageObject::GetReward(product, -1, infos, logs, AfterGrant);
}

void RulletEventPop::_OnClickInfo() {
    if (GameObject* info = infoPop.Get()) info->SetActive(true);
}

void RulletEventPop::AddFreeCount() {
    // Changes the count in memory only; like the two methods below, it leaves saving to the
    // caller.
    User().rulletfreecount += 1;
}

void RulletEventPop::AddCount() {
    User().rulletcount += 1;
}

void RulletEventPop::AddSBox() {
    User().spuppybox += 1;
}

// Adds draws to the list without clearing it, paying or turning the wheel; the next SpinRoulette
// empties it.
void RulletEventPop::Demo1000() {
    for (int i = 0; i < DemoDraws; ++i)
        if (const RulletChanceData* row = RulletChanceData::GetRandomData()) thisdata.push_back(*row);
}
