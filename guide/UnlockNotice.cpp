/*
 * Plays one announcement from the opening clip to the hiding of the banner. ShowMsg sets up
 * skeleton, scale, lines and dim and starts the clip; the clip's completion starts ShowText, which
 * fades the text in, waits and hides the views. Rows come from UnlockPop::unlockQueue, taken by
 * Update while the banner is hidden or by UnlockPop::CheckUnlock, which calls ShowMsg itself.
 * textRoutine holds the running text routine, which is stopped before a new one starts.
 */
#include "guide/UnlockNotice.h"

#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "guide/UnlockPop.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr int DungeonStyle = 0;
// Indexed by style, like Scales, skeletonPos and skeletonDataAssets, so a new style needs an entry
// in each. A missing clip would be a null pointer, from which ShowMsg cannot build its string.
constexpr const char* OpeningClips[UnlockNotice::StyleCount] = {"unlock", "idle"};
constexpr const char* LoopClip = "text";

void SetAlpha(TextMeshPro_OutlineObject* line, float alpha) {
    if (!line) return;
    Color color = line->GetColor();
    color.a = alpha;
    line->SetColor(color);
}

float Alpha(const TextMeshPro_OutlineObject* line) {
    // A missing line counts as opaque, which ends the loop in ShowText; with 0 it would never end.
    return line ? line->GetColor().a : 1.0f;
}

// The first two parts of text split at the vertical tab; a missing part is empty.
std::pair<std::string, std::string> TwoLines(const std::string& text) {
    // Writing / for the tab, "A/B/C" gives tab 1 and end 3, so the second part is the one
    // character from 2, "B", and the rest is dropped.
    const std::size_t tab = text.find('\v');
    if (tab == std::string::npos) return {text, {}};
    const std::size_t end = text.find('\v', tab + 1);
    return {text.substr(0, tab), text.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1)};
}
}  // namespace

void UnlockNotice::Template(GameObject& root) {
    root.name = "UnlockNotice";
    UnlockNotice& notice = root.AddComponent<UnlockNotice>();
    UiLayout::Stretch(RectTransform::Of(root));
    notice.blind = &GameObject::Create("blind", &root).AddComponent<Image>();
    notice.blind->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    UiLayout::Stretch(notice.blind->rectTransform());
    GameObject& view = GameObject::Create("skeleton", &root);
    UiLayout::Place(RectTransform::Of(view), "UnlockNotice.skeleton");
    notice.skeleton = &view.AddComponent<SkeletonAnimator>();
    Button& button = view.AddComponent<Button>();
    ObjectRef<UnlockNotice> self = &notice;
    button.onClick.AddListener([self] {
        if (UnlockNotice* banner = self.Get()) banner->HideUnlockNotice();
    });
    notice.msg1 = &TextMeshPro_OutlineObject::Create("msg1", view);
    UiLayout::Place(notice.msg1->rectTransform(), "UnlockNotice.msg1");
    notice.msg2 = &TextMeshPro_OutlineObject::Create("msg2", view);
    UiLayout::Place(notice.msg2->rectTransform(), "UnlockNotice.msg2");
    notice.skeletonDataAssets = {"unlock_notice", "unlock_notice"};
    for (int style = 0; style < StyleCount; ++style) {
        const auto anchor = UiLayout::Values("UnlockNotice.skeletonPos" + std::to_string(style));
        if (anchor && anchor->size() >= 2) notice.skeletonPos[style] = {(*anchor)[0], (*anchor)[1]};
    }
    // Only the two views start inactive; the root is left on so that Update can take queued rows.
    notice.blind->gameObject().SetActive(false);
    view.SetActive(false);
}

void UnlockNotice::ShowMsg(const std::string& msg, int type) {
    SkeletonAnimator* view = skeleton.Get();
    if (!view || type < 0 || type >= StyleCount) return;
    // 1. The style's skeleton, fresh, with the style's completion handler.
    view->SetSkeletonData(skeletonDataAssets[type]);
    const ObjectRef<UnlockNotice> self = this;
    const std::string opening = OpeningClips[type];
    // The name test lets only the opening clip start the text, so a completion of the looping clip
    // cannot restart the fade. The handler outlives this call and therefore holds copies and an
    // ObjectRef.
    view->onComplete.Add([self, opening, type](TrackEntry& entry) {
        UnlockNotice* banner = self.Get();
        if (!banner || entry.AnimationName() != opening) return;
        SkeletonAnimator* shown = banner->skeleton.Get();
        if (!shown) return;
        shown->ClearTracks();
        if (type == DungeonStyle) shown->SetAnimation(0, LoopClip, true);
        banner->StopCoroutine(banner->textRoutine);
        banner->textRoutine = banner->StartCoroutine(banner->ShowText());
    });
    // 2. Scale, and the first line at the style's anchor at the inverse scale, so the text keeps its size.
    const float scale = Scales[type];
    RectTransform::Of(view->gameObject()).localScale = {scale, scale, 1.0f};
    // For style 0 the view's 0.9 and the line's 1 / 0.9, about 1.11, multiply to 1.
    if (TextMeshPro_OutlineObject* first = msg1.Get()) {
        first->rectTransform().anchoredPosition = skeletonPos[type];
        first->rectTransform().localScale = {1.0f / scale, 1.0f / scale, 1.0f};
    }
    // 3. The two lines, invisible until the fade.
    const auto [line1, line2] = TwoLines(msg);
    if (msg1) msg1->SetText(line1);
    if (msg2) msg2->SetText(line2);
    // ShowText fades only while alpha is below 1, so a line left opaque by the last banner would
    // skip the fade.
    SetAlpha(msg1.Get(), 0.0f);
    SetAlpha(msg2.Get(), 0.0f);
    // 4. A restart drops the running text routine.
    StopCoroutine(textRoutine);
    // A touch cannot hide the banner during the opening clip; ShowText turns the button on again.
    if (Button* button = view->GetComponent<Button>()) button->interactable = false;
    view->gameObject().SetActive(true);
    if (Image* dim = blind.Get()) dim->gameObject().SetActive(type == DungeonStyle);
    // 5.
    view->SetAnimation(0, opening, false);
}

Routine UnlockNotice::ShowText() {
    if (SkeletonAnimator* view = skeleton.Get()) {
        if (Button* button = view->GetComponent<Button>()) button->interactable = true;
    }
    // At 0.02 seconds a frame the fade takes about 50 steps. msg1 alone is measured and msg2 gets
    // the same alpha; the last step may pass 1, as 0.99 + 0.02 gives 1.01.
    while (Alpha(msg1.Get()) < 1.0f) {
        const float alpha = Alpha(msg1.Get()) + DeltaTime();
        SetAlpha(msg1.Get(), alpha);
        SetAlpha(msg2.Get(), alpha);
        co_await NextFrame();
    }
    co_await WaitForSeconds(ShowSeconds);
    // Not HideUnlockNotice: a routine does not stop itself.
    HideViews();
}

float UnlockNotice::DeltaTime() {
    return Time::unscaledDeltaTime();
}

void UnlockNotice::HideUnlockNotice() {
    // A routine left waiting could hide the next banner too early.
    StopCoroutine(textRoutine);
    HideViews();
}

void UnlockNotice::HideViews() {
    if (SkeletonAnimator* view = skeleton.Get()) view->gameObject().SetActive(false);
    if (Image* dim = blind.Get()) dim->gameObject().SetActive(false);
}

bool UnlockNotice::IsShowing() const {
    const SkeletonAnimator* view = skeleton.Get();
    return view && view->gameObject().activeSelf();
}

void UnlockNotice::Update() {
    if (IsShowing() || UnlockPop::unlockQueue.empty()) return;
    // Copied, because pop_front destroys the element that front refers to.
    const UnlockData next = UnlockPop::unlockQueue.front();
    UnlockPop::unlockQueue.pop_front();
    ShowMsg(LanguageManager::TranslateSingleWord(next.desEn), DungeonStyle);
}

void UnlockNotice::Test() {
    ShowMsg(testmsg, 0);
}

void UnlockNotice::Test2() {
    ShowMsg(testmsg, 1);
}
